#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Offsets.h"
#include "engine/motion/Tween.h"

namespace tumbra {

/// What a tween changes. A tween that starts replaces those of its object whose claims overlap its own.
struct TweenClaim {
    enum class Property { None, Position, Scale, Rotation, Color, Opacity };
    static constexpr unsigned kAllAxes = 0b1111;

    Property property = Property::None;
    unsigned axes = kAllAxes;  ///< One bit for each of x, y and z, or of red, green, blue and alpha.
    bool passing = false;      ///< It only lays an offset, as a shake does.

    bool Overlaps(const TweenClaim& other) const {
        return property != Property::None && property == other.property && passing == other.passing &&
               (axes & other.axes) != 0;
    }
};

/// Shows a tween at a share of its round, from 0 to 1. A passing one fills the offset instead of writing.
using TweenShow = std::function<void(Object&, float share, Offset&)>;
/// Reads the starting values and returns how to go on from them.
using TweenBegin = std::function<TweenShow(Object&)>;

/// The clock and the reports of one tween. What it moves is in its two functions.
class Tween final : public Task {
public:
    Tween(Object& object, TweenClaim claim, TweenBegin begin, TweenOptions options);

    /// Null once the object is gone.
    const Object* Target() const { return object_.Get(); }
    const std::string& Name() const { return options_.name; }

private:
    friend class TweenRunner;

    /// Whether it runs on an active object. Any callback may change that.
    bool CanAdvance();
    bool IsDue() const;
    void Show();
    void EndRound();
    void Report(const std::function<void()>& callback, const TweenMessage& message) const;

    Handle<Object> object_;
    TweenClaim claim_;
    TweenBegin begin_;
    TweenShow show_;
    TweenOptions options_;
    Offset offset_;
    std::int64_t frameMade_;
    double elapsed_;  ///< In this round; negative during the delay.
    int round_ = 0;
    bool started_ = false;
};

/// Steps the tweens of a run, in the order they were made. The game uses the functions of Tween.h.
class TweenRunner {
public:
    TaskHandle Add(Object& object, TweenClaim claim, TweenBegin begin, TweenOptions options);
    void StopWhere(const std::function<bool(const Tween&)>& test);
    bool IsTweening(const Object& object) const;
    std::size_t Count() const { return tweens_.size(); }

    /// Just before the updates: reports the start of tweens without delay that were made since `Step`.
    void StartDue();
    /// Between the updates and the late updates.
    void Step();

private:
    void Start(Tween& tween);
    void Advance(Tween& tween, float seconds);

    /// Callbacks only append and stop; entries are removed between two passes.
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace tumbra
