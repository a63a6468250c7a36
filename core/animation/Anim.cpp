/*
 * Builds the board's queued animations and carries them out when AnimManager reaches them. The two
 * queueing methods fill in an Anim and push it; execution later spawns the effect, if one was
 * asked for, and then starts the tween, if there is one. A tween reports its start and end by
 * messages that carry the animation's entry, which is how AnimTimingManager learns that the board
 * is busy. An effect on its own sends no such messages and so does not hold the board.
 */
#include "core/animation/Anim.h"

#include "core/SingletonManager.h"
#include "core/animation/AnimManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Object.h"
#include "progression/skins/SkinManager.h"

namespace tumbra {
namespace {

constexpr float kCrackleDepth = -0.5f;
// Both for each unit of an effect's width.
constexpr float kCrackleRate = 200;
constexpr float kBurstParticles = 0.5f;

// Only the x scale follows the width. The particles are returned so that the caller can match
// their amount to it, as stretching alone would leave a wide effect thinner.
Particles& SpawnStretched(const Template& effect, Vec3 position, float width) {
    Object& object = Instantiate(effect, {.position = position});
    object.SetLocalScale({width, 1, 1});
    return object.Get<Particles>();
}

/// Puts the object under a new one that stands in its place.
Object& Wrap(Object& object, const std::string& suffix) {
    Object& wrapper = Object::Create(object.Name() + suffix, object.Parent());
    wrapper.SetLocalPosition(object.LocalPosition());
    wrapper.SetLocalScale(object.LocalScale());
    wrapper.Add<AnimTimingManagerProxy>();
    object.SetParent(wrapper);
    return wrapper;
}

}  // namespace

void Anim::QueueTween(Handle<Object> target, AnimType entry, TweenCommand command, TweenArguments arguments) {
    const auto anim = std::make_shared<Anim>();
    anim->Go = target;
    anim->animType = entry;
    anim->tweenCommand = command;
    anim->TweenArgs = std::move(arguments);
    AnimManager::SingleInstance().AnimQueue.push(anim);
}

// Leaves the tween command at None and the entry's id at 0. The position is used by the row
// effects; the electric one takes its place from the target.
void Anim::QueueEffect(Handle<Object> target, EffectTypeEnum effect, float width, Vec3 position) {
    const auto anim = std::make_shared<Anim>();
    anim->Go = target;
    anim->animType.effectTypeEnum = effect;
    anim->EffectCommand = true;
    anim->EffectWidth = width;
    anim->EffectPosition = position;
    AnimManager::SingleInstance().AnimQueue.push(anim);
}

void Anim::ExecuteAnimation() {
    // The target can vanish while the animation waits in the queue. The effect is then skipped
    // too, even one that is placed by EffectPosition alone.
    if (!Go) return;
    if (EffectCommand) SpawnEffect();
    StartTween();
}

void Anim::SpawnEffect() const {
    switch (animType.effectTypeEnum) {
        case EffectTypeEnum::RowHighlight:
            Instantiate(CurrentSkin().GetRowHighlightEffect(), {.position = EffectPosition});
            break;
        case EffectTypeEnum::ElectricGroundBlowing:
            // Needs the game scene, as the effect comes from Main. A width of 3 gives a rate of
            // 600.
            SpawnStretched(SingletonManager::Instance().Main()->Effect_ElectricGroundBlowing,
                           {Vec2(Go->Position()), kCrackleDepth}, EffectWidth)
                .rate = EffectWidth * kCrackleRate;
            SoundTrigger::Instance().PlayBlowingBurn();
            break;
        // The burst is rounded down: width 8 gives 4 particles, width 5 gives 2.
        case EffectTypeEnum::RowDestroy:
            SpawnStretched(CurrentSkin().GetRowDestroyEffect(), EffectPosition, EffectWidth).burst =
                static_cast<int>(EffectWidth * kBurstParticles);
            break;
        case EffectTypeEnum::None:
        case EffectTypeEnum::BrickFall_SmokeEffect:
            break;
    }
}

void Anim::StartTween() const {
    const Vec3 amount = TweenArgs.amount;
    // Works on a copy, in which the two messages replace those that the caller may have set. Their
    // names must match the ones that AnimTimingManagerProxy registers.
    TweenOptions options = TweenArgs.options;
    options.startMessage = {"StartAnim", animType};
    options.completeMessage = {"StopAnim", animType};

    // clang-format off
    switch (tweenCommand) {
        case TweenCommand::MoveBy:        tween::MoveBy(*Go, amount, options); break;
        case TweenCommand::FadeTo:        tween::FadeTo(*Go, TweenArgs.color.a, options); break;
        case TweenCommand::ColorTo:       tween::ColorTo(*Go, TweenArgs.color, options); break;
        case TweenCommand::ShakePosition: tween::ShakePosition(*Go, amount, options); break;
        case TweenCommand::ScaleTo:       tween::ScaleTo(*Go, amount, options); break;
        case TweenCommand::ShakeRotation: tween::ShakeRotation(*Go, amount.z, options); break;
        case TweenCommand::ScaleBy:       tween::ScaleBy(*Go, amount, options); break;
        case TweenCommand::PunchPosition: tween::PunchPosition(Wrap(*Go, "_idleWrapper"), amount, options); break;
        case TweenCommand::PunchRotation: tween::PunchRotation(Wrap(*Go, "_idleWrapper"), amount.z, options); break;
        case TweenCommand::PunchScale:    tween::PunchScale(Wrap(*Go, "_winkWrapper"), amount, options); break;
        // Neither starts a tween, so no message is sent and no entry is made.
        case TweenCommand::ValueTo:
        case TweenCommand::None:          break;
    }
    // clang-format on
}

}  // namespace tumbra
