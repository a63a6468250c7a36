/*
 * Plays the three boosters and the sweep on boards laid out brick by brick, and checks what they
 * do to bricks, stock, clock and saved game. Start gives one of each booster and lays out kPile; a
 * tap or a direct call then sets a booster going, and the waits are measured against its running
 * time. A booster is spent when it has worked, not when it is tapped, so a count that is still 1
 * means refused, cut short or not yet finished. EachBooster runs the shared rules once for each
 * Kind, and the single tests cover what is special to one.
 */
#include <utility>

#include <gmock/gmock.h>

#include "boosters/use/BoosterEvent.h"
#include "core/SingletonManager.h"
#include "core/board/BrickObjects.h"
#include "core/files/IOManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "hud/GUIEventListener.h"
#include "progression/skins/SkinManager.h"
#include "tests/support/GameTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Holds what the shared tests need to know about one booster. The tip serves twice: it is the
// message that sets the booster going without its button, and it names the test case.
struct Kind {
    BoosterName name;
    const char* button;
    const char* tip;
    const char* errorKey;
    double seconds;  ///< With `kPile`.
};

constexpr Kind kSmasher{BoosterName::CleanBoard, "btnBoosterSmashBlocks", "Smasher", "txt_SmasherError", 4};
constexpr Kind kCharger{BoosterName::BlowingBrick, "btnBoosterBlowing", "Blowing", "txt_ChargerError", 4.5};
constexpr Kind kCollector{BoosterName::CleanColor, "btnBoosterCleanColor", "Collector", "txt_CollectorError",
                          4};

BrickFeature Plain(int color) {
    return {BrickTypeEnum::Normal, color};
}

// Blowing and frozen bricks have colour 0 as well, so tests can tell whether a booster goes by the
// colour or by the feature.
const BrickFeature kBlowing(BrickTypeEnum::Blowing, 0);
const BrickFeature kFrozen(BrickTypeEnum::Normal, 0, BrickThemeTypeEnum::Frozen);

/// Colour 0 dominates on the left, where the two wide bricks are. The tower keeps new rows from rising.
const std::vector<StagedBrick> kPile{{0, 0, 4, kFrozen},  {0, 5, 2, Plain(1)}, {0, 7, 1, Plain(2)},
                                     {1, 0, 3, Plain(0)}, {1, 7, 1, Plain(3)}, {2, 0, 2, Plain(0)},
                                     {2, 7, 1, Plain(4)}, {3, 7, 1, Plain(1)}};
// An entry gives row, column, width and feature. With every brick blowing, none of the three
// boosters finds a target.
const std::vector<StagedBrick> kOnlyBlowing{
    {0, 0, 4, kBlowing}, {1, 0, 3, kBlowing}, {2, 0, 2, kBlowing}, {3, 0, 1, kBlowing}};

GameData& Data() {
    return GameData::SingleInstance();
}

// Returns the live entry and not a copy, so that tests can set its count or lock it.
Booster& Stock(const Kind& kind) {
    return Data().CurrentGameBoosters.Get(kind.name);
}

// Looked up anew on each call, so the result is still right after a new game or a relaunch. A game
// must be open.
GameEngineTimeBased& Clock() {
    return *SingletonManager::Instance().GameEngineTimeBased();
}

BoosterEvent& Events() {
    return *SingletonManager::Instance().BoosterEvent();
}

std::vector<std::string> Dialogs() {
    return UILoader::Instance().DialogNames();
}

// The path starts below the button's imgFace, which holds the icon, the badge and the halo.
Object& PartOf(const Kind& kind, const std::string& path) {
    return FindObject(kind.button)->Child("imgFace/" + path);
}

class Boosters : public GameTest {
protected:
    void Start(GameModeEnum mode = GameModeEnum::Normal) {
        // Stands before the game starts, so that the tutorial does not take its place.
        Do("profile TutorialPlayed true");
        for (const Kind& kind : {kSmasher, kCharger, kCollector}) {
            Do(fmt::format("booster {} 1", NameOf(kind.name)));
        }
        StartGame(driver, mode);
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(WaitForBoard(driver));
        Stage(kPile);
    }

