/*
 * Steps a 64-bit state by a fixed odd constant and scrambles it for output. Int and Float use one
 * draw each and Guid two, so the order of calls decides the results.
 */
#include "platform/Random.h"

#include <fmt/format.h>

namespace tumbra::platform {
namespace {

constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;

/// The SplitMix64 finaliser: every input bit reaches every output bit.
constexpr std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed, std::uint64_t stream) : state_(Mix(Mix(seed) + stream * kGoldenRatio)) {}

std::uint64_t Random::Bits() {
    state_ += kGoldenRatio;
    return Mix(state_);
}

int Random::Int(int from, int below) {
    // An empty range uses no draw.
    if (below <= from) return from;
    // Widened before subtracting, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() % count));
}

float Random::Float(float from, float to) {
    // A float holds integers of 24 bits exactly, so the fraction runs from 0 to 1, both included.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(Bits() & kSteps) / kSteps);
}

std::string Random::Guid() {
    const std::uint64_t high = Bits();
    const std::uint64_t low = Bits();
    // The fixed 4 marks the version; 0x8000 over 14 random bits makes the fourth group start with
    // 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace tumbra::platform
