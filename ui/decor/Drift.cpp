/*
 * Moves decorations without end: a cloud by a chain of tweens, each starting the next when it
 * completes, and a texture by a small step of its scroll offset per frame.
 */
#include "ui/decor/Drift.h"

#include <cmath>

#include "engine/Run.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

constexpr float kExitX = -450;
constexpr float kNearestEntryX = 400;
constexpr float kFarthestEntryX = 600;

/// Into 0 to below 1. Rounding would take a tiny negative value to 1 itself.
float Wrapped(float value) {
    // -0.25 becomes 0.75, so scrolling backwards wraps as well.
    const float fraction = value - std::floor(value);
    return fraction < 1 ? fraction : 0;
}

}  // namespace

TUMBRA_COMPONENT(CloudAnimation);

void CloudAnimation::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("animationTime", &CloudAnimation::animationTime)
        .Field("moveByX", &CloudAnimation::moveByX)
        .Field("optimizationConstant", &CloudAnimation::optimizationConstant);
}

void CloudAnimation::OnStart() {
    // Scaling time and distance alike keeps the speed: with a constant of 2, 200 units in 20 s
    // become 400 in 40 s. The fields are changed in place, so this must happen once.
    animationTime *= optimizationConstant;
    moveByX *= optimizationConstant;
    MoveOn();
}

void CloudAnimation::MoveOn() {
    Vec3 place = Owner().LocalPosition();
    // Checked just between stretches: a cloud that ends one at -440 runs on to -640 with the
    // default step before it comes back at 400 to 600.
    if (place.x < kExitX) {
        place.x = DecorRandom().Float(kNearestEntryX, kFarthestEntryX);
        Owner().SetLocalPosition(place);
    }
    tween::MoveXTo(Owner(), place.x + moveByX,
                   {.time = animationTime, .ease = Ease::Linear, .space = Space::Local, .onComplete = [this] {
                        MoveOn();
                    }});
}

TUMBRA_COMPONENT(AnimationScrollTexture);

void AnimationScrollTexture::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("SpeedX", &AnimationScrollTexture::SpeedX).Field("SpeedY", &AnimationScrollTexture::SpeedY);
}

void AnimationScrollTexture::OnUpdate() {
    Vec2& offset = Owner().Get<Sprite>().scroll;
    // Kept below 1, the offset does not grow and lose precision over a long run.
    offset = {Wrapped(offset.x + Time::Delta() * SpeedX), Wrapped(offset.y + Time::Delta() * SpeedY)};
}

}  // namespace tumbra
