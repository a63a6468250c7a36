/*
 * Counts down a timed game, shows the seconds left and ends the game when they run out. The clock
 * moves only while its set of named holds is empty and no living object holds it, and it begins
 * with a hold that StartTimer lifts. Each update takes off the frame time, keeps the display in
 * step and, below zero, places the time-up hold and sets levelOver. AddTime can undo both, so that
 * a finished game goes on.
 */
#include "core/levels/GameEngineTimeBased.h"

#include <algorithm>
#include <cmath>

#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/input/FingerManager.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

constexpr int kCountdownFrom = 10;
constexpr Vec3 kPopStartScale{0.9f, 0.8f, 1};
constexpr float kPopSeconds = 0.5f;

Handle<Text> MidBoardCounter() {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    return canvas ? canvas->txtRemaningTimeMidBoard : nullptr;
}

bool IsExtraTimeCardOpen() {
    const Handle<CanvasManager> canvas = SingletonManager::Instance().CanvasManager();
    return canvas && canvas->canvasContinueMoreTime && canvas->canvasContinueMoreTime->IsActive();
}

void PopMidBoardCounter(int seconds) {
    const Handle<Text> counter = MidBoardCounter();
    const std::string text = std::to_string(seconds);
    // Refreshes can repeat the same number for many frames. Leaving early then keeps the pop from
    // starting over each time.
    if (!counter || (counter->text == text && counter->Owner().IsActive())) return;
    counter->text = text;
    Object& object = counter->Owner();
    object.SetActive(true);
    object.SetLocalScale(kPopStartScale);
    tween::ScaleTo(object, Vec3(1), {.time = kPopSeconds, .ease = Ease::OutCirc});
}

}  // namespace

TUMBRA_COMPONENT(GameEngineTimeBased);

void GameEngineTimeBased::OnStart() {
    timerEnabled_ = GameData::SingleInstance().GameMode == GameModeEnum::TimeBased;
}

void GameEngineTimeBased::StartTimer() {
    timeCounter_ = Constants::GamePlayTimeForTimeMode;
    // With the step equal to the counter, the first running update is already due to refresh the
    // display.
    previousTimerStep_ = Constants::GamePlayTimeForTimeMode;
    Release(ClockHold::NotStarted);
    Log::Info(" Start Timer: timeCounter: {}, previosTimerStep: {}", timeCounter_, previousTimerStep_);
}

void GameEngineTimeBased::Hold(ClockHold why) {
    holds_.insert(why);
}

void GameEngineTimeBased::Release(ClockHold why) {
    holds_.erase(why);
}

void GameEngineTimeBased::Hold(Object& holder) {
    // Releasing first keeps an object from being listed twice, so a single Release is enough
    // however often it asked for a hold.
    Release(holder);
    holdingObjects_.emplace_back(holder);
}

void GameEngineTimeBased::Release(const Object& holder) {
    std::erase_if(holdingObjects_,
                  [&holder](const Handle<Object>& object) { return !object || object.Get() == &holder; });
}

bool GameEngineTimeBased::IsPaused() const {
    // The handle of a destroyed object is empty and counts as no hold, so a dialog that dies
    // without releasing can't stop the clock for good.
    return !holds_.empty() || std::ranges::any_of(holdingObjects_, [](const Handle<Object>& object) {
        return static_cast<bool>(object);
    });
}

void GameEngineTimeBased::OnUpdate() {
    if (!timerEnabled_ || IsPaused() || GameLogic::SingleInstance().levelOver.has_value()) return;

    timeCounter_ -= Time::Delta();
    // The step is the last rounded second. From step 12, refreshes begin at 12.0 and repeat until
    // the counter is below 11.5, which rounds to 11; the step becomes 11 and the display rests
    // until 11.0.
    if (timeCounter_ <= static_cast<float>(previousTimerStep_)) {
        UpdateGUI();
        previousTimerStep_ = WholeSeconds();
    }
    if (timeCounter_ < 0) {
        Hold(ClockHold::TimeUp);
        GameLogic::SingleInstance().levelOver = true;
    }
}

void GameEngineTimeBased::AddTime(float timeToAdd) {
    timeCounter_ += timeToAdd;
    // The step has to rise with the counter, or the display would stay still until the counter had
    // fallen back to the old step. Only the whole part of the added time counts here.
    previousTimerStep_ += static_cast<int>(timeToAdd);
    if (holds_.contains(ClockHold::TimeUp)) ResumeTimedOutGame();
    UpdateGUI();
}

void GameEngineTimeBased::ResumeTimedOutGame() {
    Release(ClockHold::TimeUp);
    GameData& data = GameData::SingleInstance();
    // Only a levelOver that is set to true is taken back, together with its game-over flag.
    if (std::optional<bool>& levelOver = GameLogic::SingleInstance().levelOver; levelOver == true) {
        levelOver.reset();
        data.GameOverActive = false;
    }
    // The card offers time that has now been given, so it is discarded, and the game and its taps
    // are switched on again.
    if (IsExtraTimeCardOpen()) {
        GUIManager::SingleInstance().DiscardExtraTimeProposal();
        data.GameCanRun = true;
        FingerManager::SingleInstance().AllowTap = true;
    }
}

void GameEngineTimeBased::UpdateGUI() {
    const int seconds = WholeSeconds();
    SendToHud("UpdateTimeRemainingOnGUI", seconds);
    // Time added during the last ten seconds can lift the count above ten, and the counter in the
    // middle must then vanish again.
    if (seconds < 0 || seconds > kCountdownFrom) return ClearMidBoardCounter();
    PopMidBoardCounter(seconds);
}

void GameEngineTimeBased::ClearMidBoardCounter() {
    if (const Handle<Text> counter = MidBoardCounter()) counter->Owner().SetActive(false);
}

int GameEngineTimeBased::WholeSeconds() const {
    return static_cast<int>(std::lrint(timeCounter_));
}

Routine GameEngineTimeBased::WaitExecute(float waitTime, std::function<void()> method) {
    co_await Seconds(waitTime);
    method();
}

Handle<GameEngineTimeBased> GameEngineTimeBased::RunningClock() {
    const bool timed = GameData::SingleInstance().GameMode == GameModeEnum::TimeBased &&
                       Scene::ActiveName() == Scenes::kGame;
    return timed ? SingletonManager::Instance().GameEngineTimeBased() : nullptr;
}

void HoldGameClock(Object& holder) {
    if (const Handle<GameEngineTimeBased> clock = GameEngineTimeBased::RunningClock()) clock->Hold(holder);
}

void ReleaseGameClock(const Object& holder) {
    if (const Handle<GameEngineTimeBased> clock = GameEngineTimeBased::RunningClock()) clock->Release(holder);
}

}  // namespace tumbra
