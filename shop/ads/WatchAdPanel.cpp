/*
 * Runs the panel that pays gems for a watched video, with a wait between payouts. Once a second
 * updatePanel compares the profile's WatchRewardedLastTime with the clock and shows either the
 * offer or the countdown. A press goes through showRewarded to RewardedVideo, whose handlers lead
 * to setMessage or CongratulateAndGiveGems; the latter sets the new time, adds the gems and starts
 * the flying diamonds. One message box serves the loading, result and offer texts. VideoAd stands
 * apart and shows or hides a text.
 */
#include "shop/ads/WatchAdPanel.h"

#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "core/util/UtilityTumbra.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "services/events/QxAdjust.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr int kFewestGems = 9;
constexpr int kMostGems = 27;
// Diamonds set off after 0 to 0.3 seconds and fly for 1, so they land between 1 and 1.3; the
// counter changes in the middle of that.
constexpr float kCounterDelay = 1.15f;
constexpr float kMenuRaisedSeconds = 5;

constexpr float kMessageSlide = 30;
constexpr float kMessageStay = 3;
constexpr Color kLoadingAmber{1, 208 / 255.0f, 53 / 255.0f, 1};

constexpr float kHighlightTop = 125;
constexpr float kHighlightBottom = -100;

/// The text of the key, whose sample figure gives way to the amount.
std::string WithAmount(std::string_view key, std::string_view sample, int amount) {
    // With the sample 10 and an amount of 15, the text shows 15. A translation has to keep the
    // sample figure, or no amount appears.
    return ReplaceAll(Localized(key), sample, std::to_string(amount));
}

Vec3 DiamondStart(bool inGame) {
    platform::Random& random = DecorRandom();
    if (inGame) return {random.Float(-80, 80), random.Float(-60, -10), -1};
    return {random.Float(250, 300), random.Float(0, 100), -1};
}

}  // namespace

TUMBRA_COMPONENT(WatchAdPanel);
TUMBRA_COMPONENT(VideoAd);

void WatchAdPanel::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("pnlImgTvHolder", &WatchAdPanel::pnlImgTvHolder)
        .Field("messageBoxPanel", &WatchAdPanel::messageBoxPanel)
        .Field("messageBoxText", &WatchAdPanel::messageBoxText)
        .Field("pnlAdAvailable", &WatchAdPanel::pnlAdAvailable)
        .Field("pnlAdNotAvailable", &WatchAdPanel::pnlAdNotAvailable)
        .Field("txtRemainingTime", &WatchAdPanel::txtRemainingTime)
        .Field("imgDiamondObj", &WatchAdPanel::imgDiamondObj)
        .Field("imgHighlightObj", &WatchAdPanel::imgHighlightObj)
        .Field("canvasTopMenu", &WatchAdPanel::canvasTopMenu)
        .Field("imgNotificationIconForAds", &WatchAdPanel::imgNotificationIconForAds)
        .Field("MyLocation", &WatchAdPanel::MyLocation)
        .Field("timeSpanBetweenRewardedInSeconds", &WatchAdPanel::timeSpanBetweenRewardedInSeconds)
        .Message("btn_ShowRewarded_Clicked", &WatchAdPanel::btn_ShowRewarded_Clicked);
}

void WatchAdPanel::OnStart() {
    every1Sec_ = Every(1);
    every1Sec_.Trigger();
    // Read before any message slides the box, since setMessage brings it back to this place.
    messageBoxPanelLocation_ = messageBoxPanel ? messageBoxPanel->LocalPosition() : Vec3(0);
    hideMessage();
    updatePanel();
}

void WatchAdPanel::OnUpdate() {
    if (every1Sec_.IsTriggered()) updatePanel();
}

void WatchAdPanel::btn_ShowRewarded_Clicked() {
    Log::Info("A video for gems is asked for; rewardedVideoComplete: {}", video_.CompletionText());
    if (!IsCountDownActive()) return showRewarded();
    tween::ShakeRotation(*pnlImgTvHolder, 15, {.time = 1, .ease = Ease::InOutCubic});
    QxAdjust::inst().PressButton(ReportedButton(), QxAdjust::ButtonResult::BUSY);
}

