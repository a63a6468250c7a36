/*
 * Turns a message type into a tip and holds the game until it has been dismissed. `init` picks
 * text, picture and button label through `TipFor`, arms the button and then stops the clock and
 * the gestures. A click starts the hide and reports the message type to `GUIEventListener`; the
 * hold ends later, in the hide-end action.
 */
#include "ui/dialogs/DialogMessageWithImage.h"

#include "boosters/inventory/BoosterName.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "engine/Run.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/GUIEventListener.h"
#include "progression/skins/SkinManager.h"
#include "ui/localization/Localized.h"

namespace tumbra {

// A default tip has no text and no picture, but still the continue label, so the button keeps a
// caption for an unknown message type.
struct DialogMessageWithImage::Tip {
    std::string textKey;
    Handle<Object> picture;
    std::string_view labelKey = "btn_TutorialContinue";
};

TUMBRA_COMPONENT(DialogMessageWithImage);

void DialogMessageWithImage::Describe(Describer& type) {
    using Self = DialogMessageWithImage;
    Dialog::Describe(type);
    type.Field("txtGameMessageImage", &Self::txtGameMessageImage)
        .Field("btnGameMessageImageContinue", &Self::btnGameMessageImageContinue)
        .Field("imgSparklingBonus_GameMessageImage", &Self::imgSparklingBonus_GameMessageImage)
        .Field("imgSmasherBooster_GameMessageImage", &Self::imgSmasherBooster_GameMessageImage)
        .Field("imgCollectorBooster_GameMessageImage", &Self::imgCollectorBooster_GameMessageImage)
        .Field("imgBlowingBooster_GameMessageImage", &Self::imgBlowingBooster_GameMessageImage);
}

void DialogMessageWithImage::init(const std::string& messageType) {
    // `TipFor` names one picture at most, so whichever was on before has to go off first.
    HideAllImages();
    const Tip tip = TipFor(messageType);
    if (tip.picture) tip.picture->SetActive(true);
    txtGameMessageImage->text = tip.textKey.empty() ? "" : Localized(tip.textKey);

    Object& button = btnGameMessageImageContinue->Owner();
    button.SetActive(true);
    button.FindInChildren<Text>()->text = Localized(tip.labelKey);
    // The message type is captured by value, since the click comes long after the caller's string
    // may be gone.
    btnGameMessageImageContinue->ReplaceListeners(*this, [this, messageType] {
        Hide();
        GUIEventListener::Instance()->GameMessageImageContinue_Clicked(messageType);
    });
    // This replaces the whole hide-end list. An opener that wants its own action there has to add
    // it after `init`, and replacing the list would drop the release of the clock and the
    // gestures.
    HoldGame();
}

void DialogMessageWithImage::HideAllImages() {
    for (const Handle<Object>& picture :
         {imgSparklingBonus_GameMessageImage, imgSmasherBooster_GameMessageImage,
          imgCollectorBooster_GameMessageImage, imgBlowingBooster_GameMessageImage}) {
        picture->SetActive(false);
    }
}

void DialogMessageWithImage::Hide() {
    SoundTrigger::Instance().PlayButtonClick();
    // The scale is set ahead of the base call, whose scale and slide tweens do not ask for real
    // time as the overlay's fade does.
    Time::SetScale(1);
    Dialog::Hide();
}

// The match is exact, and any other string gives the empty tip. "Smasher" gives the tip text and
// icon of `CleanBoard` in the current skin with the label `btn_useNow`, while "Bonus" keeps the
// continue label. For a booster the icon is also written into the picture's image here, although
// the method is const.
DialogMessageWithImage::Tip DialogMessageWithImage::TipFor(const std::string& messageType) const {
    const auto boosterTip = [](BoosterName booster, Handle<Object> picture) {
        const Skin& skin = CurrentSkin();
        picture->Get<Image>().picture = skin.GetBoosterIcon(booster, SkinBoosterIconType::NORMAL);
        return Tip{skin.GetBoosterTip(booster), picture, "btn_useNow"};
    };
    if (messageType == "Blowing")
        return boosterTip(BoosterName::BlowingBrick, imgBlowingBooster_GameMessageImage);
    if (messageType == "Collector")
        return boosterTip(BoosterName::CleanColor, imgCollectorBooster_GameMessageImage);
    if (messageType == "Smasher")
        return boosterTip(BoosterName::CleanBoard, imgSmasherBooster_GameMessageImage);
    if (messageType == "Bonus") return {"GameMessageSparklingBonus", imgSparklingBonus_GameMessageImage};
    return {};
}

void DialogMessageWithImage::HoldGame() {
    HoldGameClock(Owner());
    Main::SetGestureInput(false);
    SetOnHideCompleteAction([this] {
        ReleaseGameClock(Owner());
        Main::SetGestureInput(true);
    });
}

}  // namespace tumbra
