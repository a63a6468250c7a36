/*
 * Composes the two lines of the start card from the game mode and the stored best score, then
 * shows the card. At certain counts of started games it first opens a tutorial tip, which also
 * holds the game clock.
 */
#include <algorithm>
#include <array>

#include "core/SingletonManager.h"
#include "core/levels/LevelManager.h"
#include "core/score/ScoreManager.h"
#include "core/state/GameData.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "hud/flow/FlowRules.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

/// The tip opens when this many games were started before.
constexpr std::array kGamesBeforeTip{3, 6, 9};

struct IntroLines {
    std::string first;
    std::string second;
};

// In a normal game the label and the best score take a line each. In a timed game they share the
// first, as in "Best Score:1200", to leave the second for the time text. A move-based game gets
// two empty lines.
IntroLines ComposeIntro(GameModeEnum mode) {
    const std::string best = Localized("txt_BestScore");
    switch (mode) {
        case GameModeEnum::Normal:
            return {TitleCase(LowerCase(best)) + ":",
                    std::to_string(ScoreManager::SingleInstance().GetHighScoreOfTheme())};
        case GameModeEnum::TimeBased:
            return {TitleCase(best) + ":" + std::to_string(CurrentProfile().UserTimedHighScore),
                    Localized("txt_GameStartTime")};
        case GameModeEnum::MoveBased:
            break;
    }
    return {};
}

}  // namespace

void GUIManager::ShowLevelStartModal() {
    const IntroLines lines = ComposeIntro(GameData::SingleInstance().GameMode);
    // The count must match exactly: 3 opens the tip, 4 and 5 don't, 6 does again.
    if (std::ranges::count(kGamesBeforeTip, CurrentProfile().Count_TotalGameStart) > 0) {
        LevelManager::SingleInstance().ShowTutorialThirdStep();
    }
    SingletonManager::Instance().CanvasManager()->ShowLevelStartLite(lines.second, lines.first);
}

}  // namespace tumbra
