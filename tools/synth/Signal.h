#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace tumbra::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

/// One channel of sound. Times are in seconds throughout the synthesiser.
using Signal = std::vector<double>;
using Channels = std::vector<Signal>;

/// A value that changes with time: an envelope, a pitch, a cutoff.
using Curve = std::function<double(double)>;

std::size_t Frames(double seconds);
double Seconds(std::size_t frames);
double FromDecibels(double decibels);
double Peak(const Signal& signal);

/// Samples `wave` in order of time and closes both ends, so that no voice can click.
Signal Render(double seconds, const Curve& wave);

/// Adds `layer` to `mix` from time `at`, lengthening `mix` as needed.
void Add(Signal& mix, double at, const Signal& layer, double gain = 1);

Signal Shaped(Signal signal, const Curve& envelope);
Signal Normalised(Signal signal);
void FadeEdges(Signal& signal, double in, double out);

Curve Steady(double value);
/// Moves evenly in pitch from one frequency to another, then stays.
Curve Glide(double from, double to, double seconds);
/// Like `Glide`, through evenly spaced frequencies.
Curve Contour(std::vector<double> points, double seconds);
/// Wobbles `curve` by the fraction `depth`, `rate` times a second.
Curve Vibrato(Curve curve, double rate, double depth);
/// Falls from 1 to -60 dB in `seconds`.
Curve Decay(double seconds);
/// Rises smoothly from 0 to 1 at `peakAt`, and is back at 0 at `seconds`.
Curve Swell(double peakAt, double seconds);

}  // namespace tumbra::synth
