/*
 * Plays effects and looping music through SDL_mixer. The constructor settles once whether there is
 * a device, and the other methods check that before touching the mixer. Effects are decoded once
 * and kept by file name, while only the latest music is held.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tumbra::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() {
    const QuietDrivers quiet;
    // The mixer is opened only once the audio subsystem runs.
    hasDevice_ = subsystem_.emplace(SDL_INIT_AUDIO).IsRunning() &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (hasDevice_) Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (!hasDevice_) return;
    // Effects and music must be freed while the mixer is still open. The subsystem, a member,
    // stops after this body.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::SetPaused(bool paused) {
    if (!hasDevice_) return;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

void SdlAudio::LoadEffect(const std::string& file) {
    if (!hasDevice_ || effects_.contains(file)) return;
    Mix_Chunk* effect = Mix_LoadWAV(file.c_str());
    if (!effect) ThrowSdlError("cannot load " + file);
    // The entry is made only after a successful load, so no null effect is ever found in the map.
    effects_[file].reset(effect, Mix_FreeChunk);
}

void SdlAudio::PlayEffect(const std::string& file, bool loop) {
    if (!hasDevice_) return;
    // Loads the file on its first use and throws if that fails, so the lookup below always finds
    // it.
    LoadEffect(file);
    // With every channel busy the effect is dropped; nobody could have heard it.
    Mix_PlayChannel(kAnyChannel, effects_.at(file).get(), loop ? kForever : 0);
}

void SdlAudio::StopEffects() {
    if (hasDevice_) Mix_HaltChannel(kAllChannels);
}

void SdlAudio::SetEffectVolume(float volume) {
    if (hasDevice_) Mix_Volume(kAllChannels, MixerVolume(volume));
}

void SdlAudio::PlayMusic(const std::string& file) {
    if (!hasDevice_) return;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    // The old music is released only after the new file has loaded, so a failure here leaves it
    // playing.
    if (!music) ThrowSdlError("cannot load " + file);
    music_.reset(music, Mix_FreeMusic);
    Mix_PlayMusic(music, kForever);
}

void SdlAudio::SetMusicVolume(float volume) {
    if (hasDevice_) Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace tumbra::platform
