#pragma once

namespace tumbra {

struct Options;

/// Plays the game in a desktop window until that is closed or the game quits. Throws when it cannot start.
void PlayInWindow(const Options& options);

}  // namespace tumbra
