/*
 * Adds up a running game's points, pays its rewards and settles its result against the stored
 * bests. `SetScore` raises `GameData::CurrentScore`, and `SaveScoreOnLevelEnd` reads that same
 * total, so the last brick has to be scored before the result is taken. The manager has no fields
 * of its own: the game's state is in `GameData`, the bests are in the profile, and what the player
 * sees goes through `GUIManager`, a HUD message or the points template that `Main` holds.
 */
#include "core/score/ScoreManager.h"

#include <array>

#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "hud/GUIEventListener.h"
#include "hud/GUIManager.h"
#include "hud/effects/RisingPointText.h"
#include "progression/presents/PresentUtility.h"
#include "services/events/QxAdjust.h"
#include "services/social/SocialFBManager.h"

namespace tumbra {
namespace {

/// One of these, drawn evenly, is what a bonus brick pays.
constexpr std::array kBonusGems{1, 1, 1, 1, 1, 2, 2, 3, 3};
constexpr int kFirstCombo = 2;

constexpr float kPointsDepth = -3;
constexpr Color kPointsBrightening{1.5f, 1.5f, 1.5f, 1};
constexpr float kPointsSeconds = 1;
constexpr float kPointsRiseSpeed = 0.5f;

/// A points text begins at its position, so it moves left by half its length, up to three digits.
float PointsTextOffset(int points) {
    if (points < 10) return -0.15f;
    return points < 100 ? -0.30f : -0.45f;
}

// Stops the tweens first, so that none goes on moving a text that is being destroyed.
void RemoveMultiplierTexts() {
    for (const Handle<Object>& text : FindTagged("RisingPointMultiplier")) {
        tween::StopAll(*text);
        text->Destroy();
    }
}

/// Whether the score beat `best`, which it then replaces.
bool Beat(int& best, int score) {
    // A tie is no new best: 500 against 500 leaves the stored value and answers false.
    if (score <= best) return false;
    best = score;
    return true;
}

/// The best that a finished game is measured against, and whether the game may take its place.
struct BestOfGame {
    // Points into the profile itself, so a write through it changes the stored best. Null means
    // that the mode keeps none.
    int* score = nullptr;
    bool raisable = false;
};

/// Play keeps a best per theme; Time Rush one for both themes, which only the classic theme raises; Move Mode
/// none.
BestOfGame BestOf(UserPref& profile, GameModeEnum mode) {
    switch (mode) {
        case GameModeEnum::Normal:
            return {profile.IsWinter() ? &profile.UserHighScore_Winter : &profile.UserHighScore, true};
        case GameModeEnum::TimeBased:
            return {&profile.UserTimedHighScore, !profile.IsWinter()};
        case GameModeEnum::MoveBased:
            return {};
    }
    // Reached only by a value outside the three cases, which then counts as a mode without a best.
    return {};
}

void SendToLeaderboard(int score) {
    Guarded("posting the score", [score] { SocialFBManager::SendScore(score); });
}

}  // namespace

ScoreManager& ScoreManager::SingleInstance() {
    return Single<ScoreManager>();
}

void ScoreManager::SetScore(float xPosition, float yPosition, int width, int multiplier, Color color) {
    GameData& data = GameData::SingleInstance();
    // The points grow with width and combo alike: a brick of width 3 at multiplier 2 pays six
    // units.
    const int points = width * multiplier * data.ScoreConstantOneUnit;
    data.CurrentScore += points;
    // The position is the middle of the leftmost cell, so the brick's middle lies half of the
    // remaining width further right: width 4 at x 2 gives 3.5. The cast comes before the division,
    // or the half would be lost.
    const float center = xPosition + static_cast<float>(width - 1) / 2;
    PopBrickScore(center + PointsTextOffset(points), yPosition, std::to_string(points), color);
}

void ScoreManager::PopBrickScore(float xPosition, float yPosition, const std::string& text,
                                 Color scoreColor) {
    const Template& source = SingletonManager::Instance().Main()->RisingPointText;
    auto& points =
        Instantiate(source, {.position = Vec3(xPosition, yPosition, kPointsDepth)}).Get<RisingPointText>();
    // Brightening can push a channel above 1. The alpha is set last, so the text starts opaque
    // whatever the brick's colour carried.
    points.color = (scoreColor * kPointsBrightening).WithAlpha(1);
    points.Setup(text, kPointsSeconds, kPointsRiseSpeed);
}

void ScoreManager::PopBonusMultiplierAnimation(int multiplier) {
    // A combo of 2 opens a chain; from 3 on, the texts of earlier steps are cleared away before
    // the new one appears.
    if (multiplier > kFirstCombo) RemoveMultiplierTexts();
    if (GameData::SingleInstance().GameMode == GameModeEnum::TimeBased) {
        GUIManager::SingleInstance().PopExtraTimeIcon(multiplier);
    } else {
        GUIManager::SingleInstance().PopComboIconForEndless(multiplier);
    }
    SendToHud("PopRisingPointMultiplier", multiplier);
}

void ScoreManager::SetEarnedGem(int bonusBrickId) {
    // Five of the nine entries are 1, two are 2 and two are 3, so a bonus brick pays 15/9 gems on
    // average, about 1.7.
    const int gems = BoardRandom().Pick(kBonusGems);
    // The gems are credited before the animations start, so the payment does not depend on their
    // finishing.
    FinancialHelper::SingleInstance().AddPlayerGems_NoPurchase(gems, GemEarnedSources::BonusBlock);
    GUIManager::SingleInstance().PopGemAnimationFromBlock(gems, bonusBrickId);
    GUIManager::SingleInstance().PopGemHolderAnimation(gems);
}

void ScoreManager::SetEarnedPresentBlock(int presentBlockId) {
    // A present brick can outlast its present, and must still clear like any other.
    if (const std::optional<PresentObject> present = GameData::SingleInstance().currentPresentObject) {
        GUIManager& gui = GUIManager::SingleInstance();
        if (PresentUtility::Instance().DecideForPresentBlockPopup()) {
            gui.PopPresentGemAnimationFromBlockToPopup(*present, presentBlockId);
        } else {
            gui.PopPresentGemAnimationFromBlock(*present, presentBlockId);
        }
    }
    // Stands outside the condition, so a cleared present brick is logged even when no present was
    // pending.
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::MATCH_BLOCK);
}

