#pragma once

#include <set>
#include <vector>

#include "core/state/Constants.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// What may stop the clock, besides the dialogs, which hold it as themselves.
enum class ClockHold {
    /// From the scene's start until the game's start.
    NotStarted,
    /// The time has run out; added time lets go of it.
    TimeUp,
    /// The tutorial game, until its end.
    Tutorial,
    /// A tutorial card over the board.
    TutorialCard,
    Booster,
    Shaman,
};

/// The clock of the time mode. It shows the whole seconds left and ends the game at zero; in the other modes
/// it never runs.
class GameEngineTimeBased : public Component {
public:
    /// Sets the full time and lets go of the hold that waits for the game's start.
    void StartTimer();
    /// The clock stands while anything holds it. Each holder lets go only of its own hold, so the end of one
    /// pause never starts a clock that another still holds.
    void Hold(ClockHold why);
    void Release(ClockHold why);
    /// A dialog holds the clock as itself, until it lets go or is destroyed.
    void Hold(Object& holder);
    void Release(const Object& holder);
    /// Also resumes a game that had timed out, though no other hold.
    void AddTime(float timeToAdd);

    float TimeLeft() const { return timeCounter_; }
    bool IsPaused() const;

    /// Sends the seconds to the header, and counts the last ten down in the middle of the board.
    void UpdateGUI();
    void ClearMidBoardCounter();

    static Routine WaitExecute(float waitTime, std::function<void()> method);
    /// The clock of a game against the clock in the game scene; empty anywhere else.
    static Handle<GameEngineTimeBased> RunningClock();

private:
    void OnStart() override;
    void OnUpdate() override;

    void ResumeTimedOutGame();
    int WholeSeconds() const;

    float timeCounter_ = Constants::GamePlayTimeForTimeMode;
    std::set<ClockHold> holds_{ClockHold::NotStarted};
    std::vector<Handle<Object>> holdingObjects_;
    /// The display is refreshed while the counter is at or below this.
    int previousTimerStep_ = Constants::GamePlayTimeForTimeMode;
    bool timerEnabled_ = false;
};

/// Stops the running game's clock, if there is one, while `holder` is shown: until it lets go, or is gone.
void HoldGameClock(Object& holder);
void ReleaseGameClock(const Object& holder);

}  // namespace tumbra
