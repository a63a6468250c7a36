#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tumbra {

/// Decides what the back key does in the loaded scene: the override of whatever modal thing is in front, or
/// else the scene's default. Both end with the scene, so they may capture what lives as long as it does.
class BackButtonAction : public Component {
public:
    using Action = std::function<void()>;

    /// The scene's own, made on first use.
    static BackButtonAction& SingleInstance();

    void SetDefaultAction(Action action) { SceneDefaultAction = std::move(action); }
    /// There is one slot, not a stack: the earlier override is dropped.
    void SetOverrideAction(Action action);
    void DeleteOverrideAction() {
        ActionToPerform = nullptr;
        ++overrideChanges;
    }
    const Action& OverrideAction() const { return ActionToPerform; }
    /// Counts the changes of the override, so that a borrower can tell whether it is still its own.
    int OverrideChanges() const { return overrideChanges; }

private:
    void OnUpdate() override;

    Action SceneDefaultAction;
    Action ActionToPerform;
    int overrideChanges = 0;
};

}  // namespace tumbra
