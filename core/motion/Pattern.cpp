/*
 * Turns the progress of a tween into an eased coefficient. `Evaluate` picks the formula by
 * pattern: the power, sine and elastic curves are worked out here, while the bounce and back
 * curves come from the engine's `Ease` and ignore `power`.
 */
#include "core/motion/Pattern.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/motion/Ease.h"

namespace tumbra {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float PowerInOut(float t, float power) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * std::pow(u, power);
    // `u - 2` is negative before the end, so an even exponent needs the flipped form: at t = 0.75,
    // power 2 gives -0.5 * (0.25 - 2) = 0.875 and power 3 gives 0.5 * (-0.125 + 2) = 0.9375. The
    // exponent has to be whole, as a negative base with a fractional one yields NaN.
    const float sign = static_cast<int>(power) % 2 == 0 ? -1.0f : 1.0f;
    return sign * 0.5f * (std::pow(u - 2, power) + 2 * sign);
}

/// A swing that is widest at 0 and dies away on the given side of it.
float Swing(float u, float period, float side) {
    return std::pow(2.0f, -10 * side * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

float Elastic(Pattern pattern, float t, float period) {
    // At its far end the swing still has a factor of 2^-10, so the exact ends are returned
    // directly.
    if (t == 0 || t == 1) return t;
    if (pattern == Pattern::elasticIn) return -Swing(t - 1, period, -1);
    if (pattern == Pattern::elasticOut) return Swing(t, period, 1) + 1;
    const float u = 2 * t - 1;
    // The halves meet at t = 0.5, where the swing is -1: 0.5 from the left, -0.5 + 1 from the
    // right.
    return u < 0 ? -0.5f * Swing(u, period, -1) : 0.5f * Swing(u, period, 1) + 1;
}

}  // namespace

float Evaluate(Pattern pattern, float t, float power) {
    switch (pattern) {
        case Pattern::linear:
            return t;
        case Pattern::powerIn:
            return std::pow(t, power);
        case Pattern::powerOut:
            return std::pow(t, 1 / power);
        case Pattern::powerInOut:
            return PowerInOut(t, power);
        case Pattern::elasticIn:
        case Pattern::elasticOut:
        case Pattern::elasticInOut:
            return Elastic(pattern, t, power);
        case Pattern::sineIn:
            return std::pow(1 - std::cos(t * kPi / 2), power);
        case Pattern::sineOut:
            return std::pow(std::sin(t * kPi / 2), power);
        case Pattern::sineInOut:
            return std::pow(-0.5f * (std::cos(t * kPi) - 1), power);
        case Pattern::bounceIn:
            return Evaluate(Ease::InBounce, t);
        case Pattern::bounceOut:
            return Evaluate(Ease::OutBounce, t);
        case Pattern::bounceInOut:
            return Evaluate(Ease::InOutBounce, t);
        case Pattern::backOut:
            return Evaluate(Ease::OutBack, t);
    }
    Log::Error("the pattern is not defined in tween  ");
    return 0;
}

}  // namespace tumbra
