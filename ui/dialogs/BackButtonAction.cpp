/*
 * Decides what the back key does: the override if there is one, otherwise the scene's default.
 * Overrides can be lent and returned in any order; the loans form a chain in which each remembers
 * the action it replaced and the number of the setting that made it.
 */
#include "ui/dialogs/BackButtonAction.h"

#include <algorithm>
#include <utility>

#include "core/util/SafetyAction.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/Describer.h"
#include "engine/scene/GameHold.h"

namespace tumbra {
namespace {

struct CurrentBackKey {
    Handle<BackButtonAction> instance;
    int settings = 0;  ///< The overrides set in the run, in every scene.
};

}  // namespace

TUMBRA_COMPONENT(BackButtonAction);

BackButtonAction& BackButtonAction::SingleInstance() {
    Handle<BackButtonAction>& instance = Single<CurrentBackKey>().instance;
    // Created on first use, and again once the earlier object is gone.
    if (!instance) instance = Object::Create("BackButtonAction").Add<BackButtonAction>();
    return *instance;
}

void BackButtonAction::SetOverrideAction(Action action) {
    Log::Info("New override action added ");
    ActionToPerform = std::move(action);
    setter_ = ++Single<CurrentBackKey>().settings;
}

void BackButtonAction::Lend(std::optional<Loan>& loan, Action action) {
    // Has to be saved before `SetOverrideAction` overwrites both values.
    Lent lent{.replaced = ActionToPerform, .replacedSetter = setter_};
    SetOverrideAction(std::move(action));
    lent.setter = setter_;
    loans_.push_back(std::move(lent));
    std::optional<Loan> earlier = std::exchange(loan, Loan{setter_});
    // Unlinks the earlier loan from below the new one, which then falls back to what the earlier
    // one had replaced.
    GiveBack(earlier);
}

void BackButtonAction::GiveBack(std::optional<Loan>& loan) {
    if (!loan) return;
    // Emptied first, so giving back twice does nothing.
    const int setter = std::exchange(loan, std::nullopt)->setter;
    // A loan of another scene's key has nothing here.
    const auto ending = std::ranges::find(loans_, setter, &Lent::setter);
    if (ending == loans_.end()) return;
    Lent ended = std::move(*ending);
    loans_.erase(ending);
    if (setter_ == setter) {
        ActionToPerform = std::move(ended.replaced);
        setter_ = ended.replacedSetter;
        return;
    }
    // The ended loan is not on top. If A was lent over the base and B over A, returning A makes B
    // fall back to the base. If a plain override replaced it instead, no loan matches and that
    // override stays.
    const auto over = std::ranges::find(loans_, setter, &Lent::replacedSetter);
    if (over == loans_.end()) return;
    over->replaced = std::move(ended.replaced);
    over->replacedSetter = ended.replacedSetter;
}

void BackButtonAction::OnUpdate() {
    if (Single<Input>().BackWentDown() && !GameHold::IsActive())
        SafetyAction::SafeInvoke(ActionToPerform ? ActionToPerform : SceneDefaultAction);
}

}  // namespace tumbra
