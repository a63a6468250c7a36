#pragma once

#include <string>

#include "core/score/GameResult.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace tumbra {

struct PresentObject;

/// Turns removed bricks into points, gems and presents, shows them, and keeps the high scores.
class ScoreManager {
public:
    static ScoreManager& SingleInstance();

    /// Scores one brick, whose leftmost cell is at the position, and lets its points rise from it.
    void SetScore(float xPosition, float yPosition, int width, int multiplier, Color color);
    void PopBrickScore(float xPosition, float yPosition, const std::string& text, Color scoreColor);
    /// Presents a combo above 1. In the time mode its icons each add a second.
    void PopBonusMultiplierAnimation(int multiplier);

    /// Pays one to three gems for a bonus brick.
    void SetEarnedGem(int bonusBrickId);
    /// Sends the pending present from its brick to the popup or the side panel.
    void SetEarnedPresentBlock(int presentBlockId);
    /// `from` is "panel" or "popup".
    void SetEarnedPresentBlockFrom_PanelOrPopup(const PresentObject& presentObject, const std::string& from);

    /// Stores the score of the game that has ended where it beats the best of its mode and theme, and
    /// answers how it stands against that best.
    GameResult SaveScoreOnLevelEnd();
    /// The best of the Play mode in the active theme.
    int GetHighScoreOfTheme() const;

    static Routine Wait(float delaySeconds);
};

}  // namespace tumbra
