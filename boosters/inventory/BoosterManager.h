#pragma once

#include "boosters/inventory/Booster.h"

namespace tumbra {

/// Changes the booster inventory, `GameData::CurrentGameBoosters`.
class BoosterManager {
public:
    static BoosterManager& SingleInstance();

    /// Makes and saves the inventory of a new player.
    void FirstLoadBoosterCreate();
    /// Records a use. The booster's animation lowers the count when it ends.
    void UseBooster(BoosterName boosterName);
    /// The caller has made sure that the player has the gems; a grant passes 0.
    void BuyBooster(BoosterName boosterName, int amount, int gemToSpend);
    /// The events of `BuyBooster` alone, for boosters that are saved as part of a larger grant.
    static void LogBuy(BoosterName boosterName, int amount, int gemToSpend);
    void UnlockBooster(BoosterName boosterName);
    /// Gives one of every kind that has run out and whose refill time is over.
    void TrackBoosterRefill(const GameBoosters& gameBoosters);
};

}  // namespace tumbra
