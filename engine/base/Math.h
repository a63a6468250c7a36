#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tumbra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and alpha, each from 0 to 1. Values outside that range are clamped when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    static constexpr Color White() { return {}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// Blends two values; `t` of 0 and 1 give exactly `from` and `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// A map of the plane: scale, turn and move. Depth is only ever added, never scaled.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec3 origin{0};

    Vec2 Apply(Vec2 point) const { return Vec2(origin) + xAxis * point.x + yAxis * point.y; }
    Vec3 Apply(Vec3 point) const { return {Apply(Vec2(point)), origin.z + point.z}; }
    /// The point that `Apply` maps to the given one; the origin when the map flattens the plane.
    Vec3 Undo(Vec3 point) const;
    /// The upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const;
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }

    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
};

}  // namespace tumbra