    /// The dominant colour is looked for once a second.
    void Stage(const std::vector<StagedBrick>& bricks) {
        ReplaceBoard(bricks);
        driver.Wait(1.1);
    }

    void ExpectPlayableBoard() {
        // Waits for the board to come to rest, since bricks in motion can be neither dragged nor
        // judged.
        ASSERT_TRUE(WaitForBoard(driver));
        EXPECT_TRUE(CanDragBricks());
        EXPECT_THAT(BoardFaults(), IsEmpty());
    }

    // Expects the stock to be 1, as Start leaves it. It closes the dialog itself, so it can be
    // called again for the next booster.
    void ExpectRefusal(const Kind& kind, const char* textKey) {
        driver.Wait(0.6);
        EXPECT_THAT(Texts(), Contains(Localized(textKey)));
        EXPECT_EQ(Stock(kind).Count, 1);
        EXPECT_EQ(Data().UsedBoosterCountInSession, 0);
        driver.Back();
        driver.Wait(0.6);
        ExpectPlayableBoard();
    }
};

class EachBooster : public Boosters, public testing::WithParamInterface<Kind> {
protected:
    const Kind& kind = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster, testing::Values(kSmasher, kCharger, kCollector),
                         [](const auto& info) { return info.param.tip; });

TEST_P(EachBooster, HoldsBoardAndClockAndIsSpentOnceHoweverOftenItIsTapped) {
    Start(GameModeEnum::TimeBased);
    driver.Tap(kind.button);
    driver.Tap(kind.button);
    // A third request, past the button, which must be ignored like the second tap.
    GUIEventListener::Instance()->GameMessageImageContinue_Clicked(kind.tip);
    const float timeLeft = Clock().TimeLeft();
    // Each booster is still at work after 3.7 seconds, as the shortest takes 4. The stock is
    // untouched until it ends.
    driver.Wait(3.7);
    EXPECT_EQ(Clock().TimeLeft(), timeLeft);
    EXPECT_FALSE(CanDragBricks());
    EXPECT_EQ(Stock(kind).Count, 1);

    // Makes 3.7 + seconds - 3.6 in all, a tenth of a second beyond the running time: 4.6 for the
    // charger.
    driver.Wait(kind.seconds - 3.6);
    EXPECT_FALSE(Clock().IsPaused());
    // Read from the saved stock and not from memory: the spending must already be stored.
    EXPECT_EQ(IOManager::SingleInstance().GetGameBooster()->Get(kind.name).Count, 0);
    ExpectPlayableBoard();
    EXPECT_EQ(Stock(kind).Count, 0);
    EXPECT_EQ(Data().UsedBoosterCountInSession, 1);
}

TEST_P(EachBooster, AndThePauseMenuEachHoldTheClockUntilTheyLetGo) {
    Start(GameModeEnum::TimeBased);
    driver.Tap(kind.button);
    driver.Wait(0.5);
    const float timeLeft = Clock().TimeLeft();
    driver.Tap("btnPause");
    driver.Wait(1);
    // Closes the menu, which lets go of its own hold only. A single flag for pausing would set the
    // clock running here.
    driver.Back();
    driver.Wait(1);
    EXPECT_EQ(Clock().TimeLeft(), timeLeft) << "the booster still holds the clock";

    driver.Tap("btnPause");
    // The booster works on under the open menu and ends there, so now the menu alone has to hold
    // the clock.
    driver.Wait(kind.seconds);
    ASSERT_EQ(Stock(kind).Count, 0) << "the booster has ended under the menu";
    EXPECT_EQ(Clock().TimeLeft(), timeLeft) << "the menu still holds the clock";
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_LT(Clock().TimeLeft(), timeLeft);
}

TEST_P(EachBooster, IsQueuedOnceBeforeThePlayLoopHasSeenIt) {
    Start();
    // Both requests come without a frame between them, so the second cannot rely on the play loop
    // having taken up the first.
    GUIEventListener::Instance()->GameMessageImageContinue_Clicked(kind.tip);
    GUIEventListener::Instance()->GameMessageImageContinue_Clicked(kind.tip);
    driver.Wait(6);
    EXPECT_EQ(Stock(kind).Count, 0);
}

