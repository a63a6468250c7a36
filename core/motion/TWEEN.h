#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/motion/Pattern.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// What a node of a `TWEEN` does.
struct TweenDefinition {
    using Setter = std::function<void(Vec3)>;
    using OnFinish = std::function<void()>;

    std::string name;
    Vec3 startValue{0};
    Vec3 endValue{0};
    float duration = 0;
    Setter setter;
    Pattern pattern = Pattern::linear;
    bool mirrored = false;  ///< Runs back to the start after reaching the end.
    bool repeated = false;  ///< Never finishes.
    float power = 1;
    OnFinish onFinish;
    bool useUnScaledTime = false;
};

/// One value on its way. It touches no object: the setter gets every new value.
class TWEEN_NODE {
public:
    explicit TWEEN_NODE(TweenDefinition definition) { Edit(std::move(definition)); }

    /// Begins a fresh leg from now, and leaves the node on or off.
    void Edit(TweenDefinition definition);
    const std::string& Name() const { return definition_.name; }

    /// Starts afresh from the present value, with the time that is left divided by the factor.
    void Hurry(float factor);

    /// Switching on resumes the leg where it stopped.
    void SetEnabled(bool state);
    bool GetEnabled() const { return enable_; }

    float GetTimeRemains() const { return (1 - passed_) * definition_.duration; }
    double GetCurrentTime() const;

    /// One step. The callbacks may edit the node.
    void SetNewValue();
    float FindCoefficientByPattern(float time) const;

private:
    void EndLeg();

    TweenDefinition definition_;
    bool enable_ = true;
    double startTime_ = 0;
    float passed_ = 0;
};

/// Value tweens that can be re-aimed while they run and tell the time they have left, which is how a tap
/// speeds a sequence up. Enabling the component switches every node on, finished ones too.
class TWEEN : public Component {
public:
    /// Both replace all nodes and hand out their start values inside the call.
    void Initialize(TweenDefinition definition);
    void Initialize(std::vector<TweenDefinition> definitions);

    /// Switches the node on and gives it a fresh leg, whose first value comes with the next step.
    void RedefineNode(std::size_t index, TweenDefinition definition);

    /// Hurries every node that is still running.
    void Hurry(float factor);

    /// False when there is no such node.
    bool ActivateNode(std::string_view name, bool state);
    bool ActivateNode(std::size_t index, bool state);
    bool GetNodeState(std::string_view name) const;
    bool GetNodeState(std::size_t index) const;
    /// In seconds; -1 when there is no such node.
    float GetHowMuchTimeIsRemained(std::size_t id) const;

private:
    void OnEnable() override;
    void OnLateUpdate() override { StepNodes(); }

    void StepNodes();
    /// Past the end when there is none.
    std::size_t IndexOf(std::string_view name) const;

    /// Shared, so that a node outlasts its own callback when that replaces the list.
    std::vector<std::shared_ptr<TWEEN_NODE>> nodes_;
};

}  // namespace tumbra
