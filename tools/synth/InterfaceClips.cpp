// Buttons, announcements and rewards.
#include "tools/synth/Clip.h"
#include "tools/synth/Voices.h"

namespace tumbra::synth {
namespace {

constexpr double kChestStep = 0.125;
constexpr double kChestBar = 8 * kChestStep;
// The first note of a bar doubles as its root: ChestWaiting derives the pad and the drum from it,
// so changing that note moves the bass too.
constexpr const char* kChestBars[] = {"F4 A4 C5 E5 A5 E5 C5 A4", "G4 B4 D5 G5 B5 G5 D5 B4",
                                      "A4 C5 E5 A5 C6 A5 E5 C5", "G4 C5 D5 G5 D6 B5 G5 D5"};

Channels Click() {
    // Each layer is a start in seconds, a gain and a signal. Mastering levels the finished clip,
    // so the gains matter only in relation to each other.
    return Mix(
        {{0, 1, Bubble(Hz("G5"), 0.11)}, {0, 0.4, WoodBlock(Hz("C6"), 0.05)}, {0, 0.15, Puff(4000, 0.02)}});
}

Channels SubtleClick() {
    return Mix({{0, 1, Marimba(Hz("E6"), 0.09)}, {0, 0.2, Puff(2500, 0.03)}});
}

Channels BoosterReady() {
    return Mix({{0, 0.5, WoodBlock(Hz("G5"), 0.05)}, {0.02, 1, Play(Glass, "C6 G6", 0.06, 0.5)}});
}

Channels GemsEarned() {
    return Mix({{0, 1, Play(Chime, "E6 G6 C7 E7", 0.055, 0.6)},
                {0, 0.5, Kalimba(Hz("C5"), 0.5)},
                {0.2, 0.4, Sparkle({7, 0.4, 0.3, 1})}});
}

Channels LevelStart() {
    // The marimba's six steps of 0.085 s, begun at 0.05, run out at 0.56, exactly where the harp
    // and the bell land. Change the step or add a note and those two starts must move with it.
    return Mix({{0, 0.7, Air(Glide(500, 3000, 0.35), 1.5, Swell(0.2, 0.4), 0.4)},
                {0.05, 0.9, Play(Marimba, "G4 C5 E5 G5 . E5", 0.085, 0.4)},
                {0.56, 0.4, Play(Harp, "C4 G4 E5", 0.012, 1.1)},
                {0.56, 0.7, Bell(Hz("C6"), 1.1)}});
}

/// A shrug rather than a defeat: it steps down, but comes to rest on the home chord.
Channels LevelOver() {
    // At 0.19 s a step, the fifth note of horn and marimba falls at 0.76, together with the
    // closing chord.
    return Mix({{0, 0.7, Drum(Hz("A2"), 0.4)},
                {0, 0.7, Play(Horn, "A4 G4 F4 D4 C4 - - -", 0.19, 0.04)},
                {0, 0.5, Play(Marimba, "C5 B4 A4 F4 E4", 0.19, 0.5)},
                {0.76, 0.3, Play(ElectricPiano, "C3 G3 E4", 0.02, 1.5)}});
}

/// A rising run, for the experience points as they float up.
Channels ExperienceEarned() {
    // Nine notes of 0.07 s end at 0.63, where the two chimes, played at step 0, sound as one
    // chord.
    return Mix({{0, 0.8, Play(ElectricPiano, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.07, 0.25)},
                {0, 0.15, Air(Glide(1500, 6000, 0.7), 3, Swell(0.55, 0.8), 0.8)},
                {0.63, 0.45, Play(Chime, "E6 C7", 0, 0.9)}});
}

/// Harp figures that never reach the home chord: the opening of the chest brings it.
Channels ChestWaiting() {
    Signal mix;
    double at = 0;
    unsigned seed = 10;
    for (const char* bar : kChestBars) {
        const double root = ParsePhrase(bar).front().hertz;
        Add(mix, at, Play(Harp, bar, kChestStep, 0.8), 0.5);
        // An octave below the root, and 0.4 of a bar too long, so that neighbouring chords
        // overlap. The last pad runs past the loop's end and is folded back onto its start in
        // mastering.
        Add(mix, at, Pad(root / 2, kChestBar * 1.4), 0.3);
        Add(mix, at, Drum(root / 4, 0.6), 0.35);
        // The seed goes from 10 to 13, so the bars differ from one another but come out the same
        // on every run.
        Add(mix, at + kChestBar / 4, Sparkle({3, kChestBar, 0.6, seed++}), 0.13);
        at += kChestBar;
    }
    return {mix};
}

Channels ChestOpened() {
    // Everything leads to 0.28: the two short horn notes start at 0.1 and 0.19, the harp run has
    // its last note at 0.22, and then chord, drum and puff strike together.
    return Mix({{0, 0.9, Play(WoodBlock, "G3 D4", 0.05, 0.1)},
                {0.04, 0.55, Play(Harp, "C4 E4 G4 C5 E5 G5 C6", 0.03, 0.8)},
                {0.1, 0.45, Play(Horn, "G4 G4", 0.09, 0)},
                {0.28, 0.35, Play(Horn, "C4 G4 C5 E5", 0, 1)},
                {0.28, 0.8, Drum(Hz("C2"), 0.7)},
                {0.28, 0.3, Puff(6500, 1.4)},
                {0.3, 0.5, Sparkle({18, 1.2, 0.5, 2})}});
}

Channels PresentFreed() {
    // The glide starts at 0.06 and takes 0.2 s, arriving as the bells enter at 0.26.
    return Mix({{0, 1, Bubble(Hz("C5"), 0.16)},
                {0, 0.4, Debris(Puff, 2000, 5000, {7, 0.14, 0.04, 3})},
                {0.06, 0.3, Sine(Glide(Hz("G5"), Hz("G6"), 0.2), Swell(0.15, 0.22), 0.22)},
                {0.26, 0.7, Play(Bell, "G6 E6 A6", 0.09, 0.6)}});
}

}  // namespace

std::vector<Clip> InterfaceClips() {
    // The quoted name identifies the clip and often differs from the function that composes it.
    // After the room come the trim and the loop length; entries that stop early take 0 dB and play
    // once. ChestWaiting loops over four bars of 1 s, which must match the time its loop over the
    // bars fills.
    return {
        {"UIClickTapHybrid", Click, kCloset, -4},
        {"UIClickTapSubtle", SubtleClick, kCloset, -7},
        {"SFX_Button_Press", BoosterReady, kChamber, -2},
        {"GemsEarned", GemsEarned, kChamber},
        {"LevelStartLite", LevelStart, kChamber},
        {"LevelOverText", LevelOver, kChamber},
        {"RankUpEffect", ExperienceEarned, kChamber},
        {"ChestOpeningBg", ChestWaiting, kHall, -3, std::size(kChestBars) * kChestBar},
        {"ChestOpened2", ChestOpened, kHall, 1},
        {"PresentBlockCleared", PresentFreed, kChamber},
    };
}

}  // namespace tumbra::synth
