/*
 * Converts text drawings into bricks, and a matrix back into text, so that tests can compare
 * boards as drawings. Row 0 is the bottom row but the last line, so `BricksOf` reads the lines
 * backwards and `Draw` flips its result. The ids that the constructor gives tie each brick to its
 * character for later lookups.
 */
#include "tests/support/BoardSketch.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tumbra {
namespace {

BrickFeature FeatureOf(char symbol) {
    if (symbol == '#') return {BrickTypeEnum::Normal, 0, BrickThemeTypeEnum::Frozen};
    if (symbol == '$') return {BrickTypeEnum::Bonus, 0};
    if (std::isupper(symbol) != 0) return {BrickTypeEnum::Blowing, 0};
    return {BrickTypeEnum::Normal, (symbol - 'a') % Constants::kColorCount};
}

}  // namespace

std::vector<StagedBrick> BricksOf(const BoardSketch& sketch) {
    std::vector<StagedBrick> bricks;
    for (int row = 0; row < std::ssize(sketch); ++row) {
        const std::string& line = sketch.rbegin()[row];
        for (int column = 0; column < std::ssize(line); ++column) {
            if (line[column] == '.') continue;
            // The cell on the left belongs to the last brick added, so `aab.b` gives widths 2, 1
            // and 1. Equal neighbours cannot be two bricks.
            if (column > 0 && line[column] == line[column - 1]) {
                ++bricks.back().width;
            } else {
                bricks.push_back({row, column, 1, FeatureOf(line[column])});
            }
        }
    }
    return bricks;
}

SketchedBoard::SketchedBoard(const BoardSketch& sketch, int firstCounter) {
    for (const StagedBrick& brick : BricksOf(sketch)) {
        const int id = MakeBrickId(firstCounter++, brick.width);
        matrix.Place({id, brick.row, brick.column});
        features[id] = brick.feature;
        symbols[id] = sketch.rbegin()[brick.row][brick.column];
    }
}

PlacedBrick SketchedBoard::operator[](char symbol) const {
    for (const auto& [id, drawn] : symbols) {
        if (drawn == symbol) return matrix.Find(id).value();
    }
    throw std::invalid_argument(std::string("the sketch has no ") + symbol);
}

BoardSketch SketchedBoard::Draw(const BoardMatrix& other) const {
    BoardSketch sketch;
    for (const PlacedBrick& brick : other.Bricks()) {
        // Needs the bricks in ascending row order, since a lower row after a higher one would cut
        // rows off. Skipped rows become dots.
        sketch.resize(brick.row + 1, std::string(Constants::boardWidth, '.'));
        const char symbol = symbols.contains(brick.id) ? symbols.at(brick.id) : '?';
        sketch.back().replace(brick.column, brick.Width(), brick.Width(), symbol);
    }
    std::ranges::reverse(sketch);
    return sketch;
}

}  // namespace tumbra
