#pragma once

#include "core/animation/IAnim.h"
#include "engine/scene/Routine.h"

namespace tumbra {

/// The shaman lifts the target brick out of the board, while the music and the clock wait. It scores nothing.
class AnimShamanMagic : public IAnim, public AnimBoosterBase {
public:
    /// Before the brick rises, and again before the music returns.
    static constexpr float time1 = 0.5f;
    /// The length of the rise.
    static constexpr float time2 = 3.5f;

    void ExecuteAnimation() override;

private:
    /// Removes the brick.
    static Routine Wait(float seconds, int brickId);
    static Routine WaitForMusic(float seconds);
};

}  // namespace tumbra
