#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

enum class BoosterName {
    CleanBoard = 1,    ///< The Smasher.
    BlowingBrick = 2,  ///< The Charger.
    CleanColor = 3,    ///< The Collector.
};
TUMBRA_ENUM_NAMES(BoosterName, CleanBoard, BlowingBrick, CleanColor)

}  // namespace tumbra
