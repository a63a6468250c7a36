/*
 * Finds the file behind a clip's name and passes it to the platform's audio output, while the
 * volumes and mutes are kept here. A file is located at its first use and then remembered in the
 * shared state. Any change to a volume or a mute sends the levels of both buses to the output
 * again.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Registry.h"
#include "engine/data/Fields.h"
#include "platform/Audio.h"
#include "platform/Resources.h"

namespace tumbra {
namespace {

constexpr std::string_view kMusicPrefix = "Sounds/Music";

// Mute and volume are held apart, so a bus at 0.4 sends 0 while muted and 0.4 again afterwards.
struct Bus {
    float volume = 1;
    bool muted = false;

    float Heard() const { return muted ? 0 : volume; }
};

struct MixerState {
    Bus effects;
    Bus music;
    std::string musicClip;
    StringMap<std::string> files;  ///< By clip, so that playing one never asks the disk.
};

MixerState& State() {
    return Single<MixerState>();
}

platform::Audio& Output() {
    return Service<platform::Audio>();
}

// A name without a file throws before anything is stored, so the next call asks the resources
// again.
const std::string& FileOf(std::string_view clip) {
    StringMap<std::string>& files = State().files;
    if (const auto known = files.find(clip); known != files.end()) return known->second;
    const auto file = Service<platform::Resources>().Locate(fmt::format("Sounds/{}.ogg", clip));
    if (!file) throw DataError(fmt::format("there is no sound \"{}\"", clip));
    return files.emplace(clip, *file).first->second;
}

void ApplyVolumes() {
    Output().SetEffectVolume(State().effects.Heard());
    Output().SetMusicVolume(State().music.Heard());
}

}  // namespace

void Mixer::Prepare() {
    // The device outlives a run, and may still have the last one's loops and mutes.
    StopEffects();
    ApplyVolumes();
    const platform::Resources& resources = Service<platform::Resources>();
    for (const std::string& path : resources.List("Sounds")) {
        // The prefix is matched from the start of the whole path, so "Sounds/MusicTheme.ogg" is
        // passed over.
        if (!path.ends_with(".ogg") || path.starts_with(kMusicPrefix)) continue;
        if (const auto file = resources.Locate(path)) Output().LoadEffect(*file);
    }
}

void Mixer::Play(std::string_view clip) {
    Output().PlayEffect(FileOf(clip), false);
}

void Mixer::PlayLooped(std::string_view clip) {
    Output().PlayEffect(FileOf(clip), true);
}

void Mixer::StopEffects() {
    Output().StopEffects();
}

void Mixer::PlayMusic(std::string_view clip) {
    // Looked up before the comparison, so an unknown name throws and leaves the current music's
    // name as it was.
    const std::string& file = FileOf(clip);
    if (State().musicClip == clip) return;
    State().musicClip = clip;
    Output().PlayMusic(file);
}

void Mixer::MuteEffects(bool muted) {
    State().effects.muted = muted;
    ApplyVolumes();
}

void Mixer::MuteMusic(bool muted) {
    State().music.muted = muted;
    ApplyVolumes();
}

bool Mixer::AreEffectsMuted() {
    return State().effects.muted;
}

bool Mixer::IsMusicMuted() {
    return State().music.muted;
}

void Mixer::SetEffectVolume(float volume) {
    // A volume of 1.5 is kept as 1, and -0.2 as 0.
    State().effects.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void Mixer::SetMusicVolume(float volume) {
    State().music.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

// The volume as set, even while the music is muted.
float Mixer::MusicVolume() {
    return State().music.volume;
}

}  // namespace tumbra
