/*
 * Builds the player's steps out of waits and driver input. Await carries the other waits: it polls
 * a condition and throws with the scene and the buttons in reach when time runs out, so a stuck
 * test tells where it stood. The methods that play moves need a running game whose turn has come,
 * and leave it either at the next turn or over.
 */
#include "tests/flows/FlowTest.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/board/GameLogic.h"
#include "core/files/IOManager.h"
#include "core/hints/MoveSearch.h"
#include "core/input/FingerManager.h"
#include "core/state/GameData.h"
#include "engine/text/Text.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

constexpr double kLongestEntrance = 0.5;
constexpr int kMostBadMoves = 200;
constexpr int kLongestCelebration = 30;

}  // namespace

void FlowTest::ArriveAtHome() {
    // Saved before the relaunch, so that the new run starts with both flags set.
    CurrentProfile().TutorialPlayed = true;
    CurrentProfile().WelcomeGiftGiven = true;
    SaveProfile();
    driver.Relaunch();
    AwaitScene(Scenes::kHome);
}

void FlowTest::StartGame(GameModeEnum mode) {
    TapWhenReady(mode == GameModeEnum::Normal      ? "btnPlay"
                 : mode == GameModeEnum::TimeBased ? "btnPlayTimeBased"
                                                   : "btnPlayMoveBased");
    AwaitMyTurn();
}

void FlowTest::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (WaitUntil(condition, seconds)) return;
    throw DriveError(fmt::format("waited in vain for {} in {}; buttons: {}", what, Scene::ActiveName(),
                                 fmt::join(Buttons(), " ")));
}

void FlowTest::AwaitButton(std::string_view button, double seconds) {
    // Existing is not enough: a button under a dialog can be found, yet is not offered.
    Await(
        button, [&] { return FindObject(button) && Offers(button); }, seconds);
}

void FlowTest::TapWhenReady(std::string_view button, double seconds) {
    AwaitButton(button, seconds);
    // Half a second passes at each tap, which a running game clock loses as well.
    driver.Wait(kLongestEntrance);
    driver.Tap(button);
}

void FlowTest::PauseAndConfirm(std::string_view action) {
    TapWhenReady("btnPause");
    TapWhenReady(action);
    TapWhenReady("btnConfirm");
    AwaitScene(Scenes::kLoader);
}

void FlowTest::AwaitScene(std::string_view scene) {
    Await(scene, [&] { return Scene::ActiveName() == scene; });
    driver.Step();
}

void FlowTest::AwaitMyTurn() {
    Await(
        "the player's turn",
        [] {
            // A finished level counts too, or the move that fills the board would wait for a turn
            // that never comes. Callers that need a live turn must check levelOver themselves.
            return Scene::ActiveName() == Scenes::kGame &&
                   (FingerManager::SingleInstance().CanDrag() ||
                    GameLogic::SingleInstance().levelOver.has_value());
        },
        20);
}

void FlowTest::PlayBadMove() {
    const BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    const std::vector<BlockMovementInfo> moves = CandidateMoves(board);
    const auto bad =
        std::ranges::find_if(moves, [&](const auto& move) { return !CompletesRow(board, move); });
    // Copied before the drag changes the board. If each move completes a row the first one is
    // played, and with no moves at all at(0) throws.
    const BlockMovementInfo move = bad == moves.end() ? moves.at(0) : *bad;
    Do(fmt::format("drag {} {} {}", move.row, move.column, move.stepsCount));
    driver.Step(2);
    AwaitMyTurn();
}

void FlowTest::PlayBadlyToTheEnd() {
    for (int moves = 0; !GameLogic::SingleInstance().levelOver; ++moves) {
        // The level is checked before each move, so 200 moves are played before this gives up, and
        // none if the game is already over.
        if (moves == kMostBadMoves) throw DriveError("the board does not fill");
        PlayBadMove();
    }
}

void FlowTest::ReachGameOverPage() {
    Await(
        "the game-over page", [] { return bool(FindObject("CanvasGameOverFull")); }, 30);
    // The page exists before its buttons can be reached. The home button is looked for before each
    // press, because on the bare page the back key would leave for the home screen.
    for (int second = 0; second < kLongestCelebration && !Offers("btnGameOverFullHome"); ++second) {
        Offers("imgChestClosed") ? driver.Tap("imgChestClosed") : driver.Back();
        driver.Wait(1);
    }
    // Passes at once if the loop found the button, and otherwise throws after its own wait.
    AwaitButton("btnGameOverFullHome");
}

void FlowTest::KeepShot(std::string_view name) {
    if (const char* folder = std::getenv("TUMBRA_SHOTS"))
        driver.SaveShot(fmt::format("{}/{}.png", folder, name));
}

void FlowTest::ExpectEveryTextReadable() {
    driver.Wait(0.6);
    for (const Handle<Text>& text : FindComponents<Text>()) {
        SCOPED_TRACE(text->Owner().Path());
        EXPECT_THAT(text->text, ::testing::Not(::testing::HasSubstr("[E")));
        EXPECT_FALSE(text->Overflows());
        EXPECT_FALSE(text->HasMissingGlyph());
    }
}

bool FlowTest::HasSavedGame() {
    return IOManager::SingleInstance().LoadGameInProgress().has_value();
}

}  // namespace tumbra
