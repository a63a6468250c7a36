#pragma once

#include "core/animation/IAnim.h"
#include "engine/scene/Routine.h"

namespace tumbra {

/// The Smasher's figure sweeps over the board and every brick goes. It costs nothing, scores nothing and
/// leaves the clock running.
class AnimCleanBoard : public IAnim, public AnimBoosterBase {
public:
    /// The length of the sweep.
    static constexpr float duckAnimationTime = 6;

    void ExecuteAnimation() override;

private:
    /// Turns the figure round.
    static Routine Wait2(float seconds, Handle<Object> figure);
    static Routine Wait(float seconds, Handle<Object> figure);
};

}  // namespace tumbra
