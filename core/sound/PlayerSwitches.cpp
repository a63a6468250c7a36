/*
 * Flips a flag in the player's profile, saves it and passes the new state to the mixer or the
 * haptics, so that the stored choice and the running game agree.
 */
#include "core/sound/PlayerSwitches.h"

#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/sound/Mixer.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

bool Flip(bool& flag) {
    flag = !flag;
    SaveProfile();
    return flag;
}

}  // namespace

void ToggleMusic() {
    SoundTrigger::Instance().PlayButtonClick();
    // The profile stores "on" while the mixer takes "mute", hence the negation.
    Mixer::MuteMusic(!Flip(CurrentProfile().MusicOn));
}

void ToggleSound() {
    const bool on = Flip(CurrentProfile().SoundFXOn);
    if (on) SoundTrigger::Instance().PlayButtonClick();
    Mixer::MuteEffects(!on);
    Log::Info("TurnSound_Clicked toggle: {}", Mixer::AreEffectsMuted() ? "True" : "False");
}

void ToggleVibration() {
    platform::Haptics& haptics = Service<platform::Haptics>();
    haptics.SetEnabled(Flip(CurrentProfile().VibrationOn));
    // Asks the haptics rather than the flag, so the confirming pulse follows their own state.
    if (haptics.IsEnabled()) haptics.Trigger(platform::Haptic::Selection);
    Log::Info("VibrationOnOff_Clicked toggle: {}", haptics.IsEnabled() ? "True" : "False");
}

}  // namespace tumbra
