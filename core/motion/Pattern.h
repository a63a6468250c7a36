#pragma once

namespace tumbra {

/// The easing curves of `TWEEN`, which unlike the engine's take a parameter.
// clang-format off
enum class Pattern {
    linear, powerIn, powerOut, powerInOut, elasticIn, elasticOut, elasticInOut,
    sineIn, sineOut, sineInOut, bounceIn, bounceOut, bounceInOut, backOut
};
// clang-format on

/// The curve at `t`, which is not clamped. `power` is the exponent, or an elastic curve's period.
float Evaluate(Pattern pattern, float t, float power);

}  // namespace tumbra
