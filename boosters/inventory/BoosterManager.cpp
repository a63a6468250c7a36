/*
 * Changes the player's booster inventory and reports each change to the saves, the HUD and the
 * event services. The inventory itself lives in GameData, and the functions here work on that one
 * copy, so a change has to be followed by a save. Using a booster and lowering its count are
 * separate: UseBooster notes the time and the statistics, and the count is lowered elsewhere.
 */
#include "boosters/inventory/BoosterManager.h"

#include "core/files/IOManager.h"
#include "core/state/GameData.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

// Pairs a counter in the profile with an event name. The counter is a pointer to a member, so one
// increment in UseBooster serves all kinds.
struct UseRecord {
    int UserPref::*counter;
    std::string_view event;
};

UseRecord UseRecordOf(BoosterName name) {
    switch (name) {
        case BoosterName::CleanBoard:
            return {&UserPref::BoosterSmasherUsedTimes, "BstSmasher"};
        case BoosterName::BlowingBrick:
            return {&UserPref::BoosterChargerUsedTimes, "BstCharger"};
        case BoosterName::CleanColor:
            return {&UserPref::BoosterCollectorUsedTimes, "BstSquirrel"};
    }
    // Reached only by a value outside the three names, as the switch has no default.
    throw std::invalid_argument("unknown booster");
}

GameBoosters& Inventory() {
    return GameData::SingleInstance().CurrentGameBoosters;
}

void SaveInventory(bool important = false) {
    IOManager::SingleInstance().SaveGameBooster(Inventory(), important);
}

void SendLevelEvent(std::string_view name) {
    Service<platform::Analytics>().CustomEvent(
        name, {{"levelno", std::to_string(GameData::SingleInstance().CurrentLevel)}});
}

}  // namespace

BoosterManager& BoosterManager::SingleInstance() {
    return Single<BoosterManager>();
}

// Replaces the whole list, so counts and unlocks held before are lost.
void BoosterManager::FirstLoadBoosterCreate() {
    // The prices and times here count only when the booster table cannot be read.
    Inventory().BoosterList = {
        {.BoosterName = BoosterName::BlowingBrick, .RefreshCost = 20, .RefreshSeconds = 600, .Count = 2},
        {.BoosterName = BoosterName::CleanColor, .RefreshCost = 30, .RefreshSeconds = 1800, .Count = 1},
        {.BoosterName = BoosterName::CleanBoard, .RefreshCost = 40, .RefreshSeconds = 10800, .Count = 1},
    };
    // Runs after the list is filled, because it works on the entries, and before the save, so that
    // the file gets the refreshed values.
    IOManager::SingleInstance().RefreshGameBoosterStaticData(Inventory());
    SaveInventory();
}

void BoosterManager::UseBooster(BoosterName boosterName) {
    // Changes the inventory in memory only; the inventory is not saved in this function.
    Inventory().Get(boosterName).LastUsed = Time::LocalDate();
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    ++GameData::SingleInstance().UsedBoosterCountInSession;

    const UseRecord record = UseRecordOf(boosterName);
    // The counter belongs to the profile, which has its own save.
    ++(CurrentProfile().*record.counter);
    SaveProfile();
    SendLevelEvent(record.event);
    GameLog::SingleInstance().LogUseBooster(boosterName);
}

// The caller supplies the total price: gemToSpend is taken as it is and not multiplied by the
// amount. The HUD is written last, when both the stock and the gems have changed.
void BoosterManager::BuyBooster(BoosterName boosterName, int amount, int gemToSpend) {
    Inventory().Get(boosterName).Count += amount;
    SaveInventory();
    FinancialHelper::SingleInstance().UsePlayerGems(gemToSpend, GemSinkSources::Booster);
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    LogBuy(boosterName, amount, gemToSpend);
}

void BoosterManager::LogBuy(BoosterName boosterName, int amount, int gemToSpend) {
    const std::string_view item = NameOf(boosterName);
    Guarded("booster resource event", [&] {
        Service<platform::Metrics>().ResourceEvent(platform::Metrics::Flow::Sink, kGemCurrency, gemToSpend,
                                                   item, item);
    });
    SendLevelEvent(fmt::format("BoosterBuy{}", item));
    QxAdjust::inst().LogGemsSub(GemSinkSources::Booster, static_cast<int>(boosterName), gemToSpend);
    QxAdjust::inst().GetBooster(boosterName, amount);
}

void BoosterManager::UnlockBooster(BoosterName boosterName) {
    Inventory().Get(boosterName).Unlocked = true;
    // Unlike the other saves of the inventory here, this one is marked important.
    SaveInventory(true);
}

void BoosterManager::TrackBoosterRefill(const GameBoosters& gameBoosters) {
    // Works on a copy, so that the comparison below can tell whether anything changed and a save
    // is needed.
    GameBoosters refilled = gameBoosters;
    for (Booster& booster : refilled.BoosterList) {
        if (booster.Count == 0 && booster.SecondsToRefill() == 0) booster.Count = 1;
    }
    if (refilled == gameBoosters) return;
    Inventory() = refilled;
    SaveInventory();
}

}  // namespace tumbra
