/*
 * Fills the result page once a game has ended and answers its buttons. `init` drives it all: it
 * starts the flash and the score count, stores the earned XP, chooses the winter or normal look,
 * and sets the badges before the theme is applied. The score, the share highlight and the balloon
 * go on by tweens and a routine after `init` has returned. The click handlers leave the page, open
 * the shop or report to analytics.
 */
#include "ui/gameover/PanelGameOver.h"

#include <cmath>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/score/GameResult.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "progression/offers/OfferManager.h"
#include "progression/piggy/PiggyBankPanel.h"
#include "progression/ranks/RankUtility.h"
#include "progression/ranks/XPRankCircle.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/themes/ThemeOrganizer.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/RemoveAdsForNDaysUtility.h"
#include "ui/home/HomeBottomMenuHelper.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr Color kFlashColor{0.6f, 0.6f, 0.6f, 0.3f};
constexpr float kShineEndX = 300;
constexpr int kGamesPerBalloon = 3;
// The balloon appears after a random wait between these two, in seconds.
constexpr float kEarliestBalloon = 8;
constexpr float kLatestBalloon = 14;

// What the analytics and the shop call this page.
constexpr const char* kPageName = "ResultPage";
// Passed to the shop windows as the place they were opened from; the analytics calls use
// `kPageName` instead.
constexpr const char* kShopSource = "GameOver";

// The end has to be in local time, because the local date is subtracted from it.
std::string TimeUntil(DateTime end) {
    return UtilityTumbra::ConvertTimeSpanToDayHourMinute(end - Time::LocalDate());
}

}  // namespace

TUMBRA_COMPONENT(PanelGameOver);

void PanelGameOver::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("txtCurrentGameScore", &PanelGameOver::txtCurrentGameScore)
        .Field("txtGameOverFullHighScore", &PanelGameOver::txtGameOverFullHighScore)
        .Field("pnlEffectPnlGOFull", &PanelGameOver::pnlEffectPnlGOFull)
        .Field("btnReplayGameOverFull", &PanelGameOver::btnReplayGameOverFull)
        .Field("btnReplayGameOverFull_Winter", &PanelGameOver::btnReplayGameOverFull_Winter)
        .Field("pnlRankCircleGameOver", &PanelGameOver::pnlRankCircleGameOver)
        .Field("imgNewBest", &PanelGameOver::imgNewBest)
        .Field("pnlPiggyBank", &PanelGameOver::pnlPiggyBank)
        .Field("pnlSpecialOffer", &PanelGameOver::pnlSpecialOffer)
        .Field("txtSpecialOfferCountDown", &PanelGameOver::txtSpecialOfferCountDown)
        .Field("txtCurrentGems", &PanelGameOver::txtCurrentGems)
        .Field("imgRemoveAdsDuration", &PanelGameOver::imgRemoveAdsDuration)
        .Field("txtRemoveAdsDuration", &PanelGameOver::txtRemoveAdsDuration)
        .Field("btnGameoverFullShareHighlight", &PanelGameOver::btnGameoverFullShareHighlight)
        .Field("pnlGameOverFullShamanHolder", &PanelGameOver::pnlGameOverFullShamanHolder)
        .Field("imgBaloonGameOverFull", &PanelGameOver::imgBaloonGameOverFull)
        .Field("pnlBgHillsNormal", &PanelGameOver::pnlBgHillsNormal)
        .Field("pnlBgHillsWinter", &PanelGameOver::pnlBgHillsWinter)
        .Field("pnlMountainNormal", &PanelGameOver::pnlMountainNormal)
        .Field("pnlMountainWinter", &PanelGameOver::pnlMountainWinter);
    type.Message("ClickHomeButton", &PanelGameOver::ClickHomeButton)
        .Message("Btn_ShowSettings_Clicked", &PanelGameOver::Btn_ShowSettings_Clicked)
        .Message("Btn_BuyGems_Clicked", &PanelGameOver::Btn_BuyGems_Clicked)
        .Message("Btn_SpecialOffer_Clicked", &PanelGameOver::Btn_SpecialOffer_Clicked)
        .Message("Btn_ShowLeaderboard_Clicked", &PanelGameOver::Btn_ShowLeaderboard_Clicked)
        .Message("Btn_Share_Clicked", &PanelGameOver::Btn_Share_Clicked);
}

