#pragma once

// The monster's two jaws. A gape is the top jaw's local height, which the bottom jaw mirrors.

namespace tumbra {

class Object;
struct TweenOptions;

namespace jaws {

inline constexpr float kClosed = 0.2f;
inline constexpr float kAtRest = 0.26f;
inline constexpr float kWideOpen = 0.45f;

/// Moves both jaws with one tween, which belongs to the top one.
void Move(float fromGape, float toGape, TweenOptions options);

}  // namespace jaws
}  // namespace tumbra
