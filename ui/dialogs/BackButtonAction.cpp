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
};

}  // namespace

TUMBRA_COMPONENT(BackButtonAction);

BackButtonAction& BackButtonAction::SingleInstance() {
    Handle<BackButtonAction>& instance = Single<CurrentBackKey>().instance;
    if (!instance) instance = Object::Create("BackButtonAction").Add<BackButtonAction>();
    return *instance;
}

void BackButtonAction::SetOverrideAction(Action action) {
    Log::Info("New override action added ");
    ActionToPerform = std::move(action);
    ++overrideChanges;
}

void BackButtonAction::OnUpdate() {
    if (Single<Input>().BackWentDown() && !GameHold::IsActive())
        SafetyAction::SafeInvoke(ActionToPerform ? ActionToPerform : SceneDefaultAction);
}

}  // namespace tumbra
