#pragma once

#include <filesystem>

#include "tools/synth/Signal.h"

namespace tumbra::synth {

/// Writes channels of equal length as Ogg Vorbis, keeping their exact length. Throws on failure.
void WriteOgg(const std::filesystem::path& path, const Channels& channels);

}  // namespace tumbra::synth
