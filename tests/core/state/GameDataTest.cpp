/*
 * Covers the basic state of a game: brick ids and positions, the board matrix, enum parsing,
 * unlocks at launch and the player commands. The last two go through saved files and a relaunch,
 * because what they check has to survive or take effect at the next start.
 */
#include "core/state/EnumHelper.h"
#include "tests/support/GameTest.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(BoardMatrix, IdsAndPositionsGiveBackWidthAndColumn) {
    // An id packs index and width as 2 * 4 + 3 = 11, which lets the width be read back from the id
    // alone.
    EXPECT_EQ(MakeBrickId(2, 3), 11);
    // The x is the middle of the covered cells: width 3 from column 2 covers 2 to 4, so x is 3.
    // The row becomes y.
    EXPECT_EQ(BrickPosition(4, 2, 3), Vec3(3, 4, 0));
    for (int width = 1; width <= kWidestBrick; ++width) {
        EXPECT_EQ(BrickWidth(MakeBrickId(3, width)), width);
        for (int column = 0; column + width <= Constants::boardWidth; ++column) {
            EXPECT_EQ(BrickColumn(BrickPosition(0, column, width).x, width), column);
        }
    }
}

TEST(BoardMatrix, FindsBricksThatTouch) {
    BoardMatrix board;
    // Ids 4 and 8 are both 4 wide and together fill the 8 cells of row 0. Id 9 is 1 wide and just
    // fits in the last column.
    const PlacedBrick left{4, 0, 0};
    const PlacedBrick right{8, 0, 4};
    const PlacedBrick above{9, 9, 7};
    for (const PlacedBrick& brick : {above, right, left})
        board.Place(brick);
    // Bricks come back from the bottom row up and left to right, whatever the order of placing.
    EXPECT_THAT(board.Bricks(), ElementsAre(left, right, above));
    EXPECT_TRUE(board.IsRowFull(0));

    board.Remove(left.id);
    // A half-filled row is neither full nor empty. Id 0 marks a gap, so searching for it finds no
    // brick even though the row has gaps.
    EXPECT_FALSE(board.IsRowFull(0) || board.IsRowEmpty(0) || board.Find(left.id) || board.Find(0));
    EXPECT_EQ(board.Find(right.id), right);
    EXPECT_THROW(board.At(0, -1), std::out_of_range);
}

TEST(EnumHelper, TakesExactNamesAndNumbers) {
    // The name must match in case; a number in text form works as well.
    EXPECT_EQ(EnumHelper::FromString<BrickTypeEnum>("Blowing"), BrickTypeEnum::Blowing);
    EXPECT_EQ(EnumHelper::FromString<BrickTypeEnum>("2"), BrickTypeEnum::Blowing);
    EXPECT_THROW(EnumHelper::FromString<BrickTypeEnum>("blowing"), std::invalid_argument);
}

TEST_F(StateTest, ALaunchUnlocksWhatTheRankHasEarned) {
    for (int rank = 1; rank <= 4; ++rank) {
        // Unlocking happens at launch, so the rank is saved first and the game started again.
        Io().SaveUserPref({.ShamanRank = rank}, false);
        Relaunch();
        EXPECT_EQ(BoosterOf(BoosterName::CleanColor).Unlocked, rank >= 2);
        EXPECT_EQ(BoosterOf(BoosterName::CleanBoard).Unlocked, rank >= 3);
        EXPECT_EQ(CurrentProfile().ShamanUnlockedInGame, rank >= 4);
        EXPECT_FALSE(BoosterOf(BoosterName::BlowingBrick).Unlocked);
    }
}

using PlayerCommands = GameTest;

TEST_F(PlayerCommands, ChangeTheFilesAndShowInTheState) {
    Do("profile Gems 321");
    Do("profile ShamanMaskIndexesUnlocked [0, 2]");
    Do("booster CleanBoard 7");
    // In turn an unknown field, a value that is no number, an unknown booster and a negative
    // count.
    for (const char* refused :
         {"profile Jewels 1", "profile Gems many", "booster Hammer 1", "booster CleanBoard -1"}) {
        EXPECT_THAT(driver.Execute(refused), HasSubstr(R"("error")")) << refused;
    }
    // After this the state can only come from the files.
    driver.Relaunch();
    const std::string state = Do("state");
    EXPECT_THAT(state, HasSubstr(R"("Gems":321,)"));
    EXPECT_THAT(state, HasSubstr(R"("ShamanMaskIndexesUnlocked":[0,2])"));
    EXPECT_THAT(state, HasSubstr(R"("Count":7,"Unlocked":true)"));
}

}  // namespace
}  // namespace tumbra
