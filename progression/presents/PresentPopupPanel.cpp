/*
 * Shows the pending present from the game data and sends it one of two ways. A rewarded video
 * credits it through `ScoreManager` and then hides the dialog, while a hide without a reward flies
 * it to the side panel once hiding is complete. `videoRewardGiven` tells the two apart, so it has
 * to be set before the dialog hides. Board gestures are switched off when the present is shown and
 * given back on the way out.
 */
#include "progression/presents/PresentPopupPanel.h"

#include "core/play/Main.h"
#include "core/score/ScoreManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "progression/presents/PresentBlockPanel.h"
#include "progression/presents/PresentObject.h"
#include "progression/presents/PresentUtility.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

std::optional<PresentObject>& Pending() {
    return GameData::SingleInstance().currentPresentObject;
}

}  // namespace

TUMBRA_COMPONENT(PresentPopupPanel);

void PresentPopupPanel::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("pnlGemPresent", &PresentPopupPanel::pnlGemPresent)
        .Field("pnlBoosterCharger", &PresentPopupPanel::pnlBoosterCharger)
        .Field("pnlBoosterCollector", &PresentPopupPanel::pnlBoosterCollector)
        .Field("pnlBoosterSmasher", &PresentPopupPanel::pnlBoosterSmasher)
        .Field("txtGemPresentAmount", &PresentPopupPanel::txtGemPresentAmount)
        .Message("Btn_ShowRewarded", &PresentPopupPanel::Btn_ShowRewarded)
        .Message("BtnClosePopup_Clicked", &PresentPopupPanel::BtnClosePopup_Clicked);
}

void PresentPopupPanel::InitiatePresentPopup() {
    const PresentObject present = Pending().value_or(PresentObject{});
    PresentContent{*pnlGemPresent, *pnlBoosterCharger, *pnlBoosterCollector, *pnlBoosterSmasher}.Show(
        present);
    txtGemPresentAmount->text = "x" + std::to_string(present.GemAmount);
    Main::SetGestureInput(false);
    AddOnHideCompleteAction([this] {
        // An unset optional also differs from true, so the present goes to the panel unless a
        // reward has set the flag.
        if (videoRewardGiven != true) SendToPresentPanelOriginateFromBackButton();
    });
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::POPUP_SHOW);
}

void PresentPopupPanel::Btn_ShowRewarded() {
    // The test is whether the optional holds a value, not what the value is: the `false` stored
    // below already blocks a second press while a video is under way.
    if (rewardedVideoComplete || video_.IsBusy()) return;
    SoundTrigger::Instance().PlayButtonClick();
    rewardedVideoComplete = false;
    video_.Play({.button = QxAdjust::ButtonName::PRESENT_BLOCK,
                 .placement = QxAdjust::VideoAdsPlacement::VIDEO_IN_GAME_4,
                 .onOffline = [this] { BtnClosePopup_Clicked(); },
                 .onClose = [this] { rewardedVideoComplete.reset(); },
                 .onReward =
                     [this] {
                         rewardedVideoComplete.reset();
                         videoRewardGiven = true;
                         AddToPlayerBalance();
                     }});
    // If no video is running after `Play`, the mark is cleared so that the button can be pressed
    // again.
    if (!video_.IsBusy()) rewardedVideoComplete.reset();
    PresentUtility::Instance().TrackVideoWatchForPresent();
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::POPUP_CLICK);
}

void PresentPopupPanel::BtnClosePopup_Clicked() {
    // The reward, the offline case and the button all end here, so a call during the hide must not
    // click or hide twice.
    if (isHiding) return;
    Main::SetGestureInput(true);
    SoundTrigger::Instance().PlayButtonClick();
    HideAndCleanUp();
}

void PresentPopupPanel::AddToPlayerBalance() {
    if (Pending()) ScoreManager::SingleInstance().SetEarnedPresentBlockFrom_PanelOrPopup(*Pending(), "popup");
    BtnClosePopup_Clicked();
}

void PresentPopupPanel::SendToPresentPanelOriginateFromBackButton() {
    if (Pending()) GUIManager::SingleInstance().PopPresentGemAnimationFromPopupToPresentPanel(*Pending());
    Main::SetGestureInput(true);
    SoundTrigger::Instance().PlayButtonClick();
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::POPUP_CLOSE);
}

}  // namespace tumbra
