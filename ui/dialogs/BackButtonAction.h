#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace tumbra {

/// Decides what the back key does in the loaded scene: the override of whatever modal thing is in front, or
/// else the scene's default. Both end with the scene, so they may capture what lives as long as it does.
class BackButtonAction : public Component {
public:
    using Action = std::function<void()>;

    /// An override that a modal thing set for as long as it stays in front.
    struct Loan {
        int setter = 0;
    };

    /// The scene's own, made on first use.
    static BackButtonAction& SingleInstance();

    void SetDefaultAction(Action action) { SceneDefaultAction = std::move(action); }
    /// There is one slot, not a stack: the earlier override is dropped.
    void SetOverrideAction(Action action);
    /// Drops the override. An open loan still gives back what it replaced.
    void DeleteOverrideAction() { ActionToPerform = nullptr; }

    /// Sets the override for the holder of `loan` and remembers what it replaced. A loan that the holder had
    /// already gives way to the new one, which then brings back what the earlier one replaced.
    void Lend(std::optional<Loan>& loan, Action action);
    /// Ends the loan, if one is open. While it still holds the key, what it replaced comes back; when another
    /// loan was made over it, that one brings back what this one replaced once it ends; when the override was
    /// set since without a loan, it stays with whoever set it. So loans may end in any order.
    void GiveBack(std::optional<Loan>& loan);

private:
    void OnUpdate() override;

    /// An open loan of this scene's key.
    struct Lent {
        int setter = 0;
        Action replaced;
        int replacedSetter = 0;
    };

    Action SceneDefaultAction;
    Action ActionToPerform;
    std::vector<Lent> loans_;
    /// Who set the override last. Each setting is numbered anew in the run, so a loan can tell whether the
    /// override is still its own, and a loan from another scene never is.
    int setter_ = 0;
};

}  // namespace tumbra
