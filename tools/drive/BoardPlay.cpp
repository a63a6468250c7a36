/*
 * Starts games, stages boards, drags bricks and checks the result, for code that plays through a
 * `Driver`. `StartGame`, `WaitForBoard` and `DragBrick` run frames; the other functions read or
 * change the game's singletons at once. A turn goes from `WaitForBoard` through `PickMove` to
 * `DragBrick`, because a drag is made of real pointer input and needs a board that takes it.
 * `BoardFaults` expects a board at rest, as it reports full rows and bricks that could still fall.
 */
#include "tools/drive/BoardPlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/SingletonManager.h"
#include "core/animation/AnimTimingManager.h"
#include "core/board/BoardRules.h"
#include "core/board/BrickObjects.h"
#include "core/board/GameLogic.h"
#include "core/hints/MoveSearch.h"
#include "core/input/FingerManager.h"
#include "core/levels/LevelManager.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

constexpr double kLongestLoad = 10;

// Tests the condition before each frame, so no frame runs when it already holds, and once more
// after the last. Ten seconds are 600 frames of game time, however long they take in real time.
bool StepUntil(Driver& driver, double seconds, const std::function<bool()>& condition) {
    for (int frames = HeadlessHost::FramesIn(seconds); frames > 0 && !condition(); --frames) {
        driver.Step();
    }
    return condition();
}

GameEngine& RunningEngine() {
    const Handle<Main> main = SingletonManager::Instance().Main();
    if (!main || !main->gameEngine) throw DriveError("no game is running");
    return *main->gameEngine;
}

// Lays the bricks out on a scratch board, so the live one is untouched when a brick is refused.
// With bricks at columns 0 and 2 of one row, the first 3 wide, the second is refused: cell 2 is
// already marked.
void CheckFits(const std::vector<StagedBrick>& bricks) {
    BoardMatrix board;
    for (const auto& [row, column, width, feature] : bricks) {
        const auto refuse = [row = row, column = column](std::string_view why) {
            throw DriveError(fmt::format("the brick at row {}, column {} {}", row, column, why));
        };
        // `refuse` throws, so the width is in range by the time `HasLook` and the cell loop use
        // it.
        if (width < 1 || width > kWidestBrick) refuse("is not 1 to 4 wide");
        if (!GameEngine::HasLook(feature.BrickType, width))
            refuse("has a type that no brick of its width has");
        if (!BoardMatrix::Contains(row, column)) refuse("is outside the board");
        for (int cell = column; cell < column + width; ++cell) {
            if (!BoardMatrix::Contains(row, cell)) refuse("sticks out of the board");
            if (std::exchange(board.At(row, cell), 1) != 0) refuse("overlaps another");
        }
    }
}

void AddBrickFaults(const PlacedBrick& brick, std::vector<std::string>& faults) {
    GameData& data = GameData::SingleInstance();
    const auto add = [&](std::string_view fault) {
        faults.push_back(fmt::format("brick {} {}", brick.id, fault));
    };
    const BoardMatrix::Row& cells = data.boardMatrix.RowAt(brick.row);
    if (std::ranges::count(cells, brick.id) != brick.Width())
        add("covers another number of cells than its width");
    if (!data.FindFeature(brick.id)) add("has no feature");

    const Handle<Object> object = FindBrickObject(brick.id);
    // Without an object there is no place or scale to compare, so the checks end here.
    if (!object) return add("has no object");
    const Vec3 place = object->Position();
    if (place != brick.Position() || object->LocalScale().x != static_cast<float>(brick.Width())) {
        add(fmt::format("of row {}, column {} stands at {}, {}", brick.row, brick.column, place.x, place.y));
    }
}

}  // namespace

void SkipIntroductions() {
    constexpr int kGamesWithHelpCards = 10;
    UserPref& profile = CurrentProfile();
    profile.TutorialPlayed = true;
    // The higher count stays: a profile with 25 starts keeps them, one with 3 gets 10.
    profile.Count_TotalGameStart = std::max(profile.Count_TotalGameStart, kGamesWithHelpCards);
    SaveProfile();
}

void StartGame(Driver& driver, GameModeEnum mode) {
    // Taken before the load, so that the wait below can tell the old game from the new one. It
    // ends when this handle is empty and a `Main` with an engine is there; with no game running,
    // the handle is empty from the start.
    const Handle<Main> previous = SingletonManager::Instance().Main();
    GameData& data = GameData::SingleInstance();
    data.GameCanRun = false;
    data.TutorialMode = false;
    data.SavedGameInProgress.reset();
    LevelManager::SingleInstance().ResetScene();
    LoadGame(mode);

    const bool started = StepUntil(driver, kLongestLoad, [&] {
        const Handle<Main> main = SingletonManager::Instance().Main();
        return !previous && main && main->gameEngine;
    });
    if (!started) throw DriveError("the game did not start; the scene is " + Scene::ActiveName());
}