TEST_P(EachBooster, SpendsNothingWithoutATarget) {
    Start();
    Stage(kOnlyBlowing);
    driver.Tap(kind.button);
    ExpectRefusal(kind, kind.errorKey);
}

TEST_P(EachBooster, LeavesAPlayableBoardWhenItIsCutShort) {
    Start();
    driver.Tap(kind.button);
    driver.Wait(3);
    // Starts a new game three seconds in, before the booster has finished with the old board.
    StartGame(driver, GameModeEnum::Normal);
    ExpectPlayableBoard();

    Stage(kPile);
    driver.Tap(kind.button);
    driver.Wait(3);
    ASSERT_FALSE(CanDragBricks());
    // Saves in the middle of the effect. The saved board must be one that can be played on,
    // without the booster's half-done work.
    IOManager::SingleInstance().SaveGameProgress();
    // A copy, because the relaunch replaces the live data.
    const BoardMatrix saved = Data().boardMatrix;
    driver.Relaunch();
    ASSERT_TRUE(WaitUntil(CanDragBricks, 20));
    EXPECT_EQ(Data().boardMatrix, saved);
    // The booster had not finished when the game was saved, so it is still in stock.
    EXPECT_EQ(Stock(kind).Count, 1);
    ExpectPlayableBoard();
}

TEST_P(EachBooster, SurvivesAChangeOfSkin) {
    Start();
    driver.Tap(kind.button);
    driver.Wait(1);
    // Switches between skins 0 and 1 while the booster is at work.
    CurrentProfile().selectedSkinIndex = 1 - CurrentProfile().selectedSkinIndex;
    SingletonManager::Instance().SkinManager().ChangeSkin();
    EXPECT_EQ(PartOf(kind, "imgIcon").Get<Image>().picture,
              CurrentSkin().GetBoosterIcon(kind.name, SkinBoosterIconType::NORMAL));
    ExpectPlayableBoard();
    // The change of skin must not stop the booster: it ends as usual and is spent.
    EXPECT_EQ(Stock(kind).Count, 0);
}

TEST_P(EachBooster, IsSoldInThreesWhenItHasRunOut) {
    Start(GameModeEnum::TimeBased);
    Stock(kind).Count = 0;
    const int price = 3 * Stock(kind).RefreshCost;
    // Exactly the price of three, so the purchase has to leave 0 gems.
    CurrentProfile().Gems = price;
    driver.Wait(2);
    const CanvasManager& canvas = *SingletonManager::Instance().CanvasManager();
    EXPECT_EQ(PartOf(kind, "imgBadge").Get<Image>().picture, canvas.spriteBoosterPlus);
    // The halo is full while there is nothing in stock and empty once the three are bought.
    EXPECT_EQ(PartOf(kind, "imgHalo").Get<Image>().fillAmount, 1);
    EXPECT_FALSE(PartOf(kind, "imgBadge/txtCount").IsActive());

    driver.Tap(kind.button);
    driver.Wait(0.6);
    EXPECT_THAT(Texts(), testing::IsSupersetOf(
                             {Localized(CurrentSkin().GetBoosterName(kind.name)), std::to_string(price)}));
    EXPECT_TRUE(Clock().IsPaused());

    driver.Tap("btnBuyBooster");
    driver.Wait(0.6);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(CurrentProfile().Gems, 0);
    EXPECT_EQ(IOManager::SingleInstance().GetGameBooster()->Get(kind.name).Count, 3);
    EXPECT_EQ(PartOf(kind, "imgBadge/txtCount").Get<Text>().text, "3");
    EXPECT_EQ(PartOf(kind, "imgHalo").Get<Image>().fillAmount, 0);
    EXPECT_FALSE(Clock().IsPaused());
    // The dialog is closed, and the board must accept gestures again.
    EXPECT_TRUE(SingletonManager::Instance().Main()->gestureInput->IsActive());
}

