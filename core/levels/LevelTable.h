#pragma once

#include <vector>

#include "core/tables/Levels.h"

// What the records of the level table mean, as plain functions.

namespace tumbra {

/// The row builder draws from this many entries at the front of a brick set.
inline constexpr int kDrawnBrickSetEntries = 99;

/// Throws `DataError`, naming the level, for a table on which the row builder would fail or never finish.
void CheckLevelTable(const Levels& table);

/// The first level of that number that is not the tutorial's, or null.
const LevelItem* FindLevel(const Levels& table, int levelNo);
/// The first level of the tutorial game, or null.
const LevelItem* FindTutorialLevel(const Levels& table);

/// Each brick and each colour as often as its probability says.
std::vector<Brick> MakeBrickSet(const std::vector<Brick>& bricks);
std::vector<int> MakeColorTable(const std::vector<ColorItem>& colors);
/// All colours, equally often.
std::vector<int> DefaultColorTable();

}  // namespace tumbra
