#pragma once

#include <optional>
#include <string_view>

#include "platform/DateTime.h"

namespace tumbra {

struct UserPref;

/// What a deposit did to the piggy bank.
struct PiggyDeposit {
    int before = 0;
    int after = 0;
    /// The deposit brought it to the offer, which now runs for its hours.
    bool offerStarted = false;
};

/// The percentage on the badge: 33 below the offer, rising to 50 when full.
int PiggyDiscountRatio(int amount);
/// The dialog's explanation for that amount, or nothing for an amount outside the piggy bank's range.
std::optional<std::string_view> PiggyDescriptionKey(int amount);

/// Adds a present's gems up to the brim. The first deposit that reaches the offer starts its period; later
/// ones leave the end date alone.
PiggyDeposit DepositPresentGems(UserPref& profile, int gems, DateTime now);
/// One flying gem more, up to the brim. It never starts an offer.
PiggyDeposit DepositBonusGem(UserPref& profile);
/// Whether the offer period has passed, so that the piggy bank must be emptied.
bool PiggyOfferExpired(const UserPref& profile, DateTime now);

/// Where the 450 mark sits on a bar whose 600 mark is at `rightX`, keeping `width` clear of that mark.
float PiggyMidMarkX(float rightX, float width);
/// How much of the bar's back the fill takes for the amount.
float PiggyFillWidth(float backWidth, float fillAnchoredX, int amount);

}  // namespace tumbra
