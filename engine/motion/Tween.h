#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Task.h"

namespace tumbra {

class Object;

/// `Repeat` waits its delay again before each round; `PingPong` runs every second round backwards.
enum class Loop { Once, Repeat, PingPong };

enum class Space { World, Local, Anchored };

/// A message by name to the tweened object.
struct TweenMessage {
    std::string name;
    std::any argument;
};

/// How a tween runs. Written with designated initialisers: `{.time = 0.3f, .ease = Ease::OutBack}`.
struct TweenOptions {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::Once;
    int rounds = 0;               ///< Of a loop; 0 for no end.
    Space space = Space::World;   ///< Of a move, and of a shake or punch of the position.
    bool includeChildren = true;  ///< Of a colour or fade.
    bool realTime = false;        ///< Ignores the time scale.
    bool destroyOnComplete = false;
    std::string name;
    std::function<void()> onStart;     ///< Once, after the delay.
    std::function<void()> onComplete;  ///< At the end of every round.
    TweenMessage startMessage;
    TweenMessage completeMessage;
};

/// A tween belongs to its object: it waits while the object is inactive and ends silently with it. It reads
/// its starting value when its delay is over; without a delay it starts before the next update. It ends
/// exactly on its target, and a shake or punch exactly where it began. One that starts replaces a running
/// tween of the same kind on the same property of its object, as if that had been stopped; value tweens
/// never replace each other. Shakes and punches, and any move, scale or turn with `Ease::Punch`, are a kind
/// of their own: they ride on top of the others (see `Offsets`) and leave no trace even when cut short. A
/// shake dies away evenly, whatever its ease.
namespace tween {

TaskHandle MoveTo(Object& object, Vec3 target, TweenOptions options);
/// Leaves the depth alone.
TaskHandle MoveTo(Object& object, Vec2 target, TweenOptions options);
TaskHandle MoveXTo(Object& object, float x, TweenOptions options);
TaskHandle MoveYTo(Object& object, float y, TweenOptions options);
TaskHandle MoveBy(Object& object, Vec3 amount, TweenOptions options);
/// Along a smooth curve from where the object stands through all the points.
TaskHandle MoveAlong(Object& object, std::vector<Vec3> points, TweenOptions options);

TaskHandle ScaleTo(Object& object, Vec3 target, TweenOptions options);
/// Multiplies the scale.
TaskHandle ScaleBy(Object& object, Vec3 factor, TweenOptions options);
TaskHandle RotateTo(Object& object, float degrees, TweenOptions options);
TaskHandle RotateBy(Object& object, float degrees, TweenOptions options);

/// These two change the colour of the object's graphics.
TaskHandle ColorTo(Object& object, Color target, TweenOptions options);
TaskHandle FadeTo(Object& object, float alpha, TweenOptions options);
TaskHandle OpacityTo(Object& object, float opacity, TweenOptions options);

TaskHandle ShakePosition(Object& object, Vec3 amount, TweenOptions options);
TaskHandle ShakeRotation(Object& object, float degrees, TweenOptions options);
TaskHandle PunchPosition(Object& object, Vec3 amount, TweenOptions options);
TaskHandle PunchRotation(Object& object, float degrees, TweenOptions options);
TaskHandle PunchScale(Object& object, Vec3 amount, TweenOptions options);

/// Hands every step's value to `onStep`.
TaskHandle Value(Object& owner, float from, float to, std::function<void(float)> onStep,
                 TweenOptions options);
TaskHandle Value(Object& owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onStep, TweenOptions options);
/// Changes nothing and only reports its start and end. For a plain delayed call see `Object::CallAfter`.
TaskHandle Timer(Object& owner, TweenOptions options);

/// A stopped tween reports no completion and leaves things where they are; a shake or punch is undone by the
/// next tween step.
void StopAll(const Object& object, bool includeChildren = false);
void StopNamed(const Object& object, std::string_view name);
void StopNamed(std::string_view name);
bool IsTweening(const Object& object);

}  // namespace tween
}  // namespace tumbra
