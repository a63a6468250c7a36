// The music: a lightly swung tune in C major. A theme, a bridge, the theme in full dress, and four bars of
// rest.
#include <cmath>

#include "tools/synth/Clip.h"
#include "tools/synth/Dsp.h"
#include "tools/synth/Voices.h"

namespace tumbra::synth {
namespace {

constexpr double kBeat = 60.0 / 84;
constexpr int kEighthsPerBar = 8;
// Two eighths make a beat, so a bar is four beats of 0.714 s, or 2.857 s.
constexpr double kBar = kBeat * kEighthsPerBar / 2;
/// How far into its beat the second eighth falls.
constexpr double kSwing = 0.58;
/// Keeps the music under the effects.
constexpr double kTrimDb = -3;

// The voicing needs at least four notes, since PlayArpeggio picks them by index up to 3. The bass
// line is read in eighths, eight to a bar.
struct Chord {
    const char* voicing;
    const char* bassLine;
};

constexpr Chord kC{"G3 C4 E4 G4", "C2 - - G2 C3 - G2 -"};
constexpr Chord kDm{"A3 C4 D4 F4", "D2 - - A2 D3 - A2 -"};
// Shares its voicing with kG; only the bass line tells the two chords apart.
constexpr Chord kEm{"G3 B3 D4 G4", "E2 - - B2 E3 - B2 -"};
constexpr Chord kF{"A3 C4 E4 A4", "F2 - - C3 F2 - A2 -"};
constexpr Chord kG{"G3 B3 D4 G4", "G2 - - D3 G2 - D2 -"};
constexpr Chord kAm{"A3 C4 E4 G4", "A2 - - E2 A2 - G2 -"};

struct Bar {
    Chord chord;
    const char* melody;
    const char* answer = "";
};

// What stays the same from bar to bar. `leadRing` is how many seconds a lead note sounds beyond
// its written length, and `drums` also decides how loud the bass is.
struct Section {
    Instrument lead;
    double leadGain;
    double leadRing;
    bool harp;
    bool drums;
    std::vector<Bar> bars;
};

// Each phrase fills eight steps. A bar cannot begin with "-", because phrases are parsed one bar
// at a time and there would be no earlier note to hold: ParsePhrase would throw.
Section Theme() {
    return {.lead = Kalimba,
            .leadGain = 0.54,
            .leadRing = 1.4,
            .harp = false,
            .drums = true,
            .bars = {
                {kC, "E5 - G5 - C6 - B5 G5"},
                {kAm, "A5 - - E5 - - . ."},
                {kF, "F5 - A5 - C6 - A5 F5"},
                {kG, "G5 - - D5 - - . ."},
                {kC, "E5 - G5 - C6 - D6 E6"},
                {kAm, "C6 - - A5 - - G5 E5"},
                {kDm, "F5 - A5 - G5 - F5 E5"},
                {kG, "D5 - - - - - . ."},
            }};
}

Section Bridge() {
    return {.lead = Flute,
            .leadGain = 0.27,
            .leadRing = 0.08,
            .harp = true,
            .drums = true,
            .bars = {
                {kF, "A4 - C5 - F5 - - E5"},
                {kG, "D5 - - - B4 - D5 -"},
                {kEm, "G5 - - - E5 - D5 B4"},
                {kAm, "C5 - - - - - . ."},
                {kDm, "A4 - D5 - F5 - - E5"},
                {kEm, "G5 - - - E5 - G5 -"},
                {kF, "A5 - - G5 F5 - E5 -"},
                {kG, "D5 - - - - - . ."},
            }};
}

/// The theme again, with the flute answering in its gaps and an ending on the home note.
Section Reprise() {
    // Works on a copy of the theme by bar index, so it relies on the theme having at least eight
    // bars. Bars 1 to 4 keep their tune and gain an answer; the last three are replaced whole,
    // chords included, to end on C rather than G.
    Section section = Theme();
    section.harp = true;
    section.bars[1].answer = ". . . . C5 - B4 C5";
    section.bars[2].answer = "A4 - - - - - . .";
    section.bars[3].answer = ". . . . B4 - A4 B4";
    section.bars[4].answer = "C5 - - - - - . .";
    section.bars[5] = {kF, "C6 - - A5 - - G5 F5", "A4 - - - C5 - - -"};
    section.bars[6] = {kG, "D5 - G5 - B5 - D6 -", "B4 - - - D5 - F5 -"};
    section.bars[7] = {kC, "C6 - - - - - . .", "E5 - - - - - . ."};
    return section;
}

// Ends on G, which leads back to the C that opens the theme when the music loops.
Section Interlude() {
    return {.lead = Chime,
            .leadGain = 0.33,
            .leadRing = 1.8,
            .harp = false,
            .drums = false,
            .bars = {
                {kF, ". . A5 C6 E6 - - -"},
                {kEm, ". . G5 B5 D6 - - -"},
                {kDm, ". . F5 A5 C6 - - -"},
                {kG, "B5 - - G5 - - D5 -"},
            }};
}

double SwungTime(int eighth) {
    const int beat = eighth / 2;
    return (beat + eighth % 2 * kSwing) * kBeat;
}

/// Plays bar after bar into a stereo mix, with a player's small unevenness.
class Band {
public:
    // All parts are placed relative to `barStart_`, which therefore moves on only at the end. They
    // also draw from one `chance_`, so adding, dropping or reordering a part changes the
    // unevenness of everything played after it.
    void PlayBar(const Section& section, const Bar& bar) {
        PlayLine(section.lead, bar.melody, section.leadRing, section.leadGain, 0.1);
        PlayLine(Flute, bar.answer, 0.08, 0.15, -0.35);
        PlayLine(Bass, bar.chord.bassLine, 0.03, section.drums ? 0.36 : 0.26, 0);
        const std::vector<Note> chord = ParsePhrase(bar.chord.voicing);
        PlayHarmony(chord);
        if (section.harp) PlayArpeggio(chord);
        if (section.drums) PlayDrums();
        barStart_ += kBar;
    }

