// The dialogs that the game scene and the home screen open.

#include "boosters/inventory/BoosterName.h"
#include "boosters/revival/RevivalManager.h"
#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "hud/CanvasManager.h"
#include "progression/masks/BuyMaskHelper.h"
#include "progression/masks/MaskSelect.h"
#include "progression/masks/Masks.h"
#include "progression/presents/PresentPopupPanel.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"
#include "shop/boosters/DialogBuyBoosters.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/DialogInfo.h"
#include "ui/dialogs/DialogMessageWithImage.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

// Every dialog in this file except the revival offer is opened through here. The returned handle
// is the pushed dialog object, whose component the callers set up straight after the push.
Handle<Object> Push(std::string_view dialog) {
    return UILoader::Instance().PushDialog(dialog);
}

/// A shop may be opened while game time stands still, and its animations need that time.
void PushWithTimeRunning(std::string_view dialog) {
    // Just a scale of exactly 0 is raised, to 1; a slowed game at 0.5, say, keeps its speed.
    if (Time::Scale() == 0) Time::SetScale(1);
    Push(dialog);
}

// The handle comes in by reference so that the caller's member is emptied too. With an empty
// handle nothing is closed, so the hide methods may be called when no dialog is open.
void CloseAndForget(Handle<Object>& dialog) {
    if (dialog) dialog->Get<Dialog>().HideAndCleanUp();
    dialog = nullptr;
}

// The release is registered inside the start action, so it exists only once the hold has been
// taken. Both calls pass the same owner, which pairs them. The lambdas keep a reference to the
// dialog and may run only while it exists.
void HoldClockWhileShown(Dialog& dialog) {
    dialog.SetOnStartEndAction([&dialog] {
        HoldGameClock(dialog.Owner());
        dialog.AddOnHideCompleteAction([&dialog] { ReleaseGameClock(dialog.Owner()); });
    });
}

}  // namespace

void CanvasManager::ShowPauseMenu() {
    Kov_AdsManage::OfferInterstitial();
    // A value from CheckLevelOver means that the level has ended. In that case, and during the
    // tutorial, no pause dialog is opened.
    if (GameLogic::SingleInstance().CheckLevelOver().has_value() || GameData::SingleInstance().TutorialMode)
        return;
    Log::Info("----  show pause dialog");
    Push(UIPrefabs::panelPauseGame);
}

void CanvasManager::ShowGameMessage(const std::string& gameMessage) {
    DialogInfo& dialog = Push(UIPrefabs::panelGameMessage)->Get<DialogInfo>();
    HoldClockWhileShown(dialog);
    dialog.SetText(gameMessage);
}

void CanvasManager::ShowGameMessageWithImage(const std::string& messageType) {
    Push(UIPrefabs::panelGameMessageWithImage)->Get<DialogMessageWithImage>().init(messageType);
    QxAdjust::inst().LogDangerShow(messageType);
}

void CanvasManager::ShowBlowingBoosterModal() {
    ShowBoosterModal(BoosterName::BlowingBrick);
}

void CanvasManager::ShowCleanColorBoosterModal() {
    ShowBoosterModal(BoosterName::CleanColor);
}

// The smasher goes by the name CleanBoard in BoosterName; CleanColor is the other booster, used
// just above.
void CanvasManager::ShowSmasherBoosterModal() {
    ShowBoosterModal(BoosterName::CleanBoard);
}

void CanvasManager::ShowBoosterModal(BoosterName booster) {
    Push(UIPrefabs::panelBuyBoosters)->Get<DialogBuyBoosters>().init(booster);
}

// The source goes to the log alone and does not change which shop opens. btnBuyMask_Clicked passes
// "MaskBuy_4" for mask 4, for example.
void CanvasManager::ShowBuyGemModal(const std::string& source) {
    GameLog::SingleInstance().LogGemShopOpened(source);
    ShowFullScreenShop();
}

void CanvasManager::ShowFullScreenShop() {
    PushWithTimeRunning(UIPrefabs::panelFullScreenShop);
}

