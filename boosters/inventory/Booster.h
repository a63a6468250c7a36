#pragma once

#include <string>
#include <vector>

#include "boosters/inventory/BoosterName.h"
#include "platform/DateTime.h"

namespace tumbra {

/// The player's stock of one kind of booster.
struct Booster {
    tumbra::BoosterName BoosterName = tumbra::BoosterName::CleanBoard;
    DateTime LastUsed;
    /// The price of one, in gems.
    int RefreshCost = 0;
    /// How long after a use its halo takes to fill again. Time gives no booster back.
    double RefreshSeconds = 0;
    int Count = 0;
    bool Unlocked = false;
    bool InfoShown = false;

    double SecondsToRefill() const;
    /// 1 right after a use, falling to 0.
    double PercentToRefill() const;
    std::string SecondsToRefillForUI() const;
    std::string SecondsRefreshCostToUI() const;

    bool operator==(const Booster&) const = default;
};

/// The booster inventory: one entry for each kind.
struct GameBoosters {
    std::vector<Booster> BoosterList;

    /// The first entry of that kind; throws when there is none.
    Booster& Get(BoosterName name);
    const Booster& Get(BoosterName name) const;

    bool operator==(const GameBoosters&) const = default;
};

}  // namespace tumbra
