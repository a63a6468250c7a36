/*
 * Checks decorations whose state changes over time by sampling them over many frames. Bricks are
 * staged on a real board through `BoardTest`, while clouds, animals, stars and effects are made
 * from inline templates on a bare engine. Many samples go into sets, maps or sums, which are then
 * compared with the exact states allowed or with an expected value and a tolerance.
 */
#include <set>

#include "core/board/BrickObjects.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Image.h"
#include "tests/support/BoardTest.h"
#include "tests/support/EngineTest.h"
#include "ui/decor/Critters.h"
#include "ui/decor/Sparkles.h"
#include "ui/decor/WinkAnimation.h"

namespace tumbra {
namespace {

using ::testing::ElementsAre;

class Blinking : public BoardTest {
protected:
    /// The numbers of eyes that the brick shows at once within a minute.
    std::set<std::size_t> EyeCounts(char brick) {
        // 600 looks of 0.1 s make the minute. The body has a sprite of its own, which the count
        // leaves out.
        const Object& body = FindBrickObject(Id(brick))->Child(0);
        std::set<std::size_t> counts;
        for (int look = 0; look < 600; ++look) {
            driver.Wait(0.1);
            counts.insert(body.FindAllInChildren<Sprite>().size() - 1);
        }
        return counts;
    }
};

TEST_F(Blinking, LowBricksWinkHighOnesLookUpWithBothEyesAndSomeNeverDo) {
    Stage({"g.......", "f.......", "e.......", "d.......", "c.......", "b.......", "a.X....."});
    Settle();
    EXPECT_THAT(EyeCounts('a'), ElementsAre(0, 1, 2));
    EXPECT_THAT(EyeCounts('g'), ElementsAre(0, 2));
    EXPECT_THAT(EyeCounts('X'), ElementsAre(0));

    FindBrickObject(Id('a'))->Get<WinkAnimation>().worksForMe = false;
    // Eyes already open get time to go, since a single look at them would put 1 or 2 into the set.
    driver.Wait(0.5);
    EXPECT_THAT(EyeCounts('a'), ElementsAre(0));

    Data().GameCanRun = false;
    Logic().levelOver = false;
    driver.Wait(0.5);
    // Nobody has switched off `worksForMe` on `b`, so here the game's state is what keeps its eyes
    // away.
    EXPECT_THAT(EyeCounts('b'), ElementsAre(0));
}

TEST_F(Blinking, ABonusBrickGlintsAlongItsWidthInTheOppositeColour) {
    const BrickFeature bonus(BrickTypeEnum::Bonus, 2);
    ReplaceBoard({{.row = 1}, {.width = 4, .feature = bonus}});
    Settle();
    std::map<std::uint64_t, float> glints;
    for (int look = 0; look < 100; ++look) {
        driver.Wait(0.2);
        if (const Handle<Object> glint = FindObject("BonusSparkle")) {
            // The serial tells glints apart, so one that is seen in several looks counts once. The
            // 20 seconds are expected to show about 40.
            glints[glint->Serial()] = glint->Position().x;
            ASSERT_FLOAT_EQ(glint->Get<Particles>().colors.at(0).g, 1 - bonus.BrickColor.g);
        }
    }
    EXPECT_NEAR(static_cast<double>(glints.size()), 40, 12);
    const auto [left, right] =
        std::ranges::minmax_element(glints, {}, [](const auto& glint) { return glint.second; });
    EXPECT_NEAR(left->second, 0, 0.41);
    EXPECT_NEAR(right->second, 3, 0.41);
}

using Decor = EngineTest;

TEST_F(Decor, ACloudChangesSidesOnlyBeyondTheEdge) {
    const Object& beyond = Make(R"(<Object pos="-451 7"><CloudAnimation animationTime="2"/></Object>)");
    const Object& onEdge = Make(R"(<Object pos="-450 7"><CloudAnimation animationTime="2"/></Object>)");
    Wait(1);
    // At 100 units a second, 400 fits a restart around 500 and one second of drift. The cloud on
    // the edge drifts on to -550 first.
    EXPECT_NEAR(beyond.LocalPosition().x, 400, 105);
    EXPECT_NEAR(onEdge.LocalPosition().x, -550, 5);
    Wait(2);
    EXPECT_NEAR(onEdge.LocalPosition().x, 400, 110);
    EXPECT_EQ(onEdge.LocalPosition().y, 7);
}

TEST_F(Decor, TheFoxBlinksBrieflyAndTheMonsterKeepsPlaying) {
    const FoxObject& fox = Make(R"(<Object use="Prefabs/Decor/Fox"/>)").Get<FoxObject>();
    const ClipPlayer& monster = Make(R"(<Object use="Prefabs/Decor/LittleMonster"/>)").Get<ClipPlayer>();
    constexpr int kFrames = 6000;
    double shut = 0;
    double playing = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        shut += !fox.leftEye->IsActive() && !fox.rightEye->IsActive() ? 1 : 0;
        playing += monster.IsPlaying("littleMonsterAnim1") ? 1 : 0;
    }
    // The expected shares come to about 0.07 and 0.63 of the 100 seconds played.
    EXPECT_NEAR(shut / kFrames, 0.15 / 0.7 / 3, 0.03);
    EXPECT_NEAR(playing / kFrames, 2.4 / 3.8, 0.05);
}

TEST_F(Decor, StarsWaitForAnImageAndDoNotPileUp) {
    Object& panel = Make(R"(<Object><StarSparkle sparklePrefab="Prefabs/Decor/StarGlint"/></Object>)");
    // No image exists yet, and the stars of these seconds must not appear together once there is
    // one.
    Wait(6);
    const Object& image = Object::Create("img", panel).Add<Image>().Owner();
    std::set<std::size_t> counts;
    for (int look = 0; look < 100; ++look) {
        Wait(0.3);
        counts.insert(image.Children().size());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1));
}

TEST_F(Decor, ATintKeepsTheAlphaAndAScrollWrapsBothWays) {
    const Object& effect = Make(R"(<Object><Colorizer TintColor="1 0 0 1"/><Sprite/>
        <AnimationScrollTexture SpeedX="0.5" SpeedY="-0.25"/>
        <Object name="Dust"><Particles color="1 1 1 0.5"/></Object></Object>)");
    Wait(5);
    EXPECT_EQ(effect.Child("Dust").Get<Particles>().color, (Color{1, 0, 0, 0.5f}));
    const Sprite& sprite = effect.Get<Sprite>();
    EXPECT_EQ(sprite.color, Color::White());
    // Five seconds give 2.5 and -1.25, which wrap into the range from 0 to 1 as 0.5 and 0.75.
    EXPECT_NEAR(sprite.scroll.x, 0.5, 0.02);
    EXPECT_NEAR(sprite.scroll.y, 0.75, 0.02);
}

}  // namespace
}  // namespace tumbra