void CanvasManager::ShowBundleShop() {
    PushWithTimeRunning(UIPrefabs::panelBundleShop);
}

void CanvasManager::ShowPiggyBankModal() {
    PushWithTimeRunning(UIPrefabs::panelPiggyBank);
}

// The source is logged and stored at once, before the delay has passed, while the dialog itself
// comes later from the routine.
void CanvasManager::ShowWelcomeOfferModal(const std::string& source, float delay) {
    GameLog::SingleInstance().LogWelcomePackOpened(source);
    GameData::SingleInstance().BuyPackOpenedSource = source;
    StartRoutine(OpenOfferAfter(delay));
}

Routine CanvasManager::OpenOfferAfter(float delay) {
    co_await Seconds(delay);
    Push(UIPrefabs::panelSpeicalOffer)->Get<Dialog>().Show();
}

// Takes away the back button's override and does not close the dialog itself.
void CanvasManager::HideWelcomeOfferModal() {
    BackButtonAction::SingleInstance().DeleteOverrideAction();
}

void CanvasManager::ShowRevivalOfferPopup() {
    // Loaded with LoadUI instead of being pushed as a dialog. The handle is kept because
    // HideRevivalOfferPopup closes the popup through it.
    canvasRevivalOffer = UILoader::Instance().LoadUI(UIPrefabs::panelRevivalOffer);
    canvasRevivalOffer->Get<RevivalManager>().SetupRevivalPopup();
}

void CanvasManager::HideRevivalOfferPopup() {
    CloseAndForget(canvasRevivalOffer);
}

void CanvasManager::ShowPresentPopupContainer() {
    Push(UIPrefabs::panelPresentPopup)->Get<PresentPopupPanel>().InitiatePresentPopup();
}

void CanvasManager::btnShowMaskSelection_Clicked(Handle<Object> parentGO) {
    // The handle also tells the select and buy handlers below whether this dialog is open, so it
    // has to be set here and emptied on closing.
    pnlMaskSelectionDialog = Push(UIPrefabs::panelMaskSelection);
    pnlMaskSelectionDialog->Get<MaskSelect>().SetMaskBuyPanel(parentGO);
    QxAdjust::inst().LogMaskButtonClicked(QxAdjust::MaskSelectionButton::HOME);
}

void CanvasManager::hideMaskSelection_Clicked() {
    CloseAndForget(pnlMaskSelectionDialog);
}

// Does not check ownership; btnBuyMask_Clicked comes here only after OwnsMask has agreed. The
// choice is saved first, then whichever of the two mask views exist are refreshed.
void CanvasManager::btnSelectMask_Clicked(int index) {
    CurrentProfile().ShamanMaskIndex = index;
    SaveProfile();
    if (pnlMaskSelectionDialog) pnlMaskSelectionDialog->Get<MaskSelect>().UpdateSelected();
    if (const auto picker = SingletonManager::Instance().BuyMaskHelper()) picker->UpdateSelected();
    QxAdjust::inst().LogMaskSelected(false, index);
}

// A click ends in one of three ways: an owned mask is selected, too small a balance opens the gem
// shop, and otherwise the mask is bought. Ownership is tested first, so a player with no gems can
// still switch between owned masks.
void CanvasManager::btnBuyMask_Clicked(int index) {
    if (OwnsMask(index)) return btnSelectMask_Clicked(index);
    // A balance equal to the price is enough to buy; one gem less leads to the shop.
    if (CurrentProfile().Gems < kMaskPrice) return ShowBuyGemModal(fmt::format("MaskBuy_{}", index));

    const Handle<BuyMaskHelper> picker = SingletonManager::Instance().BuyMaskHelper();
    // At most one of the two views carries out the purchase, so a click cannot buy twice. The open
    // dialog goes first and the picker then merely refreshes; without the dialog the picker buys.
    if (pnlMaskSelectionDialog) {
        pnlMaskSelectionDialog->Get<MaskSelect>().BuyMask(index, kMaskPrice);
        if (picker) picker->UpdateSelected();
    } else if (picker) {
        picker->BuyMask(index, kMaskPrice);
    }
}

}  // namespace tumbra
