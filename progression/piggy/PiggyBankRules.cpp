/*
 * Does the piggy bank's sums: capped deposits, the start and end of an offer, the discount and the
 * bar's geometry. The functions read no clock and save nothing, so the caller passes the time and
 * stores the profile. An end date equal to `DateTime{}` means that no period runs, and both the
 * deposit and the expiry test rely on it.
 */
#include "progression/piggy/PiggyBankRules.h"

#include <algorithm>
#include <chrono>

#include "core/state/Constants.h"
#include "core/state/UserPref.h"

namespace tumbra {
namespace {

constexpr int kLeastDiscount = 33;
constexpr int kMostDiscount = 50;
// The distance from the least to the most discount; the three values have to be changed together.
constexpr int kDiscountRise = 17;
constexpr float kMarkGap = 5;

int Brimmed(int amount) {
    return std::min(amount, Constants::PiggyBankThresholdMax);
}

}  // namespace

int PiggyDiscountRatio(int amount) {
    if (amount < Constants::PiggyBankThresholdMin) return kLeastDiscount;
    const int span = Constants::PiggyBankThresholdMax - Constants::PiggyBankThresholdMin;
    // Multiplied before the division to keep integer precision: 525 gives 1275 / 150 = 8, so the
    // badge shows 41.
    const int rise = (kDiscountRise * amount - kDiscountRise * Constants::PiggyBankThresholdMin) / span;
    return std::min(kMostDiscount, rise + kLeastDiscount);
}

std::optional<std::string_view> PiggyDescriptionKey(int amount) {
    if (amount >= 0 && amount < Constants::PiggyBankThresholdMin) return "txt_PiggyBankDesc_State1";
    if (amount >= Constants::PiggyBankThresholdMin && amount < Constants::PiggyBankThresholdMax)
        return "txt_PiggyBankDesc_State2";
    if (amount == Constants::PiggyBankThresholdMax) return "txt_PiggyBankDesc_State3";
    return std::nullopt;
}

PiggyDeposit DepositPresentGems(UserPref& profile, int gems, DateTime now) {
    PiggyDeposit deposit{.before = profile.PiggyBankAmount};
    profile.PiggyBankAmount = Brimmed(profile.PiggyBankAmount + gems);
    deposit.after = profile.PiggyBankAmount;
    // Tests the resulting amount, not the crossing: if bonus gems already reached the threshold,
    // the next present starts the period.
    if (deposit.after >= Constants::PiggyBankThresholdMin && profile.PiggyBankOfferEndDate == DateTime{}) {
        profile.PiggyBankOfferEndDate = now + std::chrono::hours(Constants::PiggyBankOfferActiveHours);
        deposit.offerStarted = true;
    }
    return deposit;
}

PiggyDeposit DepositBonusGem(UserPref& profile) {
    PiggyDeposit deposit{.before = profile.PiggyBankAmount};
    profile.PiggyBankAmount = Brimmed(profile.PiggyBankAmount + 1);
    deposit.after = profile.PiggyBankAmount;
    return deposit;
}

bool PiggyOfferExpired(const UserPref& profile, DateTime now) {
    return profile.PiggyBankOfferEndDate != DateTime{} && profile.PiggyBankOfferEndDate < now;
}

float PiggyMidMarkX(float rightX, float width) {
    const float share =
        static_cast<float>(Constants::PiggyBankThresholdMin) / Constants::PiggyBankThresholdMax;
    // The bar runs from `-rightX` to `rightX`. With 200 and a width of 30, three quarters along is
    // 100, which is below the limit of 165 and is taken.
    return std::min(rightX - width - kMarkGap, -rightX + 2 * rightX * share);
}

float PiggyFillWidth(float backWidth, float fillAnchoredX, int amount) {
    return (backWidth - 0.5f * fillAnchoredX) * static_cast<float>(amount) / Constants::PiggyBankThresholdMax;
}

}  // namespace tumbra
