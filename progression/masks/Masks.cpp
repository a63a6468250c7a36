/*
 * Keeps the owned masks and the worn one in the profile, and charges gems for a new mask.
 * PurchaseMask puts the mask on and saves in either case, but goes on to the payment, the event
 * logs and the gem display only for a mask that was not owned before.
 */
#include "progression/masks/Masks.h"

#include <algorithm>

#include "core/state/UserPref.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "hud/GUIManager.h"
#include "platform/Analytics.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"

namespace tumbra {

bool OwnsMask(int index) {
    return std::ranges::count(CurrentProfile().ShamanMaskIndexesUnlocked, index) > 0;
}

void PurchaseMask(int index, int price) {
    // Must be read before the push_back below; afterwards OwnsMask would be true for a new mask
    // too, and the early return would skip the payment.
    const bool owned = OwnsMask(index);
    if (!owned) CurrentProfile().ShamanMaskIndexesUnlocked.push_back(index);
    CurrentProfile().ShamanMaskIndex = index;
    SaveProfile();
    if (owned) return;

    FinancialHelper::SingleInstance().UsePlayerGems(price, GemSinkSources::Mask);
    Guarded("mask resource event", [&] {
        Service<platform::Metrics>().ResourceEvent(platform::Metrics::Flow::Sink, kGemCurrency, price,
                                                   NameOf(GemSinkSources::Mask),
                                                   fmt::format("mask_{}", index));
    });
    GameLog::SingleInstance().LogMaskPurchased(index);
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    QxAdjust::inst().LogGemsSub(GemSinkSources::Mask, price);
}

}  // namespace tumbra
