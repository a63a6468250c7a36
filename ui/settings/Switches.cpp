/*
 * Changes the player's switches in the profile, saves them, and passes them on to the mixer and
 * the haptics. All three setters go through `Switch`, and `ApplySwitches` reads everything back
 * from the profile.
 */
#include "ui/settings/Switches.h"

#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/sound/Mixer.h"
#include "platform/Haptics.h"

namespace tumbra {
namespace {

void Switch(bool& flag, bool on) {
    // Has to come first: both saving and applying work from the profile that this flag belongs to.
    flag = on;
    SaveProfile();
    ApplySwitches();
}

}  // namespace

void SwitchMusic(bool on) {
    Switch(CurrentProfile().MusicOn, on);
}

void SwitchSoundFx(bool on) {
    Switch(CurrentProfile().SoundFXOn, on);
}

void ToggleVibration() {
    Switch(CurrentProfile().VibrationOn, !CurrentProfile().VibrationOn);
    platform::Haptics& haptics = Service<platform::Haptics>();
    // Asked after the switch has been applied, so there is no pulse on switching off.
    if (haptics.IsEnabled()) haptics.Trigger(platform::Haptic::Selection);
    Log::Info("VibrationOnOff_Clicked toggle: {}", haptics.IsEnabled() ? "True" : "False");
}

void ApplySwitches() {
    const UserPref& profile = CurrentProfile();
    Mixer::MuteMusic(!profile.MusicOn);
    Mixer::MuteEffects(!profile.SoundFXOn);
    Service<platform::Haptics>().SetEnabled(profile.VibrationOn);
}

}  // namespace tumbra
