#pragma once

#include <optional>
#include <string_view>

namespace tumbra {

struct GameBoosters;
struct GameInProgress;
struct UserPref;

/// Why the record cannot be played, or nothing when it can.
std::optional<std::string_view> FindFlaw(const GameBoosters& boosters);
std::optional<std::string_view> FindFlaw(const GameInProgress& game);

/// Turns every skin or mask index that names none into 0.
void ResetUnknownLooks(UserPref& profile);

}  // namespace tumbra
