#pragma once

#include <optional>

#include "boosters/inventory/BoosterName.h"
#include "engine/base/EnumNames.h"

namespace tumbra {

/// `IAP` is paid with gems; the store has no part in it.
enum class RevivalPriceType { Free, RewardedAd, IAP };
TUMBRA_ENUM_NAMES(RevivalPriceType, Free, RewardedAd, IAP)

/// One offer to go on with a lost game.
struct RevivalObject {
    RevivalPriceType RevivalOfferPriceType = RevivalPriceType::Free;
    int RevivalIAPPrice = 0;
    std::optional<BoosterName> OfferBundledBooster;
    /// The offer as it was planned, for the reports.
    RevivalPriceType AssumedPriceType = RevivalPriceType::Free;
    int AssumedIAPPrice = 0;
};

}  // namespace tumbra