// Meant for one call per result, since each call hands the score to `RankUtility` to be saved as
// XP.
void PanelGameOver::init(const GameResult& result, const std::string& message) {
    Flash();
    CountUp(result.score);
    // The message is assigned and the best score appended, so text from an earlier fill does not
    // pile up. With a best of 1200 the label ends in a second line that reads "1200" after the
    // localized caption.
    txtGameOverFullHighScore->text = message;
    // Move Mode keeps no best, so it shows none.
    if (const std::optional<int> best = result.BestNow())
        txtGameOverFullHighScore->text += fmt::format("\n{}: {}", Localized("txt_BestScore"), *best);
    AwardXP(result.score);

    const bool winter = CurrentProfile().IsWinter();
    ShowReplayButton(winter);
    // The winter look has no shaman, and a layout without the holder goes without one too.
    if (!winter && pnlGameOverFullShamanHolder) ShowShaman();
    if (const auto bar = SingletonManager::Instance().HomeBottomMenuHelper()) bar->SetForGameOver();

    imgNewBest->SetActive(result.newBest);
    ShowBadges();
    DressForTheme();
}

// The theme works on the parts it is handed, so all of them are assigned before
// `ThemeFixForGameOver` runs. Without a theme organizer the page keeps the look of its template.
void PanelGameOver::DressForTheme() {
    const Handle<ThemeOrganizer> theme = SingletonManager::Instance().ThemeOrganizer();
    if (!theme) return;
    theme->LcGO_txtXPEarned = pnlRankCircleGameOver->txtXpEarned;
    theme->LcGO_pnlBgHillsNormal = pnlBgHillsNormal;
    theme->LcGO_pnlBgHillsWinter = pnlBgHillsWinter;
    theme->LcGO_pnlMountainNormal = pnlMountainNormal;
    theme->LCGO_pnlMountainWinter = pnlMountainWinter;
    theme->ThemeFixForGameOver();
}

void PanelGameOver::Flash() {
    Object& veil = pnlEffectPnlGOFull->Owner();
    veil.SetActive(true);
    pnlEffectPnlGOFull->color = kFlashColor;
    // The veil is switched off once it is fully clear. The lambda's reference is bound to the
    // object itself, not to the local name, so it outlasts this method.
    tween::FadeTo(veil, 0,
                  {.time = 0.5f, .ease = Ease::InCubic, .onComplete = [&veil] { veil.SetActive(false); }});
}

// The label shows 0 during the delay of 0.2 s and then climbs evenly for 0.8 s: a score of 500
// reads about 250 after 0.6 s.
void PanelGameOver::CountUp(int score) {
    txtCurrentGameScore->text = std::to_string(0);
    const auto show = [this](float value) { txtCurrentGameScore->text = std::to_string(std::lround(value)); };
    const auto finish = [this, score] {
        // Written from the integer, because a float holds whole numbers exactly only up to
        // 16,777,216; a score of 16,777,217 would otherwise end one short. The share highlight
        // starts here, so it does not run during the count.
        txtCurrentGameScore->text = std::to_string(score);
        if (!btnGameoverFullShareHighlight) return;
        tween::MoveXTo(
            *btnGameoverFullShareHighlight, kShineEndX,
            {.time = 3, .loop = Loop::Repeat, .space = Space::Local, .name = "tween_ShareButtonHighlight"});
    };
    tween::Value(Owner(), 0, static_cast<float>(score), show,
                 {.time = 0.8f, .delay = 0.2f, .ease = Ease::Linear, .onComplete = finish});
}

void PanelGameOver::AwardXP(int score) {
    const GameData& data = GameData::SingleInstance();
    RankUtility& ranks = RankUtility::Instance();
    // Read before the save, which changes the stored XP. The circle needs both the value before
    // and the one after to animate between them.
    const int fromXP = ranks.getCurrentXP();
    int xpIncrement = 0;
    // `SaveCurrentXP` fills `xpIncrement` by reference, and a result other than 0 asks for the
    // animation.
    const bool animate = ranks.SaveCurrentXP(data.GameMode, data.CurrentLevel, score, xpIncrement) != 0;
    pnlRankCircleGameOver->Initiate(fromXP, ranks.getCurrentXP(), ranks.getCurrentRank(), xpIncrement,
                                    animate);
}

// Exactly one of the two buttons is visible, and only that one gets the restart listener.
void PanelGameOver::ShowReplayButton(bool winter) {
    btnReplayGameOverFull->Owner().SetActive(!winter);
    btnReplayGameOverFull_Winter->Owner().SetActive(winter);
    (winter ? btnReplayGameOverFull_Winter : btnReplayGameOverFull)
        ->ReplaceListeners(*this, GameOverFullRestart_Clicked);
}

