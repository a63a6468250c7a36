#include "engine/render/Detail.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace tumbra {
namespace {

constexpr float kLeastZoom = 1.0f / 8;
constexpr float kMostZoom = 16;
/// Pulses and overshoots up to this much stay on the natural level.
constexpr float kNaturalOvershoot = 1.16f;
/// Keeps rounding errors from choosing the next level.
constexpr float kLevelSlack = 0.05f;

}  // namespace

int DetailLevelFor(float pixelsPerUnit) {
    const float zoom = pixelsPerUnit * Canvas::UnitsPerPixel();
    if (std::isnan(zoom) || (zoom >= 1 && zoom <= kNaturalOvershoot)) return 0;
    return static_cast<int>(std::ceil(2 * std::log2(std::clamp(zoom, kLeastZoom, kMostZoom)) - kLevelSlack));
}

float DensityOf(int level) {
    return std::exp2(static_cast<float>(level) / 2) / Canvas::UnitsPerPixel();
}

}  // namespace tumbra
