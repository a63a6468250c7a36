#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tools/synth/Signal.h"

namespace tumbra::synth {

/// Plays one note of a frequency and a length.
using Instrument = std::function<Signal(double hertz, double seconds)>;

struct Note {
    double hertz;
    int step;
    int length;  ///< In steps.
};

/// The frequency of a note of C major, such as "A4". Throws on any other text.
double Hz(std::string_view name);

/// Reads steps parted by spaces: a note's name, "-" to hold the last note, or "." to rest.
std::vector<Note> ParsePhrase(std::string_view phrase);

/// Plays a phrase at `step` seconds a step (0 gives a chord); each note rings `ring` beyond its steps.
Signal Play(const Instrument& instrument, std::string_view phrase, double step, double ring);

}  // namespace tumbra::synth
