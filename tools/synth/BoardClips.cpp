// Bricks, rows and the monster that frames the board.
#include "tools/synth/Clip.h"
#include "tools/synth/Voices.h"

namespace tumbra::synth {
namespace {

/// The jaws take half a second to close and start slowly; the bite falls where they meet.
constexpr double kJawsMeet = 0.48;

// In each entry of a mix, the first number is the start in seconds and the second the level. Here
// all three layers start together and fuse into one knock.
Channels BrickPlaced() {
    return Mix({{0, 1, Marimba(Hz("G4"), 0.2)}, {0, 0.5, Drum(Hz("C3"), 0.14)}, {0, 0.3, Puff(1800, 0.03)}});
}

// The second, lower drum starts at 0.08 s, before the first has ended at 0.12 s, so the two are
// heard as one refusal.
Channels BrickUnmoved() {
    return Mix({{0, 1, Drum(Hz("E4"), 0.12)}, {0.08, 0.8, Drum(Hz("C4"), 0.16)}});
}

// The four marimba notes start 0.045 s apart, the last at 0.135 s. The chime at 0.18 s falls on
// the next step and so closes the run; a new tempo or another note would have to move it too.
Channels ClassicRow() {
    return Mix({{0, 0.7, Drum(Hz("C3"), 0.2)},
                {0, 0.55, Debris(WoodBlock, 700, 2200, {12, 0.25, 0.05, 4})},
                {0, 0.8, Play(Marimba, "C5 E5 G5 C6", 0.045, 0.5)},
                {0, 0.3, Air(Glide(1200, 5500, 0.3), 1.2, Swell(0.06, 0.35), 0.35)},
                {0.18, 0.3, Chime(Hz("G6"), 0.6)}});
}

// The pitch starts below the given note, holds it and falls away: 1000 Hz runs through 800, 1000,
// 1000 and 750. The two resonances move over the same time, the lower one opening and closing
// again, so the whole shape stretches with the length.
Signal Meow(double hertz, double seconds) {
    return Throat(Vibrato(Contour({hertz * 0.8, hertz, hertz, hertz * 0.75}, seconds), 7, 0.012),
                  Contour({450, 1100, 1000, 550}, seconds), Contour({2800, 2200, 1500, 1000}, seconds),
                  seconds);
}

// The meow enters with the third bubble, two steps of 0.04 s in.
Channels NekoRow() {
    return Mix({{0, 0.8, Play(Bubble, "E5 G5 A5 D6", 0.04, 0.12)},
                {0.08, 0.6, Meow(Hz("G5"), 0.36)},
                {0.05, 0.25, Debris(Glass, 3800, 4300, {6, 0.3, 0.15, 5})}});
}

Channels Combo() {
    return Mix({{0, 1, Play(Bell, "A5 E6", 0.05, 0.35)},
                {0, 0.3, Air(Glide(2500, 7000, 0.15), 2, Swell(0.04, 0.2), 0.2)}});
}

Channels Crunch() {
    return Mix({{0, 1, Debris(Puff, 900, 3200, {7, 0.13, 0.06, 6})}, {0, 0.7, Drum(Hz("G3"), 0.16)}});
}

Channels Munch() {
    return Mix({{0, 0.8, Debris(Puff, 500, 1800, {4, 0.07, 0.07, 7})}, {0.06, 0.8, Bubble(Hz("E4"), 0.2)}});
}

Channels ClassicMonsterBite() {
    // The growl lasts exactly until the jaws meet. All the layers of the bite start from that same
    // constant, so a change to it moves the whole sound; the gulp follows 0.35 s later, at 0.83 s.
    const Curve growl = Vibrato(Glide(Hz("G2"), Hz("D3"), kJawsMeet), 31, 0.12);
    return Mix({{0, 0.7, Throat(growl, Glide(400, 800, 0.3), Glide(800, 1300, 0.3), kJawsMeet)},
                {kJawsMeet, 1, Drum(Hz("C2"), 0.4)},
                {kJawsMeet, 0.7, Play(WoodBlock, "C5 G4", 0.02, 0.1)},
                {kJawsMeet, 0.6, Debris(Puff, 600, 2600, {10, 0.22, 0.07, 8})},
                {kJawsMeet + 0.35, 0.6, Sine(Contour({330, 130, 260}, 0.2), Swell(0.05, 0.22), 0.22)}});
}

Channels NekoMonsterBite() {
    // Vibrato wobbles a loudness curve here, not a pitch: used as the level of the air, it makes
    // the steady noise flutter like a purr.
    const Curve purr = Vibrato(Swell(0.12, 0.6), 24, 0.95);
    return Mix({{0, 0.7, Meow(Hz("D5"), kJawsMeet)},
                {kJawsMeet, 0.9, Drum(Hz("G2"), 0.25)},
                {kJawsMeet, 0.8, Play(WoodBlock, "E6 A5", 0.025, 0.06)},
                {kJawsMeet + 0.15, 0.35, Air(Steady(320), 1.2, purr, 0.6)}});
}

// The layers start as one but end in turn, the drum after 0.4 s, the buzz after 0.7 s and the air
// after 0.9 s, so the burst thins out.
Channels ElectricBurn() {
    return Mix({{0, 0.5, Saw(Vibrato(Glide(Hz("C6"), Hz("C3"), 0.18), 70, 0.3), Decay(0.7), 0.7)},
                {0, 0.7, Debris(Puff, 2000, 6500, {26, 0.5, 0.02, 9})},
                {0, 0.8, Air(Glide(1500, 200, 0.5), 0.8, Decay(0.9), 0.9)},
                {0, 0.6, Drum(Hz("G2"), 0.4)}});
}

// The overtones follow the note, which keeps the same colour at any pitch: 500 Hz adds a bubble at
// 1000 Hz and a puff at 1500 Hz.
Channels Pop(double hertz) {
    return Mix(
        {{0, 1, Bubble(hertz, 0.2)}, {0, 0.25, Bubble(hertz * 2, 0.09)}, {0, 0.2, Puff(hertz * 3, 0.02)}});
}

}  // namespace

// The table holds functions, not finished sounds. The clip names differ from the function names,
// so a function may be renamed freely while a clip name may not be changed without its users.
std::vector<Clip> BoardClips() {
    std::vector<Clip> clips = {
        {"BlockRelease", BrickPlaced, kCloset, -3},
        {"BlockNoMove", BrickUnmoved, kCloset, -4},
        {"ClassicRowDestroy", ClassicRow, kChamber},
        {"NekoRowDestroy", NekoRow, kChamber},
        {"comboEffect1", Combo, kChamber, -2},
        // Dozens of these overlap when the monster eats the board.
        {"BlockEat1", Crunch, kCloset, -6},
        {"BlockEat2", Munch, kCloset, -6},
        {"ClassicMonsterEat", ClassicMonsterBite},
        {"NekoMonsterEat", NekoMonsterBite},
        {"BlowingEffect3", ElectricBurn, kChamber, -1},
    };
    for (const Note& note : ParsePhrase("C5 D5 E5 G5 A5 C6 D6")) {
        // Each note of the phrase becomes a clip of its own; step 0 gives 'popping1'. The note is
        // captured by value because the parsed phrase is gone once the loop ends.
        clips.push_back(
            {"popping" + std::to_string(note.step + 1), [note] { return Pop(note.hertz); }, kCloset, -3});
    }
    return clips;
}

}  // namespace tumbra::synth
