/*
 * Computes a booster's refill from the time of its last use and finds entries in the inventory.
 * Nothing ticks here: each call compares LastUsed with the present local time.
 */
#include "boosters/inventory/Booster.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"

namespace tumbra {
namespace {

// Serves the const and the plain Get alike. The reference points into the list and does not
// survive the list being replaced.
auto& FirstOfKind(auto& list, BoosterName name) {
    for (auto& booster : list) {
        if (booster.BoosterName == name) return booster;
    }
    throw std::out_of_range(fmt::format("the inventory has no booster {}", NameOf(name)));
}

}  // namespace

double Booster::SecondsToRefill() const {
    // With 600 seconds to refill and a use 150 seconds ago, 450 are left, and PercentToRefill
    // gives 0.75.
    return std::max(0.0, RefreshSeconds - TotalSeconds(Time::LocalDate() - LastUsed));
}

double Booster::PercentToRefill() const {
    // A refresh time of zero counts as full and avoids a division by zero.
    return RefreshSeconds > 0 ? SecondsToRefill() / RefreshSeconds : 0;
}

std::string Booster::SecondsToRefillForUI() const {
    return UtilityTumbra::ConvertSecondsToUIFriendly(SecondsToRefill());
}

std::string Booster::SecondsRefreshCostToUI() const {
    return UtilityTumbra::ConvertSecondsToUIFriendly(RefreshSeconds);
}

Booster& GameBoosters::Get(BoosterName name) {
    return FirstOfKind(BoosterList, name);
}

const Booster& GameBoosters::Get(BoosterName name) const {
    return FirstOfKind(BoosterList, name);
}

}  // namespace tumbra
