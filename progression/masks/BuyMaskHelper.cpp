/*
 * Runs a paged mask picker in which selectedIndex ties together the scroller's page, the enlarged
 * picture, the buttons on show and the mask that a press acts on. A page turn goes through
 * MaskSelectionChanged, which moves all of these at once. The buttons only pass selectedIndex to
 * the CanvasManager; BuyMask is what makes a purchase, dresses the shaman and turns to the new
 * mask. What is owned and worn is read from the profile on the spot, so ShowButtons has to run
 * again after the profile changes.
 */
#include "progression/masks/BuyMaskHelper.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "hud/CanvasManager.h"
#include "progression/masks/Masks.h"
#include "progression/shaman/ShamanRanking.h"

namespace tumbra {
namespace {

// How far the selected picture grows out of its page.
constexpr Vec2 kSelectedBottomLeft{-60, 15};
constexpr Vec2 kSelectedTopRight{50, 90};

CanvasManager& Click() {
    SoundTrigger::Instance().PlayButtonClick();
    return *SingletonManager::Instance().CanvasManager();
}

}  // namespace

TUMBRA_COMPONENT(BuyMaskHelper);

void BuyMaskHelper::Describe(Describer& type) {
    using Self = BuyMaskHelper;
    Component::Describe(type);
    type.Field("parentShamanInstance", &Self::parentShamanInstance);
    type.Field("btnListBuyMask", &Self::btnListBuyMask).Field("btnListSelectMask", &Self::btnListSelectMask);
    type.Field("selectedIcon", &Self::selectedIcon).Field("imgMaskObjects", &Self::imgMaskObjects);
    type.Field("ScrollerObject", &Self::ScrollerObject);
    type.Message("hideMaskSelection_Clicked", &Self::hideMaskSelection_Clicked);
}

void BuyMaskHelper::OnStart() {
    // SetMaskBuyPanel sets selectedIndex before it turns the scroller, so a report of that same
    // page is dropped here and does not play the sound again.
    ScrollerObject->pageChanged.Subscribe(*this, [this](int page) {
        if (page != selectedIndex) MaskSelectionChanged(page);
    });
    // Both lambdas read selectedIndex when pressed, not when they are set up, so one listener
    // serves whichever page is in the middle.
    btnListSelectMask->ReplaceListeners(*this, [this] { Click().btnSelectMask_Clicked(selectedIndex); });
    btnListBuyMask->ReplaceListeners(*this, [this] { Click().btnBuyMask_Clicked(selectedIndex); });
}

void BuyMaskHelper::MaskSelectionChanged(int selectedPage) {
    Log::Info("Mask Selection Changed: {}", selectedPage);
    SoundTrigger::Instance().PlayMaskModalMaskchanged();
    selectedIndex = selectedPage;
    // Every picture goes back to its page's size first, so the one enlarged before needs no
    // remembering.
    for (const Handle<Object>& picture : imgMaskObjects)
        picture->SetOffsets(Vec2(0), Vec2(0));
    // at() throws for a number that has no picture, so imgMaskObjects needs an entry for each
    // page.
    imgMaskObjects.at(static_cast<std::size_t>(selectedIndex))
        ->SetOffsets(kSelectedBottomLeft, kSelectedTopRight);
    ShowButtons();
}

void BuyMaskHelper::ShowButtons() {
    btnListBuyMask->Owner().SetActive(!OwnsMask(selectedIndex));
    btnListSelectMask->Owner().SetActive(OwnsMask(selectedIndex));
    selectedIcon->SetActive(selectedIndex == CurrentProfile().ShamanMaskIndex);
}

void BuyMaskHelper::SetMaskBuyPanel() {
    const int worn = CurrentProfile().ShamanMaskIndex;
    Log::Info("Current Mask Index:{}", worn);
    MaskSelectionChanged(worn);
    ScrollerObject->startingPage = worn;
    ScrollerObject->GoToPage(worn);
}

void BuyMaskHelper::WearMaskToParent() {
    parentShamanInstance->Get<ShamanRanking>().WearMask();
}

void BuyMaskHelper::UpdateSelected() {
    WearMaskToParent();
    ShowButtons();
}

void BuyMaskHelper::BuyMask(int index, int price) {
    // This comes first because the two calls after it rely on the new state: after buying mask 3,
    // ShamanMaskIndex is 3, so the panel turns to page 3 and shows the select button with
    // selectedIcon.
    PurchaseMask(index, price);
    WearMaskToParent();
    SetMaskBuyPanel();
}

void BuyMaskHelper::hideMaskSelection_Clicked() {
    Click().hideMaskSelection_Clicked();
}

}  // namespace tumbra
