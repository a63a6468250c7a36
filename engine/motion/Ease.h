#pragma once

#include "engine/base/EnumNames.h"

namespace tumbra {

/// Penner's easing curves. `Punch` swings out and dies away back to 0.
// clang-format off
enum class Ease {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce, Punch
};
// clang-format on
TUMBRA_ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
                  InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo,
                  InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                  InOutElastic, InBounce, OutBounce, InOutBounce, Punch)

/// The curve at `t` from 0 to 1: exactly 0 at the start, and exactly 1 at the end (0 for `Punch`).
float Evaluate(Ease ease, float t);

}  // namespace tumbra
