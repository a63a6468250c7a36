/*
 * Runs the skin picker and the bar button that belongs to it. A page change from ScrollerObject
 * sets selectedIndex and enlarges that page's picture; the select button turns the page into a
 * skin, chooses it, refreshes the marks and the bar button, and then calls the SkinManager. Pages
 * and skins are numbered separately, with skinIndexes leading from one to the other. The badge
 * follows changeSkinButtonClicked in the profile, so it stays gone once the picker has been
 * opened.
 */
#include "progression/skins/BuySkinHelper.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinSelect.h"
#include "progression/skins/SkinSelectButton.h"

namespace tumbra {
namespace {

constexpr Vec3 kSelectedScale{1.5f, 1.5f, 1};
constexpr float kSelectedRise = 50;

// The parent must have at least one child.
Object& FirstChild(const Object& parent) {
    return *parent.Children().at(0);
}

}  // namespace

TUMBRA_COMPONENT(BuySkinHelper);

void BuySkinHelper::Describe(Describer& type) {
    using Self = BuySkinHelper;
    Component::Describe(type);
    type.Field("parentButton", &Self::parentButton).Field("skinSpriteList", &Self::skinSpriteList);
    type.Field("btnListBuySkin", &Self::btnListBuySkin).Field("btnListSelectSkin", &Self::btnListSelectSkin);
    type.Field("imgSkinObjects", &Self::imgSkinObjects).Field("skinIndexes", &Self::skinIndexes);
    type.Field("ScrollerObject", &Self::ScrollerObject).Field("snap", &Self::snap);
    type.Message("GUIEventBtnSelectMaskClick", &Self::GUIEventBtnSelectMaskClick)
        .Message("GUIEventBtnBuyMaskClick", &Self::GUIEventBtnBuyMaskClick);
}

void BuySkinHelper::OnStart() {
    ScrollerObject->pageChanged.Subscribe(*this, [this](int page) { SkinSelectionChanged(page); });
}

void BuySkinHelper::OnUpdate() {
    // Sets the scale anew on each update for as long as isNew holds.
    if (isNew) parentButton->SetLocalScale(NewSkinButtonPulse());
}

// A negative page turns into a huge index in the cast, so the bounds check of at() catches it like
// a page past the end.
int BuySkinHelper::SkinOfPage(int page) const {
    return skinIndexes.at(static_cast<std::size_t>(page));
}

void BuySkinHelper::SkinSelectionChanged(int selectedPage) {
    Log::Info("Skin Selection Changed: {} => {}", selectedPage, SkinOfPage(selectedPage));
    SoundTrigger::Instance().PlayMaskModalMaskchanged();
    selectedIndex = selectedPage;
    for (std::size_t page = 0; page < imgSkinObjects.size(); ++page) {
        Object& picture = *imgSkinObjects[page];
        const bool selected = static_cast<int>(page) == selectedPage;
        // The pages not selected are set back as well, so the one that was enlarged before shrinks
        // and drops to height 0.
        picture.SetLocalScale(selected ? kSelectedScale : Vec3(1));
        picture.SetAnchoredPosition({picture.AnchoredPosition().x, selected ? kSelectedRise : 0});
    }
}

void BuySkinHelper::SetSkinBuyPanel() {
    UserPref& profile = CurrentProfile();
    Log::Info("Current Skin Index:{}", profile.selectedSkinIndex);
    // The marks are refreshed on every opening, before the early return that ends all but the
    // first one.
    UpdateSelected();
    if (profile.changeSkinButtonClicked) return;
    profile.changeSkinButtonClicked = true;
    SaveProfile();
    FirstChild(*parentButton).SetActive(false);
    // Cleared together with the scale reset below; with isNew still set, the next OnUpdate would
    // overwrite the scale with the pulse.
    isNew = false;
    parentButton->SetLocalScale(Vec3(1));
}

void BuySkinHelper::UpdateSelected() {
    const int selected = CurrentProfile().selectedSkinIndex;
    for (std::size_t page = 0; page < imgSkinObjects.size(); ++page) {
        // The mark is a grandchild of the page's picture. Each picture needs its entry in
        // skinIndexes.
        FirstChild(FirstChild(*imgSkinObjects[page]))
            .SetActive(SkinOfPage(static_cast<int>(page)) == selected);
    }
}

void BuySkinHelper::WearSkinToParent() {
    const UserPref& profile = CurrentProfile();
    // Wearing skin 0 shows picture 1, and wearing any other shows picture 0, so this fits a choice
    // between two skins.
    parentButton->Get<Image>().picture = skinSpriteList.at(profile.selectedSkinIndex == 0 ? 1 : 0);
    isNew = !profile.changeSkinButtonClicked;
    FirstChild(*parentButton).SetActive(isNew);
}

void BuySkinHelper::GUIEventBtnSelectMaskClick() {
    SoundTrigger::Instance().PlayButtonClick();
    ChooseSkin(SkinOfPage(selectedIndex));
    // This and the next call read the worn skin from the profile, so they come after the choice.
    UpdateSelected();
    WearSkinToParent();
    SingletonManager::Instance().SkinManager().ChangeSkin();
}

void BuySkinHelper::GUIEventBtnBuyMaskClick() {
    SoundTrigger::Instance().PlayButtonClick();
}

}  // namespace tumbra
