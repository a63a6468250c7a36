/*
 * Decides which revival a lost game is offered and moves on the two profile counters that steer
 * the next decision. ChooseRevivalOffer only reads the profile; CountRevival and CountRefusal
 * write it. Below step 3 tutorialRevivalCount alone fixes the offer; from then on the refusal
 * count is checked first, and a draw weighted by score settles the rest.
 */
#include "boosters/revival/RevivalRules.h"

#include <array>

#include "boosters/inventory/Booster.h"
#include "core/state/UserPref.h"

namespace tumbra {
namespace {

using enum RevivalPriceType;

struct ScoreBand {
    int minimumScore;
    RevivalProb odds;
};

// Must start at 0 and rise, because RevivalOddsAt keeps the last band that fits. A score of 12,000
// passes the bands up to 10,000 and gets {5, 3}; a negative score keeps the first band's odds.
constexpr auto revivalProbabilityMap = std::to_array<ScoreBand>({
    {0, {5, 0}},
    {500, {5, 0}},
    {3'000, {5, 0}},
    {5'000, {5, 1}},
    {10'000, {5, 3}},
    {20'000, {5, 5}},
    {30'000, {5, 8}},
    {50'000, {5, 10}},
    {100'000, {5, 15}},
    {150'000, {5, 20}},
    {200'000, {5, 25}},
    {300'000, {5, 30}},
    {500'000, {5, 30}},
    {1'000'000, {5, 40}},
    {1'500'000, {5, 45}},
    {2'000'000, {5, 95}},
    {2'147'483'000, {5, 95}},
});

// The values of `tutorialRevivalCount`.
constexpr int kFreeStep = 0;
constexpr int kGemStep = 1;
constexpr int kVideoStep = 2;
constexpr int kIntroduced = 3;

constexpr int kRefusalsBeforeVideo = 2;

RevivalObject Offer(RevivalPriceType type, int gems = 0, std::optional<BoosterName> booster = {}) {
    return {.RevivalOfferPriceType = type,
            .RevivalIAPPrice = gems,
            .OfferBundledBooster = booster,
            .AssumedPriceType = type,
            .AssumedIAPPrice = gems};
}

// Tries the kinds in order of preference and takes the first unlocked one. BlowingBrick is the
// fallback and is returned without a look at its lock.
BoosterName BestBooster(const GameBoosters& boosters) {
    for (const BoosterName name : {BoosterName::CleanBoard, BoosterName::CleanColor}) {
        if (boosters.Get(name).Unlocked) return name;
    }
    return BoosterName::BlowingBrick;
}

// The highest step that a revival of this kind still moves on. A gem revival stops at 3, while a
// video revival can still lead from 3 to 4; ChooseRevivalOffer treats both values alike.
int LastStepAdvancedBy(RevivalPriceType paidWith) {
    if (paidWith == Free) return kFreeStep;
    return paidWith == IAP ? kVideoStep : kIntroduced;
}

}  // namespace

RevivalProb RevivalOddsAt(int score) {
    RevivalProb odds = revivalProbabilityMap.front().odds;
    for (const ScoreBand& band : revivalProbabilityMap) {
        if (band.minimumScore <= score) odds = band.odds;
    }
    return odds;
}

RevivalObject ChooseRevivalOffer(const UserPref& profile, int score, int revivalsUsed,
                                 const GameBoosters& boosters, platform::Random& random) {
    const int step = profile.tutorialRevivalCount;
    if (step <= kFreeStep) return Offer(Free);
    if (step == kGemStep) return Offer(IAP, FirstTimeRevivalPurchasePrice);
    if (step == kVideoStep || profile.cancelledGemRevivalCount >= kRefusalsBeforeVideo)
        return Offer(RewardedAd);

    const auto [video, gems] = RevivalOddsAt(score);
    // With {5, 3} the draw is 1 to 8, and 1 to 5 mean a video: 5 chances in 8. With {5, 95} it is
    // 5 in 100.
    if (random.Int(1, video + gems + 1) <= video) return Offer(RewardedAd);
    if (revivalsUsed < 1) return Offer(IAP, FirstTimeRevivalPurchasePrice);
    return Offer(IAP, SecondTimeInGameIAPPurchasePrice, BestBooster(boosters));
}

void CountRevival(UserPref& profile, RevivalPriceType paidWith) {
    if (profile.tutorialRevivalCount <= LastStepAdvancedBy(paidWith)) ++profile.tutorialRevivalCount;
    profile.cancelledGemRevivalCount = 0;
}

void CountRefusal(UserPref& profile, RevivalPriceType offered) {
    int& step = profile.tutorialRevivalCount;
    // Refusing the gem or the video step also moves the player on. Step 0 stays, so the free offer
    // comes again.
    if (step == kGemStep || step == kVideoStep) ++step;
    profile.cancelledGemRevivalCount = offered == IAP ? profile.cancelledGemRevivalCount + 1 : 0;
}

}  // namespace tumbra