void ScoreManager::SetEarnedPresentBlockFrom_PanelOrPopup(const PresentObject& presentObject,
                                                          const std::string& from) {
    GUIManager::SingleInstance().PopPresentGemAnimationFromPresentPanel(presentObject, from);
    QxAdjust::inst().LogVideoBlock(QxAdjust::VideoBlockAction::COLLECT);
}

GameResult ScoreManager::SaveScoreOnLevelEnd() {
    const GameData& data = GameData::SingleInstance();
    UserPref& profile = CurrentProfile();
    GameResult result{.score = data.CurrentScore};
    const BestOfGame best = BestOf(profile, data.GameMode);
    if (best.score) {
        // Copied before `Beat` can overwrite the profile, so the result keeps the best from before
        // this game.
        result.best = *best.score;
        // `raisable` is tested first because `Beat` writes. A winter Time Rush score of 500
        // against a best of 400 stops here: `newBest` stays false and 400 stays stored.
        result.newBest = best.raisable && Beat(*best.score, result.score);
    }
    if (result.newBest) {
        // Comparing the addresses tells which best was raised. The date and the unsent mark go
        // with the classic Play best, not with the winter or timed one.
        if (best.score == &profile.UserHighScore) {
            profile.UserHighScoreLastBeaten = Time::LocalDate();
            profile.UserHighScoreSentToServer = false;
        }
        SaveProfile();
    }
    // The friends compare the classic Play best alone.
    if (!profile.IsWinter()) SendToLeaderboard(profile.UserHighScore);
    return result;
}

int ScoreManager::GetHighScoreOfTheme() const {
    const UserPref& profile = CurrentProfile();
    return profile.IsWinter() ? profile.UserHighScore_Winter : profile.UserHighScore;
}

Routine ScoreManager::Wait(float delaySeconds) {
    co_await Seconds(delaySeconds);
}

}  // namespace tumbra
