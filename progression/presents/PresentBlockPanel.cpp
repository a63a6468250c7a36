/*
 * Counts down the time left for the present kept in `GameData` and hands it over in one of two
 * ways. The frame update takes time off while the countdown is active; running out, or pressing
 * the button while offline, sends the present to the piggy bank, and a video's reward sends it to
 * the player. Both ways end by resetting the panel and sliding its container out.
 */
#include "progression/presents/PresentBlockPanel.h"

#include <fmt/format.h>

#include "core/SingletonManager.h"
#include "core/score/ScoreManager.h"
#include "core/state/GameData.h"
#include "core/state/UserPref.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/motion/Sway.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "progression/presents/PresentObject.h"
#include "progression/presents/PresentUtility.h"
#include "progression/skins/SkinManager.h"
#include "services/events/QxAdjust.h"

namespace tumbra {
namespace {

constexpr float kFingerSeconds = 3;
constexpr float kFingerLeavesTo = 200;
constexpr float kFingerLeaving = 0.5f;
constexpr int kMockGems = 50;

// Returns a reference to the shared slot, so the mock below can fill the same present that the
// rest of the game reads.
std::optional<PresentObject>& Pending() {
    return GameData::SingleInstance().currentPresentObject;
}

void SlideOut() {
    if (const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager())
        canvas->HidePresentBlockContainer();
}

}  // namespace

TUMBRA_COMPONENT(PresentBlockPanel);

void PresentContent::Show(const PresentObject& present) const {
    // All four are switched off first, so the panel of an earlier present does not stay beside the
    // new one.
    for (Object* panel : {&gems, &charger, &collector, &smasher}) {
        panel->SetActive(false);
    }
    // A booster present without a type is shown as gems, which also keeps the dereferences below
    // valid.
    if (present.PresentObjectType == PresentObjectType::Gem || !present.BoosterType)
        return gems.SetActive(true);
    Object& shown = ForBooster(*present.BoosterType);
    shown.SetActive(true);
    // The booster looks as it does on its button.
    if (const Handle<Image> picture = shown.FindInChildren<Image>())
        picture->picture = CurrentSkin().GetBoosterIcon(*present.BoosterType, SkinBoosterIconType::NORMAL);
}

Object& PresentContent::ForBooster(BoosterName booster) const {
    switch (booster) {
        case BoosterName::CleanBoard:
            return smasher;
        case BoosterName::CleanColor:
            return collector;
        // Leaves the switch for the charger, which also serves a value outside the cases, so there
        // is a panel to return for any input.
        case BoosterName::BlowingBrick:
            break;
    }
    return charger;
}

void PresentBlockPanel::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("countDownText", &PresentBlockPanel::countDownText)
        .Field("countDownTextMiliSeconds", &PresentBlockPanel::countDownTextMiliSeconds)
        .Field("CountDownFrom", &PresentBlockPanel::CountDownFrom)
        .Field("pnlGemPresent", &PresentBlockPanel::pnlGemPresent)
        .Field("pnlBoosterCharger", &PresentBlockPanel::pnlBoosterCharger)
        .Field("pnlBoosterCollector", &PresentBlockPanel::pnlBoosterCollector)
        .Field("pnlBoosterSmasher", &PresentBlockPanel::pnlBoosterSmasher)
        .Field("txtGemPresentAmount", &PresentBlockPanel::txtGemPresentAmount)
        .Field("pnlFinger", &PresentBlockPanel::pnlFinger)
        .Field("templatePiggyGemIcon", &PresentBlockPanel::templatePiggyGemIcon)
        .Message("Btn_ShowAdClicked", &PresentBlockPanel::Btn_ShowAdClicked);
}

// Without a pending present a default one is shown. The four panel handles are dereferenced
// unchecked and must be set.
void PresentBlockPanel::InitiateBlockPanel() {
    const PresentObject present = Pending().value_or(PresentObject{});
    PresentContent{*pnlGemPresent, *pnlBoosterCharger, *pnlBoosterCollector, *pnlBoosterSmasher}.Show(
        present);
    txtGemPresentAmount->text = std::to_string(present.GemAmount);
}

void PresentBlockPanel::InitiateCountDown() {
    CountDownActive = true;
    timeLeft = CountDownFrom;
    WriteTime();
    // The finger is for players whose count is still 0. `RetireFinger` sets it to 1 and saves, so
    // later countdowns skip this part.
    if (CurrentProfile().tutorialPresentBlockCount != 0 || !pnlFinger) return;
    pnlFinger->SetActive(true);
    CallAfter(kFingerSeconds, [this] { RetireFinger(); });
}

