/*
 * Draws a skin button from the profile and opens the skin dialog when pressed. ChangeStatus sets
 * the pictures, the badge and the resting scale; it runs at start, after the first press, and when
 * the dialog or a theme change calls it. OnUpdate pulses the button while isNew holds. The dialog
 * gets this button as its parent, so that it can call back for the effect and the refresh.
 */
#include "progression/skins/SkinSelectButton.h"

#include <cmath>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/data/Template.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "progression/skins/SkinSelect.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

constexpr float kPulseBase = 0.95f;
constexpr float kPulseDepth = 0.05f;
constexpr float kPulseSpeed = 5;
constexpr float kDisabledAlpha = 0.7f;
constexpr Vec3 kEffectScale{242, 60, 242};
constexpr Vec3 kEffectPosition{0, -60.2f, 0};

}  // namespace

Vec3 NewSkinButtonPulse() {
    // The sine swings the scale between 0.95 - 0.05 = 0.9 and 0.95 + 0.05 = 1. It depends on the
    // clock alone, so buttons that use it pulse in step.
    const float s = kPulseBase + kPulseDepth * std::sin(kPulseSpeed * static_cast<float>(Time::Now()));
    return {s, s, 1};
}

TUMBRA_COMPONENT(SkinSelectButton);

void SkinSelectButton::Describe(Describer& type) {
    using Self = SkinSelectButton;
    Component::Describe(type);
    type.Field("skinSpriteList", &Self::skinSpriteList)
        .Field("skinSelectedSpriteList", &Self::skinSelectedSpriteList)
        .Field("selectedSkinObject", &Self::selectedSkinObject)
        .Field("skinSelectedEffect", &Self::skinSelectedEffect)
        .Field("SkinTransform", &Self::SkinTransform)
        .Field("imgNew", &Self::imgNew)
        .Field("txtNewEn", &Self::txtNewEn)
        .Field("txtNewCn", &Self::txtNewCn)
        .Field("myLocation", &Self::myLocation)
        .Field("isNew", &Self::isNew);
    type.Message("btnShowSkinSelection_Clicked", &Self::btnShowSkinSelection_Clicked);
}

void SkinSelectButton::OnStart() {
    buttonEnabled = true;
    ChangeStatus();
}

void SkinSelectButton::OnUpdate() {
    if (isNew) Owner().SetLocalScale(NewSkinButtonPulse());
}

void SkinSelectButton::btnShowSkinSelection_Clicked(bool hasPlayButton) {
    UserPref& profile = CurrentProfile();
    const RemoveAdsForNDaysUtility& adFree = RemoveAdsForNDaysUtility::SingleInstance();
    Log::Info("RemoveAdsPurchased: {}, ad-free days: {}, until {}", profile.RemoveAdsPurchased,
              adFree.IsRemoveAdsActive(), ToText(profile.RemoveAdsForNDaysEndTime));
    Kov_AdsManage::OfferInterstitial();
    const Handle<Main> main = SingletonManager::Instance().Main();
    // A scene with a Main takes the press only while GameIdle holds; one without a Main goes
    // straight on.
    if (main && !main->GameIdle) return;

    SoundTrigger::Instance().PlayButtonClick();
    Dialog& dialog = UILoader::Instance().PushDialog(UIPrefabs::panelSkinSelection)->Get<Dialog>();
    // Gestures stay off while the dialog covers the game, and its hide action turns them on again.
    if (myLocation == Location::INGAME && main) {
        Main::SetGestureInput(false);
        dialog.AddOnHideCompleteAction([] { Main::SetGestureInput(true); });
    }
    // A cast to a reference throws std::bad_cast when the prefab's dialog is not a SkinSelect.
    dynamic_cast<SkinSelect&>(dialog).SetSkinBuyPanel(*this, hasPlayButton);

    // Saved on the first press alone. ChangeStatus must follow the write, as it derives the home
    // badge from this flag.
    if (!profile.changeSkinButtonClicked) {
        profile.changeSkinButtonClicked = true;
        SaveProfile();
        ChangeStatus();
    }
    QxAdjust::inst().LogSkinButtonClicked(myLocation == Location::INGAME
                                              ? QxAdjust::SkinSelectionButton::INGAME
                                              : QxAdjust::SkinSelectionButton::HOME);
}

void SkinSelectButton::ChangeStatus() {
    const UserPref& profile = CurrentProfile();
    // Only the home button takes isNew from the profile; an in-game one keeps the value its field
    // has.
    if (myLocation == Location::HOME) isNew = !profile.changeSkinButtonClicked;
    // The pulse may have stopped at a scale such as 0.93, so the full size is put back.
    if (!isNew) Owner().SetLocalScale(Vec3(1));
    const int skin = profile.selectedSkinIndex;
    // With skin 1 worn the button shows picture 0, otherwise picture 1, so the list needs two
    // entries; at() throws if it is shorter.
    Face().picture = skinSpriteList.at(skin == 1 ? 0 : 1);
    imgNew->SetActive(isNew);
    if (selectedSkinObject)
        selectedSkinObject->picture = skinSelectedSpriteList.at(static_cast<std::size_t>(skin));
}

void SkinSelectButton::InitSkinChangedEffect() {
    // In winter a choice is only kept for later and the worn skin stays, so no effect is played.
    if (!skinSelectedEffect || CurrentProfile().IsWinter()) return;
    if (!SkinTransform) {
        Log::Error("SkinTransform must set to inform the position of the skin Changing effect");
        return;
    }
    Object& effect = Instantiate(skinSelectedEffect, {.parent = SkinTransform});
    effect.SetLocalScale(kEffectScale);
    effect.SetLocalPosition(kEffectPosition);
}

void SkinSelectButton::SetEnabledState(bool enabled) {
    Face().color = enabled ? Color{1, 1, 1, 1} : Color{1, 1, 1, kDisabledAlpha};
    buttonEnabled = enabled;
}

Image& SkinSelectButton::Face() const {
    // A Button may name another object as its face; without one, the button's own object has to
    // carry the Image.
    const Handle<Object>& face = Owner().Get<Button>().face;
    return (face ? *face : Owner()).Get<Image>();
}

}  // namespace tumbra
