// Boosters, the shaman and the winter freezer. The times are those of their animations.
#include "tools/synth/Clip.h"
#include "tools/synth/Dsp.h"
#include "tools/synth/Voices.h"

namespace tumbra::synth {
namespace {

/// Flies in for 1.5 s, then shines for half a second.
Channels SmasherEntry() {
    // This curve is the loudness of the air, not its pitch; the wobble gives the flight its
    // spinning beat. The ten marimba notes, 0.15 s apart, fill exactly the 1.5 s of the flight, so
    // the horn chord and the glass enter on the next step, as the shine begins.
    const Curve spin = Vibrato(Swell(0.8, 1.5), 7, 0.8);
    return Mix({{0, 0.6, Air(Glide(300, 1800, 1.5), 2, spin, 1.5)},
                {0, 0.55, Play(Marimba, "C4 G3 C4 E4 C4 E4 G4 E4 G4 B4", 0.15, 0.3)},
                {1.5, 0.3, Play(Horn, "E4 G4 C5", 0, 0.55)},
                {1.5, 0.45, Glass(Hz("C7"), 0.9)}});
}

// The splinters wait 0.04 s, so that the blow itself is heard first.
Channels SmasherHit() {
    return Mix({{0, 0.8, Drum(Hz("A2"), 0.35)},
                {0, 0.7, WoodBlock(Hz("E4"), 0.25)},
                {0, 0.4, Glass(Hz("A5"), 0.45)},
                {0, 0.5, Puff(1500, 0.15)},
                {0.04, 0.45, Debris(WoodBlock, 500, 2000, {13, 0.4, 0.06, 20})}});
}

/// Flies to the middle for a second, shakes for two as it charges, and dives onto its brick at 4 s.
Channels Charger() {
    // The hum climbs two octaves while the filter below opens from 600 to 3500 Hz, so it grows
    // brighter as well as higher. Starting at 0.9 s and lasting 2.3 s, it spans the whole shaking
    // and ends at 3.2 s.
    const Signal hum = Saw(Vibrato(Glide(Hz("C3"), Hz("C5"), 2), 13, 0.04), Swell(1.9, 2.3), 2.3);
    // The falling whistle starts at 3.1 s and lasts 0.95 s, so it runs into the impact. The three
    // layers at 4 s must stay together, as they form that impact.
    return Mix({{0, 0.6, Air(Glide(400, 2200, 1), 2, Swell(0.5, 1.1), 1.1)},
                {0, 0.45, Play(ElectricPiano, "C4 G4 C5 G5", 0.2, 0.5)},
                {0.9, 0.4, Filtered(hum, Pass::Low, Glide(600, 3500, 2), 2.5)},
                {1, 0.4, Debris(Puff, 2500, 6500, {45, 2.2, 0.02, 21})},
                {3, 0.4, Bell(Hz("C6"), 0.8)},
                {3.1, 0.25, Sine(Vibrato(Glide(Hz("G6"), Hz("G4"), 0.9), 22, 0.03), Swell(0.7, 0.95), 0.95)},
                {4, 0.5, Saw(Vibrato(Glide(Hz("G5"), Hz("C3"), 0.2), 55, 0.25), Decay(0.6), 0.6)},
                {4, 0.6, Drum(Hz("C3"), 0.4)},
                {4, 0.4, Debris(Puff, 2000, 6000, {16, 0.4, 0.02, 22})}});
}

/// The figures float for 2 s, cast their spell at 2.5 s and take the bricks at 4 s.
Channels Collector() {
    // The voice glides through five notes while the figures float and fades as the bubbles
    // announce the spell.
    const Curve wail = Vibrato(Contour({Hz("E4"), Hz("A4"), Hz("E5"), Hz("C5"), Hz("A4")}, 1.9), 5.5, 0.025);
    // A step of 0 makes the pad's three notes a chord; it lasts from 2.4 to 4.1 s and so bridges
    // the spell and the meal. The rush of air starts at 3.2 s and swells for 0.75 s, to peak just
    // before the bricks go at 4 s.
    return Mix({{0, 0.45, Throat(wail, Glide(400, 600, 1), Steady(900), 2.1)},
                {0, 0.4, Play(Kalimba, "A5 E6 C6 . B5 E6 A6", 0.22, 0.7)},
                {2, 0.5, Play(Bubble, "A4 C5 E5", 0.05, 0.15)},
                {2.4, 0.18, Play(Pad, "F4 A4 C5", 0, 1.7)},
                {2.5, 0.35, Sparkle({18, 1.3, 0.4, 23})},
                {3.2, 0.35, Air(Glide(600, 4500, 0.8), 3, Swell(0.75, 0.85), 0.85)},
                {4, 0.55, Play(Bubble, "C5 G5 C6 E6", 0.035, 0.25)}});
}

// The harp plucks the G3 from which the wobbling tone springs up two octaves.
Channels CollectorJump() {
    const Curve spring = Vibrato(Glide(Hz("G3"), Hz("G5"), 0.25), 26, 0.1);
    return Mix({{0, 1, Sine(spring, Swell(0.02, 0.34), 0.34)}, {0, 0.5, Harp(Hz("G3"), 0.2)}});
}

// Pitch and resonances fall together like a mouth closing. The bubble at 0.18 s waits until that
// 0.17 s bite is over, so it is heard as the swallow.
Channels CollectorEat() {
    return Mix(
        {{0, 0.8,
          Throat(Glide(Hz("A4"), Hz("E4"), 0.16), Glide(900, 350, 0.16), Glide(1500, 900, 0.16), 0.17)},
         {0, 0.4, Debris(Puff, 1500, 3500, {3, 0.06, 0.04, 24})},
         {0.18, 0.9, Bubble(Hz("A5"), 0.15)}});
}

/// Stands in for the music during the 4 s of the spell: drums and a chant that end on the home chord.
Channels Shaman() {
    // The chant stays on one note; its words come from the moving resonances alone.
    const Curve chant = Vibrato(Steady(Hz("A2")), 5, 0.01);
    // All phrases share a step of 0.2 s, and dots and dashes count as steps too. The drum's 20
    // steps fill the 4 s, and the flute's 18 steps, begun at 0.4 s, end there as well. The puffs
    // fall between the drum's main beats until 2.6 s, then on every step, just as the rising air
    // joins in. A phrase that gains or loses a step misses the closing chord at 4 s.
    return Mix(
        {{0, 0.7, Play(Drum, "A2 . E3 E3 A2 . E3 E3 A2 . E3 E3 A2 E3 A2 E3 A2 A2 E3 G3", 0.2, 0.25)},
         {0, 0.3, Throat(chant, Contour({350, 700, 400, 750}, 4), Contour({800, 1200, 2000, 1100}, 4), 4)},
         {0.4, 0.35, Play(Flute, "A4 - C5 D5 E5 - - D5 E5 G5 A5 - G5 A5 B5 - - -", 0.2, 0.08)},
         {0.2, 0.13, Play(Puff, "A8 . A8 . A8 . A8 . A8 . A8 . A8 A8 A8 A8 A8 A8", 0.2, 0)},
         {2.6, 0.4, Air(Glide(500, 5000, 1.4), 2, Swell(1.35, 1.5), 1.5)},
         {4, 0.7, Drum(Hz("C2"), 0.6)},
         {4, 0.3, Play(Bell, "C5 G5 C6 E6", 0.015, 0.9)},
         {4, 0.25, Sparkle({8, 0.4, 0.4, 25})}});
}

// The two main layers follow contours of the same shape, up, down, up and away, and so pass for a
// single gust.
Channels WindStorm() {
    return Mix({{0, 1, Air(Contour({350, 1100, 700, 900, 300}, 1.9), 1.2, Swell(0.5, 1.9), 1.9)},
                {0, 0.6, Air(Contour({600, 1300, 950, 1200, 650}, 1.8), 14, Swell(0.7, 1.8), 1.8)},
                {0.1, 0.15, Air(Steady(5000), 1, Swell(0.5, 1.5), 1.5)},
                {0.35, 0.1, Sparkle({8, 1.1, 0.4, 26})}});
}

// The thud comes at once; the glass notes start 0.1 s later, like ice that falls off.
Channels SnowballImpact() {
    return Mix({{0, 0.8, Puff(600, 0.25)},
                {0, 0.6, Drum(Hz("D3"), 0.18)},
                {0.01, 0.5, Debris(Puff, 1500, 4500, {14, 0.2, 0.04, 27})},
                {0.1, 0.3, Play(Glass, "E7 D7 A6", 0.05, 0.35)}});
}

// The dot in the phrase is a rest of one step, so the second bubble comes at 0.32 s instead of
// 0.26 s.
Channels Thaw() {
    return Mix({{0, 0.7, Puff(3500, 0.05)},
                {0, 0.8, Debris(Glass, 1800, 4200, {12, 0.28, 0.16, 28})},
                {0.2, 0.7, Play(Bubble, "A5 . E6", 0.06, 0.1)}});
}

}  // namespace

// Ties the clip names to the functions above, whose names often differ: 'BlowingBooster3' is made
// by Charger. The last number can be left out, as for the five longer booster sounds and the hit.
std::vector<Clip> BoosterClips() {
    return {
        {"SmasherBooster", SmasherEntry, kChamber},
        {"SmasherBoosterHit", SmasherHit, kChamber},
        {"BlowingBooster3", Charger, kChamber},
        {"CollectorGhost", Collector, kHall},
        {"CollectorJump", CollectorJump, kCloset, -3},
        {"CollectorBlockEat", CollectorEat, kCloset, -3},
        {"ShamanPower", Shaman, kChamber},
        {"WinterWindStorm3", WindStorm, kChamber, -2},
        {"SnowballImpact2", SnowballImpact, kChamber, -2},
        {"SnowRelease", Thaw, kChamber, -2},
    };
}

}  // namespace tumbra::synth
