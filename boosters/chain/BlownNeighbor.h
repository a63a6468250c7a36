#pragma once

#include "core/state/BrickFeature.h"
#include "engine/base/Math.h"

namespace tumbra {

/// One brick that a blast has reached.
struct BlownNeighbor {
    /// The bolt's template is three cells long.
    static constexpr float inverseThunderLength = 1.0f / 3;

    BlownNeighbor(int tier, BrickTypeEnum brickType, int brickId, int yPos, int xPos, int sourceBrick)
        : BlowTier(tier),
          BrickType(brickType),
          BrickId(brickId),
          Xpos(xPos),
          Ypos(yPos),
          SourceBrick(sourceBrick) {}

    /// The centre of the brick's object. This and `CastThunder` throw when an object is missing.
    Vec2 GetMiddlePoint() const;
    /// A glow around the brick now, and a bolt from its source after `startTime` seconds. The brick that
    /// starts a chain shows neither.
    void CastThunder(float startTime) const;

    int BlowTier;  ///< 1, and one more for each further blowing brick on the way.
    BrickTypeEnum BrickType;
    int BrickId;
    int Xpos;  ///< The cell at which it was reached.
    int Ypos;
    int SourceBrick;  ///< The blowing brick that reached it; itself at the start of a chain.
};

}  // namespace tumbra
