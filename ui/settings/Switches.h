#pragma once

namespace tumbra {

// The player's three switches. Each change is saved and takes effect at once.

void SwitchMusic(bool on);
void SwitchSoundFx(bool on);
/// Switching it on gives one pulse.
void ToggleVibration();

/// Brings the mixer and the motor in line with the profile.
void ApplySwitches();

}  // namespace tumbra