void PanelGameOver::ShowShaman() {
    pnlGameOverFullShamanHolder->Owner().SetActive(true);
    const Template& figure = SingletonManager::Instance().Main()->shamanPrefabOnGame;
    auto& shaman = Instantiate(figure, {.parent = pnlGameOverFullShamanHolder->Owner()}).Get<ShamanRanking>();
    shaman.SetForUI("gameOver");
    // The listener is registered for the shaman, not for this panel, since it is the shaman that
    // the click uses.
    pnlGameOverFullShamanHolder->ReplaceListeners(shaman, [&shaman] { shaman.OpenMaskSelectionModal(); });
    // The draw is made only once the shaman is unlocked, and only a result of 1 brings the
    // balloon.
    if (CurrentProfile().ShamanUnlockedInGame && DecorRandom().Int(0, kGamesPerBalloon) == 1) {
        StartRoutine(PopBalloon(DecorRandom().Float(kEarliestBalloon, kLatestBalloon)));
    }
}

Routine PanelGameOver::PopBalloon(float seconds) {
    co_await Seconds(seconds);
    // Checked after the wait, as the balloon may have been destroyed in the meantime.
    if (!imgBaloonGameOverFull) co_return;
    imgBaloonGameOverFull->SetActive(true);
    // It starts squashed, flatter than it is narrow, and the elastic ease swings it past full size
    // before it settles.
    imgBaloonGameOverFull->SetLocalScale({0.8f, 0.5f, 1});
    tween::ScaleTo(*imgBaloonGameOverFull, Vec3(1), {.time = 0.5f, .ease = Ease::OutElastic});
}

void PanelGameOver::ShowBadges() {
    const UserPref& profile = CurrentProfile();
    pnlPiggyBank->SetActive(PiggyBankPanel::IsPiggyOfferActive());
    pnlSpecialOffer->SetActive(OfferManager::SingleInstance().IsAnyOfferActive());
    if (pnlSpecialOffer->IsActive()) txtSpecialOfferCountDown->text = TimeUntil(profile.WelcomeOfferEndDate);

    txtCurrentGems->text = std::to_string(profile.Gems);
    // The countdown is for a timed removal of ads; a permanent purchase has no end to show.
    // Otherwise the badge is left as it was, since nothing here switches it off.
    if (!profile.RemoveAdsPurchased && RemoveAdsForNDaysUtility::SingleInstance().IsRemoveAdsActive()) {
        imgRemoveAdsDuration->SetActive(true);
        txtRemoveAdsDuration->text = TimeUntil(profile.RemoveAdsForNDaysEndTime);
    }
}

void PanelGameOver::GameOverFullRestart_Clicked() {
    Log::Info("GameOverFullRestart_Clicked");
    LeaveGame(SceneCommandEnum::LoadGameSingle, CommandReferrer::RestartSinglePlayer);
    QxAdjust::inst().SetPlayButtonLocation(QxAdjust::PlayButtonLocation::GAMEOVER);
}

void PanelGameOver::ClickHomeButton() {
    SoundTrigger::Instance().PlayButtonClick();
    // Home leaves through the event listener, while restart and settings call `LeaveGame`
    // directly, so a change to how the page is left has to cover both routes.
    SingletonManager::Instance().GuiEventListener()->GoHome();
    QxAdjust::inst().LogButtonClick(QxAdjust::ButtonClick::HOME, kPageName);
}

void PanelGameOver::Btn_ShowSettings_Clicked() {
    LeaveGame(SceneCommandEnum::LoadSettings);
    QxAdjust::inst().LogSetting(kPageName);
}

void PanelGameOver::Btn_BuyGems_Clicked() {
    SingletonManager::Instance().CanvasManager()->ShowBuyGemModal(kShopSource);
}

void PanelGameOver::Btn_SpecialOffer_Clicked() {
    SingletonManager::Instance().CanvasManager()->ShowWelcomeOfferModal(kShopSource);
}

void PanelGameOver::Btn_ShowLeaderboard_Clicked() {
    SoundTrigger::Instance().PlayButtonClick();
}

void PanelGameOver::Btn_Share_Clicked() {
    QxAdjust::inst().LogButtonClick(QxAdjust::ButtonClick::SHARE, kPageName);
}

}  // namespace tumbra
