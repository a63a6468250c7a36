/*
 * Turns written notes into sound: Hz reads one name, ParsePhrase places names on a grid of steps,
 * and Play renders each note with an instrument and mixes the results. Malformed text throws from
 * Hz and passes up through the other two.
 */
#include "tools/synth/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tumbra::synth {

double Hz(std::string_view name) {
    constexpr std::string_view kSemitones = "CCDDEFFGGAAB";
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '8') {
        throw std::invalid_argument("not a note: " + std::string(name));
    }
    // The index of a letter's first appearance is its distance in semitones above C, and A has 9.
    // B5 gives 11 - 9 + 12 = 14, or 988 Hz. The check above guarantees that the letter is found.
    const int aboveA4 = static_cast<int>(kSemitones.find(name[0])) - 9 + 12 * (name[1] - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<Note> ParsePhrase(std::string_view phrase) {
    std::vector<Note> notes;
    std::istringstream words{std::string(phrase)};
    std::string word;
    for (int step = 0; words >> word; ++step) {
        if (word == "-" && !notes.empty()) {
            ++notes.back().length;
        } else if (word != ".") {
            // A "-" with no note before it also ends up here, and Hz rejects it.
            notes.push_back({Hz(word), step, 1});
        }
    }
    return notes;
}

Signal Play(const Instrument& instrument, std::string_view phrase, double step, double ring) {
    Signal mix;
    for (const Note& note : ParsePhrase(phrase)) {
        // With a step of 0 all notes start together and last just `ring` seconds.
        Add(mix, note.step * step, instrument(note.hertz, note.length * step + ring));
    }
    return mix;
}

}  // namespace tumbra::synth
