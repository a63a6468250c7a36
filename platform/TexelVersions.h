#pragma once

#include <cstdint>
#include <vector>

namespace tumbra::platform {

struct PixelRect;

/// When each block of a picture last changed, so that what shows a part of it can tell whether that part did.
class TexelVersions {
public:
    /// All blocks have the version given.
    TexelVersions(int width, int height, std::uint64_t version);

    void Update(const PixelRect& texels, std::uint64_t version);
    /// The latest version of any block that the rectangle touches, within the picture.
    std::uint64_t Within(const PixelRect& texels) const;

private:
    static constexpr int kBlockSide = 64;

    int columns_;
    int rows_;
    std::vector<std::uint64_t> versions_;
};

}  // namespace tumbra::platform
