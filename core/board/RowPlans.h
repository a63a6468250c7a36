#pragma once

// What a row will hold, decided before any of its objects is made. A plan lists bricks and gaps from left to
// right; a gap is an entry of the type `Empty`.

#include <string>
#include <vector>

#include "core/tables/Levels.h"
#include "platform/Random.h"

namespace tumbra {

using RowPlan = std::vector<Brick>;

/// An entry of the colour table, but never its last.
int DrawColorId(const std::vector<int>& colorTable, platform::Random& random);

/// Draws from the first 99 entries of a level's brick set until a row has both a brick and a gap. A brick
/// that doesn't fit shrinks to the cells that are left. Without a set the plan is empty.
RowPlan PlanRowFromSet(const std::vector<Brick>& brickSet, const std::vector<int>& colorTable,
                       platform::Random& random);

/// From the row generator's widths, in which 0 is a gap of one cell.
RowPlan PlanRowFromWidths(const std::vector<int>& widths, int blowingPercent,
                          const std::vector<int>& colorTable, platform::Random& random);

/// From the tokens of a start row, without colours. Throws on a width or type that there is none of.
RowPlan PlanRowFromTokens(const std::vector<std::string>& tokens);

}  // namespace tumbra