TEST_F(Boosters, AGemShortLeadsToTheShopAndLeavesTheCardOpen) {
    Start();
    Stock(kCharger).Count = 0;
    // Not enough for three, so the tap on the price leads to the shop and nothing is bought or
    // taken.
    CurrentProfile().Gems = 59;
    driver.Tap(kCharger.button);
    driver.Wait(0.6);
    driver.Tap("btnBuyBooster");
    driver.Wait(0.6);
    EXPECT_EQ(Data().BuyGemOpenedSource, "BlowingBrick_BoosterBuy");
    EXPECT_THAT(Dialogs(), Contains("pnlBuyBoosterOverlay"));
    EXPECT_EQ(Stock(kCharger).Count, 0);
    EXPECT_EQ(CurrentProfile().Gems, 59);
}

TEST_F(Boosters, ALockedOneSaysSoButTheChargerUnlocksItself) {
    Start();
    for (const Kind& kind : {kSmasher, kCharger, kCollector}) {
        Stock(kind).Unlocked = false;
    }
    driver.Wait(2);
    // The lock was set by hand two seconds ago, and the charger has lifted it without being used.
    EXPECT_TRUE(Stock(kCharger).Unlocked);
    for (const Kind& kind : {kSmasher, kCollector}) {
        EXPECT_EQ(PartOf(kind, "imgIcon").Get<Image>().picture,
                  CurrentSkin().GetBoosterIcon(kind.name, SkinBoosterIconType::DISABLED));
        EXPECT_EQ(PartOf(kind, "imgBadge").Get<Image>().picture,
                  SingletonManager::Instance().CanvasManager()->spriteBoosterLocked);
        driver.Tap(kind.button);
        Events().UseElectricBooster(true);  // No booster starts under a dialog.
        ExpectRefusal(kind, "txt_BoosterLocked");
    }
}

TEST_F(Boosters, TheSmasherSplitsTheWideBricksFromTheBottomUp) {
    Start();
    const BoardMatrix before = Data().boardMatrix;
    driver.Tap(kSmasher.button);
    driver.Wait(2.7);
    // After 2.7 seconds the lowest wide brick is whole. Within the next 0.2 it is split, while the
    // one above still waits.
    EXPECT_TRUE(FindBrickObject(before.At(0, 0)));
    driver.Wait(0.2);
    EXPECT_FALSE(FindBrickObject(before.At(0, 0)));
    EXPECT_TRUE(FindBrickObject(before.At(1, 0)));
    ExpectPlayableBoard();

    for (const auto& [row, width] : {std::pair(0, 4), std::pair(1, 3)}) {
        for (int column = 0; column < width; ++column) {
            const int piece = Data().boardMatrix.At(row, column);
            // The cells of the two wide bricks, of widths 4 and 3, must now hold pieces of at most
            // 2.
            EXPECT_LE(BrickWidth(piece), 2);
            // The lower brick was frozen, and its pieces are plain ones of the same colour.
            EXPECT_EQ(Data().CurrentLevelBrickFeatureList.at(piece), Plain(0));
        }
    }
    // The widest brick here has a width of 2 and is left alone while wider ones exist.
    EXPECT_EQ(Data().boardMatrix.RowAt(2), before.RowAt(2));

    Stock(kSmasher).Count = 1;
    driver.Wait(0.1);
    driver.Tap(kSmasher.button);
    ExpectPlayableBoard();
    // The widest bricks are now 2 wide, so a second use takes those and leaves only single ones.
    EXPECT_THAT(Data().boardMatrix.Bricks(), testing::Each(testing::Property(&PlacedBrick::Width, 1)));
}

TEST_F(Boosters, TheChargerBlowsItsTargetWithItsNeighbours) {
    Start();
    Stage({{0, 0, 2, Plain(0)},
           {1, 0, 2, Plain(1)},
           {0, 7, 1, kBlowing},
           {1, 7, 1, kBlowing},
           {2, 7, 1, kBlowing},
           {3, 7, 1, kBlowing}});
    driver.Tap(kCharger.button);
    ExpectPlayableBoard();
    // Only the tower in column 7 is left. The brick of colour 1 went along with its neighbour, and
    // the tower's blowing bricks were not set off.
    EXPECT_THAT(Data().boardMatrix.Bricks(), testing::Each(testing::Field(&PlacedBrick::column, 7)));
    EXPECT_GT(Data().CurrentScore, 0);
}

