/*
 * Tests the check that a level table passes before rows are built from it, then applies it to the
 * shipped table. Each bad level breaks one rule and must raise a DataError that names it.
 */
#include "core/levels/LevelTable.h"
#include "engine/data/Fields.h"
#include "tests/support/StateTest.h"

namespace tumbra {
namespace {

using enum BrickTypeEnum;
using LevelTableTest = StateTest;

Brick Kind(BrickTypeEnum type, int width, int probability) {
    // The template index is the width less one, so a brick 4 wide uses index 3.
    return {
        .Probability = probability, .TemplateListIndex = width - 1, .BrickType = type, .BrickLength = width};
}

TEST_F(LevelTableTest, RefusesWhatWouldCrashOrHangTheRowBuilder) {
    const Brick gaps = Kind(Empty, 1, 50);
    // Probabilities are entry counts, and 99 are enough: 50 + 49 passes below while 50 + 48 is
    // refused. With 99 bricks before it, a single gap sits in the hundredth entry, which the draw
    // does not reach.
    const std::pair<const char*, LevelItem> cases[]{
        {"98 entries", {.BrickList = {gaps, Kind(Normal, 1, 48)}}},
        {"too wide", {.BrickList = {gaps, Kind(Blowing, 5, 50)}}},
        {"a gap of no width", {.BrickList = {Kind(Empty, 0, 50), Kind(Normal, 1, 50)}}},
        {"only gaps", {.BrickList = {gaps, gaps}}},
        {"the one gap is never drawn", {.BrickList = {Kind(Normal, 2, 99), Kind(Empty, 1, 1)}}},
        {"a type without a template", {.BrickList = {gaps, Kind(Present, 1, 50)}}},
        {"no such colour", {.ColorList = {{5, 20}}}},
    };
    const LevelItem sound{.BrickList = {gaps, Kind(Normal, 4, 49)}, .LevelNo = 6};
    // A level without any lists is accepted, as it keeps what the level before it had.
    EXPECT_NO_THROW(CheckLevelTable({{sound, {.LevelNo = 7}}}));
    EXPECT_THROW(CheckLevelTable({}), DataError);
    // Taken by copy so that the number can be set. The sound level 6 stands first, so an error
    // that names level 7 has found the right one.
    for (auto [name, level] : cases) {
        level.LevelNo = 7;
        const Levels table{{sound, level}};
        EXPECT_THAT([&] { CheckLevelTable(table); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("level 7 ")))
            << name;
    }
}

TEST_F(LevelTableTest, AGameCanResumeOnEveryShippedLevel) {
    const Levels table = Io().GetLevels().value();
    CheckLevelTable(table);
    int previousTarget = 0;
    for (int levelNo = 1; levelNo <= 100; ++levelNo) {
        SCOPED_TRACE(levelNo);
        const LevelItem* level = FindLevel(table, levelNo);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(MakeBrickSet(level->BrickList).size(), 100u);
        EXPECT_TRUE(level->BrickSetup.empty());
        // std::exchange hands back the previous target and stores this one, so targets must rise
        // strictly, starting above 0.
        EXPECT_GT(level->TargetLevelUpScore, std::exchange(previousTarget, level->TargetLevelUpScore));
        // Level 1 must have no blowing bricks and each later level at least one.
        EXPECT_EQ(std::ranges::count(level->BrickList, Blowing, &Brick::BrickType) > 0, levelNo > 1);
    }
}

}  // namespace
}  // namespace tumbra
