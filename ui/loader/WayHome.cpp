/*
 * Takes the player home through the loader, either by the "GoHome" message or by the back key,
 * whose default action `OnStart` sets.
 */
#include "ui/loader/WayHome.h"

#include "engine/scene/Describer.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {

TUMBRA_COMPONENT(WayHome);

void WayHome::Describe(Describer& type) {
    Component::Describe(type);
    type.Message("GoHome", &WayHome::GoHome);
}

void WayHome::GoHome() {
    LoadThroughLoader(SceneCommandEnum::LoadHomeScene);
}

void WayHome::OnStart() {
    BackButtonAction::SingleInstance().SetDefaultAction(GoHome);
}

}  // namespace tumbra
