#pragma once

#include "tools/synth/Score.h"
#include "tools/synth/Signal.h"

// Every voice peaks near 1, so the gains in a recipe read as its balance.
namespace tumbra::synth {

// Struck: sums of decaying modes.
Signal Marimba(double hertz, double seconds);
Signal Kalimba(double hertz, double seconds);
Signal Chime(double hertz, double seconds);
Signal Glass(double hertz, double seconds);
Signal WoodBlock(double hertz, double seconds);

// Frequency modulation.
Signal ElectricPiano(double hertz, double seconds);
Signal Bell(double hertz, double seconds);

// Plucked.
Signal Harp(double hertz, double seconds);
Signal Bass(double hertz, double seconds);

// Sustained.
Signal Flute(double hertz, double seconds);
Signal Horn(double hertz, double seconds);
Signal Pad(double hertz, double seconds);

// A sine that bends: up for a bubble, down onto its note for a drum.
Signal Bubble(double hertz, double seconds);
Signal Drum(double hertz, double seconds);

Signal Sine(const Curve& pitch, const Curve& envelope, double seconds);
Signal Saw(const Curve& pitch, const Curve& envelope, double seconds);

/// A throat: a buzz at `pitch` through two formants, whose courses spell the vowels.
Signal Throat(const Curve& pitch, const Curve& lowFormant, const Curve& highFormant, double seconds);

/// Noise in a band around `centre`; from a `q` of about 8 it whistles.
Signal Air(const Curve& centre, double q, const Curve& envelope, double seconds);
/// A short breath of noise.
Signal Puff(double hertz, double seconds);

struct Scatter {
    int count;
    double seconds;
    double ring;  ///< The length of each grain.
    unsigned seed;
};

/// Grains of any pitch from `low` to `high` hertz that die away: crumbs, rubble, sparks.
Signal Debris(const Instrument& grain, double low, double high, const Scatter& scatter);
/// High pentatonic chimes that die away.
Signal Sparkle(const Scatter& scatter);

}  // namespace tumbra::synth
