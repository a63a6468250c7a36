#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Store.h"

/// What the game sells, and what each product grants.
namespace tumbra::ShopCatalogue {

inline constexpr std::string_view kRemoveAd = "RemoveAd";
inline constexpr std::string_view kPiggyBank = "PiggyBank";

struct Entry {
    std::string_view id;         ///< Also Apple's id.
    std::string_view androidId;  ///< Google Play's and, for all but ad removal, Amazon's.
    int gems = 0;
    int boosters = 0;  ///< Of each kind.
    int adFreeDays = 0;
};

std::span<const Entry> Entries();
/// The products as they are registered with the store.
std::vector<platform::ProductDefinition> Definitions();

// These ignore the case of the id, and answer 0 for one they do not know.
/// For the piggy bank, what it holds now.
int howManyGemsFromProduct(std::string_view id);
int HowManyBoostersFromBundle(std::string_view id);
TimeSpan HowManyDaysFromBundle(std::string_view id);

/// Whether a player who pays in this ISO currency is asked for consent.
bool IsConsentAreaCurrency(std::string_view code);

}  // namespace tumbra::ShopCatalogue
