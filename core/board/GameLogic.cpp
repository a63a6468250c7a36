/*
 * Applies finished moves to the board held in `GameData` and works out from its rows what follows:
 * whether a new row is due, whether the game has ended and which bricks are in danger. The board
 * is fetched anew through `Board()`, while the singleton keeps the flags, the last seen height and
 * the queue of thawed bricks. Danger checks compare the present height with the stored one and
 * call the GUI when they differ. Challenge games take another path: their top row is cleared, and
 * a full board does not end them.
 */
#include "core/board/GameLogic.h"

#include "core/board/BoardRules.h"
#include "core/board/BrickObjects.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "hud/GUIManager.h"
#include "progression/shaman/ShamanSkillManager.h"

namespace tumbra {
namespace {

constexpr int kTopRow = Constants::boardHeight - 1;
constexpr int kLowestDangerRow = 7;
/// Heights of the pile: the alarm is on from the first, and the monster snaps once and twice at the others.
constexpr int kAlarmRow = 8;
constexpr int kOneSnapRow = 4;
constexpr int kTwoSnapsRow = 6;
constexpr int kRevivalsPerGame = 2;

BoardMatrix& Board() {
    return GameData::SingleInstance().boardMatrix;
}

void ClearTopRow() {
    // The bricks are collected first, because the loop takes them off the very board they were
    // read from.
    const std::vector<PlacedBrick> bricks = Board().BricksInRow(kTopRow);
    if (bricks.empty()) return;
    Log::Info("Found {} blocks to clear on the top", bricks.size());
    for (const PlacedBrick& brick : bricks) {
        Board().Remove(brick.id);
        DiscardBrick(brick.id);
    }
}

std::string RowText(int row) {
    std::string text;
    for (const int id : Board().RowAt(row)) {
        text += std::to_string(id) + "\t\t";
    }
    return text;
}

}  // namespace

GameLogic& GameLogic::SingleInstance() {
    return Single<GameLogic>();
}

void GameLogic::ObjectDragged(int objectId, Vec3 oldObjectPosition, Vec3 newObjectPosition) {
    GameData& data = GameData::SingleInstance();
    // An id that is not on the board shifts nothing, yet the move still counts and sets the flags
    // below.
    if (const std::optional<PlacedBrick> brick = Board().Find(objectId)) {
        // The sign gives the direction: a drag from x 5 to x 3 is a shift of -2.
        ShiftBrick(Board(), *brick, static_cast<int>(newObjectPosition.x - oldObjectPosition.x));
    }
    NewMoveMade_ForWinter = true;
    AllowCreateRow = true;
    data.CurrentBonusMultiplier = 0;

    // The flags are already set here, so a tutorial move makes a row due as well; it just never
    // reaches the power bar.
    if (data.TutorialMode) {
        LevelManager::SingleInstance().DestroyTutorialAnimation();
        return;
    }
    if (const auto powerBar = ShamanSkillManager::instance()) powerBar->OnMovementEnd();
}

void GameLogic::CheckNthRow(int n) {
    // The flag is only raised here. A row that holds bricks leaves an earlier request standing.
    if (Board().IsRowEmpty(n)) AllowCreateRow = true;
}

std::optional<bool> GameLogic::CheckLevelOver() {
    // An outcome that is already set stays, so a game ended by the clock cannot turn into a full
    // board.
    const bool canFillUp = !levelOver.has_value() && !GameData::SingleInstance().GameChallengeMode;
    if (canFillUp && !Board().IsRowEmpty(kTopRow)) levelOver = false;
    return levelOver;
}

bool GameLogic::CanReviveInThisGame() const {
    const int used = GameData::SingleInstance().RevivalsUsedInThisGame;
    Log::Info("RevivalsUsedInThisGame # : {}", used);
    return used < kRevivalsPerGame;
}

void GameLogic::ManageDangerZone() {
    GameData& data = GameData::SingleInstance();
    if (data.GameChallengeMode) return ClearTopRow();

    const int top = GetTopBlock();
    // Stopping at an unchanged height keeps the snaps from being started again by every check.
    if (top == TopBlock) return;
    TopBlock = top;

    // At a height of 8 the list takes in the bricks of row 7 too, while at a height of 7 it is
    // empty.
    data.DangerZoneList = top >= kAlarmRow ? GetDangerZoneList() : std::vector<int>();
    GUIManager& gui = GUIManager::SingleInstance();
    gui.ManageBoardAlarm();
    if (top == kOneSnapRow) gui.EnableBoardAlarmTimed(1);
    if (top == kTwoSnapsRow) gui.EnableBoardAlarmTimed(2);
}

int GameLogic::GetTopBlock() const {
    int row = kTopRow;
    // Row 0 is returned without being looked at, which ends the search on an empty board.
    while (row > 0 && Board().IsRowEmpty(row)) {
        --row;
    }
    return row;
}

std::vector<int> GameLogic::GetDangerZoneList() const {
    std::vector<int> ids;
    for (const PlacedBrick& brick : Board().Bricks()) {
        if (brick.row >= kLowestDangerRow) ids.push_back(brick.id);
    }
    return ids;
}

void GameLogic::ProcessFrozenBlocksFromQueue() {
    if (frozenBlockIdQueue.empty()) return;
    Log::Info("ProcessFrozenBlocksFromQueue count: {}", frozenBlockIdQueue.size());
    for (const int id : frozenBlockIdQueue) {
        // An id whose feature is gone is passed over and leaves the queue with the rest.
        if (BrickFeature* feature = GameData::SingleInstance().FindFeature(id)) {
            feature->BrickThemeTypeEnum = BrickThemeTypeEnum::Normal;
        }
    }
    frozenBlockIdQueue.clear();
}

std::string GameLogic::printMatrix(std::string_view mode) const {
    if (mode == "lastRow") return RowText(0);
    std::string text;
    // The mode is part of the loop condition, so an unknown mode runs no round and the text stays
    // empty.
    for (int row = kTopRow; mode.empty() && row >= 0; --row) {
        text += RowText(row) + '\n';
    }
    return text;
}

}  // namespace tumbra
