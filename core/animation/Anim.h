#pragma once

#include "core/animation/AnimType.h"
#include "core/animation/IAnim.h"
#include "engine/motion/Tween.h"

namespace tumbra {

enum class TweenCommand {
    None,
    MoveBy,
    FadeTo,
    ColorTo,
    ShakePosition,
    ScaleTo,
    ShakeRotation,
    ScaleBy,
    ValueTo,
    PunchPosition,
    PunchRotation,
    PunchScale,
};

struct TweenArguments {
    Vec3 amount{0};  ///< The amount or the target; a turn takes its degrees from z.
    Color color;     ///< The target of a tint; a fade takes its alpha.
    TweenOptions options;
};

/// The board's own animation: an effect, a tween on one object, or both. The tween holds the board from its
/// start until shortly after its end, by the messages "StartAnim" and "StopAnim" with `animType`.
class Anim : public IAnim {
public:
    /// These two make one and put it in `AnimManager`'s queue.
    static void QueueTween(Handle<Object> target, AnimType entry, TweenCommand command,
                           TweenArguments arguments);
    static void QueueEffect(Handle<Object> target, EffectTypeEnum effect, float width,
                            Vec3 position = Vec3(0));

    /// Does nothing when `Go` is gone.
    void ExecuteAnimation() override;

    Handle<Object> Go;
    TweenArguments TweenArgs;
    AnimType animType;
    TweenCommand tweenCommand = TweenCommand::None;
    bool EffectCommand = false;
    Vec3 EffectPosition{0};
    float EffectWidth = 0;

private:
    void SpawnEffect() const;
    void StartTween() const;
};

}  // namespace tumbra
