/*
 * Adds up frame time and, once it exceeds a randomly drawn wait, runs the callback and draws the
 * next wait.
 */
#include "core/motion/Timer.h"

#include "core/util/SafetyAction.h"
#include "engine/Run.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(Timer);

void Timer::Initialize(std::string name, Vec2 intervalRange, std::function<void()> onTriggered) {
    name_ = std::move(name);
    intervalRange_ = intervalRange;
    onTriggered_ = std::move(onTriggered);
    SetInterval();
}

void Timer::SetInterval() {
    timePassed_ = 0;
    interval_ = DecorRandom().Float(intervalRange_.x, intervalRange_.y);
}

void Timer::OnUpdate() {
    timePassed_ += Time::Delta();
    if (timePassed_ <= interval_) return;
    SafetyAction::SafeInvoke(onTriggered_);
    // Follows the callback, so a wait begun in there is replaced by this one.
    SetInterval();
}

}  // namespace tumbra