void WatchAdPanel::showRewarded() {
    using enum QxAdjust::VideoAdsPlacement;
    video_.Play({
        .button = ReportedButton(),
        .placement = IsInGame() ? VIDEO_IN_GAME_1 : MAIN_SCREEN,
        .onWaiting = [this] { setMessage(Localized("txt_Financial_Loading"), true); },
        .onNoVideo = [this] { setMessage(Localized("txt_Financial_NoAdsAvailable"), false); },
        .onClose =
            [this] {
                Time::SetScale(1);
                // Only a loading message is taken down. In a development build the reward comes
                // first, and its success message has already stopped the pulse, so the close that
                // follows leaves that message up.
                if (loadingPulse_.IsRunning()) hideMessage();
            },
        .onReward = [this] { CongratulateAndGiveGems(BoardRandom().Int(kFewestGems, kMostGems + 1)); },
    });
}

void WatchAdPanel::CongratulateAndGiveGems(int howManyGems) {
    // Starts the next wait: TimeLeft reads this value, and the panels follow at the next
    // one-second update.
    CurrentProfile().WatchRewardedLastTime = Time::LocalDate();
    if (IsInGame()) CurrentProfile().WatchRewardedInGame = true;
    SaveProfile();
    FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(howManyGems,
                                                               GemEarnedSources::RewardedAdWatched);

    setMessage(WithAmount("txt_Financial_AdSuccess", "10", howManyGems), false);
    SoundTrigger::Instance().PlayGemsEarned();
    FlyDiamonds(howManyGems);
    CallAfter(kCounterDelay, [] { GUIManager::SingleInstance().WriteBoostersGemsToGUI(); });
}

void WatchAdPanel::FlyDiamonds(int count) {
    const Handle<Object> counter = FindObject("imgBigDiamond");
    if (!counter) return;
    if (IsInGame()) {
        canvasTopMenu->sortOrder = 1;
        CallAfter(kMenuRaisedSeconds, [this] { canvasTopMenu->sortOrder = 0; });
    }
    for (int i = 0; i < count; ++i) {
        Object& diamond = Instantiate(imgDiamondObj, {.parent = Owner(), .active = true});
        TweenOptions flight{.time = 1, .delay = DecorRandom().Float(0, 0.3f), .ease = Ease::InSine};
        diamond.SetLocalPosition(DiamondStart(IsInGame()));
        diamond.SetLocalScale(Vec3(0.5f));
        tween::ScaleTo(diamond, Vec3(0.3f), flight);
        // Set after the scale tween is made, so that only the move destroys the diamond. Both
        // tweens have the same length and delay.
        flight.destroyOnComplete = true;
        tween::MoveTo(diamond, Vec2(counter->Position()), flight);
    }
}

void WatchAdPanel::setMessage(const std::string& message, bool loading) {
    // Ends the old slide and pulse before the box is used again, so that two tweens do not pull at
    // it. It also takes the text away from a running OfferRewardedAd.
    hideMessage();
    if (!messageBoxPanel) return;
    Object& box = *messageBoxPanel;
    box.SetActive(true);
    for (const Handle<Image>& image : box.FindAllInChildren<Image>()) {
        // A stopped pulse can leave the box partly amber, so the colours are set back.
        image->color = Color();
    }
    messageBoxText->text = message;

    TweenOptions slide{.time = 2, .ease = Ease::OutBack, .space = Space::Local};
    // A plain message slides for 2 seconds and stays 3 more. A loading one has no end of its own:
    // it stays until the video closes or another message replaces it.
    if (!loading) slide.onComplete = [this] { CallAfter(kMessageStay, [this] { hideMessage(); }); };
    box.SetLocalPosition(messageBoxPanelLocation_ + Vec3(kMessageSlide, 0, 0));
    tween::MoveXTo(box, messageBoxPanelLocation_.x, slide);
    if (!loading) return;
    loadingPulse_ = tween::ColorTo(
        box.Child("imgBox"), kLoadingAmber,
        {.time = 0.8f, .ease = Ease::InSine, .loop = Loop::PingPong, .name = "tween_adWatchPanelLoading"});
}

void WatchAdPanel::hideMessage() {
    rewardedOfferTextOwnership_ = false;
    // The pulse colours the child imgBox, so it is stopped through its own handle, apart from the
    // tweens on the panel.
    loadingPulse_.Stop();
    if (!messageBoxPanel) return;
    tween::StopAll(*messageBoxPanel);
    messageBoxPanel->SetActive(false);
}

