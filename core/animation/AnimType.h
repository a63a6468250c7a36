/*
 * Defines the entry that ties an animation to the board's busy state, with the kinds and effects
 * it can have. Anim sends it along with its tween messages, and AnimTimingManager lists it until
 * the animation ends.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

enum class AnimTypeEnum {
    None = 0,
    DestroyRow = 1,
    FallFreeBricks = 2,
    FingerMove = 3,
    CreateRow = 4,
    BoosterCleanColor = 5,
    BoosterCleanBoard = 6,
    BoosterBlowing = 7,
    BoosterSmashBlocks = 8,
    HighlightRow = 9,
    IdleAnim = 10,
    WinkAnim = 15,
    WaitType = 20,
    ShamanDestroy = 30,
    RevivalAnimation = 40,
    ThemeWinterIceDrop = 100,
};
// NameOf takes its log texts from these names, so a new kind belongs here too.
TUMBRA_ENUM_NAMES(AnimTypeEnum, None, DestroyRow, FallFreeBricks, FingerMove, CreateRow, BoosterCleanColor,
                  BoosterCleanBoard, BoosterBlowing, BoosterSmashBlocks, HighlightRow, IdleAnim, WinkAnim,
                  WaitType, ShamanDestroy, RevivalAnimation, ThemeWinterIceDrop)

enum class EffectTypeEnum {
    None = 0,
    RowDestroy = 3,
    ElectricGroundBlowing = 4,
    BrickFall_SmokeEffect = 5,
    RowHighlight = 6,
};

/// One animation in progress, as `AnimTimingManager` lists it.
struct AnimType {
    int animId = 0;  ///< The brick that it moves, or 0.
    AnimTypeEnum animTypeEnum = AnimTypeEnum::None;
    EffectTypeEnum effectTypeEnum = EffectTypeEnum::None;

    // Compares all three fields, whereas AnimTimingManager searches by id or by kind alone.
    bool operator==(const AnimType&) const = default;
};

}  // namespace tumbra
