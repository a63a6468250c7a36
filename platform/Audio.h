#pragma once

#include <string>

namespace tumbra::platform {

/// The sound device: any number of effects over one looping piece of music. Files are given by their place
/// on disk; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Decodes an effect ahead of its first use.
    virtual void LoadEffect(const std::string& file) = 0;
    virtual void PlayEffect(const std::string& file, bool loop) = 0;
    virtual void StopEffects() = 0;
    virtual void SetEffectVolume(float volume) = 0;

    virtual void PlayMusic(const std::string& file) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace tumbra::platform
