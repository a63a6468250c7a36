/*
 * Plays staged boards through moves, falls, clears, rising rows, the end of a game, saving and
 * resuming. A test stages a sketch with its top row first, lets the driver run until the board
 * settles or a set time has passed, and then compares the board, the game data or the driver's
 * JSON state. The later tests cover what the board waits for before a brick can be dragged: the
 * animation queue with its registry, and the gesture input.
 */
#include <nlohmann/json.hpp>

#include "core/animation/Anim.h"
#include "core/animation/AnimManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/input/FreezeDetect.h"
#include "core/levels/LevelManager.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

using Json = nlohmann::json;
using ::testing::ElementsAre;

class PlayLoop : public BoardTest {
protected:
    Json State() { return Json::parse(Do("state")); }
};

TEST_F(PlayLoop, AMoveFallsClearsAndRaisesTheRowThatWasAnnounced) {
    for (const bool generator : {false, true}) {
        CurrentProfile().UseNewAlgorithm = generator;
        // The next row is made again here, so that it comes from the generator that was just
        // chosen.
        BoardEngine().CreateNextVirtualRow();
        const Json announced = State()["nextRow"];
        EXPECT_EQ(FindTagged(kNextBrickTag).size(), announced.size());

        Stage({"d.......", "cc....ee", "aaa..bbb"});
        // Brick `e` goes from columns 6 and 7 to 3 and 4, falls into the gap between `a` and `b`
        // and completes the bottom row. That row clears, `c` and `d` come down, and the announced
        // row rises beneath them.
        Do("drag 1 7 -3");
        // A '?' stands for a brick without a letter in the staged sketch, so one in the bottom row
        // shows that the new row is in.
        ASSERT_TRUE(WaitUntil([&] { return Board().back().find('?') != std::string::npos; }));
        EXPECT_THAT(Board(), ElementsAre("d.......", "cc......", ::testing::_));
        const std::vector<PlacedBrick> risen = Data().boardMatrix.BricksInRow(0);
        ASSERT_EQ(risen.size(), announced.size());
        for (std::size_t index = 0; index < risen.size(); ++index) {
            EXPECT_EQ(announced[index]["column"], risen[index].column);
            EXPECT_EQ(announced[index]["width"], risen[index].Width());
        }
        Settle();
    }
}

TEST_F(PlayLoop, ALowBoardFillsUpToTheLevelsRow) {
    const struct {
        int level = 0;
        std::optional<bool> revival;
        int row = 0;
    } cases[] = {{1, {}, 1}, {3, {}, 3}, {7, {}, 5}, {1, true, 6}};
    // An empty board fills up to as many rows as the level's number, but level 7 stops at 5. After
    // a revival it fills to 6, even on level 1.
    for (const auto& [level, revival, row] : cases) {
        Stage({});
        Data().CurrentLevel = level;
        // A target far out of reach keeps the level from changing while the rows come in.
        Data().CurrentLevelItem.TargetLevelUpScore = 1'000'000;
        Logic().isRevival = revival;
        Settle();
        EXPECT_EQ(Logic().GetTopBlock(), row);
        // The flag serves for one filling and is cleared by it.
        EXPECT_FALSE(Logic().isRevival.has_value());
    }
    Stage({});
    // False, unlike no value, keeps the empty board from being filled.
    Logic().isRevival = false;
    driver.Wait(1);
    EXPECT_EQ(Board(), BoardSketch());
}

TEST_F(PlayLoop, AFullBoardOffersARevivalOnlyWhereOneIsDue) {
    const struct {
        GameModeEnum mode;
        int gamesEnded, revivalsUsed;
        bool offered;
    } cases[] = {{GameModeEnum::Normal, 1, 1, true},
                 {GameModeEnum::Normal, 0, 0, false},
                 {GameModeEnum::Normal, 1, 2, false},
                 {GameModeEnum::MoveBased, 1, 0, false}};
    // An offer needs the normal mode, at least one game ended before and fewer than two revivals
    // used. The other three cases each break one of these conditions.
    for (const auto& [mode, gamesEnded, revivalsUsed, offered] : cases) {
        StartGame(driver, mode);
        Settle();
        CurrentProfile().Count_TotalGameEnd = gamesEnded;
        Data().RevivalsUsedInThisGame = revivalsUsed;
        Stage(BoardSketch(10, "aa......"));
        driver.Step(2);
        EXPECT_EQ(Logic().levelOver, false);
        EXPECT_EQ(Data().CurrentGameExtraRevivalPresented, offered);
        // The saved game is gone whether or not a revival is offered, so a relaunch cannot bring
        // back the lost board.
        EXPECT_FALSE(IOManager::SingleInstance().LoadGameInProgress());
    }
}

TEST_F(PlayLoop, AHighPileIsInDangerAndAChallengeLosesItsTopRow) {
    Stage(BoardSketch(9, "aa......"));
    driver.Wait(1.1);
    EXPECT_EQ(Data().DangerZoneList.size(), 2u);

    Data().GameChallengeMode = true;
    // Ten rows would end a normal game. The challenge drops the top one and goes on with nine.
    Stage(BoardSketch(10, "aa......"));
    driver.Wait(1.1);
    EXPECT_FALSE(Logic().levelOver.has_value());
    EXPECT_EQ(Board().size(), 9u);
    EXPECT_THAT(BoardFaults(), ::testing::IsEmpty());
}

