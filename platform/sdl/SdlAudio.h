#pragma once

#include <map>
#include <optional>

#include "platform/Audio.h"
#include "platform/sdl/Sdl.h"

struct Mix_Chunk;

namespace tumbra::platform {

/// The default sound device. Without one every call does nothing. A file that cannot be decoded throws.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool HasDevice() const { return hasDevice_; }
    /// Holds all sound where it is.
    void SetPaused(bool paused);

    void LoadEffect(const std::string& file) override;
    void PlayEffect(const std::string& file, bool loop) override;
    void StopEffects() override;
    void SetEffectVolume(float volume) override;

    void PlayMusic(const std::string& file) override;
    void SetMusicVolume(float volume) override;

private:
    std::optional<SdlSubsystem> subsystem_;
    bool hasDevice_ = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    std::shared_ptr<void> music_;  ///< Its type has no name that could be declared here.
};

}  // namespace tumbra::platform
