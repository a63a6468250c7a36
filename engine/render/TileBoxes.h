#pragma once

#include <cstddef>
#include <vector>

namespace tumbra {

/// A rectangle of the screen's tiles. The right and bottom edges are outside it.
struct TileBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    int Area() const { return (right - left) * (bottom - top); }
    bool Overlaps(const TileBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    /// The smallest box around both; an empty one counts for nothing.
    TileBox Around(const TileBox& other) const;
};

/// Joins the boxes that overlap, until they all lie apart.
void SeparateTileBoxes(std::vector<TileBox>& boxes);

/// Grows a box over each of the boxes not yet taken that it overlaps, and over those that it then reaches, so
/// that it stays apart from the rest; marks each one taken. Returns how many it took.
std::size_t TakeOverlapping(TileBox& box, const std::vector<TileBox>& boxes, std::vector<char>& isTaken);

/// Boxes, apart from each other, around the marked tiles within a box: runs along each row, each joined to a
/// box that ends on the row above and overlaps it, where the box around both covers at most `freeTiles` more.
template <class IsMarked>
void FindTileBoxes(const TileBox& within, const IsMarked& isMarked, int freeTiles,
                   std::vector<TileBox>& boxes) {
    boxes.clear();
    for (int row = within.top; row < within.bottom; ++row) {
        for (int column = within.left; column < within.right;) {
            if (!isMarked(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < within.right && isMarked(column, row))
                ++column;
            const TileBox run{start, row, column, row + 1};
            bool isJoined = false;
            for (TileBox& box : boxes) {
                const TileBox around = box.Around(run);
                if (box.bottom == row && box.left < column && start < box.right &&
                    around.Area() - box.Area() - run.Area() <= freeTiles) {
                    box = around;
                    isJoined = true;
                    break;
                }
            }
            if (!isJoined) boxes.push_back(run);
        }
    }
    // A box widened by a run may reach over another.
    SeparateTileBoxes(boxes);
}

/// Joins boxes that lie apart, the pair that a box around them would waste least tiles on first, until no
/// more than `most` are left and any further join would cost more than `freeTiles`. They stay apart. It
/// keeps its memory from one use to the next.
class TileBoxJoiner {
public:
    void Join(std::vector<TileBox>& boxes, std::size_t most, int freeTiles);

private:
    void UpdateWaste(const std::vector<TileBox>& boxes, std::size_t changed);

    std::size_t count_ = 0;
    /// For each pair, the tiles that the box around both would cover beyond them.
    std::vector<int> waste_;
    std::vector<char> isTaken_;  ///< For each box, whether another has taken it in.
};

}  // namespace tumbra
