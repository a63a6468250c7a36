/*
 * Builds the plan of one row in three ways: by drawing from a level's brick set, from generated
 * widths, or from written tokens. All of them make their entries with `Entry`, which keeps the
 * template index one below the width. The random source leaves out its upper bound, so a draw from
 * 0 to 99 gives 0 to 98. Nothing is kept between calls except the state of that source.
 */
#include "core/board/RowPlans.h"

#include <algorithm>
#include <stdexcept>

#include "core/state/BoardMatrix.h"
#include "core/state/EnumHelper.h"

namespace tumbra {
namespace {

constexpr int kDrawnSetEntries = 99;

Brick Entry(BrickTypeEnum type, int width, int colorId = 0) {
    return {.TemplateListIndex = width - 1, .BrickType = type, .BrickLength = width, .ColorId = colorId};
}

// Gaps and blowing bricks take their width from `BrickLength`, normal and bonus ones from the
// template index. A normal brick with index 3 is 4 wide; with 2 cells left it becomes 2 wide with
// index 1.
Brick FitInto(int cells, const Brick& drawn, int colorId) {
    switch (drawn.BrickType) {
        case BrickTypeEnum::Empty:
        case BrickTypeEnum::Blowing:
            return Entry(drawn.BrickType, std::min(drawn.BrickLength, cells), colorId);
        case BrickTypeEnum::Normal:
        case BrickTypeEnum::Bonus:
            return Entry(drawn.BrickType, std::min(drawn.TemplateListIndex + 1, cells), colorId);
        default:
            throw std::invalid_argument("a brick set cannot hold the type " +
                                        std::string(NameOf(drawn.BrickType)));
    }
}

// An empty plan is not mixed, which is what lets the loop in `PlanRowFromSet` make its first draw.
bool IsMixed(const RowPlan& plan) {
    const auto gaps = std::ranges::count(plan, BrickTypeEnum::Empty, &Brick::BrickType);
    return gaps > 0 && gaps < std::ssize(plan);
}

}  // namespace

int DrawColorId(const std::vector<int>& colorTable, platform::Random& random) {
    return colorTable.at(random.Int(0, static_cast<int>(colorTable.size()) - 1));
}

// The level table is checked when it is read, so every set does give a mixed row in the end.
RowPlan PlanRowFromSet(const std::vector<Brick>& brickSet, const std::vector<int>& colorTable,
                       platform::Random& random) {
    RowPlan plan;
    while (!brickSet.empty() && !IsMixed(plan)) {
        plan.clear();
        // No entry is wider than the cells left, so the count ends at exactly 0 and the row is
        // filled to its full width.
        for (int cells = Constants::boardWidth; cells > 0; cells -= plan.back().BrickLength) {
            const Brick& drawn = brickSet.at(random.Int(0, kDrawnSetEntries));
            plan.push_back(FitInto(cells, drawn, DrawColorId(colorTable, random)));
        }
    }
    return plan;
}

RowPlan PlanRowFromWidths(const std::vector<int>& widths, int blowingPercent,
                          const std::vector<int>& colorTable, platform::Random& random) {
    RowPlan plan;
    for (const int width : widths) {
        // The colour is drawn before the width is looked at, so a gap uses up a draw too.
        const int colorId = DrawColorId(colorTable, random);
        if (width == 0) {
            plan.push_back(Entry(BrickTypeEnum::Empty, 1, colorId));
        } else {
            // The draw gives 1 to 100, so 0 percent never blows and 100 percent always does.
            const bool blows = random.Int(1, 101) <= blowingPercent;
            plan.push_back(Entry(blows ? BrickTypeEnum::Blowing : BrickTypeEnum::Normal, width, colorId));
        }
    }
    return plan;
}

RowPlan PlanRowFromTokens(const std::vector<std::string>& tokens) {
    RowPlan plan;
    // A brick is read at its first cell and the step skips its other cells: a width of 3 at cell 0
    // makes cell 3 the next one read.
    for (std::size_t cell = 0; cell < tokens.size(); cell += plan.back().BrickLength) {
        const std::string& token = tokens[cell];
        if (token == "0") {
            plan.push_back(Entry(BrickTypeEnum::Empty, 1));
            continue;
        }
        // An empty token becomes width 0, so the range check below refuses it along with the other
        // bad widths.
        const int width = token.empty() ? 0 : token.front() - '0';
        if (width < 1 || width > kWidestBrick) throw std::invalid_argument("no brick is written as " + token);
        const bool typed = token.size() > 1;
        // Whatever follows the digit is the type's name; a bare 2 is a normal brick of width 2.
        plan.push_back(Entry(
            typed ? EnumHelper::FromString<BrickTypeEnum>(token.substr(1)) : BrickTypeEnum::Normal, width));
    }
    return plan;
}

}  // namespace tumbra
