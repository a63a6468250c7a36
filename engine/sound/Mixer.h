#pragma once

#include <string_view>

namespace tumbra {

/// Plays the clips "Sounds/<name>.ogg". An unknown name throws `DataError`, also while muted.
class Mixer {
public:
    static void Play(std::string_view clip);
    static void PlayLooped(std::string_view clip);
    static void StopEffects();
    /// Loops the clip; does nothing when it is already playing.
    static void PlayMusic(std::string_view clip);

    /// The mutes are the player's choice and the volumes the game's; neither changes the other.
    static void MuteEffects(bool muted);
    static void MuteMusic(bool muted);
    static void SetEffectVolume(float volume);
    static void SetMusicVolume(float volume);
    static float MusicVolume();
};

}  // namespace tumbra
