/*
 * Keeps one table of products, from which the store's definitions and the lookups of gems,
 * boosters and ad-free days are all drawn. A new row therefore reaches each of them. The piggy
 * bank is the exception: its gems come from the profile, not from its row.
 */
#include "shop/purchase/ShopCatalogue.h"

#include <algorithm>

#include "core/state/UserPref.h"
#include "engine/base/Strings.h"

namespace tumbra::ShopCatalogue {
namespace {

// Amounts left out are 0. GemBundle2, for example, gives 600 gems, 3 boosters of each kind and 7
// days without ads.
constexpr Entry kEntries[] = {
    {"Gems100", "gems100", 100},
    {"Gems300", "gems300", 300},
    {"Gems600", "gems600", 600},
    {"Gems1400", "gems1400", 1400},
    {"Gems3000", "gems3000", 3000},
    {"Gems7000", "gems7000", 7000},
    {"Pack_S", "pack_s", 200},
    {"Pack_M", "pack_m", 400},
    {kRemoveAd, "removead"},
    {kPiggyBank, "piggybank"},
    {"GemBundle1", "gembundle1", 200, 1, 3},
    {"GemBundle2", "gembundle2", 600, 3, 7},
    {"GemBundle3", "gembundle3", 1500, 5, 7},
    {"GemBundle4", "gembundle4", 3200, 11, 30},
};

constexpr std::string_view kAmazonRemoveAd = "tumbra_removead";

constexpr std::string_view kConsentAreaCurrencies[] = {
    "EUR", "ALL", "AZN", "BYN", "BAM", "BGN", "HRK", "CZK", "DKK", "GEL", "HUF", "ISK",
    "CHF", "MKD", "MDL", "NOK", "PLN", "RON", "RUB", "RSD", "SEK", "TRY", "UAH", "GBP",
};

// Both ids are compared in upper case, so "pack_s" finds Pack_S. An unknown id gives an empty
// entry, whose amounts are all 0.
Entry Find(std::string_view id) {
    const auto found =
        std::ranges::find(kEntries, ToUpper(id), [](const Entry& entry) { return ToUpper(entry.id); });
    return found == std::end(kEntries) ? Entry{} : *found;
}

platform::ProductDefinition Define(const Entry& entry) {
    using namespace platform;
    // Ad removal is bought once and kept, and so can be restored; the others are consumable and
    // can be bought again.
    const bool forGood = entry.id == kRemoveAd;
    return {.id = std::string(entry.id),
            .type = forGood ? ProductType::NonConsumable : ProductType::Consumable,
            .storeIds = {{StoreKeys::kGooglePlay, std::string(entry.androidId)},
                         {StoreKeys::kAmazon, std::string(forGood ? kAmazonRemoveAd : entry.androidId)},
                         {StoreKeys::kApple, std::string(entry.id)}}};
}

}  // namespace

std::span<const Entry> Entries() {
    return kEntries;
}

std::vector<platform::ProductDefinition> Definitions() {
    std::vector<platform::ProductDefinition> definitions;
    std::ranges::transform(kEntries, std::back_inserter(definitions), Define);
    return definitions;
}

int howManyGemsFromProduct(std::string_view id) {
    const Entry entry = Find(id);
    // Tests the id of the entry found, not the one passed in, so any spelling of case reaches the
    // piggy bank.
    return entry.id == kPiggyBank ? CurrentProfile().PiggyBankAmount : entry.gems;
}

int HowManyBoostersFromBundle(std::string_view id) {
    return Find(id).boosters;
}

TimeSpan HowManyDaysFromBundle(std::string_view id) {
    return std::chrono::days(Find(id).adFreeDays);
}

// Matches exactly: "EUR" is found, "eur" is not, unlike with product ids.
bool IsConsentAreaCurrency(std::string_view code) {
    return std::ranges::count(kConsentAreaCurrencies, code) > 0;
}

}  // namespace tumbra::ShopCatalogue
