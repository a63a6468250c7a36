#pragma once

#include "boosters/revival/RevivalObject.h"
#include "platform/Random.h"

namespace tumbra {

struct GameBoosters;
struct UserPref;

inline constexpr int FirstTimeRevivalPurchasePrice = 50;
inline constexpr int SecondTimeInGameIAPPurchasePrice = 100;

/// The odds of a video offer against a gem offer.
struct RevivalProb {
    int RewardedWeight = 0;
    int IapWeight = 0;

    bool operator==(const RevivalProb&) const = default;
};

/// The better the game, the likelier its revival costs gems.
RevivalProb RevivalOddsAt(int score);

/// A player meets a free, a gem and a video offer in turn; later offers are drawn by the score, but two
/// refused gem offers in a row are followed by a video.
RevivalObject ChooseRevivalOffer(const UserPref& profile, int score, int revivalsUsed,
                                 const GameBoosters& boosters, platform::Random& random);

/// Both move the profile's two counters on, and leave the saving to the caller.
void CountRevival(UserPref& profile, RevivalPriceType paidWith);
void CountRefusal(UserPref& profile, RevivalPriceType offered);

}  // namespace tumbra
