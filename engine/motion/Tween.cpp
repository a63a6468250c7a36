/*
 * Builds tweens and hands them to the one shared TweenRunner. Each starting call ends in Run with
 * a claim on a property and its axes, a begin function that reads the starting values, and the
 * options. Begin returns the show function, which turns a share from 0 to 1 into a change of the
 * object. Lasting changes are written through a Channel, while shakes and punches fill in an
 * Offset, so the object's resting numbers stay untouched.
 */
#include "engine/motion/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/base/Registry.h"
#include "engine/motion/Path.h"
#include "engine/motion/TweenRunner.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Object.h"

namespace tumbra::tween {
namespace {

using Property = TweenClaim::Property;

// Bit n stands for axis n of a Vec3; alpha lies above the three.
constexpr unsigned kX = 0b0001;
constexpr unsigned kY = 0b0010;
constexpr unsigned kAlpha = 0b1000;
constexpr unsigned kAllAxes = TweenClaim::kAllAxes;

/// Swings a second. The axes differ so that a shake in the plane does not run along a line.
constexpr Vec3 kPositionShakeRate{13, 17, 11};
constexpr Vec3 kRotationShakeRate{7};

TaskHandle Run(Object& object, TweenClaim claim, TweenBegin begin, TweenOptions options) {
    return Single<TweenRunner>().Add(object, claim, std::move(begin), std::move(options));
}

/// Unlike `Lerp`, this also keeps a number exact all the way when its two ends are the same.
template <class T>
T Blend(T from, T to, float t) {
    // At the end `from + (to - from)` may be off by a rounding, so `to` itself is returned.
    return t == 1 ? to : from + (to - from) * t;
}

// With value (1, 2, 3), source (7, 8, 9) and axes 0b0010 the result is (1, 8, 3).
Vec3 WithAxes(Vec3 value, Vec3 source, unsigned axes) {
    for (int axis = 0; axis < 3; ++axis) {
        if ((axes & (1u << axis)) != 0) value[axis] = source[axis];
    }
    return value;
}

/// An object's position, scale, rotation or opacity as a vector; the last two use only x.
struct Channel {
    Property property;
    Space space = Space::Local;

    // Rotation and opacity fill all three numbers alike, to match targets built as Vec3(number).
    Vec3 Read(const Object& object) const {
        if (property == Property::Scale) return object.LocalScale();
        if (property == Property::Rotation) return Vec3(object.Rotation());
        if (property == Property::Opacity) return Vec3(object.Opacity());
        if (space == Space::Anchored) return object.GetLayout().position;
        return InWorld(object) ? object.Position() : object.LocalPosition();
    }

    void Write(Object& object, Vec3 value) const {
        if (property == Property::Scale) return object.SetLocalScale(value);
        if (property == Property::Rotation) return object.SetRotation(value.x);
        if (property == Property::Opacity) return object.SetOpacity(value.x);
        if (InWorld(object)) return object.SetPosition(value);
        if (space != Space::Anchored) return object.SetLocalPosition(value);
        Layout layout = object.GetLayout();
        layout.position = value;
        object.SetLayout(layout);
    }

    // Opacity has no place in an Offset, so callers must not ask for it.
    Offset AsOffset(const Object& object, Vec3 change) const {
        if (property == Property::Scale) return {.grow = change};
        if (property == Property::Rotation) return {.turn = change.x};
        if (!InWorld(object)) return {.move = change};
        const Transform& parent = object.Parent()->WorldTransform();
        // Undo takes a point, so the change is measured from the parent's origin. Under an
        // unrotated parent scaled by 2, a world change of 10 becomes a move of 5.
        return {.move = parent.Undo(parent.origin + change)};
    }

