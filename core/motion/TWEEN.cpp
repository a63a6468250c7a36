/*
 * Moves values along their curves, one step for each late update. `TWEEN` steps its nodes in list
 * order; a node that is on turns the clock into the passed share of its leg, puts that through the
 * pattern and gives the blended value to its setter. Editing, hurrying and switching on only
 * change the start time, the passed share or the definition, and the next step works from those. A
 * node that ends its last leg switches itself off before its setter gets the final value.
 */
#include "core/motion/TWEEN.h"

#include <algorithm>

#include "core/util/SafetyAction.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"

namespace tumbra {

void TWEEN_NODE::Edit(TweenDefinition definition) {
    definition_ = std::move(definition);
    startTime_ = GetCurrentTime();
    passed_ = 0;
}

void TWEEN_NODE::Hurry(float factor) {
    TweenDefinition rest = definition_;
    rest.startValue = Lerp(rest.startValue, rest.endValue, FindCoefficientByPattern(passed_));
    // With 1 of 4 seconds passed, 3 remain, and a factor of 3 makes the new leg last 1 second. The
    // factor must not be zero.
    rest.duration = GetTimeRemains() / factor;
    Edit(std::move(rest));
}

void TWEEN_NODE::SetEnabled(bool state) {
    enable_ = state;
    // Moves the start back by the share already passed, so time spent switched off does not count:
    // half of a 2-second leg puts the start 1 second before now.
    if (state) startTime_ = GetCurrentTime() - passed_ * definition_.duration;
}

double TWEEN_NODE::GetCurrentTime() const {
    return definition_.useUnScaledTime ? Time::RealNow() : Time::Now();
}

void TWEEN_NODE::SetNewValue() {
    if (!enable_) return;
    const float duration = definition_.duration;
    if (duration != 0) passed_ = static_cast<float>((GetCurrentTime() - startTime_) / duration);
    // A zero duration skips the division above and ends the leg in this very step.
    if (passed_ > 1 || duration <= 0) EndLeg();
    SafetyAction::SafeInvoke(definition_.setter, Lerp(definition_.startValue, definition_.endValue,
                                                      FindCoefficientByPattern(passed_)));
    // Read after the setter has run, so a setter that switches the node on again, as
    // `RedefineNode` does, holds `onFinish` back.
    if (!enable_) SafetyAction::SafeInvoke(definition_.onFinish);
}

void TWEEN_NODE::EndLeg() {
    if (!definition_.mirrored && !definition_.repeated) {
        passed_ = 1;
        enable_ = false;
        return;
    }
    if (definition_.mirrored) {
        std::swap(definition_.startValue, definition_.endValue);
        // The flag survives the turn only for a repeated node. Otherwise a node from 0 to 10 runs
        // back to 0 once and then finishes.
        definition_.mirrored = definition_.repeated;
    }
    startTime_ = GetCurrentTime();
    passed_ -= 1;
}

float TWEEN_NODE::FindCoefficientByPattern(float time) const {
    return Evaluate(definition_.pattern, time, definition_.power);
}

TUMBRA_COMPONENT(TWEEN);

void TWEEN::Initialize(TweenDefinition definition) {
    Initialize(std::vector{std::move(definition)});
}

void TWEEN::Initialize(std::vector<TweenDefinition> definitions) {
    nodes_.clear();
    for (TweenDefinition& definition : definitions) {
        nodes_.push_back(std::make_shared<TWEEN_NODE>(std::move(definition)));
    }
    // A plain node of zero duration finishes inside this call, `onFinish` included.
    StepNodes();
}

void TWEEN::RedefineNode(std::size_t index, TweenDefinition definition) {
    // Switching on doubles as the range check; `Edit` then replaces the start time it has set.
    if (!ActivateNode(index, true)) return Log::Error("index is not valid");
    nodes_[index]->Edit(std::move(definition));
}

void TWEEN::Hurry(float factor) {
    for (const auto& node : nodes_) {
        if (node->GetEnabled()) node->Hurry(factor);
    }
}

bool TWEEN::ActivateNode(std::string_view name, bool state) {
    return ActivateNode(IndexOf(name), state);
}

bool TWEEN::ActivateNode(std::size_t index, bool state) {
    if (index >= nodes_.size()) return false;
    nodes_[index]->SetEnabled(state);
    return true;
}

bool TWEEN::GetNodeState(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    if (index < nodes_.size()) return nodes_[index]->GetEnabled();
    Log::Error("tween node does not find");
    return false;
}

bool TWEEN::GetNodeState(std::size_t index) const {
    if (index < nodes_.size()) return nodes_[index]->GetEnabled();
    Log::Error("node index is out of range");
    return false;
}

float TWEEN::GetHowMuchTimeIsRemained(std::size_t id) const {
    if (id < nodes_.size()) return nodes_[id]->GetTimeRemains();
    Log::Error("reading the id{}has problem", id);
    return -1;
}

void TWEEN::OnEnable() {
    for (const auto& node : nodes_) {
        node->SetEnabled(true);
    }
}

void TWEEN::StepNodes() {
    // NOLINTNEXTLINE(modernize-loop-convert): what runs may add to the list, so the loop goes by index.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const std::shared_ptr<TWEEN_NODE> node = nodes_[i];
        node->SetNewValue();
    }
}

std::size_t TWEEN::IndexOf(std::string_view name) const {
    // Without a match the distance equals the list's size, which the callers' range checks turn
    // down. Among equal names the first wins.
    return static_cast<std::size_t>(std::ranges::find(nodes_, name, &TWEEN_NODE::Name) - nodes_.begin());
}

}  // namespace tumbra
