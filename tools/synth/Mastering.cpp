#include "tools/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/synth/Dsp.h"

namespace tumbra::synth {
namespace {

constexpr double kCommonLoudnessDb = -18;
/// Leaves room for the codec's overshoot and for clips that overlap.
constexpr double kCeilingDb = -3;
constexpr double kLoudnessWindow = 0.2;
constexpr double kInaudibleDb = -54;
constexpr double kRumbleHertz = 35;
/// The codec smears an attack backwards; this gives the smear somewhere to go.
constexpr double kLeadIn = 0.004;
constexpr double kFadeOut = 0.03;
constexpr double kSeamSearch = 0.03;

Signal InRoom(Signal signal, const Room& room, double size) {
    Add(signal, 0, Reverberation(signal, room.seconds, size), room.wet);
    return Filtered(std::move(signal), Pass::High, Steady(kRumbleHertz));
}

void CloseEdges(Signal& signal) {
    const double floor = Peak(signal) * FromDecibels(kInaudibleDb);
    while (!signal.empty() && std::abs(signal.back()) < floor) {
        signal.pop_back();
    }
    signal.insert(signal.begin(), Frames(kLeadIn), 0.0);
    FadeEdges(signal, kLeadIn, kFadeOut);
}

/// Whatever rings past the end sounds again at the start, as it would in an endless performance.
Signal Wrapped(const Signal& signal, std::size_t frames) {
    Signal loop(frames);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        loop[i % frames] += signal[i];
    }
    return loop;
}

/// Moves the seam to a zero crossing just before the downbeat, so that the first start is clean too.
void CloseLoop(Channels& channels, std::size_t frames) {
    Signal distanceFromZero(frames);
    for (Signal& channel : channels) {
        channel = Wrapped(channel, frames);
        for (std::size_t i = 1; i < frames; ++i) {
            distanceFromZero[i] += std::abs(channel[i - 1]) + std::abs(channel[i]);
        }
    }
    const auto search = static_cast<std::ptrdiff_t>(Frames(kSeamSearch));
    const auto last = distanceFromZero.end() - search;
    const auto seam = std::min_element(last - search, last) - distanceFromZero.begin();
    for (Signal& channel : channels) {
        std::rotate(channel.begin(), channel.begin() + seam, channel.end());
    }
}

void Level(Channels& channels, double loudnessDb) {
    double gain = FromDecibels(loudnessDb - Loudness(channels));
    for (const Signal& channel : channels) {
        gain = std::min(gain, FromDecibels(kCeilingDb) / Peak(channel));
    }
    for (Signal& channel : channels) {
        channel = Shaped(std::move(channel), Steady(gain));
    }
}

/// Less bass and more presence.
Signal AsHeard(const Signal& signal) {
    Signal weighted = Filtered(signal, Pass::High, Steady(100), 0.5);
    Add(weighted, 0, Filtered(signal, Pass::Band, Steady(3500), 0.5), 0.6);
    return weighted;
}

}  // namespace

Channels Master(const Clip& clip) {
    Channels channels = clip.compose();
    double roomSize = 1;
    for (Signal& channel : channels) {
        channel = InRoom(std::move(channel), clip.room, roomSize);
        roomSize *= 1.07;
    }
    if (clip.loopSeconds > 0) {
        CloseLoop(channels, Frames(clip.loopSeconds));
    } else {
        std::ranges::for_each(channels, CloseEdges);
    }
    Level(channels, kCommonLoudnessDb + clip.trimDb);
    return channels;
}

double Loudness(const Channels& channels) {
    const std::size_t window = Frames(kLoudnessWindow);
    double loudest = 0;
    for (const Signal& channel : channels) {
        const Signal heard = AsHeard(channel);
        double energy = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            energy += heard[i] * heard[i];
            if (i >= window) energy -= heard[i - window] * heard[i - window];
            loudest = std::max(loudest, energy);
        }
    }
    return 10 * std::log10(loudest / static_cast<double>(window));
}

}  // namespace tumbra::synth
