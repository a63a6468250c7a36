#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/state/Constants.h"
#include "engine/base/Math.h"

namespace tumbra {

inline constexpr int kWidestBrick = 4;

/// The id of a brick made when `counter` bricks had been made before it. An id carries its brick's width.
constexpr int MakeBrickId(int counter, int width) {
    return counter * kWidestBrick + width;
}

constexpr int BrickWidth(int id) {
    return (id - 1) % kWidestBrick + 1;
}

/// Where the object of a brick with that leftmost column stands.
inline Vec3 BrickPosition(int row, int column, int width) {
    return {static_cast<float>(column) + static_cast<float>(width) / 2 - 0.5f, static_cast<float>(row), 0};
}

/// The leftmost column of a brick whose object stands at `x`.
constexpr int BrickColumn(float x, int width) {
    return static_cast<int>(x + 0.5f - static_cast<float>(width) / 2);
}

/// A brick on the board, by its leftmost cell.
struct PlacedBrick {
    int id = 0;
    int row = 0;
    int column = 0;

    int Width() const { return BrickWidth(id); }
    /// The column just right of the brick.
    int End() const { return column + Width(); }
    Vec3 Position() const { return BrickPosition(row, column, Width()); }
    bool operator==(const PlacedBrick&) const = default;
};

/// The truth of the board: each cell holds the id of the brick that covers it, or 0. Row 0 is the bottom
/// and column 0 the left. A cell outside the board throws `std::out_of_range`.
struct BoardMatrix {
    using Row = std::array<int, Constants::boardWidth>;

    std::array<Row, Constants::boardHeight> rows{};

    static constexpr bool Contains(int row, int column) {
        return row >= 0 && row < Constants::boardHeight && column >= 0 && column < Constants::boardWidth;
    }

    Row& RowAt(int row) { return rows.at(static_cast<std::size_t>(row)); }
    const Row& RowAt(int row) const { return rows.at(static_cast<std::size_t>(row)); }
    int& At(int row, int column) { return RowAt(row).at(static_cast<std::size_t>(column)); }
    int At(int row, int column) const { return RowAt(row).at(static_cast<std::size_t>(column)); }

    bool IsRowEmpty(int row) const;
    bool IsRowFull(int row) const;

    /// From left to right.
    std::vector<PlacedBrick> BricksInRow(int row) const;
    /// Row by row from the bottom, and from left to right within a row.
    std::vector<PlacedBrick> Bricks() const;
    std::optional<PlacedBrick> Find(int id) const;

    /// Writes the brick's id into the cells it covers.
    void Place(const PlacedBrick& brick);
    /// Empties every cell that holds the id.
    void Remove(int id);

    bool operator==(const BoardMatrix&) const = default;
};

}  // namespace tumbra
