// The roads from a full board or a spent clock to the game-over page.

#include <optional>

#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/files/IOManager.h"
#include "core/input/FingerManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/score/ScoreManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "hud/flow/FlowRules.h"
#include "hud/flow/Jaws.h"
#include "progression/upsell/UpSellDecisionMaker.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "shop/ads/Kov_AdsManage.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

// The mouth's height and the timings of the end of a game. The delays below run from the moment
// the flights are set up, so they depend on the speed per row: a brick nine rows below the mouth
// is gone after at most 9 * 0.25 + 0.125 + 0.25 = 2.625 seconds, just before the jaws close at
// 2.75. Change one and check the others.
constexpr float kMouthY = 9.5f;
constexpr float kSecondsPerRow = 0.25f;
constexpr float kFlightSeconds = 0.25f;
constexpr float kRevivalOfferDelay = 2.5f;
constexpr float kJawsCloseDelay = 2.75f;
constexpr float kJawsCloseSeconds = 0.5f;
constexpr float kPresentationDelay = 0.8f;
/// More than any game may use, so that no further offer comes.
constexpr int kRevivalsAfterRefusal = 100;

CanvasManager& Canvases() {
    return *SingletonManager::Instance().CanvasManager();
}

// Stops the alarm with the mouth left wide open, so the alarm has to be enabled anew if play goes
// on. The revival road takes the WaitType entry out again before it makes its offer.
void OpenJawsAndHoldTheBoard() {
    GUIManager::SingleInstance().DisableBoardAlarm(true);
    AnimTimingManager::SingleInstance().AddBoosterAnimation(AnimTypeEnum::WaitType);
}

/// The top row goes first.
void FlyIntoTheMouth(Object& brick, std::function<void()> onEaten = {}) {
    // A brick four rows below the mouth waits 4 * 0.25 = 1 second plus up to 0.125. The random
    // part is at most half a row's share, so bricks of one row scatter a little but don't start
    // after those of the row below.
    const float rowsBelowMouth = Constants::boardHeight - brick.LocalPosition().y;
    const float delay = rowsBelowMouth * kSecondsPerRow + DecorRandom().Float(0, kSecondsPerRow / 2);
    const Vec3 mouth{GUIManager::SingleInstance().DetermineLevelEndAnimationTargetX(brick), kMouthY, 0};
    tween::MoveTo(brick, mouth, {.time = kFlightSeconds, .delay = delay, .ease = Ease::InSine, .onStart = [] {
                                     SoundTrigger::Instance().PlayBlockEat();
                                 }});
    // Runs with the same time and delay as the move, so the brick has faded out when it arrives.
    // The callback hangs on this tween alone, which keeps it from running twice.
    tween::ColorTo(
        brick, Color::White().WithAlpha(0),
        {.time = kFlightSeconds, .delay = delay, .ease = Ease::InExpo, .onComplete = std::move(onEaten)});
}

/// The back key refuses the revival while its offer is up, and does again what it did before once the offer
/// has been answered.
struct RevivalBackKey {
    // Kept in one shared instance, so that whichever way the offer closes, the loan taken when it
    // opened is the one given back.
    std::optional<BackButtonAction::Loan> loan;
};

// A mode other than these two logs nothing here.
void LogGameEnd(GameModeEnum mode, int score) {
    if (mode == GameModeEnum::Normal) GameLog::SingleInstance().LogGamePlayEnd(false, score);
    if (mode == GameModeEnum::TimeBased) GameLog::SingleInstance().LogTimedGamePlayEnd(false, score);
}

}  // namespace

void GUIManager::SetGameRunning(bool running) {
    GameData::SingleInstance().GameCanRun = running;
    // The board hands the finger back itself once it has settled: a game that goes on may still have bricks
    // to drop from the move that was interrupted.
    FingerManager::SingleInstance().AllowTap = false;
}

float GUIManager::DetermineLevelEndAnimationTargetX(const Object& brick) const {
    return CrashTargetX(static_cast<int>(brick.LocalScale().x), brick.LocalPosition().x);
}

// Empties the board matrix at once, while the brick objects are still flying, and makes the offer
// when the delay is over.
void GUIManager::FindAndAnimateCrashedBlocksForRevival() {
    OpenJawsAndHoldTheBoard();
    GameData& data = GameData::SingleInstance();
    for (const PlacedBrick& brick : data.boardMatrix.Bricks()) {
        data.boardMatrix.Remove(brick.id);
        const BrickFeature* feature = data.FindFeature(brick.id);
        // The present is leaving the board, so the reference to it is dropped too.
        if (feature && feature->BrickType == BrickTypeEnum::Present) data.currentPresentObject.reset();

        // The id is captured by value because the callback runs after the loop has ended. A brick
        // with no object in the scene has no flight to wait for and is discarded on the spot.
        const auto discard = [id = brick.id] { DiscardBrick(id); };
        const Handle<Object> object = FindBrickObject(brick.id);
        object ? FlyIntoTheMouth(*object, discard) : discard();
    }
    SingletonManager::Instance().Main()->CallAfter(kRevivalOfferDelay, [this] {
        AnimTimingManager::SingleInstance().RemoveBoosterAnimation(AnimTypeEnum::WaitType);
        // The argument only says whether a booster may be proposed. The alarm itself starts again
        // here, without a booster offer competing with the revival.
        EnableBoardAlarm(false);
        ShowRevivalOption();
    });
}

