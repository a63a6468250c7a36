/*
 * Gives the player what a product contains, saves it and reports it. `Grant::Of` turns a product
 * into amounts; `SaveGrant` adds them to inventory and profile, and puts both back when a save
 * fails; `ReportGrant` then tells the analytics services. Granted transactions go into a short
 * stored list, which `WasGranted` searches to recognise a repeated delivery. `SaveGrant` does not
 * consult that list, so its caller has to ask first.
 */
#include "shop/purchase/Grant.h"

#include <algorithm>

#include <fmt/format.h>

#include "boosters/inventory/BoosterManager.h"
#include "core/files/IOManager.h"
#include "core/state/GameData.h"
#include "core/wallet/GemSources.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/data/StoredSettings.h"
#include "platform/Analytics.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "shop/purchase/ShopCatalogue.h"

namespace tumbra {
namespace {

// A bundle gives the same number of each: `boosters` of 2 adds 6 in all. `ReportGrant` walks the
// same list, so what is given and what is logged stay in step.
constexpr BoosterName kBundleBoosters[] = {BoosterName::BlowingBrick, BoosterName::CleanBoard,
                                           BoosterName::CleanColor};

/// The stored setting with the latest granted transactions, one a line.
constexpr std::string_view kGrantedKey = "GrantedTransactions";
// A transaction drops out once 16 newer ones have been noted, and `WasGranted` then no longer
// knows it.
constexpr std::size_t kGrantedKept = 16;

GameBoosters& Inventory() {
    return GameData::SingleInstance().CurrentGameBoosters;
}

bool SaveInventory() {
    return IOManager::SingleInstance().SaveGameBooster(Inventory(), false);
}

bool GiveBoosters(const Grant& grant) {
    for (const BoosterName name : kBundleBoosters)
        Inventory().Get(name).Count += grant.boosters;
    return SaveInventory();
}

/// Every save in here holds the profile's whole share of the grant, so one that succeeds is enough.
bool GiveToProfile(const Grant& grant) {
    UserPref& profile = CurrentProfile();
    profile.Gems += grant.gems;
    if (grant.RemovesAds()) profile.RemoveAdsPurchased = true;
    // `grant.gems` was worked out when the grant was made, so emptying the bank cannot change the
    // amount added above.
    if (grant.IsPiggyBank()) PiggyBankPanel::Empty();
    const bool savedWithDays =
        grant.IsBundle() &&
        RemoveAdsForNDaysUtility::SingleInstance().IncreaseRemoveAdsDuration(grant.adFreeTime);
    // `SaveUserPref` stands to the left of `||`, so it runs even when the save with the ad-free
    // days has succeeded.
    return IOManager::SingleInstance().SaveUserPref(profile, !grant.RemovesAds()) || savedWithDays;
}

void RememberGranted(std::string_view transactionId) {
    const std::string stored = StoredSettings::GetString(kGrantedKey);
    // The entries are views into `stored`, which must stay alive and unchanged until the join
    // below has built the new text.
    std::vector<std::string_view> ids = Split(stored, '\n');
    ids.insert(ids.begin(), transactionId);
    // The newest comes first, so cutting the end drops the oldest: 16 stored and one new make 17,
    // cut back to 16. The `min` keeps a shorter list from being padded with empty entries.
    ids.resize(std::min(ids.size(), kGrantedKept));
    StoredSettings::SetString(kGrantedKey, fmt::to_string(fmt::join(ids, "\n")));
    StoredSettings::Save();
}

// Must run after the grant is in the profile, because the gems are taken off again to send the
// earlier balance: 500 now with 100 granted sends 400. The booster counts are sent as they stand,
// grant included.
void SendPurchaseEvent(const Grant& grant) {
    const GameData& data = GameData::SingleInstance();
    Service<platform::Analytics>().CustomEvent("IAP_" + grant.productId,
                                               {{"gemCount", data.CurrentUserPref.Gems - grant.gems},
                                                {"levelno", data.CurrentLevel},
                                                {"rankNo", data.CurrentUserPref.ShamanRank},
                                                {"Charger", Inventory().Get(BoosterName::BlowingBrick).Count},
                                                {"Collector", Inventory().Get(BoosterName::CleanColor).Count},
                                                {"Smasher", Inventory().Get(BoosterName::CleanBoard).Count}});
}

}  // namespace

Grant Grant::Of(std::string_view productId) {
    return {.productId = std::string(productId),
            .gems = ShopCatalogue::howManyGemsFromProduct(productId),
            .boosters = ShopCatalogue::HowManyBoostersFromBundle(productId),
            .adFreeTime = ShopCatalogue::HowManyDaysFromBundle(productId)};
}

bool Grant::RemovesAds() const {
    return productId == ShopCatalogue::kRemoveAd;
}

bool Grant::IsPiggyBank() const {
    return productId == ShopCatalogue::kPiggyBank;
}

bool SaveGrant(const Grant& grant, const std::string& transactionId) {
    // Whole copies, taken before the first change, since a grant alters several fields and partly
    // through other classes.
    const UserPref profileBefore = CurrentProfile();
    const GameBoosters inventoryBefore = Inventory();

    bool saved = false;
    // The inventory goes first, and if its save fails, `&&` skips the profile. An exception leaves
    // `saved` false and so leads to the restoring below.
    Guarded("a purchase's grant",
            [&] { saved = (!grant.IsBundle() || GiveBoosters(grant)) && GiveToProfile(grant); });
    if (saved) {
        // Guarded on its own: when the note cannot be written, the player keeps the goods and the
        // grant still counts as saved.
        Guarded("the note of a grant", [&] { RememberGranted(transactionId); });
        return true;
    }

    // Left in memory, it would go out with the next save and then be delivered a second time.
    CurrentProfile() = profileBefore;
    Inventory() = inventoryBefore;
    // The boosters may have reached the disk before the profile failed, so the restored inventory
    // is written over them.
    if (grant.IsBundle()) SaveInventory();
    return false;
}

bool WasGranted(std::string_view transactionId) {
    const std::string stored = StoredSettings::GetString(kGrantedKey);
    // Whole entries are compared, so "12" does not match a stored "123".
    return std::ranges::count(Split(stored, '\n'), transactionId) > 0;
}

void ReportGrant(const Grant& grant, const platform::Purchase& purchase, TrackerNames::PiggyBankUI place) {
    // The events are guarded separately, so that a failure in one does not hold back the others.
    Guarded("a purchase's contents event", [&] {
        if (grant.IsPiggyBank()) QxAdjust::inst().LogPiggyBankBuy(grant.gems, place, true);
        if (!grant.IsBundle()) return;
        for (const BoosterName name : kBundleBoosters)
            BoosterManager::LogBuy(name, grant.boosters, 0);
    });
    Guarded("a purchase's revenue event", [&] {
        const platform::Product& product = purchase.product;
        GameLog::SingleInstance().LogInAppValidPurchase({product.id, product.storeSpecificId,
                                                         product.localizedPrice, product.isoCurrencyCode,
                                                         purchase.receipt});
    });
    Guarded("a purchase's event", [&] {
        SendPurchaseEvent(grant);
        if (grant.gems > 0) QxAdjust::inst().LogGemsAdd(GemEarnedSources::Purchase, grant.gems);
    });
}

}  // namespace tumbra
