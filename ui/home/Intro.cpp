/*
 * Runs the home screen from its start to the way the player leaves it. OnStart first tries to send
 * a pending tutorial or game on through the loader; failing that, it fills in the counters,
 * shaman, best scores and at most one offer. Consent ties in here: while its dialog is up, an
 * unfinished game stays put, and accepting saves the answer and reloads the scene, so that OnStart
 * decides afresh. Handlers that leave for another mode or for the settings change the shared
 * GameData before they call the loader, so that the state is in place when the next scene starts.
 */
#include "ui/home/Intro.h"

#include <charconv>
#include <utility>

#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "core/wallet/FinancialHelper.h"
#include "core/wallet/GemSources.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/data/StoredSettings.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "platform/Device.h"
#include "platform/Web.h"
#include "progression/ranks/XPRankCircle.h"
#include "progression/shaman/ShamanRanking.h"
#include "progression/themes/ThemeOrganizerHome.h"
#include "progression/upsell/UpSellDecisionMaker.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/dialogs/DialogInfo.h"
#include "ui/dialogs/UILoader.h"
#include "ui/loader/DialogPolicyUpdate.h"
#include "ui/loader/LevelLoaderScreen.h"
#include "ui/loader/LoaderRules.h"
#include "ui/loader/SceneRouting.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

constexpr std::string_view kCheerClip = "shamanExcited2";
constexpr float kFirstCheerDelay = 3;
constexpr float kCheerInterval = 5;
constexpr int kDeveloperGems = 20000;
constexpr std::string_view kTestPopupText = "A native pop-up, for testing";

/// Takes over a best score that a game left only in the stored settings.
void MergeHighScore(std::string_view key, int& best) {
    // A missing key, or a stored score no higher than the profile's, changes nothing and leaves
    // the key where it is. With a best of 500, a stored 700 becomes the best and its key is
    // deleted, while a stored 500 is ignored.
    if (!StoredSettings::HasKey(key) || StoredSettings::GetInt(key) <= best) return;
    best = StoredSettings::GetInt(key);
    // The profile is saved before the key is deleted, so that a stop between the two steps cannot
    // lose the score.
    SaveProfile();
    StoredSettings::DeleteKey(key);
}

void ShowBest(Handle<Text> label, int score) {
    if (label) label->text = fmt::format("{}: {}", Localized("txt_BestScore"), score);
}

// Loading the scene anew makes OnStart run again, which is how a new language or a given consent
// takes effect on the whole screen.
void ReloadHome() {
    Scene::Load(Scenes::kHome);
    QxAdjust::inst().SetScene(QxAdjust::SceneName::HOME);
}

// Returns a reference to the live text, so assigning to it changes what the label shows. The
// object "InputCoefficient" has to be in the scene, as the lookup is not checked.
std::string& CoefficientText() {
    return FindObject("InputCoefficient")->Get<Text>().text;
}

}  // namespace

TUMBRA_COMPONENT(Intro);

