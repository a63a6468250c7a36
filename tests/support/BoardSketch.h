#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/drive/BoardPlay.h"

namespace tumbra {

/// A board as text, the top row first. A dot is a gap and a run of one character is a brick: a small letter
/// an ordinary one, a capital a blowing one, `$` a bonus and `#` a frozen one.
using BoardSketch = std::vector<std::string>;

std::vector<StagedBrick> BricksOf(const BoardSketch& sketch);

/// A sketch as a matrix and features, with the ids that a new game would give.
struct SketchedBoard {
    explicit SketchedBoard(const BoardSketch& sketch, int firstCounter = 0);

    /// The first brick drawn with that character.
    PlacedBrick operator[](char symbol) const;
    /// Another matrix in the same characters, up to its highest brick; `?` for a brick that is new.
    BoardSketch Draw(const BoardMatrix& other) const;

    BoardMatrix matrix;
    BrickFeatures features;
    std::map<int, char> symbols;
};

}  // namespace tumbra
