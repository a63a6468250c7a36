/*
 * Builds notes and noises from decaying sine modes, frequency modulation, bent sines, and sawtooth
 * or noise put through filters. Layered voices sum their parts from time 0 and then normalise, so
 * the gains within one set just the balance of its parts. Held voices end in `Sustained`, and
 * clouds of grains in `Scattered`, which calls another voice once for each grain. Oscillators and
 * random sources are local to a call, so no voice affects the next.
 */
#include "tools/synth/Voices.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "tools/synth/Dsp.h"

namespace tumbra::synth {
namespace {

constexpr double kHighestPartial = 12000;

/// One way in which a body rings, relative to the note's frequency, level and length.
struct Mode {
    double ratio;
    double gain;
    double life;
};

Signal Struck(double hertz, double seconds, std::initializer_list<Mode> modes) {
    Signal mix;
    for (const Mode& mode : modes) {
        // A harp at 2000 Hz keeps the mode at ratio 6, exactly 12000, and drops the one at ratio
        // 7.
        if (hertz * mode.ratio > kHighestPartial) continue;
        // A mode's life sets both its decay and its length, so short-lived modes end early and the
        // longest one kept sets the length of the mix.
        const double life = seconds * mode.life;
        Add(mix, 0, Sine(Steady(hertz * mode.ratio), Decay(life), life), mode.gain);
    }
    return Normalised(std::move(mix));
}

/// The modulation fades faster than the note, so the tone mellows as it rings.
Signal Modulated(double hertz, double seconds, double ratio, double index) {
    const Curve envelope = Decay(seconds);
    return Render(seconds, [&](double t) {
        // Taking the phase straight from `t` works because `hertz` is constant; a moving pitch
        // needs an `Oscillator`, as in `Sine`.
        const double phase = kTau * hertz * t;
        // A quarter of the way through, the depth is e^-2 of `index`, about 0.14; halfway it is
        // about 0.02.
        const double depth = index * std::exp(-8 * t / seconds);
        return envelope(t) * std::sin(phase + depth * std::sin(ratio * phase));
    });
}

// Fades first, since a fade can lower the peak that the normalising measures.
Signal Sustained(Signal signal, double attack, double release) {
    FadeEdges(signal, attack, release);
    return Normalised(std::move(signal));
}

Signal Scattered(const Instrument& grain, const std::function<double(Chance&)>& pitch,
                 const Scatter& scatter) {
    Chance chance(scatter.seed);
    Signal mix;
    for (int i = 0; i < scatter.count; ++i) {
        // A grain starts within the first 0.8 of its own slot: of ten grains, number 3 starts
        // between 0.30 and 0.38 of the time. Starts are thus uneven but stay in order.
        const double progress = (i + chance.Between(0, 0.8)) / scatter.count;
        // The draws run start, gain, pitch; another order would change the sound of a given seed.
        // Halfway through, the fade leaves 0.575 of the drawn gain.
        const double gain = chance.Between(0.5, 1) * (1 - 0.85 * progress);
        Add(mix, progress * scatter.seconds, grain(pitch(chance), scatter.ring), gain);
    }
    return Normalised(std::move(mix));
}

}  // namespace

Signal Marimba(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {4, 0.35, 0.3}, {9.9, 0.1, 0.1}});
}

Signal Kalimba(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {2, 0.16, 0.6}, {3, 0.06, 0.3}, {5.9, 0.12, 0.06}});
}

Signal Chime(double hertz, double seconds) {
    // The mode at 1.003 beats against the first: three times a second for a note of 1000 Hz.
    return Struck(hertz, seconds, {{1, 1, 1}, {1.003, 0.3, 0.9}, {2.76, 0.2, 0.35}, {5.4, 0.08, 0.15}});
}

Signal Glass(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {2.32, 0.5, 0.7}, {4.25, 0.3, 0.4}, {6.63, 0.15, 0.2}});
}

Signal WoodBlock(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {1.58, 0.45, 0.6}, {2.71, 0.35, 0.4}, {4.4, 0.2, 0.25}});
}

Signal ElectricPiano(double hertz, double seconds) {
    return Modulated(hertz, seconds, 1, 1.3);
}

Signal Bell(double hertz, double seconds) {
    return Modulated(hertz, seconds, 3, 1.1);
}

Signal Harp(double hertz, double seconds) {
    return Struck(
        hertz, seconds,
        {{1, 1, 1}, {2, 0.55, 0.7}, {3, 0.3, 0.5}, {4, 0.14, 0.35}, {6, 0.07, 0.2}, {7, 0.04, 0.15}});
}

Signal Bass(double hertz, double seconds) {
    constexpr double kFreeRing = 3.5;
    // The string decays at the same rate whatever the note's length. A note of 0.5 s keeps the
    // first seventh of the ring, some 9 dB down at the cut, which the release then softens; one
    // beyond 3.5 s is padded with silence.
    Signal string = Struck(hertz, kFreeRing, {{1, 1, 1}, {2, 0.55, 0.6}, {3, 0.25, 0.35}, {4, 0.1, 0.2}});
    string.resize(Frames(seconds));
    return Sustained(std::move(string), 0.008, 0.1);
}

