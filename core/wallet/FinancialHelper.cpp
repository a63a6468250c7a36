/*
 * Changes the gem balance of the current profile and saves the profile after each change. Spending
 * also adds to a running total of gems spent. A grant is saved before it is reported, so an
 * exception in the reporting comes too late to stop the save.
 */
#include "core/wallet/FinancialHelper.h"

#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "platform/Analytics.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

// A rank of 4 gives Rank_4; sources other than these two give an empty id.
std::string ItemIdOf(GemEarnedSources source) {
    if (source == GemEarnedSources::RankUpReward) return fmt::format("Rank_{}", CurrentProfile().ShamanRank);
    if (source == GemEarnedSources::BonusBlock)
        return fmt::format("Level_{}", GameData::SingleInstance().CurrentLevel);
    return "";
}

}  // namespace

FinancialHelper& FinancialHelper::SingleInstance() {
    return Single<FinancialHelper>();
}

void FinancialHelper::UsePlayerGems(int amount, GemSinkSources) {
    CurrentProfile().Gems -= amount;
    CurrentProfile().GemSpent += amount;
    SaveProfile();
}

void FinancialHelper::AddPlayerGems_NoPurchase(int amount, GemEarnedSources source) {
    CurrentProfile().Gems += amount;
    SaveProfile();
    Guarded("gem resource event", [&] {
        Service<platform::Metrics>().ResourceEvent(platform::Metrics::Flow::Source, kGemCurrency, amount,
                                                   NameOf(source), ItemIdOf(source));
    });
    QxAdjust::inst().LogGemsAdd(source, amount);
}

}  // namespace tumbra
