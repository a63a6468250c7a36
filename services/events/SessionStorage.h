#pragma once

#include <string>
#include <string_view>

#include "platform/EventParams.h"

namespace tumbra {

enum class BoosterName;

/// The tracker's counters. They live in the stored settings, so a resumed game goes on counting.
class SessionStorage {
public:
    /// Resets the counters of a game; what was spent in the app's lifetime stays.
    static void clearAll();

    static int timePlayed();
    static void setTimePlayed(int seconds);
    static std::string playFrom();
    static void setPlayFrom(std::string_view button);

    static int revivalTimes();
    static void CountRevival();
    static void CountUse(BoosterName booster);
    static void CountBought(BoosterName booster, int amount);

    static float iapTotal();
    static std::string iapCurrency();
    static void CountLifetimePurchase(std::string_view currency, float cost);
    static void CountGamePurchase(std::string_view product, std::string_view currency, float cost);

    /// The game's boosters and purchases, as the event of its end names them.
    static platform::EventParams GameReport();
};

}  // namespace tumbra