Signal Flute(double hertz, double seconds) {
    // Over twelve times the note's length the decay is 60 dB, so the note itself loses just 5 dB.
    const Curve fading = Decay(seconds * 12);
    Signal mix = Air(Steady(hertz * 2), 5, Steady(0.05), seconds);
    for (const auto& [harmonic, gain] : {std::pair{1, 1.0}, {2, 0.22}, {3, 0.09}}) {
        Add(mix, 0, Sine(Vibrato(Steady(hertz * harmonic), 5, 0.004), fading, seconds), gain);
    }
    return Sustained(std::move(mix), 0.06, 0.14);
}

Signal Horn(double hertz, double seconds) {
    const Signal reed = Saw(Vibrato(Steady(hertz), 5.5, 0.005), Steady(1), seconds);
    // The five points lie a quarter of the note apart: at 200 Hz the filter opens from 300 to 1000
    // Hz in the first quarter, then closes back to 300.
    const Curve opening = Contour({hertz * 1.5, hertz * 5, hertz * 3.5, hertz * 2.5, hertz * 1.5}, seconds);
    return Sustained(Filtered(reed, Pass::Low, opening), 0.02, seconds / 2);
}

Signal Pad(double hertz, double seconds) {
    Signal mix;
    Add(mix, 0, Saw(Steady(hertz), Steady(1), seconds));
    // At 300 Hz the side voices lie about 1 Hz below and above the main one, which makes a slow
    // beating.
    for (double detune : {0.996, 1.0033}) {
        Add(mix, 0, Saw(Steady(hertz * detune), Steady(0.5), seconds));
    }
    return Sustained(Filtered(std::move(mix), Pass::Low, Steady(hertz * 2.5)), seconds / 4, seconds / 3);
}

Signal Bubble(double hertz, double seconds) {
    return Sine(Glide(hertz / 2, hertz, seconds / 6), Decay(seconds), seconds);
}

Signal Drum(double hertz, double seconds) {
    return Sine(Glide(hertz * 2.5, hertz, seconds / 8), Decay(seconds), seconds);
}

Signal Sine(const Curve& pitch, const Curve& envelope, double seconds) {
    // The oscillator is told just the pitch of the moment, so it has to carry its phase from
    // sample to sample, and `Render` must go in order of time.
    Oscillator oscillator;
    return Render(seconds, [&](double t) { return oscillator.Sine(pitch(t)) * envelope(t); });
}

Signal Saw(const Curve& pitch, const Curve& envelope, double seconds) {
    Oscillator oscillator;
    return Render(seconds, [&](double t) { return oscillator.Saw(pitch(t)) * envelope(t); });
}

Signal Throat(const Curve& pitch, const Curve& lowFormant, const Curve& highFormant, double seconds) {
    const Signal buzz = Saw(pitch, Steady(1), seconds);
    // Both formants filter the same buzz side by side; in series, the second would get only what
    // the first let through.
    Signal mix = Filtered(buzz, Pass::Band, lowFormant, 4);
    Add(mix, 0, Filtered(buzz, Pass::Band, highFormant, 6), 0.8);
    return Sustained(Filtered(std::move(mix), Pass::Low, Steady(4500)), seconds / 6, seconds / 2.5);
}

Signal Air(const Curve& centre, double q, const Curve& envelope, double seconds) {
    // The seed is the starting centre without its fraction, so equal pitches give equal noise.
    Chance chance(static_cast<unsigned>(centre(0)));
    const Signal white = Render(seconds, [&](double) { return chance.Noise(); });
    // Twice, because one band filter leaves a hiss above the band.
    const Signal band = Filtered(Filtered(white, Pass::Band, centre, q), Pass::Band, centre, q);
    // The envelope comes after the normalising, so its values are real levels: the 0.05 in `Flute`
    // stays a faint breath.
    return Shaped(Sustained(band, 0.001, 0.005), envelope);
}

Signal Puff(double hertz, double seconds) {
    // Normalised again, because the noise may peak after the decay has already lowered it.
    return Normalised(Air(Steady(hertz), 0.9, Decay(seconds), seconds));
}

Signal Debris(const Instrument& grain, double low, double high, const Scatter& scatter) {
    return Scattered(
        grain, [=](Chance& chance) { return chance.Between(low, high); }, scatter);
}

Signal Sparkle(const Scatter& scatter) {
    const std::vector<Note> scale = ParsePhrase("G6 A6 C7 D7 E7 G7 A7 C8");
    const double last = static_cast<double>(scale.size() - 1);
    // Rounding a draw from 0 to 7 gives the two end notes half the chance of an inner one.
    return Scattered(
        Chime, [&](Chance& chance) { return scale[std::lround(chance.Between(0, last))].hertz; }, scatter);
}

}  // namespace tumbra::synth
