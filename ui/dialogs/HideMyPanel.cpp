/*
 * Plays the click sound and switches off the object in `MyPanel`, which is not destroyed and so
 * can be switched on again.
 */
#include "ui/dialogs/HideMyPanel.h"

#include "core/sound/SoundTrigger.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(HideMyPanel);

void HideMyPanel::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("MyPanel", &HideMyPanel::MyPanel).Message("PleaseHide", &HideMyPanel::PleaseHide);
}

void HideMyPanel::PleaseHide() {
    SoundTrigger::Instance().PlayButtonClick();
    MyPanel->SetActive(false);
}

}  // namespace tumbra
