#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/synth/Signal.h"

namespace tumbra::synth {

struct Room {
    double wet;
    double seconds;
};

inline constexpr Room kCloset{0.05, 0.2};
inline constexpr Room kChamber{0.14, 0.7};
inline constexpr Room kHall{0.24, 1.6};

/// A file in resources/Sounds: its recipe, and how it is mastered.
struct Clip {
    std::string name;
    std::function<Channels()> compose;
    Room room = kCloset;
    double trimDb = 0;       ///< Relative to the common loudness.
    double loopSeconds = 0;  ///< 0 for a clip that plays once.
};

struct Layer {
    double at;
    double gain;
    Signal signal;
};

/// A mono mix of the layers.
inline Channels Mix(std::initializer_list<Layer> layers) {
    Signal mix;
    for (const Layer& layer : layers) {
        Add(mix, layer.at, layer.signal, layer.gain);
    }
    return {mix};
}

std::vector<Clip> InterfaceClips();
std::vector<Clip> BoardClips();
std::vector<Clip> BoosterClips();
std::vector<Clip> MusicClips();

}  // namespace tumbra::synth
