#pragma once

#include <string_view>

namespace tumbra {

/// Plays the clips "Sounds/<name>.ogg". An unknown name throws `DataError`, also while muted.
class Mixer {
public:
    /// At the launch: decodes every effect, so that no frame waits for one. Clips whose names begin with
    /// "Music" are streamed instead.
    static void Prepare();

    static void Play(std::string_view clip);
    static void PlayLooped(std::string_view clip);
    static void StopEffects();
    /// Loops the clip; does nothing when it is already playing.
    static void PlayMusic(std::string_view clip);

    /// The mutes are the player's choice and the volumes the game's; neither changes the other. What is
    /// muted plays on silently, and is heard from the moment the mute ends.
    static void MuteEffects(bool muted);
    static void MuteMusic(bool muted);
    static bool AreEffectsMuted();
    static bool IsMusicMuted();
    static void SetEffectVolume(float volume);
    static void SetMusicVolume(float volume);
    static float MusicVolume();
};

}  // namespace tumbra
