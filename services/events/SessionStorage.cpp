/*
 * Keeps the counters of the current game and the lifetime spending as single values in the stored
 * settings, with no state in memory. The `Count` methods read a value, add to it and write it
 * back. `GameReport` and `clearAll` walk the same table of counters, one to read them and the
 * other to zero them. Reading leaves the counters as they are, so a report has to be taken before
 * `clearAll` wipes the game.
 */
#include "services/events/SessionStorage.h"

#include <fmt/format.h>

#include "boosters/inventory/BoosterName.h"
#include "engine/data/StoredSettings.h"

namespace tumbra {
namespace {

// These keys name values already stored on players' devices, so changing one would lose touch with
// what was saved under it.
constexpr std::string_view kPlayTime = "playtime";
constexpr std::string_view kPlayFrom = "playfrom";
constexpr std::string_view kRevivals = "revivalcount";
constexpr std::string_view kGameTotal = "iap_ig_total";
constexpr std::string_view kGameCurrency = "iap_ig_currency";
constexpr std::string_view kLifetimeTotal = "iap_total";
constexpr std::string_view kLifetimeCurrency = "iap_currency";

// Pairs the key in the stored settings with the name that the report gives it.
struct Counter {
    std::string_view key;
    const char* property;
};

// A counter listed here is both reported and reset. One that is written under a key missing from
// this table would be neither. The digit after "useitem" and "getitem" is the booster's number,
// and the text after "iap_ig_" is the product's.
constexpr Counter kReportedCounters[] = {
    {"useitem2", "used_charger_count"},       {"useitem3", "used_collector_count"},
    {"useitem1", "used_smasher_count"},       {"getitem2", "exchange_charger_count"},
    {"getitem3", "exchange_collector_count"}, {"getitem1", "exchange_smasher_count"},
    {"iap_ig_Gems100", "iap_Gems100"},        {"iap_ig_Gems300", "iap_Gems300"},
    {"iap_ig_Gems600", "iap_Gems600"},        {"iap_ig_Gems1400", "iap_Gems1400"},
    {"iap_ig_Gems3000", "iap_Gems3000"},      {"iap_ig_Gems7000", "iap_Gems7000"},
    {"iap_ig_Pack_S", "iap_ig_Pack_S"},       {"iap_ig_Pack_M", "iap_ig_Pack_M"},
    {"iap_ig_RemoveAd", "iap_ig_RemoveAd"},
};

void Add(std::string_view key, int amount) {
    StoredSettings::SetInt(key, StoredSettings::GetInt(key) + amount);
}

void AddMoney(std::string_view key, float amount) {
    StoredSettings::SetFloat(key, StoredSettings::GetFloat(key) + amount);
}

/// A booster's key ends in its number.
void AddFor(std::string_view prefix, BoosterName booster, int amount) {
    // A booster without a name is skipped, so no key is made for it. Prefix "useitem" and booster
    // 2 give "useitem2", which the table reports as "used_charger_count".
    if (!NameOf(booster).empty()) Add(fmt::format("{}{}", prefix, static_cast<int>(booster)), amount);
}

}  // namespace

void SessionStorage::clearAll() {
    // The play time, the play button, the purchase totals and the revivals are not in the table,
    // so each needs its own reset.
    setTimePlayed(0);
    setPlayFrom("");
    StoredSettings::SetString(kGameCurrency, "");
    StoredSettings::SetFloat(kGameTotal, 0);
    StoredSettings::SetInt(kRevivals, 0);
    for (const Counter& counter : kReportedCounters) {
        StoredSettings::SetInt(counter.key, 0);
    }
}

int SessionStorage::timePlayed() {
    return StoredSettings::GetInt(kPlayTime);
}

void SessionStorage::setTimePlayed(int seconds) {
    StoredSettings::SetInt(kPlayTime, seconds);
}

std::string SessionStorage::playFrom() {
    return StoredSettings::GetString(kPlayFrom);
}

void SessionStorage::setPlayFrom(std::string_view button) {
    StoredSettings::SetString(kPlayFrom, button);
}

int SessionStorage::revivalTimes() {
    return StoredSettings::GetInt(kRevivals);
}

void SessionStorage::CountRevival() {
    Add(kRevivals, 1);
}

void SessionStorage::CountUse(BoosterName booster) {
    AddFor("useitem", booster, 1);
}

void SessionStorage::CountBought(BoosterName booster, int amount) {
    AddFor("getitem", booster, amount);
}

float SessionStorage::iapTotal() {
    return StoredSettings::GetFloat(kLifetimeTotal);
}

std::string SessionStorage::iapCurrency() {
    return StoredSettings::GetString(kLifetimeCurrency);
}

void SessionStorage::CountLifetimePurchase(std::string_view currency, float cost) {
    AddMoney(kLifetimeTotal, cost);
    // The total adds up over purchases, while the currency is that of the latest one.
    StoredSettings::SetString(kLifetimeCurrency, currency);
}

void SessionStorage::CountGamePurchase(std::string_view product, std::string_view currency, float cost) {
    AddMoney(kGameTotal, cost);
    StoredSettings::SetString(kGameCurrency, currency);
    // The product becomes part of the key: "Gems100" counts under "iap_ig_Gems100", which is
    // reported as "iap_Gems100". A product that the table does not list is counted but not
    // reported.
    Add(fmt::format("iap_ig_{}", product), 1);
}

platform::EventParams SessionStorage::GameReport() {
    platform::EventParams report;
    for (const Counter& counter : kReportedCounters) {
        report.emplace_back(counter.property, StoredSettings::GetInt(counter.key));
    }
    // This property is spelled like the lifetime currency's key, but its value comes from the
    // game's own key, "iap_ig_currency".
    report.emplace_back("iap_currency", StoredSettings::GetString(kGameCurrency));
    report.emplace_back("iap_price", StoredSettings::GetFloat(kGameTotal));
    return report;
}

}  // namespace tumbra
