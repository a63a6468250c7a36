/*
 * Inverts, bounds and combines maps of the plane.
 */
#include "engine/base/Math.h"

namespace tumbra {

// Solves for the two axis factors by determinants: axes (2, 0) and (0, 4) with offset (6, 8) give
// area 8 and the point (3, 2).
Vec3 Transform::Undo(Vec3 point) const {
    const Vec3 offset = point - origin;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {0, 0, offset.z};
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
            (offset.y * xAxis.x - offset.x * xAxis.y) / area, offset.z};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // A quarter turn of a 4 by 2 rectangle has reach (1, 2), hence bounds of 2 by 4.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

}  // namespace tumbra
