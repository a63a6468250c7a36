#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tumbra {

/// Writes and animates the HUD's texts when it is sent a message (see `SendToHud`). It keeps no state.
class RichTextHelper : public Component {
public:
    static void Describe(Describer& type);

    /// Counts from the number on screen to the game's score.
    void WriteCurrentScoreToGUI();
    void tweenOnUpdateCallBackWriteCurrentScore(int value);
    void tweenOnCompleteCallBackWriteCurrentScore();
    void UpdateTimeRemainingOnGUI(int seconds);

    void PopRisingPointMultiplier(int multiplier);
    void PopLevelUpString(int level);
    void PopGemBonusAnimation(int gems);

    void SetBlowingBoosterCount(int count);
    void SetCleanColorBoosterCount(int count);
    void SetSmashBlocksBoosterCount(int count);

    void InitGameStartLiteFirst(const std::string& line);
    void InitGameStartLiteSecond(const std::string& line);
    /// Shows the intro's last word, and starts the game as it begins to fade.
    void InitGameStartLiteThird();
    void SetGameOverText(const std::string& title);
};

}  // namespace tumbra