    /// Without a parent the local place is the world's, and needs no arithmetic that could round it.
    bool InWorld(const Object& object) const { return space == Space::World && object.Parent(); }
};

constexpr Channel kScale{Property::Scale};
constexpr Channel kRotation{Property::Rotation};

Channel PositionIn(Space space) {
    return {Property::Position, space};
}

/// Takes some axes of a channel from where they are to `targetFrom(start)`.
template <class Target>
TaskHandle Drive(Object& object, Channel channel, unsigned axes, Target targetFrom, TweenOptions options) {
    const Ease ease = options.ease;
    // Punch comes back to 0, so it can be a passing offset. Opacity cannot be one and is written
    // instead; it still ends at `from`, since the curve ends at 0.
    const bool passing = ease == Ease::Punch && channel.property != Property::Opacity;
    const auto begin = [=](Object& starting) -> TweenShow {
        // Read here and not in Drive itself, so the tween starts from where the object is when the
        // runner begins it.
        const Vec3 from = channel.Read(starting);
        // Axes outside the mask get `to` equal to `from`, so their part of an offset is 0.
        const Vec3 to = WithAxes(from, targetFrom(from), axes);
        return [=](Object& self, float share, Offset& offset) {
            const float t = Evaluate(ease, share);
            if (passing) {
                offset = channel.AsOffset(self, (to - from) * t);
            } else {
                const Vec3 value = Blend(from, to, t);
                // The other axes are read anew at each step, so an X move does not undo what a Y
                // move or anyone else sets meanwhile.
                channel.Write(self, axes == kAllAxes ? value : WithAxes(channel.Read(self), value, axes));
            }
        };
    };
    return Run(object, {channel.property, axes, passing}, begin, std::move(options));
}

TaskHandle DriveTo(Object& object, Channel channel, unsigned axes, Vec3 target, TweenOptions options) {
    return Drive(
        object, channel, axes, [target](Vec3) { return target; }, std::move(options));
}

// Drives only the axes with an amount: (5, 0, 0) gives axes 0b001 and leaves y and z to others.
TaskHandle DriveBy(Object& object, Channel channel, Vec3 amount, TweenOptions options) {
    unsigned axes = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (amount[axis] != 0) axes |= 1u << axis;
    }
    return Drive(
        object, channel, axes, [amount](Vec3 from) { return from + amount; }, std::move(options));
}

TaskHandle Punch(Object& object, Channel channel, Vec3 amount, TweenOptions options) {
    // Replaces any ease the caller gave. The curve peaks near 1 on its first swing, so `amount` is
    // about the farthest point.
    options.ease = Ease::Punch;
    return DriveBy(object, channel, amount, std::move(options));
}

/// For a tween that needs no starting value.
TweenBegin Always(TweenShow show) {
    return [show = std::move(show)](Object&) { return show; };
}

TaskHandle Shake(Object& object, Channel channel, Vec3 amount, Vec3 rate, TweenOptions options) {
    // The angle of the whole tween: a rate of 13 over 0.5 seconds makes 6.5 swings.
    const Vec3 angle = rate * (2 * std::numbers::pi_v<float> * options.time);
    const auto show = [=](Object& self, float share, Offset& offset) {
        const Vec3 swing{std::sin(angle.x * share), std::sin(angle.y * share), std::sin(angle.z * share)};
        // Sine is 0 at share 0 and the last factor is 0 at share 1, so the shake starts and ends
        // at rest.
        offset = channel.AsOffset(self, amount * swing * (1 - share));
    };
    return Run(object, {.property = channel.property, .passing = true}, Always(show), std::move(options));
}

TaskHandle Tint(Object& object, Color target, unsigned axes, TweenOptions options) {
    const auto begin = [=, ease = options.ease,
                        deep = options.includeChildren](Object& starting) -> TweenShow {
        // Graphics and their starting colours are noted once: one added later is not tinted, and
        // one that is destroyed is skipped below.
        std::vector<std::pair<Handle<Graphic>, Color>> starts;
        for (const Handle<Graphic>& graphic : starting.FindAllInChildren<Graphic>(true)) {
            // The search goes through the children too, so without includeChildren only the
            // object's own graphics are kept.
            if (deep || &graphic->Owner() == &starting) starts.emplace_back(graphic, graphic->color);
        }
        return [=](Object&, float share, Offset&) {
            for (const auto& [graphic, from] : starts) {
                if (!graphic) continue;
                const Color color = Lerp(from, target, Evaluate(ease, share));
                // A fade writes alpha onto the colour of the moment, so red, green and blue may be
                // changed meanwhile. From alpha 1 to 0, linear, a share of 0.25 gives 0.75.
                graphic->color = axes == kAlpha ? graphic->color.WithAlpha(color.a) : color;
            }
        };
    };
    return Run(object, {Property::Color, axes}, begin, std::move(options));
}

// Changes nothing but what `onStep` does; that must not be empty, as calling an empty
// std::function throws. At share 1 it gets exactly `to`, or `from` with Punch.
template <class T>
TaskHandle Count(Object& owner, T from, T to, std::function<void(T)> onStep, TweenOptions options) {
    const auto show = [=, ease = options.ease](Object&, float share, Offset&) {
        onStep(Blend(from, to, Evaluate(ease, share)));
    };
    return Run(owner, {}, Always(show), std::move(options));
}

TaskHandle Move(Object& object, unsigned axes, Vec3 target, TweenOptions options) {
    const Channel channel = PositionIn(options.space);
    return DriveTo(object, channel, axes, target, std::move(options));
}

}  // namespace

TaskHandle MoveTo(Object& object, Vec3 target, TweenOptions options) {
    return Move(object, kAllAxes, target, std::move(options));
}

TaskHandle MoveTo(Object& object, Vec2 target, TweenOptions options) {
    // The 0 is never used: z is not among the axes and stays as it is.
    return Move(object, kX | kY, Vec3(target, 0), std::move(options));
}

TaskHandle MoveXTo(Object& object, float x, TweenOptions options) {
    return Move(object, kX, Vec3(x), std::move(options));
}