TimeSpan WatchAdPanel::TimeLeft() const {
    const std::chrono::seconds coolDown(timeSpanBetweenRewardedInSeconds);
    // With a wait of 300 seconds, a video at 12:00:00 and a clock at 12:04:00 give 60 seconds.
    // After 12:05:00 the result is negative, which ends the countdown; zero still counts as
    // waiting.
    return CurrentProfile().WatchRewardedLastTime - Time::LocalDate() + coolDown;
}

bool WatchAdPanel::IsCountDownActive() const {
    return TimeLeft() >= TimeSpan::zero();
}

void WatchAdPanel::updatePanel() {
    const bool available = !IsCountDownActive();
    pnlAdAvailable->SetActive(available);
    pnlAdNotAvailable->SetActive(!available);
    imgNotificationIconForAds->SetActive(available);
    SetHighlight(available);
    if (!available) PrintWatchAdTime();
}

void WatchAdPanel::PrintWatchAdTime() {
    txtRemainingTime->text = IsInGame() ? UtilityTumbra::ConvertTimeSpanToMinuteSecondsWithoutText(TimeLeft())
                                        : UtilityTumbra::ConvertTimeSpanToMinuteSeconds(TimeLeft());
}

void WatchAdPanel::SetHighlight(bool on) {
    imgHighlightObj->SetActive(on);
    if (!on) return highlight_.Stop();
    // updatePanel asks for this every second. Without the return the highlight would start over
    // each time, and in a game it would never outlast its delay of 20 seconds.
    if (highlight_.IsRunning()) return;
    const Vec3 place = imgHighlightObj->LocalPosition();
    imgHighlightObj->SetLocalPosition({place.x, kHighlightTop, place.z});
    highlight_ = tween::MoveYTo(*imgHighlightObj, kHighlightBottom,
                                {.time = 1,
                                 .delay = IsInGame() ? 20 : 0.5f,
                                 .ease = Ease::Linear,
                                 .loop = Loop::PingPong,
                                 .space = Space::Local,
                                 .name = "tween_WatchAdPanelHighlight"});
}

void WatchAdPanel::OfferRewardedAd() {
    setMessage("", false);
    // Must follow setMessage, whose hideMessage clears the flag. The figure is drawn anew at 0, 1,
    // 2 and 3 seconds, and the last one stays until the box goes at about 5. Another message
    // clears the flag, and the remaining draws do nothing.
    rewardedOfferTextOwnership_ = true;
    for (const float delay : {0.0f, 1.0f, 2.0f, 3.0f}) {
        CallAfter(delay, [this] {
            if (!rewardedOfferTextOwnership_) return;
            messageBoxText->text =
                WithAmount("txt_Financial_100Gems", "100", DecorRandom().Int(6, 14)) + " ?";
        });
    }
}

bool WatchAdPanel::CheckRewardedSuggestConditions() {
    // True from the fourth game end on, while the player has at most 79 gems.
    return CurrentProfile().Count_TotalGameEnd > 3 && CurrentProfile().Gems < 80;
}

TrackerNames::ButtonName WatchAdPanel::ReportedButton() const {
    return IsInGame() ? QxAdjust::ButtonName::ELIXIR_IN_GAME : QxAdjust::ButtonName::ELIXIR_HOME;
}

void VideoAd::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("pnlVideoAdMessage", &VideoAd::pnlVideoAdMessage)
        .Field("txtVideoMessage", &VideoAd::txtVideoMessage)
        .Message("btn_ShowVideoAds_Clicked", &VideoAd::btn_ShowVideoAds_Clicked);
}

void VideoAd::btn_ShowVideoAds_Clicked() {
    Log::Info("btn_ShowVideoAds_Clicked !!");
}

// The text stays until HideMessage; no timer takes it down, as one does in WatchAdPanel.
void VideoAd::ShowMessage(const std::string& text) {
    pnlVideoAdMessage->SetActive(true);
    txtVideoMessage->text = text;
}

void VideoAd::HideMessage() {
    pnlVideoAdMessage->SetActive(false);
}

}  // namespace tumbra