    const Channels& Recording() const { return mix_; }

private:
    /// `pan` runs from -1 (left) to 1 (right).
    void Sound(int eighth, const Signal& signal, double gain, double pan, double late = 0) {
        // Notes are delayed by up to 7 ms but never brought forward, so the first note cannot get
        // a negative time, which Add could not place.
        const double at = barStart_ + SwungTime(eighth) + late + chance_.Between(0, 0.007);
        // Up to 12% quieter by chance, with the off-beat eighths at 0.82 of that.
        const double level = gain * chance_.Between(0.88, 1) * (eighth % 2 == 0 ? 1 : 0.82);
        // Maps the pan to a quarter circle, so the squares of the two gains sum to 1 and a sound
        // keeps its power wherever it stands. At the centre each side gets 0.707.
        const double angle = (pan + 1) * kTau / 8;
        Add(mix_[0], at, signal, level * std::cos(angle));
        Add(mix_[1], at, signal, level * std::sin(angle));
    }

    void PlayLine(const Instrument& instrument, const char* phrase, double ring, double gain, double pan) {
        for (const Note& note : ParsePhrase(phrase)) {
            // Taking the difference of two swung times makes a lone eighth last 0.414 s on the
            // beat and 0.3 s off it.
            const double seconds = SwungTime(note.step + note.length) - SwungTime(note.step);
            Sound(note.step, instrument(note.hertz, seconds + ring), gain, pan);
        }
    }

    void PlayHarmony(const std::vector<Note>& chord) {
        for (const Note& note : chord) {
            // In a chord's voicing the step is simply the position of the note, so the four notes
            // start at 0, 14, 28 and 42 ms.
            const double strum = note.step * 0.014;
            Sound(0, ElectricPiano(note.hertz, 3.2), 0.16, -0.35, strum);
            Sound(3, ElectricPiano(note.hertz, 2.6), 0.13, -0.35, strum);
            // Every other note goes to the opposite side, and the extra fifth of a bar carries the
            // pad over the change of chord.
            Sound(0, Pad(note.hertz, kBar * 1.2), 0.08, note.step % 2 == 0 ? -0.7 : 0.7);
        }
    }

    void PlayArpeggio(const std::vector<Note>& chord) {
        constexpr int kOrder[kEighthsPerBar] = {0, 1, 2, 3, 1, 2, 3, 2};
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            Sound(eighth, Harp(chord[kOrder[eighth]].hertz, 1.3), 0.22, 0.55);
        }
    }

    void PlayDrums() {
        PlayLine(Drum, "G1 . . . G1 . . .", 0, 0.25, 0);
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            const Signal shaker = Air(Steady(chance_.Between(6000, 7500)), 1.5, Swell(0.012, 0.08), 0.08);
            // The off-beats stay the louder ones even after Sound has cut them: 0.07 * 0.82 is
            // 0.057 against 0.04.
            Sound(eighth, shaker, eighth % 2 == 0 ? 0.04 : 0.07, 0.4);
        }
        // Eighths 2 and 6 are beats two and four, between the drum strokes on one and three.
        for (int backbeat : {2, 6}) {
            Sound(backbeat, WoodBlock(Hz("G5"), 0.07), 0.08, -0.2);
            Sound(backbeat, Puff(chance_.Between(2200, 2800), 0.2), 0.05, -0.2);
        }
    }

    Channels mix_ = Channels(2);
    // A fixed seed in each new Band makes every performance identical.
    Chance chance_{84};
    double barStart_ = 0;
};

Channels Perform(const std::vector<Section>& form) {
    Band band;
    for (const Section& section : form) {
        for (const Bar& bar : section.bars) {
            band.PlayBar(section, bar);
        }
    }
    return band.Recording();
}

}  // namespace

std::vector<Clip> MusicClips() {
    const std::vector<Section> form = {Theme(), Bridge(), Reprise(), Interlude()};
    double seconds = 0;
    for (const Section& section : form) {
        // 28 bars of 2.857 s come to 80 s. This becomes the loop length, so it must count the same
        // bars that Perform plays.
        seconds += static_cast<double>(section.bars.size()) * kBar;
    }
    // The lambda keeps its own copy of the form, because it is called after this function has
    // returned.
    return {{"Music", [form] { return Perform(form); }, kHall, kTrimDb, seconds}};
}

}  // namespace tumbra::synth