bool CanDragBricks() {
    if (!SingletonManager::Instance().Main() || !FingerManager::SingleInstance().CanDrag()) return false;
    // The hit test at a brick's position must find that very brick, so one that lies under
    // something else that takes the pointer does not count. One reachable brick is enough.
    return std::ranges::any_of(FindTagged(kBrickTag), [](const Handle<Object>& brick) {
        return Input::HitTest(Camera::Main().WorldToScreen(brick->Position())) == brick;
    });
}

// An ended game also gives true, so a caller that wants to move must still look at `levelOver`.
bool WaitForBoard(Driver& driver, double seconds) {
    return StepUntil(driver, seconds,
                     [] { return GameLogic::SingleInstance().levelOver.has_value() || CanDragBricks(); });
}

void ReplaceBoard(const std::vector<StagedBrick>& bricks) {
    // This call and `CheckFits` can throw, so both come before the first change to the game.
    GameEngine& engine = RunningEngine();
    CheckFits(bricks);

    GameData& data = GameData::SingleInstance();
    DestroyBrickObjects();
    AnimTimingManager::SingleInstance().resetAnimList();
    GameLogic::SingleInstance().AllowCreateRow = false;
    data.CurrentBonusMultiplier = 0;
    data.boardMatrix = {};
    data.CurrentLevelBrickFeatureList.clear();
    for (const StagedBrick& brick : bricks) {
        engine.AddBrick(brick.row, brick.column, brick.width, brick.feature);
    }
}

void DragBrick(Driver& driver, const BoardMove& move) {
    // Called for its exception alone.
    RunningEngine();
    if (!BoardMatrix::Contains(move.row, move.column) ||
        GameData::SingleInstance().boardMatrix.At(move.row, move.column) == 0) {
        throw DriveError(fmt::format("there is no brick on row {}, column {}", move.row, move.column));
    }
    const Vec2 cell(move.column, move.row);
    // The run-up points the way of the move: -2 cells become -2 - `kDragRunUp`. Without it the
    // drag would fall short by that much, as it is measured from where the run-up ends.
    const Vec2 way(move.cells + std::copysign(kDragRunUp, move.cells), 0);
    driver.Press(WorldToPixel(cell));
    // Each call runs a frame, so the game sees the press, the two moves and the release one after
    // the other.
    driver.Move(WorldToPixel(cell + way * 0.5f));
    driver.Move(WorldToPixel(cell + way));
    driver.Release();
}

std::optional<BoardMove> PickMove(const BoardMatrix& board, bool seeksClears, platform::Random& random) {
    std::optional<BlockMovementInfo> move;
    if (seeksClears) move = PickClearingMove(board, random);
    if (!move) {
        // Also reached when a clearing move was sought and none was found.
        const std::vector<BlockMovementInfo> moves = CandidateMoves(board);
        if (moves.empty()) return std::nullopt;
        move = random.Pick(moves);
    }
    return BoardMove{move->row, move->column, move->stepsCount};
}

std::vector<std::string> BoardFaults() {
    const GameData& data = GameData::SingleInstance();
    const std::vector<PlacedBrick> bricks = data.boardMatrix.Bricks();
    std::vector<std::string> faults;
    for (const PlacedBrick& brick : bricks) {
        AddBrickFaults(brick, faults);
    }

    // The checks above start from the bricks on the board. Comparing the totals also finds
    // features and objects that belong to no brick.
    const std::size_t features = data.CurrentLevelBrickFeatureList.size();
    const std::size_t objects = FindTagged(kBrickTag).size();
    if (features != bricks.size() || objects != bricks.size()) {
        faults.push_back(
            fmt::format("{} bricks have {} features and {} objects", bricks.size(), features, objects));
    }
    for (int row = 0; row < Constants::boardHeight; ++row) {
        if (data.boardMatrix.IsRowFull(row)) faults.push_back(fmt::format("row {} is full", row));
    }
    // Settles a copy, so the check does not move the live board. Each fall it makes is a brick
    // without support.
    BoardMatrix settled = data.boardMatrix;
    for (const Fall& fall : SettleBoard(settled)) {
        faults.push_back(fmt::format("brick {} floats", fall.brickId));
    }
    return faults;
}

}  // namespace tumbra
