#pragma once

#include <string>

namespace tumbra {

/// One day's reward of the daily-reward routines of the upsell rules.
struct DailyReward {
    int DayOfReward = 0;
    std::string RewardType;
    int RewardAmount = 0;
};

}  // namespace tumbra