void PresentBlockPanel::RetireFinger() {
    CurrentProfile().tutorialPresentBlockCount = 1;
    SaveProfile();
    if (!pnlFinger) return;
    // Switched off so that the swaying does not work against the slide that follows.
    if (const Handle<Sway> tapping = pnlFinger->FindInChildren<Sway>()) tapping->SetEnabled(false);
    tween::MoveXTo(*pnlFinger, kFingerLeavesTo,
                   {.time = kFingerLeaving, .space = Space::Local, .destroyOnComplete = true});
    // The slide destroys the object when it ends, so the handle is dropped now and no later
    // countdown tries to show it.
    pnlFinger = nullptr;
}

// With 0.01 left, a frame of 0.016 gives a negative time; it is set to 0, shown as 00.0, and the
// present is handed over. Clearing the flag in the same step makes that happen once.
void PresentBlockPanel::OnUpdate() {
    if (!CountDownActive) return;
    timeLeft -= Time::Delta();
    const bool timedOut = timeLeft < 0;
    if (timedOut) {
        timeLeft = 0;
        CountDownActive = false;
    }
    // Written before the hand-over, whose reset leaves the full time for the next present.
    WriteTime();
    if (!timedOut) return;
    AddPresentToPiggyBank();
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::TIMEOUT);
}

void PresentBlockPanel::WriteTime() {
    // Four characters with a leading zero, so that the digits keep their places: 9.5 becomes 09.5
    // and is split into 09 and .5.
    const std::string time = fmt::format("{:04.1f}", timeLeft);
    const std::size_t point = time.find('.');
    countDownText->text = time.substr(0, point);
    countDownTextMiliSeconds->text = time.substr(point);
}

void PresentBlockPanel::Btn_ShowAdClicked() {
    // A present that is already on its way to the piggy bank can no longer be collected.
    if (!isShowing || !Pending()) return;
    // Tests whether the optional holds a value, not which one: the `false` stored below already
    // marks a video as under way.
    if (rewardedVideoComplete || video_.IsBusy()) {
        return QxAdjust::inst().PressButton(QxAdjust::ButtonName::PRESENT_BLOCK,
                                            QxAdjust::ButtonResult::BUSY);
    }
    // Stopped before the video is asked for, so the time cannot run out and give the present away
    // while the player watches.
    PauseCountDown();
    rewardedVideoComplete = false;
    video_.Play({.button = QxAdjust::ButtonName::PRESENT_BLOCK,
                 .placement = QxAdjust::VideoAdsPlacement::VIDEO_IN_GAME_3,
                 .reportsPending = false,
                 .onOffline = [this] { AddPresentToPiggyBank(); },
                 .onClose =
                     [this] {
                         Time::SetScale(1);
                         rewardedVideoComplete.reset();
                     },
                 .onReward =
                     [this] {
                         rewardedVideoComplete.reset();
                         AddPresentToPlayerBalance();
                     }});
    // If no video got going, as when offline, no close callback will clear the mark, and the next
    // press would be reported as busy.
    if (!video_.IsBusy()) rewardedVideoComplete.reset();
    PresentUtility::Instance().TrackVideoWatchForPresent();
}

void PresentBlockPanel::AddPresentToPiggyBank() {
    Log::Info("A present goes to the piggy bank; one is pending: {}", Pending().has_value());
    // The present may be gone by now; the panel is still reset and slid out.
    if (Pending()) PresentUtility::Instance().AddPresentToPiggyBank(*Pending());
    ResetPanel();
    SlideOut();
}

void PresentBlockPanel::AddPresentToPlayerBalance() {
    if (Pending()) ScoreManager::SingleInstance().SetEarnedPresentBlockFrom_PanelOrPopup(*Pending(), "panel");
    ResetPanel();
    SlideOut();
}

// The texts return to the full time although `timeLeft` is 0. They stay that way because the frame
// update writes nothing while the countdown is inactive.
void PresentBlockPanel::ResetPanel() {
    countDownText->text = fmt::format("{}", CountDownFrom);
    countDownTextMiliSeconds->text = ".0";
    timeLeft = 0;
    CountDownActive = false;
}

void PresentBlockPanel::StopCountDown() {
    CountDownActive = false;
    timeLeft = 0;
}

// Keeps `timeLeft`, unlike `StopCountDown`, so the count can go on from the same value.
void PresentBlockPanel::PauseCountDown() {
    CountDownActive = false;
}

// Meant to follow a pause. After a stop or a reset `timeLeft` is 0, and the next frame would count
// as a timeout and hand the present over.
void PresentBlockPanel::ResumeCountDown() {
    CountDownActive = true;
}

// Replaces whatever present is pending, then takes the same path as a timeout.
void PresentBlockPanel::MockPresentAddToPiggyBank() {
    Pending() = PresentObject{.PresentObjectType = PresentObjectType::Gem, .GemAmount = kMockGems};
    AddPresentToPiggyBank();
}

}  // namespace tumbra
