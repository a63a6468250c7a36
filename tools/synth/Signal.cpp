/*
 * Holds the basic operations on sample buffers and the curves that shape them over time. A curve
 * is a function of seconds that owns copies of its settings, so it can be kept, nested in another
 * or returned. Render and Shaped call it once per sample in time order, which lets a wave carry a
 * running phase.
 */
#include "tools/synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tumbra::synth {
namespace {

constexpr double kVoiceAttack = 0.001;
constexpr double kVoiceRelease = 0.008;

double SmoothStep(double x) {
    // Clamping makes the fades hold at 0 and 1 outside their span, so callers can pass any ratio.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

std::size_t Frames(double seconds) {
    // Rounds to the nearest frame. The time must not be negative, as the unsigned result would be
    // enormous.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double Seconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double Peak(const Signal& signal) {
    double peak = 0;
    for (double sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

Signal Render(double seconds, const Curve& wave) {
    // Starting from all ones, multiplying by the wave leaves the wave itself.
    Signal signal = Shaped(Signal(Frames(seconds), 1.0), wave);
    FadeEdges(signal, kVoiceAttack, kVoiceRelease);
    return signal;
}

// The mix grows to fit and never shrinks. `layer` must be a different object, or resizing the mix
// would lengthen the layer while it is being read.
void Add(Signal& mix, double at, const Signal& layer, double gain) {
    const std::size_t start = Frames(at);
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        mix[start + i] += layer[i] * gain;
    }
}

Signal Shaped(Signal signal, const Curve& envelope) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= envelope(Seconds(i));
    }
    return signal;
}

Signal Normalised(Signal signal) {
    const double peak = Peak(signal);
    // Silence is returned as it is, since it has no peak to divide by.
    return peak > 0 ? Shaped(std::move(signal), Steady(1 / peak)) : signal;
}

void FadeEdges(Signal& signal, double in, double out) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The two fades multiply, so they may overlap in a short signal. Both lengths must be
        // above 0: the first and last samples divide 0 by them.
        signal[i] *= SmoothStep(Seconds(i) / in) * SmoothStep(Seconds(signal.size() - 1 - i) / out);
    }
}

Curve Steady(double value) {
    return [=](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
    return Contour({from, to}, seconds);
}

Curve Contour(std::vector<double> points, double seconds) {
    return [points = std::move(points), seconds](double t) {
        // Maps time to a place among the points: with {100, 200, 800} over 1 s, t = 0.75 gives
        // 1.5, halfway from 200 to 800.
        const double position = t / seconds * static_cast<double>(points.size() - 1);
        const auto i = static_cast<std::size_t>(position);
        if (i + 1 >= points.size()) return points.back();
        // Moves by equal ratios, as pitch is heard, so that halfway point is 400 and not 500. The
        // points must be above 0.
        return points[i] * std::pow(points[i + 1] / points[i], position - std::floor(position));
    };
}

Curve Vibrato(Curve curve, double rate, double depth) {
    return [curve = std::move(curve), rate, depth](double t) {
        return curve(t) * (1 + depth * std::sin(kTau * rate * t));
    };
}

Curve Decay(double seconds) {
    // Falls 60 dB, to a thousandth, in `seconds` and goes on falling after that.
    return [=](double t) { return FromDecibels(-60 * t / seconds); };
}

Curve Swell(double peakAt, double seconds) {
    // `peakAt` must be less than `seconds`. A peak at 0 skips the rise and starts at full level.
    return [=](double t) { return SmoothStep(t < peakAt ? t / peakAt : (seconds - t) / (seconds - peakAt)); };
}

}  // namespace tumbra::synth
