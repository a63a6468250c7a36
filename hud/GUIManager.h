#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

namespace tumbra {

class Object;

/// Shows the state of the game on the HUD and runs the sequences around a game. It holds nothing of the
/// scene, and every write reads the game's data afresh. Each topic has a source file of its own.
class GUIManager {
public:
    static GUIManager& SingleInstance();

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

    // For scenes with challenge levels. They find their objects by name.

    void SetupTopMenuColorCounters();
    /// Stacks the next level's sky above this one's, ready to scroll.
    Routine WaitForLevelUpBgChange(float seconds);
    void PreparePauseMenuForChallenge();
    void ShowLoading(Handle<Object> canvas);
    void HideLoading(Handle<Object> canvas);
    void ShowSignup(Handle<Object> canvas) { ShowLoading(canvas); }
    void HideSignup(Handle<Object> canvas) { HideLoading(canvas); }
};

}  // namespace tumbra
