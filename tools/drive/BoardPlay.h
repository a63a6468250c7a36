#pragma once

// Playing the board through the driver: for its commands, the tests, the benchmarks and the soak player.

#include <optional>
#include <string>
#include <vector>

#include "core/state/BoardMatrix.h"
#include "core/state/BrickFeature.h"
#include "core/state/GameModeEnum.h"
#include "engine/input/Gestures.h"
#include "engine/render/Sprite.h"
#include "platform/Random.h"
#include "tools/drive/Driver.h"

namespace tumbra {

/// In cells: how far a finger goes before it is a drag, which is measured from there.
inline constexpr float kDragRunUp = Gestures::kDragThreshold / Sprite::kArtUnitsPerCell;

struct StagedBrick {
    int row = 0;
    int column = 0;
    int width = 1;
    BrickFeature feature;
};

/// A drag of the brick on a cell; negative is left.
struct BoardMove {
    int row = 0;
    int column = 0;
    int cells = 0;
};

/// Gives the profile of a player who is past the tutorial and the help cards of the first games.
void SkipIntroductions();

/// Drops any running game and starts a new one as the home screen does. Returns once its scene has started,
/// with the intro still to come.
void StartGame(Driver& driver, GameModeEnum mode);

/// Whether a finger could pick up a brick now.
bool CanDragBricks();
/// Runs frames until a brick can be dragged or the game has ended. False when the time runs out first.
[[nodiscard]] bool WaitForBoard(Driver& driver, double seconds = 30);

/// Replaces the running game's bricks. Throws `DriveError`, and changes nothing, when they make no board.
void ReplaceBoard(const std::vector<StagedBrick>& bricks);
/// A real press, move and release. Throws `DriveError` when the cell is empty.
void DragBrick(Driver& driver, const BoardMove& move);

/// A move that completes a row, where the player looks for one and there is one; else any. Nothing when no
/// brick can move.
std::optional<BoardMove> PickMove(const BoardMatrix& board, bool seeksClears, platform::Random& random);

/// What is wrong with an idle board, a line each. Every brick must have its feature and its object on exactly
/// its cells, no other feature or object may remain, nothing may float and no row be full.
std::vector<std::string> BoardFaults();

}  // namespace tumbra