TEST_F(Boosters, TheCollectorTakesTheDominantColourWithItsFeaturesAndScoresNothing) {
    Start();
    driver.Tap(kCollector.button);
    driver.Wait(4.1);
    const GameInProgress saved = IOManager::SingleInstance().LoadGameInProgress().value();
    // kPile has 8 bricks, 3 of them of colour 0, the frozen one included: 8 - 3 = 5. The saved
    // features must shrink along with the board.
    EXPECT_EQ(saved.CurrentLevelBrickFeatureList.size(), 5u);
    EXPECT_EQ(Data().boardMatrix.Bricks().size(), 5u);
    EXPECT_EQ(Data().CurrentScore, 0);
    ExpectPlayableBoard();
}

TEST_F(Boosters, TheCollectorsJumpOneByOneAndEatTheirBricksTogether) {
    Start();
    const auto played = [this](std::string_view clip) {
        return std::ranges::count(host.audio.effects, clip);
    };
    driver.Tap(kCollector.button);
    EXPECT_EQ(played("CollectorGhost"), 1);
    driver.Wait(1.1);
    EXPECT_EQ(played("CollectorJump"), 3) << "a figure for each brick of the colour";
    // That makes 3.9 seconds since the tap, just before the meal.
    driver.Wait(2.8);
    EXPECT_EQ(played("CollectorBlockEat"), 0);
    driver.Wait(0.2);
    // One sound for all three figures, so they eat in the same moment.
    EXPECT_EQ(played("CollectorBlockEat"), 1);
    EXPECT_EQ(played("CollectorJump"), 3);
}

TEST_F(Boosters, TargetsThatLeaveWhileABoosterWaitsAreDropped) {
    Start();
    Events().UseElectricBooster(true);
    // The exchange empties the board before its bricks are discarded one by one, after the booster
    // has been asked for but before it has found its target.
    for (const PlacedBrick& brick : std::exchange(Data().boardMatrix, {}).Bricks()) {
        DiscardBrick(brick.id);
    }
    ExpectRefusal(kCharger, kCharger.errorKey);

    // The full row takes one of the Collector's targets, and the other falls.
    Stage(kPile);
    // Laid out without the pause that Stage adds, because the first row is full, 4 + 4 = 8
    // columns, and is about to be cleared. The collector must be called while it still stands.
    ReplaceBoard({{0, 0, 4, Plain(0)}, {0, 4, 4, Plain(1)}, {1, 0, 4, Plain(0)}, {1, 7, 1, Plain(2)}});
    const int survivor = Data().boardMatrix.At(1, 0);
    driver.Step(3);
    Events().UseCleanColors(true);
    // Counted as used once the booster really starts, which is when its figures can be looked for.
    ASSERT_TRUE(WaitUntil([] { return Data().UsedBoosterCountInSession == 1; }));
    EXPECT_TRUE(FindObject("Collector0"));
    // Two bricks had the colour when it was called, but one left with the full row, so only one
    // figure appears.
    EXPECT_FALSE(FindObject("Collector1"));
    ExpectPlayableBoard();
    // The other target has fallen to a new place and must still be found and eaten there.
    EXPECT_FALSE(Data().boardMatrix.Find(survivor));
}

TEST_F(Boosters, TheSweepEmptiesTheBoardForFreeWhileTheClockRuns) {
    Start(GameModeEnum::TimeBased);
    Events().UseCleanTheBoard();
    driver.Wait(5.4);
    // All 8 bricks are still there after 5.4 seconds and all are gone by 5.7, so they leave
    // together at the end.
    EXPECT_EQ(FindTagged(kBrickTag).size(), kPile.size());
    driver.Wait(0.3);
    EXPECT_THAT(FindTagged(kBrickTag), IsEmpty());
    EXPECT_FALSE(Clock().IsPaused());
    ExpectPlayableBoard();
    // The sweep is no purchase from the stock, so the smasher of Start is still unused.
    EXPECT_EQ(Stock(kSmasher).Count, 1);
}

}  // namespace
}  // namespace tumbra
