/*
 * Follows a game from level to level: moving up on score, loading a level's data, choosing the
 * level to resume and restoring a saved game. Tests set the score or level in the shared game
 * data, call the level manager and read the result back from the same data. Restoring also reaches
 * the row queue and the pending present.
 */
#include "core/levels/LevelDiff.h"
#include "core/levels/LevelManager.h"
#include "core/levels/LevelTable.h"
#include "progression/presents/PresentUtility.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

using testing::Contains;

class LevelFlow : public BoardTest {
protected:
    static LevelManager& Manager() { return LevelManager::SingleInstance(); }
    // Dereferences the result of the search unchecked, so the level must be in the table.
    static int TargetOf(int level) { return FindLevel(Data().LevelItems, level)->TargetLevelUpScore; }
};

TEST_F(LevelFlow, AClearRaisesTheLevelByOneAtMost) {
    Data().CurrentScore = TargetOf(1) - 1;
    Manager().CheckLevelUp();
    EXPECT_EQ(Data().CurrentLevel, 1);

    // This score meets the targets of levels 1 and 2 at once, yet the first check goes only to
    // level 2. The second goes to 3, and the third stays there because level 3 has a higher
    // target.
    Data().CurrentScore = TargetOf(2);
    for (const int level : {2, 3, 3}) {
        Manager().CheckLevelUp();
        EXPECT_EQ(Data().CurrentLevel, level);
        EXPECT_EQ(Data().CurrentLevelItem.PreviousLevelUpScore, TargetOf(level - 1));
    }
    driver.Wait(3);
    EXPECT_THAT(Texts(), Contains("x3"));
}

TEST_F(LevelFlow, TheLastLevelFollowsItself) {
    // Level 100 ends the table, so meeting its target has no next level to load.
    Manager().LoadLevelData(*FindLevel(Data().LevelItems, 100));
    Data().CurrentScore = TargetOf(100);
    Manager().CheckLevelUp();
    EXPECT_EQ(Data().CurrentLevel, 100);
}

TEST_F(LevelFlow, ALevelThatListsNothingKeepsTheBricksAndColoursBeforeIt) {
    EXPECT_EQ(Data().CurrentLevelColorProbabilityTable, DefaultColorTable());
    // Each colour id is repeated by its probability: {3, 2} and {1, 1} become 3, 3, 1. Level 3
    // lists no colours and must leave that table as it is.
    Manager().LoadLevelData({.LevelNo = 2, .ColorList = {{3, 2}, {1, 1}}});
    Manager().LoadLevelData({.LevelNo = 3});
    EXPECT_THAT(Data().CurrentLevelColorProbabilityTable, testing::ElementsAre(3, 3, 1));
    // Neither of the two levels lists bricks, so the 100 entries come from before them.
    EXPECT_EQ(Data().CurrentLevelBrickSet.size(), 100u);
}

TEST_F(LevelFlow, AResumedLevelBeginsAtTheTargetBelowButAReplayedTutorialAtZero) {
    Manager().ResetScene();
    Data().CurrentLevel = 5;
    const LevelItem resumed = Manager().GetLevelItemToLoad();
    EXPECT_EQ(resumed.LevelNo, 5);
    EXPECT_EQ(resumed.PreviousLevelUpScore, TargetOf(4));

    // CurrentLevel is still 5, so the tutorial flag has to win over it.
    Data().TutorialMode = true;
    const LevelItem tutorial = Manager().GetLevelItemToLoad();
    EXPECT_EQ(tutorial.TutorialLevel, 1);
    EXPECT_EQ(tutorial.PreviousLevelUpScore, 0);
}

// A save made while cleared bricks were on their way out still holds their features.
TEST_F(LevelFlow, ASavedGameBringsItsRowsAndItsPresentWhichWasWonWhenItsBrickIsGone) {
    const struct {
        BrickTypeEnum type;
        bool onBoard;
    } cases[] = {
        {BrickTypeEnum::Present, true}, {BrickTypeEnum::Normal, true}, {BrickTypeEnum::Present, false}};
    for (const auto& [type, onBoard] : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(type) << (onBoard ? " on the board" : " gone"));
        const RowQueue rows{{4, 0, 3}};
        BoardMatrix board;
        // The features name bricks 1 and 2 but the board holds just one of them. Loading drops the
        // entry without a brick, which is why one feature is left in all three cases.
        board.At(0, 0) = onBoard ? 1 : 2;
        Data().SavedGameInProgress = {
            .boardMatrix = board,
            .CurrentLevelBrickFeatureList = {{1, {type}}, {2, {BrickTypeEnum::Normal}}},
            .NextVirtualRowQueue = rows,
            .presentObject = PresentObject{}};
        Manager().LoadSavedGame();
        EXPECT_TRUE(Data().currentPresentObject);
        // The present is still to be won only while a Present brick is on the board. A Normal
        // brick 1 carries none, and a brick 1 that is gone has already given it up.
        EXPECT_EQ(PresentUtility::Instance().IsPendingPresentWon(),
                  !onBoard || type != BrickTypeEnum::Present);
        EXPECT_EQ(Data().CurrentLevelBrickFeatureList.size(), 1u);
        // The queue equals the saved rows exactly, so loading must not add generated ones.
        EXPECT_EQ(LevelDiff::Instance().BlockGroupQueue(), rows);
    }
}

}  // namespace
}  // namespace tumbra
