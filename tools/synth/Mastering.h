#pragma once

#include "tools/synth/Clip.h"

namespace tumbra::synth {

/// Composes the clip, sets it in its room, closes its edges or its loop, and levels it.
Channels Master(const Clip& clip);

/// The level of the loudest fifth of a second in dB of full scale, weighted roughly as the ear does.
double Loudness(const Channels& channels);

}  // namespace tumbra::synth
