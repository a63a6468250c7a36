#include "core/board/BrickObjects.h"
#include "engine/render/Sprite.h"
#include "progression/skins/SkinManager.h"
#include "tests/support/BoardTest.h"

namespace tumbra {
namespace {

class Skins : public BoardTest {
protected:
    static void Choose(int index) {
        CurrentProfile().selectedSkinIndex = index;
        SingletonManager::Instance().SkinManager().ChangeSkin();
    }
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
    const Handle<Object> brick = FindBrickObject(Id('a'));
    Choose(0);
    EXPECT_TRUE(brick) << "choosing the same skin rebuilds nothing";

    Choose(1);
    EXPECT_THAT(Looks(), ::testing::Pointwise(::testing::Ne(), classic));
    Settle();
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
            EXPECT_EQ(skin.GetPresentBrick(width).LocalScale().x, width <= 2 ? width : 1);
            for (int color = 0; color < Constants::kColorCount; ++color) {
                EXPECT_EQ(skin.GetColoredBrick(color, width).LocalScale().x, width);
            }
        }
        EXPECT_EQ(skin.GetBlowingBrick(0), skin.GetBlowingBrick(1));
        EXPECT_EQ(skin.GetColoredBrick(7, 2), skin.GetColoredBrick(0, 2));
        EXPECT_EQ(skin.GetBoosterIcon(BoosterName::BlowingBrick, SkinBoosterIconType::SUNNY).Name(),
                  "charger_sunny");
        EXPECT_FALSE(skin.GetBoosterPrefab(BoosterName{}));
    }
}

}  // namespace
}  // namespace tumbra
