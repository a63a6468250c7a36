#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

namespace tumbra {

class Object;
struct PresentObject;

/// Shows the state of the game on the HUD and runs the sequences around a game. It holds nothing of the
/// scene but whether the next level's art has been asked for, and every write reads the game's data afresh.
/// Each topic has a source file of its own.
class GUIManager {
public:
    static GUIManager& SingleInstance();

    /// Stops or restarts the play loop. Stopping takes the drags away; the board gives them back once it has
    /// settled.
    static void SetGameRunning(bool running);

    // Counters.

    /// Counts the score up, pulses its halo and moves the level bar.
    void writeCurrentScoreToGUI();
    void LevelUpProgress();
    /// Celebrates the level just reached.
    void WriteLevelUpToGUI();
    void WriteCurrentLevelOnUI();
    void WriteProcessCurrentLevelBgDesignonUI();
    /// These three choose what the top right corner shows.
    void WriteHighScoreToGamePlayGUI(int highScore);
    void WriteChallengedScoreToGamePlayGUI(int theirScore);
    /// The figure itself comes with the clock's messages.
    void WriteTimeRemaningToGUI(int time);
    /// Counts the gem counter of the game or the home screen to the balance.
    void WriteBoostersGemsToGUI();
    void ChangeBoosterBackgroundDominantColor(int maxColorId);

    // The start of a game, and the tutorial.

    /// Plays a new game's intro, with a tip in some early games.
    void ShowLevelStartModal();
    void ShowTutorial1stStepModal();
    /// Lifts the curtain for the player's one move.
    void ShowTutorial1stStep();
    void ShowTutorialEndWithCurtainAnimation();

    // The jaws.

    /// Starts or stops the alarm, by `GameData::DangerZoneList`.
    void ManageBoardAlarm();
    void EnableBoardAlarm(bool canProposeBooster);
    void DisableBoardAlarm(bool openMouthWideOpen);
    /// Warning bites, unless the jaws are busy.
    void EnableBoardAlarmTimed(int howMany);
    void DisableBoardAlarmTimed();
    /// Lets the bricks of the danger zone glow.
    void SetDangerZoneAnimation();

    // The end of a game.

    /// Empties the board into the mouth, then offers a revival.
    void FindAndAnimateCrashedBlocksForRevival();
    void ShowRevivalOption();
    void CancelRevivalOption();
    void HideRevivalPopupAndContinueGameFlow();
    /// The monster eats the board and shuts its jaws. The play loop stays held until the scene is left.
    void FindAndAnimateCrashedBlocksOnGameOver(bool boardCleared);
    float DetermineLevelEndAnimationTargetX(const Object& brick) const;
    /// Asks for an interstitial, waits and presents the end.
    Routine WaitAnimationBeforeLevelOver(float seconds);
    /// Waits and presents the end, unless a challenge is being played.
    Routine WaitAnimationBeforeLevelOver(float seconds, std::vector<int> crashedBlockIds);
    void ShowExtraTimeProposal();
    void HideExtraTimeProposal();
    void DiscardExtraTimeProposal();
    /// Where every game ends: stores and reports the result, announces it and opens the game-over page.
    void ShowGameOverFull();

    // Rewards in flight.

    void PopComboIconForEndless(int count);
    /// Each icon adds a second when it lands.
    void PopExtraTimeIcon(int count);
    void PopExtraTimeIconAfterVideo(int count);
    void PopGemAnimationFromBlock(int gemsToAdd, int bonusBrickId);
    void PopGemHolderAnimation(int gemsToAdd);
    /// Adds to a gain that is still showing.
    void PopGemEarnedText(int gemsEarned);
    void PopGemBonusAnimation(int gemsEarned);
    void PopPresentGemAnimationFromBlock(const PresentObject& presentObject, int bonusBrickId);
    void PopPresentGemAnimationFromBlockToPopup(const PresentObject& presentObject, int bonusBrickId);
    void PopPresentGemAnimationFromPopupToPresentPanel(const PresentObject& presentObject);
    /// Collects from the "panel" or the "popup". It pays once: when the icons land, or when the scene is
    /// left.
    void PopPresentGemAnimationFromPresentPanel(const PresentObject& presentObject,
                                                std::string_view fromLocation);

    // For scenes with challenge levels. They find their objects by name.

    void SetupTopMenuColorCounters();
    /// Stacks the next level's sky above this one's, ready to scroll.
    Routine WaitForLevelUpBgChange(float seconds);
    void PreparePauseMenuForChallenge();
    void ShowLoading(Handle<Object> canvas);
    void HideLoading(Handle<Object> canvas);
    void ShowSignup(Handle<Object> canvas) { ShowLoading(canvas); }
    void HideSignup(Handle<Object> canvas) { HideLoading(canvas); }

private:
    /// Has the next level's backdrop and the level-up glow made meanwhile, so that the level-up frame does
    /// not wait for them.
    void MakeNextLevelAhead();

    bool isNextLevelMadeAhead_ = false;
};

}  // namespace tumbra
