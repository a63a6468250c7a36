/*
 * Puts the skins through their paces on a running board and as bare sets of pictures and
 * templates. A skin change is driven by writing the index to the profile and then asking the skin
 * manager to apply it, after which the tests read either the objects in the scene or the current
 * skin itself. The redress test needs a staged board before it looks at anything, while the other
 * two walk the skin's getters. The completeness test flattens each skin into a map with the same
 * keys, so that two skins can be compared entry by entry.
 */
#include <map>

#include <fmt/core.h>

#include "core/board/BrickObjects.h"
#include "engine/render/Sprite.h"
#include "progression/skins/SkinManager.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Skins : public BoardTest {
protected:
    // The index has to be in the profile before ChangeSkin runs, because that call takes no
    // argument.
    static void Choose(int index) {
        CurrentProfile().selectedSkinIndex = index;
        SingletonManager::Instance().SkinManager().ChangeSkin();
    }
    // Samples four places that a skin dresses. The staged board must hold the bricks 'a' and 'X'
    // and show at least one next-row mark, since front() on an empty list is undefined.
    std::vector<Picture> Looks() const {
        return {FindBrickObject(Id('a'))->Child("Body").Get<Sprite>().picture,
                FindBrickObject(Id('X'))->Child("Body").Get<Sprite>().picture,
                FindObject("imgMonsterTopTeeth")->Get<Sprite>().picture,
                FindTagged(kNextBrickTag).front()->Get<Sprite>().picture};
    }
};

TEST_F(Skins, AChangeRedressesTheRunningGame) {
    const BoardSketch sketch{"$$......", "aaa.XX.."};
    Stage(sketch);
    Choose(0);
    const std::vector<Picture> classic = Looks();
    // The handle stands for this very object, so it would turn false if choosing skin 0 again
    // destroyed the brick and built another.
    const Handle<Object> brick = FindBrickObject(Id('a'));
    Choose(0);
    EXPECT_TRUE(brick) << "choosing the same skin rebuilds nothing";

    Choose(1);
    // Pointwise compares position by position, so all four pictures must change; a single one left
    // over from the old skin fails the test.
    EXPECT_THAT(Looks(), ::testing::Pointwise(::testing::Ne(), classic));
    Settle();
    // The redressed bricks must keep their places, and nothing may fall or clear while the board
    // settles.
    EXPECT_EQ(Board(), sketch);
    EXPECT_TRUE(FindBrickObject(Id('$'))->FindChild("SparkleSpawner"));
    EXPECT_FALSE(FindObject("ClassicSkin"));
}

TEST_F(Skins, EveryBrickIsAsWideAsItsPlaceInTheListsAndStrangeSizesFallBack) {
    for (int index = 0; index < Constants::kSkinCount; ++index) {
        Choose(index);
        const Skin& skin = CurrentSkin();
        for (int width = 1; width <= kWidestBrick; ++width) {
            EXPECT_EQ(skin.GetBlowingBrick(width).LocalScale().x, width);
            // Present bricks come in widths 1 and 2, and a wider request gets the narrow one:
            // width 3 is expected to have scale 1.
            EXPECT_EQ(skin.GetPresentBrick(width).LocalScale().x, width <= 2 ? width : 1);
            for (int color = 0; color < Constants::kColorCount; ++color) {
                EXPECT_EQ(skin.GetColoredBrick(color, width).LocalScale().x, width);
            }
        }
        // Sizes and colours outside the lists fall back to the first entry: width 0 gives the
        // brick of width 1, and colour 7 gives colour 0 at the same width.
        EXPECT_EQ(skin.GetBlowingBrick(0), skin.GetBlowingBrick(1));
        EXPECT_EQ(skin.GetColoredBrick(7, 2), skin.GetColoredBrick(0, 2));
        EXPECT_EQ(skin.GetBoosterIcon(BoosterName::BlowingBrick, SkinBoosterIconType::SUNNY).Name(),
                  "charger_sunny");
        EXPECT_FALSE(skin.GetBoosterPrefab(BoosterName{}));
    }
}

/// A picture, or a template of objects with pictures.
struct Look {
    Picture picture;
    Template source;

    bool operator==(const Look&) const = default;
    // An entry is filled with either a picture or a template, so it counts as empty only when both
    // are missing.
    bool IsEmpty() const { return !picture && !source; }
};

/// Everything that a skin shows, by what it is for.
std::map<std::string, Look> LooksOf(const Skin& skin) {
    std::map<std::string, Look> looks;
    const auto put = [&looks](std::string what, Picture picture) {
        looks[std::move(what)] = {.picture = std::move(picture)};
    };
    const auto putTemplate = [&looks](std::string what, Template source) {
        looks[std::move(what)] = {.source = std::move(source)};
    };
    // The cast walks the enumerators from 0 up to MONSTER_TAIL, so a part declared after it would
    // not be collected.
    for (int part = 0; part <= static_cast<int>(SkinSprite_Type::MONSTER_TAIL); ++part) {
        put(fmt::format("monster part {}", part), skin.GetSprite(static_cast<SkinSprite_Type>(part)));
    }
    for (int color = 0; color < Constants::kColorCount; ++color) {
        put(fmt::format("eyes up {}", color), skin.GetEyeSprite(true, color));
        put(fmt::format("eyes shut {}", color), skin.GetEyeSprite(false, color));
        put(fmt::format("collector {}", color), skin.GetBoosterSpriteCleanColor(color));
    }
    for (const BoosterName booster :
         {BoosterName::CleanBoard, BoosterName::BlowingBrick, BoosterName::CleanColor}) {
        for (const SkinBoosterIconType icon : {SkinBoosterIconType::NORMAL, SkinBoosterIconType::DISABLED,
                                               SkinBoosterIconType::SUNNY, SkinBoosterIconType::GLOW}) {
            put(fmt::format("{} {}", NameOf(booster), NameOf(icon)), skin.GetBoosterIcon(booster, icon));
        }
        putTemplate(fmt::format("{} figure", NameOf(booster)), skin.GetBoosterPrefab(booster));
    }
    const std::vector<Template> marks = skin.GetNextBrickList();
    for (std::size_t width = 1; width <= marks.size(); ++width) {
        putTemplate(fmt::format("next-row mark {}", width), marks[width - 1]);
    }
    for (int width = 1; width <= kWidestBrick; ++width) {
        putTemplate(fmt::format("blowing {}", width), skin.GetBlowingBrick(width));
    }
    putTemplate("present 1", skin.GetPresentBrick(1));
    putTemplate("present 2", skin.GetPresentBrick(2));
    putTemplate("row clear", skin.GetRowDestroyEffect());
    return looks;
}

TEST_F(Skins, BothAreCompleteAndShareNoLook) {
    Choose(0);
    const std::map<std::string, Look> classic = LooksOf(CurrentSkin());
    Choose(1);
    const std::map<std::string, Look> neko = LooksOf(CurrentSkin());
    // The sum is 51: ten monster parts, three pictures for five colours, four icons and a figure
    // for three boosters, four marks, four blowing widths, two presents and the row effect. Two
    // entries under one key would overwrite each other and make the count fall short.
    EXPECT_EQ(classic.size(), 10 + 3 * 5 + 3 * 5 + 4 + 4 + 2 + 1);
    for (const auto& [what, look] : classic) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(look.IsEmpty());
        // at() throws on a missing key, so an entry that the second skin lacks ends the test
        // instead of passing as empty.
        EXPECT_FALSE(neko.at(what).IsEmpty());
        EXPECT_NE(look, neko.at(what));
    }
}

}  // namespace
}  // namespace tumbra
