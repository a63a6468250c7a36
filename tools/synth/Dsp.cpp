/*
 * Filters signals, adds reverberation to them, and supplies the random numbers and oscillators
 * that voices are built from. Reverberation strips the bass, runs damped echo loops side by side,
 * sums them, then smears the sum through all-pass stages in a row. Chance and Oscillator carry
 * state between calls, so the order of calls shapes what they give, while the filters and echoes
 * start from silence each time.
 */
#include "tools/synth/Dsp.h"

#include <cmath>
#include <utility>

namespace tumbra::synth {
namespace {

constexpr double kEchoTimes[] = {0.0293, 0.0331, 0.0379, 0.0419, 0.0463, 0.0521, 0.0577, 0.0631};
constexpr double kDiffusionTimes[] = {0.0113, 0.0071, 0.0043, 0.0019};
constexpr double kDiffusion = 0.6;
constexpr double kDamping = 0.35;
constexpr double kLowestReverberated = 220;

/// Repeats the signal every `delay`, each time quieter and duller.
Signal Echoes(const Signal& dry, double delay, double feedback) {
    const std::size_t lag = Frames(delay);
    Signal wet(dry.size());
    double damped = 0;
    for (std::size_t i = lag; i < dry.size(); ++i) {
        // The smoothing sits inside the loop, so high tones lose more on each trip round and die
        // away before low ones.
        damped = std::lerp(wet[i - lag], damped, kDamping);
        wet[i] = dry[i - lag] + damped * feedback;
    }
    return wet;
}

/// An all-pass stage: smears the signal in time without colouring it.
Signal Diffused(const Signal& dry, double delay) {
    const std::size_t lag = Frames(delay);
    Signal wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // A lone 1 comes out as -0.6, then 0.64 one delay later and 0.384 after two; the squares
        // of the whole train still sum to 1.
        wet[i] = -kDiffusion * dry[i] + (i < lag ? 0 : dry[i - lag] + kDiffusion * wet[i - lag]);
    }
    return wet;
}

}  // namespace

double Chance::Between(double low, double high) {
    return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
}

double Oscillator::Advance(double hertz) {
    return std::exchange(phase_, std::fmod(phase_ + hertz / kSampleRate, 1.0));
}

double Oscillator::Sine(double hertz) {
    return std::sin(kTau * Advance(hertz));
}

double Oscillator::Saw(double hertz) {
    const double step = hertz / kSampleRate;
    const double phase = Advance(hertz);
    const double ramp = 2 * phase - 1;
    // Both bends reach 0 at the wrap, so the fall from 1 to -1 is spread over one step on either
    // side.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

Signal Filtered(Signal signal, Pass pass, const Curve& cutoff, double q) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The cutoff must stay below half the sample rate, where the tangent runs to infinity.
        const double g = std::tan(kTau / 2 * cutoff(Seconds(i)) / kSampleRate);
        const double high = (signal[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        // The raw band output peaks at `q` on the cutoff; dividing brings that peak to 1.
        signal[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band / q;
    }
    return signal;
}

Signal Reverberation(Signal dry, double seconds, double size) {
    // Silence is appended first because the echoes come out no longer than their input; without it
    // the tail would be cut.
    dry.resize(dry.size() + Frames(seconds));
    dry = Filtered(std::move(dry), Pass::High, Steady(kLowestReverberated));
    Signal wet;
    double gain = 0.25;
    for (double delay : kEchoTimes) {
        // The feedback is the fall due in one trip: ringing for 1.6 s, a 29.3 ms loop loses 1.1
        // dB, a factor of 0.88. Scaling both uses of the delay by `size` keeps the ringing time
        // the same.
        Add(wet, 0, Echoes(dry, delay * size, Decay(seconds)(delay * size)), gain);
        gain = -gain;
    }
    for (double delay : kDiffusionTimes) {
        wet = Diffused(wet, delay * size);
    }
    return wet;
}

}  // namespace tumbra::synth
