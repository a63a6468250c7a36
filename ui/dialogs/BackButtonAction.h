#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace tumbra {

/// Decides what the back key does in the loaded scene: the override of whatever modal thing is in front, or
/// else the scene's default. Both end with the scene, so they may capture what lives as long as it does.
class BackButtonAction : public Component {
public:
    using Action = std::function<void()>;

    /// What an override replaced, so that the modal thing that set it can give the key back when it goes.
    struct Loan {
        Action replaced;
        int replacedSetter = 0;
        int setter = 0;

        /// Going on for `earlier`, which leaves before this one: this one then gives back what that one
        /// replaced, not that one's own override.
        void TakeOver(Loan earlier);
    };

    /// The scene's own, made on first use.
    static BackButtonAction& SingleInstance();

    void SetDefaultAction(Action action) { SceneDefaultAction = std::move(action); }
    /// There is one slot, not a stack: the earlier override is dropped.
    void SetOverrideAction(Action action);
    /// Drops the override. An open loan still gives back what it replaced.
    void DeleteOverrideAction() { ActionToPerform = nullptr; }

    /// Sets the override and remembers what it replaced.
    [[nodiscard]] Loan Lend(Action action);
    /// Ends the loan, if one is open, and brings back what it replaced, unless the override has been set
    /// again since: then it stays with whoever set it. Loans are given back in the reverse order of their
    /// lending.
    void GiveBack(std::optional<Loan>& loan);

private:
    void OnUpdate() override;

    Action SceneDefaultAction;
    Action ActionToPerform;
    /// Who set the override last. Each setting is numbered anew in the run, so a loan can tell whether the
    /// override is still its own, and a loan from another scene never is.
    int setter_ = 0;
};

}  // namespace tumbra