TEST_F(PlayLoop, TheFirstIdleBoardIsSavedWhateverTheLastGameSaved) {
    const BoardSketch low{"b.......", "a......."};
    IOManager::SingleInstance().ResetGameInProgress();
    // The staged board has two bricks and so brings the counter to 2 as well. If the mark of the
    // last game outlived the start, the board would look unchanged and would not be saved.
    Data().brickIdCounter_LastSave = 2;
    StartGame(driver, GameModeEnum::Normal);
    Stage(low);
    ASSERT_EQ(Data().brickIdCounter, 2);
    Settle();
    ASSERT_TRUE(IOManager::SingleInstance().LoadGameInProgress());

    IOManager::SingleInstance().ResetGameInProgress();
    driver.Wait(1);
    EXPECT_FALSE(IOManager::SingleInstance().LoadGameInProgress()) << "an unchanged board is not saved again";
}

TEST_F(PlayLoop, AGameGoesOnAfterAQuitAsItStood) {
    Stage({"$$..XXX.", "aa.##.bb"});
    Data().CurrentScore = 17;
    Settle();
    const Json before = State();

    driver.Relaunch();
    // The comparison waits until bricks can be dragged, when the restored board is at rest. The
    // bricks are compared with their ids.
    ASSERT_TRUE(WaitUntil(CanDragBricks));
    EXPECT_EQ(State()["bricks"], before["bricks"]);
    EXPECT_EQ(State()["score"], 17);
    EXPECT_THAT(BoardFaults(), ::testing::IsEmpty());
}

TEST_F(PlayLoop, TheQueueWaitsForTheRegistryAndSkipsWhatIsGone) {
    AnimTimingManager& registry = AnimTimingManager::SingleInstance();
    const auto& queue = AnimManager::SingleInstance().AnimQueue;
    Stage({"b.......", "a......."});
    const Handle<Object> gone = Object::Create("gone");
    const Handle<Object> brick = FindBrickObject(Id('b'));
    // Both entries name the same brick id, but the first has a target that is destroyed before the
    // queue gets to run.
    for (const Handle<Object>& target : {gone, brick}) {
        Anim::QueueTween(target, {Id('b'), AnimTypeEnum::IdleAnim}, TweenCommand::MoveBy,
                         {.amount = {1, 0, 0}, .options = {.time = 0.2f}});
    }
    gone->DestroyNow();

    registry.AddBoosterAnimation(AnimTypeEnum::BoosterSmashBlocks);
    // Adding the same animation twice counts once, since a single removal lets the queue go on.
    registry.AddBoosterAnimation(AnimTypeEnum::BoosterSmashBlocks);
    driver.Wait(0.5);
    EXPECT_EQ(queue.size(), 2u);
    registry.RemoveBoosterAnimation(AnimTypeEnum::BoosterSmashBlocks);
    // The tween takes 0.2 seconds. After 0.27 the brick has arrived but its entry is still
    // registered, and 0.1 later the entry is gone.
    driver.Wait(0.27);
    EXPECT_EQ(brick->Position().x, 1);
    EXPECT_TRUE(registry.AnimationInProgress()) << "an entry outlasts its tween";
    driver.Wait(0.1);
    EXPECT_FALSE(registry.AnimationInProgress());

    BoardEngine().moveRowsUp();
    // The reset has to drop entries that were queued and have not yet run.
    LevelManager::SingleInstance().ResetScene();
    EXPECT_TRUE(queue.empty());
}

TEST_F(PlayLoop, APunchRunsOnAWrapperAndLeavesTheBrickInPlace) {
    Stage({"b.......", "aaa....."});
    Anim::QueueTween(FindBrickObject(Id('a')), {Id('a'), AnimTypeEnum::WinkAnim}, TweenCommand::PunchScale,
                     {.amount = {0, 0.5f, 0}, .options = {.time = 0.3f}});
    driver.Step(2);
    EXPECT_FALSE(CanDragBricks());
    ASSERT_TRUE(WaitForBoard(driver));
    const Handle<Object> brick = FindBrickObject(Id('a'));
    // The punch scales a parent made for it, so the brick keeps its own position, and its world
    // scale is back at 3 by 1 afterwards.
    EXPECT_EQ(brick->Parent()->Name(), brick->Name() + "_winkWrapper");
    EXPECT_EQ(brick->Position(), (*staged)['a'].Position());
    EXPECT_EQ(brick->WorldTransform().Scale(), Vec2(3, 1));
}

TEST_F(PlayLoop, GesturesThatWereLeftOffComeBack) {
    Main::SetGestureInput(false);
    EXPECT_FALSE(CanDragBricks());
    // The check turns gestures on again when nothing on the board accounts for their being off.
    FreezeDetect::Check();
    EXPECT_TRUE(CanDragBricks());
}

TEST_F(PlayLoop, TheDriverRefusesABoardThatCannotBe) {
    const Json before = State()["bricks"];
    // In turn: a brick that ends past column 7, a row above the tenth, two bricks that share
    // column 1, a present three cells wide, and an object in place of a list.
    for (const char* bricks : {R"([{"row":0,"column":6,"width":3}])", R"([{"row":10,"column":0}])",
                               R"([{"row":0,"column":0,"width":2},{"row":0,"column":1}])",
                               R"([{"row":0,"column":0,"width":3,"type":"Present"}])", "{}"}) {
        EXPECT_EQ(Json::parse(driver.Execute(std::string("board ") + bricks))["ok"], false) << bricks;
    }
    EXPECT_EQ(State()["bricks"], before);

    Do(R"(board [{"row":0,"column":5,"width":2,"type":"Blowing","color":3,"frozen":true}])");
    // The id is erased because it depends on how many bricks came before. A width of 2 from column
    // 5 puts the centre at 5.5.
    Json brick = State()["bricks"].at(0);
    brick.erase("id");
    EXPECT_EQ(brick, Json::parse(R"({"row":0,"column":5,"width":2,"type":"Blowing","color":3,"frozen":true,
                                     "x":5.5,"y":0})"));
}

}  // namespace
}  // namespace tumbra
