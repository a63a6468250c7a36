#pragma once

// The player's three switches. Each flips its flag in the profile, saves that, and takes effect at once.

namespace tumbra {

void ToggleMusic();
void ToggleSound();
void ToggleVibration();

}  // namespace tumbra
