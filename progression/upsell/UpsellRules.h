#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "boosters/inventory/BoosterName.h"
#include "platform/DateTime.h"

namespace tumbra {

struct GameBoosters;
struct UserPref;

/// The flags of `UserPref::PiggyPopupPromptState`, each made once in an offer period.
inline constexpr int kPiggyPromptedAtOffer = 1;
inline constexpr int kPiggyPromptedWhenFull = 2;

/// Whether the offer pop-up may follow a game, once an offer runs: it was not shown in the last 20 minutes,
/// the player has used boosters more than once, and holds at most two unlocked ones.
bool OfferPromptFitsGameEnd(const UserPref& profile, const GameBoosters& boosters, DateTime now);
/// Whether the offer pop-up may greet the home screen, once an offer runs.
bool OfferPromptFitsHomeScreen(const UserPref& profile, DateTime now);
/// The prompt state to store when the piggy-bank pop-up is due now, else nothing.
std::optional<int> PiggyPromptDue(const UserPref& profile, DateTime now);

/// Whether the danger alarm may suggest a booster, after the one-in-three draw came out right.
bool BoosterTipFits(const UserPref& profile, int currentLevel, DateTime now);
/// The boosters that the tip may suggest, in the player's order.
std::vector<BoosterName> BoostersToSuggest(const UserPref& profile, const GameBoosters& boosters);
/// The boosters whose HUD icon may shake, in the player's order.
std::vector<BoosterName> BoostersToShake(const GameBoosters& boosters);
/// The message card that suggests the booster: "Smasher", "Blowing" or "Collector".
std::string_view TipMessageOf(BoosterName name);

}  // namespace tumbra
