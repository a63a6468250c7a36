#pragma once

#include <string_view>

#include "core/wallet/GemSources.h"

namespace tumbra {

/// What the analytics call gems.
inline constexpr std::string_view kGemCurrency = "Gem";

/// The gem wallet. Every change is saved at once. Bought gems do not pass through here.
class FinancialHelper {
public:
    static FinancialHelper& SingleInstance();

    /// The caller has made sure that the player has the gems.
    void UsePlayerGems(int amount, GemSinkSources source);
    void AddPlayerGems_NoPurchase(int amount, GemEarnedSources source);
};

}  // namespace tumbra
