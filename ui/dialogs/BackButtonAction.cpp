#include "ui/dialogs/BackButtonAction.h"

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

void BackButtonAction::Loan::TakeOver(Loan earlier) {
    replaced = std::move(earlier.replaced);
    replacedSetter = earlier.replacedSetter;
}

BackButtonAction& BackButtonAction::SingleInstance() {
    Handle<BackButtonAction>& instance = Single<CurrentBackKey>().instance;
    if (!instance) instance = Object::Create("BackButtonAction").Add<BackButtonAction>();
    return *instance;
}

void BackButtonAction::SetOverrideAction(Action action) {
    Log::Info("New override action added ");
    ActionToPerform = std::move(action);
    setter_ = ++Single<CurrentBackKey>().settings;
}

BackButtonAction::Loan BackButtonAction::Lend(Action action) {
    Loan loan{.replaced = ActionToPerform, .replacedSetter = setter_};
    SetOverrideAction(std::move(action));
    loan.setter = setter_;
    return loan;
}

void BackButtonAction::GiveBack(std::optional<Loan>& loan) {
    if (!loan) return;
    if (setter_ == loan->setter) {
        ActionToPerform = std::move(loan->replaced);
        setter_ = loan->replacedSetter;
    }
    loan.reset();
}

void BackButtonAction::OnUpdate() {
    if (Single<Input>().BackWentDown() && !GameHold::IsActive())
        SafetyAction::SafeInvoke(ActionToPerform ? ActionToPerform : SceneDefaultAction);
}

}  // namespace tumbra
