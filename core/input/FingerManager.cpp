/*
 * Tells whether a drag may begin and how far bricks can slide. The answers come from the current
 * board and game state at each call; the gate flag is the one thing kept here.
 */
#include "core/input/FingerManager.h"

#include <stdexcept>
#include <string>

#include "core/animation/AnimTimingManager.h"
#include "core/board/GameLogic.h"
#include "core/state/GameData.h"
#include "engine/base/Registry.h"

namespace tumbra {

FingerManager& FingerManager::SingleInstance() {
    return Single<FingerManager>();
}

// The play loop tends the gate only while the game runs, so an open gate alone says too little.
bool FingerManager::CanDrag() const {
    return AllowTap && GameData::SingleInstance().GameCanRun &&
           !GameLogic::SingleInstance().levelOver.has_value() &&
           !AnimTimingManager::SingleInstance().AnimationInProgress();
}

// Counts the free cells on both sides of the brick as the board stands now, so a caller that keeps
// the result must ask again after the board changes.
MoveSpace FingerManager::getMoveSpace(int objectId) const {
    const BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    const std::optional<PlacedBrick> brick = board.Find(objectId);
    if (!brick)
        throw std::invalid_argument("Could not find the given object id : " + std::to_string(objectId));
    return FreeCellsAround(board, *brick);
}

std::vector<int> FingerManager::getMovableBlocks() const {
    const BoardMatrix& board = GameData::SingleInstance().boardMatrix;
    std::vector<int> ids;
    for (const PlacedBrick& brick : board.Bricks()) {
        // A default `MoveSpace` means no room on either side.
        if (FreeCellsAround(board, brick) != MoveSpace{}) ids.push_back(brick.id);
    }
    return ids;
}

}  // namespace tumbra
