#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace tumbra {

class Object;

/// A board animation that waits in `AnimManager`'s queue. The queue lets go of it once it has been started.
class IAnim {
public:
    virtual ~IAnim() = default;
    virtual void ExecuteAnimation() = 0;
};

/// What the booster, shaman and winter animations share. One that holds the board calls
/// `AddBoosterAnimation` before anything moves, and `RemoveBoosterAnimation` on every way out.
struct AnimBoosterBase {
    Vec2 AnimationStartPoint{0};
    Handle<Object> TargetBrickObject;
};

}  // namespace tumbra
