#pragma once

#include <optional>

#include "boosters/inventory/BoosterName.h"

namespace tumbra {

enum class PresentObjectType { Gem, Booster };
TUMBRA_ENUM_NAMES(PresentObjectType, Gem, Booster)

/// The reward inside a present brick. The type decides: a booster cut down to gems keeps its `BoosterType`.
struct PresentObject {
    tumbra::PresentObjectType PresentObjectType = tumbra::PresentObjectType::Gem;
    int GemAmount = 0;
    std::optional<BoosterName> BoosterType;

    bool operator==(const PresentObject&) const = default;
};

}  // namespace tumbra