TaskHandle MoveYTo(Object& object, float y, TweenOptions options) {
    return Move(object, kY, Vec3(y), std::move(options));
}

TaskHandle MoveBy(Object& object, Vec3 amount, TweenOptions options) {
    const Channel channel = PositionIn(options.space);
    return DriveBy(object, channel, amount, std::move(options));
}

TaskHandle MoveAlong(Object& object, std::vector<Vec3> points, TweenOptions options) {
    const Channel channel = PositionIn(options.space);
    const auto begin = [=, ease = options.ease](Object& starting) mutable -> TweenShow {
        // The object's own place becomes the first point, so Path has one even for an empty list.
        points.insert(points.begin(), channel.Read(starting));
        return [channel, ease, path = Path(points)](Object& self, float share, Offset&) {
            // Path stops at its ends, so an ease that overshoots, like OutBack, rests at the end
            // instead of running past it.
            channel.Write(self, path.At(Evaluate(ease, share)));
        };
    };
    return Run(object, {Property::Position}, begin, std::move(options));
}

TaskHandle ScaleTo(Object& object, Vec3 target, TweenOptions options) {
    return DriveTo(object, kScale, kAllAxes, target, std::move(options));
}

// Multiplies the starting scale: 2 with a factor of 1.5 ends at 3. All axes are driven, so a
// factor of 1 holds an axis at its starting scale.
TaskHandle ScaleBy(Object& object, Vec3 factor, TweenOptions options) {
    return Drive(
        object, kScale, kAllAxes, [factor](Vec3 from) { return from * factor; }, std::move(options));
}

// Blends plain numbers and seeks no shorter way round: from 350 to 10 it turns back by 340
// degrees.
TaskHandle RotateTo(Object& object, float degrees, TweenOptions options) {
    return DriveTo(object, kRotation, kAllAxes, Vec3(degrees), std::move(options));
}

TaskHandle RotateBy(Object& object, float degrees, TweenOptions options) {
    return DriveBy(object, kRotation, Vec3(degrees), std::move(options));
}

TaskHandle ColorTo(Object& object, Color target, TweenOptions options) {
    return Tint(object, target, kAllAxes, std::move(options));
}

TaskHandle FadeTo(Object& object, float alpha, TweenOptions options) {
    return Tint(object, {.a = alpha}, kAlpha, std::move(options));
}

TaskHandle OpacityTo(Object& object, float opacity, TweenOptions options) {
    return DriveTo(object, {Property::Opacity}, kAllAxes, Vec3(opacity), std::move(options));
}

TaskHandle ShakePosition(Object& object, Vec3 amount, TweenOptions options) {
    const Channel channel = PositionIn(options.space);
    return Shake(object, channel, amount, kPositionShakeRate, std::move(options));
}

TaskHandle ShakeRotation(Object& object, float degrees, TweenOptions options) {
    return Shake(object, kRotation, Vec3(degrees), kRotationShakeRate, std::move(options));
}

TaskHandle PunchPosition(Object& object, Vec3 amount, TweenOptions options) {
    const Channel channel = PositionIn(options.space);
    return Punch(object, channel, amount, std::move(options));
}

TaskHandle PunchRotation(Object& object, float degrees, TweenOptions options) {
    return Punch(object, kRotation, Vec3(degrees), std::move(options));
}

// The amount is added to the scale, not multiplied: 0.2 takes a scale of 2 to about 2.2 at the
// peak.
TaskHandle PunchScale(Object& object, Vec3 amount, TweenOptions options) {
    return Punch(object, kScale, amount, std::move(options));
}

TaskHandle Value(Object& owner, float from, float to, std::function<void(float)> onStep,
                 TweenOptions options) {
    return Count(owner, from, to, std::move(onStep), std::move(options));
}

TaskHandle Value(Object& owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onStep, TweenOptions options) {
    return Count(owner, from, to, std::move(onStep), std::move(options));
}

TaskHandle Timer(Object& owner, TweenOptions options) {
    // There is nothing to read or show, so no begin function is given.
    return Run(owner, {}, nullptr, std::move(options));
}

// Value tweens and timers count as well, since they run on their owner.
void StopAll(const Object& object, bool includeChildren) {
    Single<TweenRunner>().StopWhere([&](const Tween& tween) {
        return includeChildren ? tween.Target()->IsWithin(object) : tween.Target() == &object;
    });
}

void StopNamed(const Object& object, std::string_view name) {
    Single<TweenRunner>().StopWhere(
        [&](const Tween& tween) { return tween.Target() == &object && tween.Name() == name; });
}

void StopNamed(std::string_view name) {
    // Matches by name alone, on whatever object.
    Single<TweenRunner>().StopWhere([&](const Tween& tween) { return tween.Name() == name; });
}

bool IsTweening(const Object& object) {
    return Single<TweenRunner>().IsTweening(object);
}

}  // namespace tumbra::tween
