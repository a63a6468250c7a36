#pragma once

#include "engine/base/Math.h"

namespace tumbra {

/// The smallest rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// What two rectangles share. When that is nothing, it has no area.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace tumbra
