/*
 * Marks the button of the language in use when the card is created, and passes a chosen language
 * to the home screen, which switches to it and reloads its scene.
 */
#include "ui/home/DialogLanguage.h"

#include "core/SingletonManager.h"
#include "engine/scene/Describer.h"
#include "ui/home/Intro.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {

TUMBRA_COMPONENT(DialogLanguage);

void DialogLanguage::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Message("Choose", &DialogLanguage::Choose);
}

void DialogLanguage::Choose(const std::string& language) {
    SingletonManager::Instance().IntroScene()->ChangeLanguage(language);
}

void DialogLanguage::OnCreate() {
    const Handle<Object> current =
        animationPart->FindChild("btn" + LocalizationService::Instance().Localization());
    // A language that has no button on the card simply gets no mark.
    if (current) current->Child("imgFace/imgChosen").SetActive(true);
}

}  // namespace tumbra