void Intro::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("CanvasGameMessageImage", &Intro::CanvasGameMessageImage)
        .Field("imgGiftShade", &Intro::imgGiftShade)
        .Field("pnlGameMessageImage", &Intro::pnlGameMessageImage)
        .Field("pnlGameMessageImageOverlay", &Intro::pnlGameMessageImageOverlay)
        .Field("imgDiamondObj", &Intro::imgDiamondObj)
        .Field("txtHighScore_default", &Intro::txtHighScore_default)
        .Field("txtHighScore_winter", &Intro::txtHighScore_winter)
        .Field("templateShaman", &Intro::templateShaman)
        .Field("imgBaloonChangeMask", &Intro::imgBaloonChangeMask)
        .Field("pnlXpRankCircle", &Intro::pnlXpRankCircle)
        .Field("pnlExitGame", &Intro::pnlExitGame)
        .Field("languageCard", &Intro::languageCard);
    type.Message("BtnPlay_Clicked", &Intro::BtnPlay_Clicked)
        .Message("BtnPlayWinter_Clicked", &Intro::BtnPlayWinter_Clicked)
        .Message("BtnPlayTimeBased_Clicked", &Intro::BtnPlayTimeBased_Clicked)
        .Message("BtnPlayMoveBased_Clicked", &Intro::BtnPlayMoveBased_Clicked)
        .Message("BtnPlayChallengeLevels_Clicked", &Intro::BtnPlayChallengeLevels_Clicked)
        .Message("BtnChallenge_Clicked", &Intro::BtnChallenge_Clicked)
        .Message("BtnSettingsClicked", &Intro::BtnSettingsClicked)
        .Message("BtnPlayTutorial_Clicked", &Intro::BtnPlayTutorial_Clicked)
        .Message("pnlExitCancel_Clicked", &Intro::pnlExitCancel_Clicked)
        .Message("pnlExitQuitGame_Clicked", &Intro::pnlExitQuitGame_Clicked)
        .Message("BtnGoToNormalHome_Clicked", &Intro::BtnGoToNormalHome_Clicked)
        .Message("btnBuyGem_Clicked", &Intro::btnBuyGem_Clicked)
        .Message("RateNow_Clicked", &Intro::RateNow_Clicked)
        .Message("BtnLanguage_Clicked", &Intro::BtnLanguage_Clicked)
        .Message("ChangeLanguage", &Intro::ChangeLanguage)
        .Message("ShowWelcomeGift", &Intro::ShowWelcomeGift)
        .Message("HideWelcomeGift", &Intro::HideWelcomeGift)
        .Message("GiveWelcomeGift", &Intro::GiveWelcomeGift)
        .Message("ShowChangeMaskBaloon", &Intro::ShowChangeMaskBaloon)
        .Message("HideChangeMaskBaloon", &Intro::HideChangeMaskBaloon)
        .Message("ShowMessage", &Intro::ShowMessage)
        .Message("HideMessage", &Intro::HideMessage)
        .Message("CheckConsentForGDPR", &Intro::CheckConsentForGDPR)
        .Message("btn_AcceptConsentClicked", &Intro::btn_AcceptConsentClicked)
        .Message("btnFacebookLoginClicked", &Intro::btnFacebookLoginClicked)
        .Message("GetPublicProfile", &Intro::GetPublicProfile)
        .Message("AddGem", &Intro::AddGem)
        .Message("btn_PopupTest_Clicked", &Intro::btn_PopupTest_Clicked)
        .Message("InitCoefficient", &Intro::InitCoefficient)
        .Message("TextCoefficient_Changed", &Intro::TextCoefficient_Changed);
}

void Intro::OnStart() {
    GameLog::SingleInstance().LogHomeScreenLoad();
    if (!LeaveForPendingGame()) SetUpHome();
}

// Returns true once the loader has been asked for the game, and SetUpHome is then skipped. A
// tutorial goes ahead even while the consent dialog is up, and it leaves the stored game alone.
bool Intro::LeaveForPendingGame() {
    if (!PreparePendingGame()) return false;
    if (!GameData::SingleInstance().TutorialMode) {
        // Leaving now would take the player away from an unanswered consent dialog. The stored
        // game has not been reset yet, so the reload after accepting can find it again.
        if (consentPopupActive) return false;
        // The game resumes from the copy in memory.
        IOManager::SingleInstance().ResetGameInProgress();
    }
    LoadThroughLoader(SceneCommandEnum::LoadGameSingle);
    return true;
}

void Intro::SetUpHome() {
    UserPref& profile = CurrentProfile();
    // With no override in place, the back key on the home screen quits the app.
    BackButtonAction::SingleInstance().SetDefaultAction(App::Quit);
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    pnlXpRankCircle->InitiateHome(0, profile.CurrentXP, profile.ShamanRank, true);
    // This has to come before the two labels at the end are written, or they would show the old
    // bests until the next visit.
    Guarded("merging the best scores", [&] {
        MergeHighScore(Constants::StoredSettingKey::TempHighScore_Winter, profile.UserHighScore_Winter);
        MergeHighScore(Constants::StoredSettingKey::TempHighScore_Classic, profile.UserHighScore);
    });
    Log::Info("Language  {}", Service<platform::Device>().Language());
    SetUpShaman();
    OfferSomething();
    ShowBest(txtHighScore_default, profile.UserHighScore);
    ShowBest(txtHighScore_winter, profile.UserHighScore_Winter);
}

