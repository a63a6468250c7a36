#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/board/BoardRules.h"
#include "core/tables/Levels.h"
#include "engine/data/Template.h"

namespace tumbra {

/// Builds, settles and clears the board. Every operation changes the matrix at once and only queues the
/// animations that show the change; the objects catch up over the next frames.
class GameEngine {
public:
    /// By colour id, then by width less one.
    using BrickTemplates = std::vector<std::vector<Template>>;

    explicit GameEngine(BrickTemplates templates) : brickList(std::move(templates)) {}
    void SetBrickList(BrickTemplates templates) { brickList = std::move(templates); }

    // Building.

    /// A start row from one token for each cell: "0" for a gap, else a width and perhaps a type ("3Blowing"),
    /// followed by a filler for each further cell. Then prepares the next row.
    void CreateRow(const std::vector<std::string>& rowList, int rowIndex);
    /// Replaces the hidden next row and its marks under the board.
    void CreateNextVirtualRow();
    /// The next row becomes row 0, and another is prepared.
    void CreateRowWithNextRow(bool moveUp);
    void moveRowsUp();
    /// Makes an object for every brick of the matrix, and clears `GameData::SavedGameInProgress`.
    void CreateRowsForSavedGame();
    /// A new brick, ready to be dragged: its id, its cells, its feature and its object.
    Object& AddBrick(int row, int column, int width, const BrickFeature& feature);
    /// The two halves of `AddBrick`, for a brick whose object appears later than its cells.
    static PlacedBrick EnterBrick(int row, int column, int width, const BrickFeature& feature);
    Object& ShowBrick(const PlacedBrick& brick, const BrickFeature& feature) const;

    /// Whether the skins have a brick of that type and width.
    static bool HasLook(BrickTypeEnum type, int width);

    // Settling. After a true result the board must wait until its animations are over.

    bool FallFreeBricks();
    /// Scores and removes the full rows, with the chains that they set off.
    bool DestroyBricks();
    /// The Charger's blow: scores and removes the brick and its chain, but only thaws the frozen ones.
    void RemoveOneBlowingBrick(int brickId);

    // Idle work.

    void FindDominantColorOnBoard();
    void IdleAnimateOneBlock();

private:
    Template TemplateFor(BrickTypeEnum type, int colorId, int width) const;
    void AppendToNextRow(const Brick& brick, int column) const;

    void ClearFullRow(int row);
    void GatherBricksToBeRemoved(int row, int factor);
    void TakeFromFullRow(const PlacedBrick& brick, const BrickFeature& feature, int factor);
    void StrikeGatheredChains(int factor);
    void PayRewardOnce(int brickId, const BrickFeature& feature);
    void ThawOnce(int brickId);
    static void removeABrick(int brickId, const BlownNeighbor* blownNeighbor);

    BrickTemplates brickList;

    // Of the clearing pass in progress.
    std::vector<int> brickListInRow;  ///< The full rows' bricks that no chain has taken.
    BlowingChain blownNeighborsToBeRemoved;
    std::set<int> brickIdFeaturesProcessed;  ///< Whose gem, present or thaw is done.
};

}  // namespace tumbra
