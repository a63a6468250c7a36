#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// Fires again and again while it is enabled, each time after a random number of game seconds.
class Timer : public Component {
public:
    /// `intervalRange` holds the shortest and the longest wait.
    void Initialize(std::string name, Vec2 intervalRange, std::function<void()> onTriggered);
    /// Begins a new wait.
    void SetInterval();
    const std::string& GetName() const { return name_; }

private:
    void OnEnable() override { SetInterval(); }
    void OnUpdate() override;

    std::string name_;
    Vec2 intervalRange_{2, 5};
    float interval_ = 0;
    float timePassed_ = 0;
    std::function<void()> onTriggered_;
};

}  // namespace tumbra