void GUIManager::ShowRevivalOption() {
    Log::Info("Show Revival Offer");
    SetGameRunning(false);
    BackButtonAction::SingleInstance().Lend(Single<RevivalBackKey>().loan, [this] { CancelRevivalOption(); });
    Canvases().ShowRevivalOfferPopup();
}

// Marks the revivals as used up before the game flow resumes, then closes the offer through the
// shared path below.
void GUIManager::CancelRevivalOption() {
    GameData::SingleInstance().RevivalsUsedInThisGame = kRevivalsAfterRefusal;
    GameLogic::SingleInstance().isRevival = false;
    HideRevivalPopupAndContinueGameFlow();
}

void GUIManager::HideRevivalPopupAndContinueGameFlow() {
    BackButtonAction::SingleInstance().GiveBack(Single<RevivalBackKey>().loan);
    SetGameRunning(true);
    GameData::SingleInstance().CurrentGameExtraRevivalPresented = false;
    Canvases().HideRevivalOfferPopup();
}

// With bricks on the board, the jaws shut after the flights. A cleared board has nothing to eat,
// so they shut at once.
void GUIManager::FindAndAnimateCrashedBlocksOnGameOver(bool boardCleared) {
    OpenJawsAndHoldTheBoard();
    if (!boardCleared) {
        for (const Handle<Object>& brick : FindTagged(kBrickTag))
            FlyIntoTheMouth(*brick);
    }
    jaws::Move(jaws::kWideOpen, jaws::kClosed,
               {.time = kJawsCloseSeconds,
                .delay = boardCleared ? 0 : kJawsCloseDelay,
                .ease = Ease::InBack,
                .onStart = [] { SoundTrigger::Instance().PlayMonsterTeethClose(); },
                .onComplete =
                    [this] {
                        // The page follows the start of the sequence by about 2.75 + 0.5 + 0.8 =
                        // 4.05 seconds, or by 1.3 on a cleared board.
                        SingletonManager::Instance().Main()->StartRoutine(
                            WaitAnimationBeforeLevelOver(kPresentationDelay));
                    }});
}

// The interstitial is offered before the wait, so the offer comes ahead of the game-over page.
Routine GUIManager::WaitAnimationBeforeLevelOver(float seconds) {
    Kov_AdsManage::OfferInterstitial();
    co_await Seconds(seconds);
    ShowGameOverFull();
}

// Unlike the overload above, it offers no interstitial and shows no page during a challenge. The
// challenge is looked up after the wait, so the state at that moment decides.
Routine GUIManager::WaitAnimationBeforeLevelOver(float seconds, std::vector<int> /*crashedBlockIds*/) {
    co_await Seconds(seconds);
    Log::Info("WaitAnimationBeforeLevelOver called");
    if (!GameData::SingleInstance().CurrentChallengeData) ShowGameOverFull();
}

void GUIManager::ShowExtraTimeProposal() {
    SetGameRunning(false);
    GameData::SingleInstance().CurrentGameExtraTimeGiven = true;
    Canvases().ShowExtraTimeProposal();
}

void GUIManager::HideExtraTimeProposal() {
    Canvases().HideExtraTimeProposal();
}

// Refusing sets the same flag as showing the proposal, so the extra time counts as given either
// way.
void GUIManager::DiscardExtraTimeProposal() {
    GameData::SingleInstance().CurrentGameExtraTimeGiven = true;
    HideExtraTimeProposal();
}

// Closes the running game first, then stores the score, and builds words, log entry and page from
// that one stored result.
void GUIManager::ShowGameOverFull() {
    const GameModeEnum mode = GameData::SingleInstance().GameMode;
    SingletonManager::Instance().GameEngineTimeBased()->ClearMidBoardCounter();
    SetGameRunning(false);
    // Whichever road led here, a finished game must not come back at the next launch.
    IOManager::SingleInstance().ResetGameInProgress();
    // The words and the page praise a new best exactly when one was stored.
    const GameResult result = ScoreManager::SingleInstance().SaveScoreOnLevelEnd();
    const Verdict verdict = RateScore(result);
    const std::string message =
        Localized(fmt::format("{}{}", verdict.prefix, DecorRandom().Int(0, verdict.variants)));
    LogGameEnd(mode, result.score);

    UpSellDecisionMaker& upsell = UpSellDecisionMaker::SingleInstance();
    // The piggy popup is considered only if the welcome pack was turned down, so at most one of
    // the two is chosen.
    const bool inGameAd =
        upsell.DecideToShowWelcomePackPopup_OnGameEnd() || upsell.DecideToShowPiggyPopup_OnGameEnd();
    // The title is derived from the message already picked, so the random choice of words isn't
    // made a second time for it.
    Canvases().ShowGameOverFullWithText(result, message, TitleOf(message), inGameAd);
    QxAdjust::inst().SetScene(QxAdjust::SceneName::RESULT_IN_GAME);
}

}  // namespace tumbra
