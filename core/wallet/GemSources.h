#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

/// Why gems are spent.
enum class GemSinkSources { Mask, Booster, Revival };
TUMBRA_ENUM_NAMES(GemSinkSources, Mask, Booster, Revival)

/// Why gems are granted.
enum class GemEarnedSources {
    WelcomeGift,
    BonusBlock,
    PresentBlock,
    DailyReward,
    RewardedAdWatched,
    RankUpReward,
    Purchase
};
TUMBRA_ENUM_NAMES(GemEarnedSources, WelcomeGift, BonusBlock, PresentBlock, DailyReward, RewardedAdWatched,
                  RankUpReward, Purchase)

}  // namespace tumbra
