/*
 * Advances tweens by frame time, shows their values through the functions they were made with, and
 * reports starts and completions. Add appends a tween whose clock stands at minus its delay.
 * StartDue reports the start of those already due; Step then moves the clocks, shows the values,
 * lays the offsets of passing tweens and last drops the stopped ones. Callbacks may add or stop
 * tweens during a pass, so whether a tween can go on is asked again after them.
 */
#include "engine/motion/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Object.h"

namespace tumbra {
namespace {

/// Keeps rounding from adding a frame to a time that is a whole number of frames.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Tween::Tween(Object& object, TweenClaim claim, TweenBegin begin, TweenOptions options)
    : object_(object),
      claim_(claim),
      begin_(std::move(begin)),
      options_(std::move(options)),
      frameMade_(Time::FrameCount()),
      elapsed_(-std::max(options_.delay, 0.0f)) {}

bool Tween::CanAdvance() {
    const Object* object = object_.Get();
    if (!object) {
        Stop();
        return false;
    }
    return IsRunning() && object->IsActiveInTree();
}

bool Tween::IsDue() const {
    return elapsed_ >= -kTimeSlack;
}

void Tween::Show() {
    // A round of no length is over as soon as it is shown, which keeps the division below from
    // meeting a zero time.
    const bool over = elapsed_ >= options_.time - kTimeSlack;
    const float share = over ? 1 : static_cast<float>(std::max(elapsed_, 0.0) / options_.time);
    const bool backwards = options_.loop == Loop::PingPong && round_ % 2 == 1;
    const bool shown = Guarded("a tween's step", [&] {
        // The begin function is taken out before it runs, so it is not tried again if it fails.
        if (begin_) show_ = std::exchange(begin_, nullptr)(*object_);
        if (show_) show_(*object_, backwards ? 1 - share : share, offset_);
    });
    // A step that fails is logged once, and whoever waits for the completion still gets it.
    if (!shown) show_ = nullptr;
    // The step itself may have stopped the tween or ended its object; then no completion is
    // reported.
    if (over && object_ && IsRunning()) EndRound();
}

void Tween::EndRound() {
    ++round_;
    // The count is at least 1 by now, so `rounds` of 0 does not match and the loop goes on.
    const bool last = options_.loop == Loop::Once || round_ == options_.rounds;
    if (last) Stop();
    // Time past the end carries over, up to one whole round. With a time of 1 and a delay of 0.5,
    // 1.02 becomes 0.02, and `Repeat` then makes it -0.48.
    elapsed_ = std::clamp<double>(elapsed_ - options_.time, 0, std::max(options_.time, 0.0f));
    if (options_.loop == Loop::Repeat) elapsed_ -= options_.delay;

    Report(options_.onComplete, options_.completeMessage);
    if (last && options_.destroyOnComplete && object_) object_->Destroy();
}

void Tween::Report(const std::function<void()>& callback, const TweenMessage& message) const {
    if (callback) Guarded("a tween's callback", callback);
    // Checked after the callback, which may have destroyed the object.
    if (message.name.empty() || !object_) return;
    Guarded(message.name, [&] { object_->SendMessage(message.name, message.argument); });
}

TaskHandle TweenRunner::Add(Object& object, TweenClaim claim, TweenBegin begin, TweenOptions options) {
    tweens_.push_back(std::make_unique<Tween>(object, claim, std::move(begin), std::move(options)));
    return TaskHandle(*tweens_.back());
}

void TweenRunner::StopWhere(const std::function<bool(const Tween&)>& test) {
    for (const auto& tween : tweens_) {
        if (tween->Target() && test(*tween)) tween->Stop();
    }
}

bool TweenRunner::IsTweening(const Object& object) const {
    return std::ranges::any_of(
        tweens_, [&](const auto& tween) { return tween->Target() == &object && tween->IsRunning(); });
}

void TweenRunner::StartDue() {
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.started_ && tween.IsDue() && tween.CanAdvance()) Start(tween);
    }
}

void TweenRunner::Step() {
    Offsets& offsets = Single<Offsets>();
    // Last frame's offsets come off first, so that tweens read and write the values beneath them.
    offsets.LiftAll();

    const std::int64_t frame = Time::FrameCount();
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    // What the callbacks add waits for the next frame, so a tween that renews itself cannot hold this one.
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.CanAdvance()) continue;
        const float seconds = tween.options_.realTime ? realSeconds : gameSeconds;
        Advance(tween, tween.frameMade_ == frame ? 0 : seconds);
    }

    for (const auto& tween : tweens_) {
        // A passing tween that ended in this step lays nothing, which brings the object back to
        // where it was.
        if (tween->claim_.passing && tween->CanAdvance()) offsets.Lay(*tween->object_, tween->offset_);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenRunner::Start(Tween& tween) {
    for (const auto& other : tweens_) {
        // The starting tween is not yet marked as started, so it does not stop itself here.
        if (other->started_ && other->claim_.Overlaps(tween.claim_) && other->object_ == tween.object_)
            other->Stop();
    }
    tween.started_ = true;
    tween.Report(tween.options_.onStart, tween.options_.startMessage);
}

void TweenRunner::Advance(Tween& tween, float seconds) {
    tween.elapsed_ += seconds;
    if (!tween.IsDue()) return;
    if (!tween.started_) {
        Start(tween);
        if (!tween.CanAdvance()) return;
    }
    tween.Show();
}

}  // namespace tumbra
