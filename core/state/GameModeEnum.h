#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

enum class GameModeEnum {
    TimeBased,  ///< Against the clock, with one offer of extra time.
    Normal,     ///< Endless, and the only mode with revival.
    MoveBased,  ///< Endless, without revival.
};
TUMBRA_ENUM_NAMES(GameModeEnum, TimeBased, Normal, MoveBased)

}  // namespace tumbra
