/*
 * Switches a brick's ice front on and off, and bursts the ice in a size that fits the brick when
 * it thaws. Neither method reads or changes the brick's feature, so the caller must keep the two
 * in step.
 */
#include "boosters/winter/ThemeAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/BoardMatrix.h"
#include "engine/scene/Describer.h"
#include "progression/themes/ThemeOrganizer.h"

namespace tumbra {
namespace {

constexpr float kThawDrop = 0.35f;
constexpr float kThawDepth = -8;

}  // namespace

TUMBRA_COMPONENT(ThemeAnimation);

void ThemeAnimation::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("FrozenFront", &ThemeAnimation::FrozenFront);
}

void ThemeAnimation::FreezeMe() {
    if (FrozenFront) FrozenFront->SetActive(true);
}

void ThemeAnimation::UnFreezeMe() {
    // The x scale serves as the width in cells, rounded up and kept within the valid widths. A
    // scale of 1.9 gives width 2, hence the effect at index 1.
    const int width = std::clamp(static_cast<int>(std::ceil(Owner().LocalScale().x)), 1, kWidestBrick);
    const Vec3 place = Owner().Position();
    Instantiate(SingletonManager::Instance().ThemeOrganizer()->BlockEffectsUnfreeze.at(width - 1),
                {.position = Vec3(place.x, place.y - kThawDrop, kThawDepth)});
    // Without an ice front the burst has still been shown, but there is no sound.
    if (!FrozenFront) return;
    FrozenFront->SetActive(false);
    SoundTrigger::Instance().PlaySnowBallReleaseEffect();
}

}  // namespace tumbra