// The order of the checks is the order of priority. A shaman ghost rules out everything; then
// comes the welcome gift, for a player who has started at least one game and not yet been paid;
// then the welcome pack, and the piggy bank only if the pack declines. A player with 0 starts
// therefore skips the gift and goes straight to the upsell checks.
void Intro::OfferSomething() {
    if (ThemeHandler::ThemeOrganizerHome::hasShamanGhost()) return;
    const UserPref& profile = CurrentProfile();
    if (profile.Count_TotalGameStart > 0 && !profile.WelcomeGiftGiven) return ShowWelcomeGift();
    UpSellDecisionMaker& upsell = UpSellDecisionMaker::SingleInstance();
    if (!upsell.DecideToShowWelcomePackPopup_OnHomeScreen()) upsell.DecideToShowPiggyPopup_OnHomeScreen();
}

// Cheers three rounds at once, then lets ManageAnim try for another cheer after 3 seconds and
// every 5 seconds from there. A home screen without a shaman skips all of it.
void Intro::SetUpShaman() {
    if (!templateShaman) return;
    templateShaman->Get<ShamanRanking>().SetForUI("intro");
    CallEvery(kFirstCheerDelay, kCheerInterval, [this] { ManageAnim(); });
    Cheer(3);
}

void Intro::ManageAnim() {
    // A cheer still playing is left to finish, and the draw is not even made. Otherwise the shaman
    // cheers only on a draw of 2, so that the timer's steady beat does not show.
    if (templateShaman->Get<ClipPlayer>().IsPlaying() || DecorRandom().Int(0, 3) != 2) return;
    Cheer(2 + DecorRandom().Int(0, 2));
}

void Intro::Cheer(int rounds) {
    ClipPlayer& shamanAnim = templateShaman->Get<ClipPlayer>();
    shamanAnim.Play(kCheerClip);
    // Play already covers the first round, so the loop queues one fewer: 3 rounds are one Play and
    // two queued clips. A count of 1 or less still plays once.
    for (int round = 1; round < rounds; ++round)
        shamanAnim.QueueLast(kCheerClip);
}

void Intro::BtnPlay_Clicked() {
    LoadGame(GameModeEnum::Normal);
    QxAdjust::inst().SetPlayButtonLocation(QxAdjust::PlayButtonLocation::HOME);
}

void Intro::BtnPlayWinter_Clicked() {
    // The exchange sets the mark and returns its old value, so the profile is saved on the first
    // winter game and not on later ones.
    if (!std::exchange(CurrentProfile().winterThemeUsed, true)) SaveProfile();
    BtnPlay_Clicked();
}

void Intro::BtnPlayTimeBased_Clicked() {
    GUIEventListener::Instance()->ScriptObjectGameCenter->SendMessage("ScheduleNotifications");
    LoadGame(GameModeEnum::TimeBased);
}

void Intro::BtnPlayMoveBased_Clicked() {
    LoadGame(GameModeEnum::MoveBased);
}

void Intro::BtnPlayChallengeLevels_Clicked() {
    GameData& data = GameData::SingleInstance();
    // Challenge data left from an earlier game is dropped before the mode is set, so that it does
    // not carry over into this one.
    data.CurrentChallengeData.reset();
    data.GameMode = GameModeEnum::Normal;
    LoadThroughLoader(SceneCommandEnum::LoadLevelChallenge);
}

void Intro::BtnChallenge_Clicked() {
    LoadThroughLoader(SceneCommandEnum::LoadChallengeHome);
}

void Intro::BtnSettingsClicked() {
    GameData::SingleInstance().RedirectedFrom = Scenes::kHome;
    LoadThroughLoader(SceneCommandEnum::LoadSettings);
    QxAdjust::inst().LogSetting("Home");
}

void Intro::BtnPlayTutorial_Clicked() {
    LoadTutorialGame();
}

void Intro::pnlExitCancel_Clicked() {
    if (pnlExitGame) pnlExitGame->SetActive(false);
}

void Intro::pnlExitQuitGame_Clicked() {
    App::Quit();
}

void Intro::BtnGoToNormalHome_Clicked() {
    // The empty theme is saved before ChangeTheme runs, and the shaman is set up again after it,
    // once the theme has changed.
    CurrentProfile().CurrentActiveTheme.clear();
    SaveProfile();
    GameData::SingleInstance().CurrentChallengeData.reset();
    Owner().Get<ThemeHandler::ThemeOrganizerHome>().ChangeTheme();
    SetUpShaman();
    QxAdjust::inst().LogThemeSelected(QxAdjust::ThemeSelectionButton::HOME, "shaman");
}

