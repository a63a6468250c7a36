#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace tumbra {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its ease-in curve; the other two are mirror images of it.

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas of one steepness, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25f - Quad(x - 1.5f);
    if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
    return 0.015625f - Quad(x - 2.625f);
}

/// Two dying swings, scaled so that the first reaches 1.
float Punch(float t) {
    constexpr float kFirstPeak = 0.695f;
    return std::sin(4 * kPi * t) * Cubic(1 - t) / kFirstPeak;
}

/// In the order of `Ease`, where each family has its In, Out and InOut side by side.
constexpr float (*kFamilies[])(float) = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce};
static_assert(static_cast<std::size_t>(Ease::Punch) == 1 + 3 * std::size(kFamilies));

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0.0f : 1.0f;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Punch) return Punch(t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto easeIn = kFamilies[index / 3];
    if (index % 3 == 0) return easeIn(t);
    if (index % 3 == 1) return 1 - easeIn(1 - t);
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace tumbra
