/*
 * Merges tile boxes until none overlap, looking again after each merge because a grown box can
 * reach others. The joiner starts from boxes that already lie apart, merges the pair with the
 * least waste, and uses `TakeOverlapping` to set them apart again. Its wastes and marks go by each
 * box's place in the list, so the list is only closed up at the end.
 */
#include "engine/render/TileBoxes.h"

#include <algorithm>
#include <limits>

namespace tumbra {
namespace {

/// Past so many, the boxes are all joined into the one around them, which spares the search for pairs.
constexpr std::size_t kMostBoxesPaired = 48;

}  // namespace

TileBox TileBox::Around(const TileBox& other) const {
    // An empty box still has edges: a default one, all 0, would stretch a box that starts at 5
    // back to 0.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

void SeparateTileBoxes(std::vector<TileBox>& boxes) {
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (std::size_t a = 0; a < boxes.size() && !isJoined; ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (!boxes[a].Overlaps(boxes[b])) continue;
                boxes[a] = boxes[a].Around(boxes[b]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                isJoined = true;
                // The search starts over, since the grown box may overlap ones already passed.
                // Each join removes a box, so this ends.
                break;
            }
        }
    }
}

std::size_t TakeOverlapping(TileBox& box, const std::vector<TileBox>& boxes, std::vector<char>& isTaken) {
    std::size_t taken = 0;
    // A pass that took something is followed by another. In columns, 0 to 2 misses 3 to 5, then
    // takes 1 to 4 and becomes 0 to 4, which meets 3 to 5 on the next pass.
    for (bool isGrown = true; isGrown;) {
        isGrown = false;
        for (std::size_t other = 0; other < boxes.size(); ++other) {
            if (isTaken[other] != 0 || !box.Overlaps(boxes[other])) continue;
            box = box.Around(boxes[other]);
            isTaken[other] = 1;
            ++taken;
            isGrown = true;
        }
    }
    return taken;
}

void TileBoxJoiner::Join(std::vector<TileBox>& boxes, std::size_t most, int freeTiles) {
    // Neither `most` nor `freeTiles` matters on this path: 49 boxes become one.
    if (boxes.size() > kMostBoxesPaired) {
        TileBox all;
        for (const TileBox& box : boxes)
            all = all.Around(box);
        boxes = {all};
        return;
    }
    count_ = boxes.size();
    waste_.assign(count_ * count_, 0);
    isTaken_.assign(count_, 0);
    for (std::size_t a = 0; a < count_; ++a) {
        UpdateWaste(boxes, a);
    }
    for (std::size_t left = count_; left > 1;) {
        std::size_t first = 0;
        std::size_t second = 0;
        int leastWaste = std::numeric_limits<int>::max();
        for (std::size_t a = 0; a < count_; ++a) {
            for (std::size_t b = a + 1; b < count_ && isTaken_[a] == 0; ++b) {
                if (isTaken_[b] == 0 && waste_[a * count_ + b] < leastWaste) {
                    leastWaste = waste_[a * count_ + b];
                    first = a;
                    second = b;
                }
            }
        }
        // Both must hold to stop. With `most` 4 and `freeTiles` 6, five boxes are joined even at a
        // waste of 20, but four only at 6 or less.
        if (left <= most && leastWaste > freeTiles) break;
        boxes[first] = boxes[first].Around(boxes[second]);
        isTaken_[second] = 1;
        --left;
        // The box may reach over others, which it then takes in; it is not one of them.
        isTaken_[first] = 1;
        left -= TakeOverlapping(boxes[first], boxes, isTaken_);
        isTaken_[first] = 0;
        UpdateWaste(boxes, first);
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count_; ++index) {
        // `kept` never runs ahead of `index`, so no box is overwritten before it is read.
        if (isTaken_[index] == 0) boxes[kept++] = boxes[index];
    }
    boxes.resize(kept);
}

void TileBoxJoiner::UpdateWaste(const std::vector<TileBox>& boxes, std::size_t changed) {
    const TileBox& box = boxes[changed];
    for (std::size_t other = 0; other < count_; ++other) {
        const TileBox& next = boxes[other];
        const int around = (std::max(box.right, next.right) - std::min(box.left, next.left)) *
                           (std::max(box.bottom, next.bottom) - std::min(box.top, next.top));
        // Two boxes of 2 by 2 on the same rows, one column apart, waste 5 * 2 - 4 - 4 = 2.
        const int waste = around - box.Area() - next.Area();
        waste_[changed * count_ + other] = waste;
        waste_[other * count_ + changed] = waste;
    }
}

}  // namespace tumbra
