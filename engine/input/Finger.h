#pragma once

#include "engine/base/Math.h"

namespace tumbra {

/// One touch as it stands in this frame. Positions are screen pixels from the bottom left.
struct Finger {
    int id = 0;  ///< The mouse is finger 0.
    Vec2 startPosition{0};
    Vec2 position{0};
    Vec2 deltaMove{0};  ///< Since the last frame.
    bool wentDown = false;
    bool wentUp = false;
    bool cancelled = false;  ///< It went up because the game lost the focus, so it clicks and taps nothing.

    /// The way from the first touch, in canvas units.
    Vec2 Travel() const;
};

}  // namespace tumbra
