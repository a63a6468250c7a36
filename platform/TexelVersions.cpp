/*
 * Stores a version number for each block of 64 by 64 texels and reports the highest among the
 * blocks a rectangle touches. A change to one texel marks its whole block, so a neighbour in that
 * block appears changed too.
 */
#include "platform/TexelVersions.h"

#include <algorithm>

#include "platform/Renderer.h"

namespace tumbra::platform {

TexelVersions::TexelVersions(int width, int height, std::uint64_t version)
    : columns_((width + kBlockSide - 1) / kBlockSide),
      rows_((height + kBlockSide - 1) / kBlockSide),
      versions_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), version) {}

void TexelVersions::Update(const PixelRect& texels, std::uint64_t version) {
    // Both edges are rounded to blocks before counting: `x` 60 and width 10 give blocks 0 and 1,
    // though the width is below one block.
    const PixelRect blocks =
        Intersection({texels.x / kBlockSide, texels.y / kBlockSide,
                      (texels.x + texels.width - 1) / kBlockSide - texels.x / kBlockSide + 1,
                      (texels.y + texels.height - 1) / kBlockSide - texels.y / kBlockSide + 1},
                     {0, 0, columns_, rows_});
    for (int row = blocks.y; row < blocks.y + blocks.height; ++row) {
        std::fill_n(versions_.begin() + row * columns_ + blocks.x, blocks.width, version);
    }
}

std::uint64_t TexelVersions::Within(const PixelRect& texels) const {
    if (texels.IsEmpty()) return 0;
    // Clamped so that a rectangle reaching past an edge still indexes existing blocks.
    const int left = std::clamp(texels.x / kBlockSide, 0, columns_ - 1);
    const int top = std::clamp(texels.y / kBlockSide, 0, rows_ - 1);
    const int right = std::clamp((texels.x + texels.width - 1) / kBlockSide, 0, columns_ - 1);
    const int bottom = std::clamp((texels.y + texels.height - 1) / kBlockSide, 0, rows_ - 1);
    std::uint64_t latest = 0;
    for (int row = top; row <= bottom; ++row) {
        const auto first = versions_.begin() + row * columns_;
        latest = std::max(latest, *std::max_element(first + left, first + right + 1));
    }
    return latest;
}

}  // namespace tumbra::platform
