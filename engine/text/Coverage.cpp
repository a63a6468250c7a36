#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace tumbra {
namespace {

constexpr int kFull = 255;

/// For each pixel of a square around a disc, how far inside the disc it lies, in 255ths of a pixel.
std::vector<int> DiscDepths(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            depths.push_back(static_cast<int>(std::lround((radius - std::hypot(x, y)) * kFull)));
        }
    }
    return depths;
}

bool IsOnEdge(const Coverage& shape, int x, int y) {
    return std::min({shape.At(x, y), shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1),
                     shape.At(x, y + 1)}) < kFull;
}

}  // namespace

std::uint8_t Coverage::At(int x, int y) const {
    const bool isInside = x >= 0 && x < width && y >= 0 && y < height;
    return isInside ? values[static_cast<std::size_t>(y) * width + x] : 0;
}

// Stamps a disc on every pixel of the edge. Stroking the glyph's curves instead would leave holes where a
// thick line folds over itself. A pixel's coverage tells how far the true edge is from its middle.
Coverage Coverage::Grown(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int margin = reach + 1;
    Coverage grown{left - margin, top + margin, width + 2 * margin, height + 2 * margin};
    grown.values.resize(static_cast<std::size_t>(grown.width) * grown.height);
    const std::vector<int> disc = DiscDepths(radius, reach);

    const auto stamp = [&](std::uint8_t* center, int covered) {
        const int* depth = disc.data();
        for (int y = -reach; y <= reach; ++y) {
            std::uint8_t* row = center + std::ptrdiff_t{y} * grown.width;
            for (int x = -reach; x <= reach; ++x) {
                const int value = *depth++ + covered;
                if (value > row[x]) row[x] = static_cast<std::uint8_t>(value < kFull ? value : kFull);
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = At(x, y);
            if (covered == 0) continue;
            std::uint8_t* center =
                grown.values.data() + std::ptrdiff_t{y + margin} * grown.width + x + margin;
            if (IsOnEdge(*this, x, y)) {
                stamp(center, covered);
            } else {
                *center = kFull;
            }
        }
    }
    return grown;
}

}  // namespace tumbra