void Intro::btnBuyGem_Clicked() {
    SingletonManager::Instance().CanvasManager()->ShowBuyGemModal("Home");
}

void Intro::RateNow_Clicked() {
    Kov_AdsManage::RateMe();
}

void Intro::BtnLanguage_Clicked() {
    UILoader::Instance().PushDialog(languageCard.Path());
}

void Intro::ChangeLanguage(const std::string& language) {
    // The language has to change before the reload, because the new scene reads its localized
    // texts, such as the best score labels, as it starts.
    LocalizationService::Instance().ChangeLocalization(language);
    ReloadHome();
}

// Appears only to players who have unlocked the shaman in a game, and then only on a draw of 1, so
// not on every call.
void Intro::ShowChangeMaskBaloon() {
    if (CurrentProfile().ShamanUnlockedInGame && DecorRandom().Int(0, 2) == 1) StartRoutine(PopBaloonLater());
}

Routine Intro::PopBaloonLater() {
    // Waits a random 5 to 10 seconds, so that the balloon does not pop up together with the rest
    // of the screen.
    co_await Seconds(DecorRandom().Float(5, 10));
    imgBaloonChangeMask->SetActive(true);
    // The balloon is squashed to 0.8 by 0.5 before the tween starts, which gives the elastic ease
    // something to spring open from.
    imgBaloonChangeMask->SetLocalScale({0.8f, 0.5f, 1});
    tween::ScaleTo(*imgBaloonChangeMask, Vec3(1), {.time = 0.5f, .ease = Ease::OutElastic});
}

void Intro::HideChangeMaskBaloon() {
    imgBaloonChangeMask->SetActive(false);
}

void Intro::ShowMessage(const std::string& message) {
    if (pnlMessage) return;
    pnlMessage = DialogInfo::Push(message);
    pnlMessage->animationType = Dialog::AnimationType::None;
    // The slot is freed only when hiding is complete, so a message that comes while the old one is
    // still closing is dropped too.
    pnlMessage->SetOnHideCompleteAction([this] { pnlMessage = nullptr; });
}

void Intro::HideMessage() {
    if (pnlMessage) pnlMessage->HideAndCleanUp();
}

void Intro::CheckConsentForGDPR() {
    if (!NeedsConsent(CurrentProfile())) return;
    DialogPolicyUpdate::Push(*this, [this] { btn_AcceptConsentClicked(); });
    // LeaveForPendingGame reads this flag, so the dialog holds back an unfinished game only if
    // this check has run before OnStart gets there.
    consentPopupActive = true;
}

void Intro::btn_AcceptConsentClicked() {
    consentPopupActive = false;
    CurrentProfile().consentGiven = 1;
    // Saved before the reload, so that the new scene's consent check finds the answer and does not
    // ask again.
    SaveProfile();
    ReloadHome();
}

std::string Intro::MyEscapeURL(std::string_view url) {
    return platform::EscapeUrl(url);
}

void Intro::AddGem() {
    // The gems are booked under the welcome gift's source, but WelcomeGiftGiven is not set here,
    // so the real gift can still be offered.
    FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(kDeveloperGems, GemEarnedSources::WelcomeGift);
}

void Intro::btn_PopupTest_Clicked() {
    GUIEventListener::Instance()->ScriptObjectGameCenter->SendMessage("ShowNativePopup",
                                                                      std::string(kTestPopupText));
}

void Intro::InitGameAnalytics() {
    LevelLoaderScreen::InitGameAnalytics();
}

void Intro::InitCoefficient() {
    CoefficientText() = std::to_string(GameData::SingleInstance().BaseCoefficient);
    Log::Info("The base coefficient is {}", CoefficientText());
}

void Intro::TextCoefficient_Changed() {
    const std::string& text = CoefficientText();
    const char* const end = text.data() + text.size();
    int value = 0;
    // The whole text has to be a number that fits an int; anything else counts as 0. "12" gives 12
    // and "-5" gives -5, while "12a" stops at the letter and gives 0. An empty text or one too
    // large for an int does reach the end, but leaves the value at its initial 0.
    if (std::from_chars(text.data(), end, value).ptr != end) value = 0;
    GameData::SingleInstance().BaseCoefficient = value;
    Log::Info("The base coefficient becomes {}", value);
}

}  // namespace tumbra
