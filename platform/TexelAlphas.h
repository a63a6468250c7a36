#pragma once

#include <cstdint>
#include <vector>

namespace tumbra::platform {

struct Bitmap;
struct PixelRect;

/// Which pixels of a picture are wholly opaque and which wholly clear, a bit each, so that what lies beneath
/// them can be known to be hidden, or what they draw to be nothing.
class TexelAlphas {
public:
    TexelAlphas(int width, int height);

    /// Takes over what the pixels at that place now are.
    void Update(int x, int y, const Bitmap& pixels);
    /// Whether all of the rectangle lies on the picture and is opaque.
    bool AreOpaque(const PixelRect& texels) const { return AreAll(opaque_, texels); }
    /// Whether all of the rectangle lies on the picture and is clear.
    bool AreClear(const PixelRect& texels) const { return AreAll(clear_, texels); }

private:
    static constexpr int kBitsPerWord = 64;

    bool AreAll(const std::vector<std::uint64_t>& bits, const PixelRect& texels) const;

    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> opaque_;
    std::vector<std::uint64_t> clear_;
};

}  // namespace tumbra::platform
