/*
 * Checks the records of a level table and expands their probabilities into flat lists, so that a
 * plain random pick from a list honours the weights. The check builds the same sets that
 * `MakeBrickSet` and `MakeColorTable` hand out and judges the result, not just the single records.
 * Its helpers report a flaw as text; `CheckLevelTable` adds the level number and throws at the
 * first one. Nothing here keeps state, and the finders return pointers into the caller's table,
 * good only while its level list stays unchanged.
 */
#include "core/levels/LevelTable.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "core/state/BoardMatrix.h"
#include "engine/data/Fields.h"

namespace tumbra {
namespace {

constexpr int kDefaultEntriesPerColor = 20;

/// What is wrong, or nothing.
using Flaw = std::optional<std::string>;

template <class T>
void AppendCopies(std::vector<T>& list, int count, const T& value) {
    // A count of zero or less adds nothing; without the clamp, the cast would turn a negative one
    // into a huge size.
    list.insert(list.end(), static_cast<std::size_t>(std::max(count, 0)), value);
}

bool IsGap(const Brick& brick) {
    return brick.BrickType == BrickTypeEnum::Empty;
}

Flaw FlawOfBrick(const Brick& brick) {
    if (brick.BrickLength < 1 || brick.BrickLength > kWidestBrick) {
        return fmt::format("a brick is {} cells wide", brick.BrickLength);
    }
    switch (brick.BrickType) {
        case BrickTypeEnum::Empty:
        case BrickTypeEnum::Blowing:
            return std::nullopt;
        case BrickTypeEnum::Normal:
        case BrickTypeEnum::Bonus:
            if (brick.TemplateListIndex >= 0 && brick.TemplateListIndex < kWidestBrick) return std::nullopt;
            return fmt::format("there is no brick template {}", brick.TemplateListIndex);
        default:
            return fmt::format("a brick set cannot hold {} bricks", NameOf(brick.BrickType));
    }
}

Flaw FlawOfBricks(const std::vector<Brick>& bricks) {
    // An empty list is sound, since loading such a level keeps the bricks already in use.
    if (bricks.empty()) return std::nullopt;
    for (const Brick& brick : bricks) {
        if (Flaw flaw = FlawOfBrick(brick)) return flaw;
    }
    const std::vector<Brick> set = MakeBrickSet(bricks);
    // Probabilities of 60 and 39 make 99 entries and pass, while 60 and 30 make 90 and are
    // refused.
    if (std::ssize(set) < kDrawnBrickSetEntries) {
        return fmt::format("the brick set has {} entries, not {}", set.size(), kDrawnBrickSetEntries);
    }
    // The builder draws again until a row has both a brick and a gap.
    const auto gaps = std::ranges::count_if(std::span(set).first(kDrawnBrickSetEntries), IsGap);
    // Only the front entries count: 99 bricks followed by 10 gaps are refused, because no gap
    // would be drawn.
    if (gaps == 0 || gaps == kDrawnBrickSetEntries) return "the brick set cannot mix bricks and gaps";
    return std::nullopt;
}

Flaw FlawOfColors(const std::vector<ColorItem>& colors) {
    for (const ColorItem& color : colors) {
        if (color.ColorId < 0 || color.ColorId >= Constants::kColorCount) {
            return fmt::format("there is no colour {}", color.ColorId);
        }
    }
    // Listing colours without a positive probability among them is a flaw, but listing no colours
    // is not.
    if (!colors.empty() && MakeColorTable(colors).empty()) return "the colour table is empty";
    return std::nullopt;
}

const LevelItem* FindFirst(const Levels& table, auto&& matches) {
    const auto found = std::ranges::find_if(table.LevelListItem, matches);
    return found == table.LevelListItem.end() ? nullptr : &*found;
}

bool IsTutorial(const LevelItem& level) {
    return level.TutorialLevel == 1;
}

}  // namespace

void CheckLevelTable(const Levels& table) {
    if (table.LevelListItem.empty()) throw DataError("the level table holds no level");
    for (const LevelItem& level : table.LevelListItem) {
        // Both checks run before the loop does, so a level with two flaws is reported for its
        // bricks.
        for (const Flaw& flaw : {FlawOfBricks(level.BrickList), FlawOfColors(level.ColorList)}) {
            if (flaw) throw DataError(fmt::format("level {} of the level table: {}", level.LevelNo, *flaw));
        }
    }
}

const LevelItem* FindLevel(const Levels& table, int levelNo) {
    return FindFirst(table,
                     [&](const LevelItem& level) { return level.LevelNo == levelNo && !IsTutorial(level); });
}

const LevelItem* FindTutorialLevel(const Levels& table) {
    return FindFirst(table, IsTutorial);
}

std::vector<Brick> MakeBrickSet(const std::vector<Brick>& bricks) {
    std::vector<Brick> set;
    for (const Brick& brick : bricks) {
        AppendCopies(set, brick.Probability, brick);
    }
    return set;
}

std::vector<int> MakeColorTable(const std::vector<ColorItem>& colors) {
    std::vector<int> table;
    for (const ColorItem& color : colors) {
        AppendCopies(table, color.Probability, color.ColorId);
    }
    return table;
}

std::vector<int> DefaultColorTable() {
    std::vector<int> table;
    for (int colorId = 0; colorId < Constants::kColorCount; ++colorId) {
        AppendCopies(table, kDefaultEntriesPerColor, colorId);
    }
    return table;
}

}  // namespace tumbra
