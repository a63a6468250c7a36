#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// Endless decoration: swings its object to both sides of where it rests. The object may be tweened or
/// placed meanwhile, and returns to rest when this is disabled.
class Sway : public Component {
public:
    static void Describe(Describer& type);

    Vec2 move{0};
    float turn = 0;    ///< Degrees.
    float pulse = 0;   ///< Share of the scale.
    float spin = 0;    ///< Degrees a second, round and round.
    float period = 2;  ///< Seconds.
    float phase = 0;   ///< Share of the period.

private:
    void OnLateUpdate() override;

    float cycle_ = 0;
    float spun_ = 0;
};

}  // namespace tumbra
