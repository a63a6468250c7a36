#pragma once

#include <random>

#include "tools/synth/Signal.h"

namespace tumbra::synth {

/// Repeatable chance. The standard distributions differ between libraries; the engine does not.
class Chance {
public:
    explicit Chance(unsigned seed) : engine_(seed) {}
    double Between(double low, double high);
    double Noise() { return Between(-1, 1); }

private:
    std::mt19937 engine_;
};

/// Keeps its phase while the frequency changes. Each call gives the next sample.
class Oscillator {
public:
    double Sine(double hertz);
    /// With its step rounded off against aliasing.
    double Saw(double hertz);

private:
    double Advance(double hertz);

    double phase_ = 0;
};

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, stable however fast the cutoff moves.
Signal Filtered(Signal signal, Pass pass, const Curve& cutoff, double q = 0.707);

/// The reverberation alone of a soft room that rings for `seconds`. `size` scales the room; two slightly
/// different sizes make a stereo pair.
Signal Reverberation(Signal dry, double seconds, double size);

}  // namespace tumbra::synth
