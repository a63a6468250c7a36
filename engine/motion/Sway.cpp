/*
 * Advances a swing and a spin at each late update and lays their sum over the owner as an offset
 * for that frame, so nothing accumulates in the object itself.
 */
#include "engine/motion/Sway.h"

#include <cmath>
#include <numbers>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/motion/Offsets.h"
#include "engine/scene/Describer.h"
#include "engine/scene/GameHold.h"

namespace tumbra {

TUMBRA_COMPONENT(Sway);

void Sway::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("move", &Sway::move).Field("turn", &Sway::turn).Field("pulse", &Sway::pulse);
    type.Field("spin", &Sway::spin).Field("period", &Sway::period).Field("phase", &Sway::phase);
}

void Sway::OnLateUpdate() {
    // Objects under a GameHold run on real time while a hold is active.
    const bool isOverGame = GameHold::IsActive() && Owner().FindInParents<GameHold>();
    const float seconds = isOverGame ? Time::RealDelta() : Time::Delta();
    // Wrapping keeps the number small and so precise. A period of 0 freezes the swing while the
    // spin goes on.
    if (period > 0) cycle_ = std::fmod(cycle_ + seconds / period, 1.0f);
    spun_ = std::fmod(spun_ + spin * seconds, 360.0f);

    // With phase 0 the swing starts at rest, with 0.25 at its far end.
    const float wave = std::sin((cycle_ + phase) * 2 * std::numbers::pi_v<float>);
    Single<Offsets>().Lay(Owner(), {.move = Vec3(move * wave, 0),
                                    .turn = turn * wave + spun_,
                                    .stretch = Vec3(Vec2(1 + pulse * wave), 1)});
}

}  // namespace tumbra
