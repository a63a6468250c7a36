#pragma once

#include "core/state/Constants.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// The clock of the time mode. It shows the whole seconds left and ends the game at zero; in the other modes
/// it never runs.
class GameEngineTimeBased : public Component {
public:
    void StartTimer();
    /// Pauses are not counted: any resume lets the clock run, whoever paused it.
    void PauseTimer() { timerPaused_ = true; }
    void ResumeTimer() { timerPaused_ = false; }
    /// Also resumes a stopped clock, and with it a game that had timed out.
    void AddTime(float timeToAdd);

    float TimeLeft() const { return timeCounter_; }
    bool IsPaused() const { return timerPaused_; }

    /// Sends the seconds to the header, and counts the last ten down in the middle of the board.
    void UpdateGUI();
    void ClearMidBoardCounter();

    static Routine WaitExecute(float waitTime, std::function<void()> method);
    /// The clock of a game against the clock in the game scene; empty anywhere else.
    static Handle<GameEngineTimeBased> RunningClock();

private:
    void OnStart() override;
    void OnUpdate() override;

    void ResumeStoppedGame();
    int WholeSeconds() const;

    float timeCounter_ = Constants::GamePlayTimeForTimeMode;
    bool timerPaused_ = true;
    /// The display is refreshed while the counter is at or below this.
    int previousTimerStep_ = Constants::GamePlayTimeForTimeMode;
    bool timerEnabled_ = false;
};

}  // namespace tumbra
