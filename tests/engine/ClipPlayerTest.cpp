/*
 * Plays keyframe clips on a small figure and checks looping, queueing, blending with a tween, the
 * first pose and the errors for bad clip data. Rotation and y tracks add to the value the object
 * has by itself, so expected numbers are base plus track, and stopping or disabling the player
 * gives the base back. Time advances only through Wait and Step.
 */
#include "engine/data/Fields.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ClipPlayerTest : public EngineTest {
protected:
    Object& MakeFigure() {
        // The clips are added before the object that names them is made.
        AddResource("Clips/Figure.xml", R"(<Clips>
            <Clip name="wave" loop="true">
              <Track path="arm" property="rotation" keys="0: 0, 0.5: 40, 1: 0"/>
              <Track path="arm" property="active" keys="0: 1, 0.7: 0"/>
            </Clip>
            <Clip name="hop"><Track property="y" keys="0: 0, 0.5: 2"/></Clip>
            <Clip name="grow"><Track property="scale" keys="0: 1, 0.5: 3"/></Clip>
          </Clips>)");
        return Make(R"(<Object pos="1 1"><ClipPlayer clips="Clips/Figure" autoplay="wave"/>
                         <Object name="arm" rotation="10"/></Object>)");
    }

    // Members are initialised in the order they are declared: the figure must come first, since
    // arm and player are looked up in it.
    Object& figure = MakeFigure();
    Object& arm = figure.Child("arm");
    ClipPlayer& player = figure.Get<ClipPlayer>();
};

TEST_F(ClipPlayerTest, LoopsAndWorksAsAnOnOffAnimator) {
    Wait(0.75);
    EXPECT_FALSE(arm.IsActive());
    Wait(0.75);
    // After 1.5 seconds the one-second loop is at 0.5 again, before the key at 0.7 that turns the
    // arm off. The track's 40 on the arm's own 10 makes 50.
    EXPECT_TRUE(arm.IsActive());
    EXPECT_NEAR(arm.Rotation(), 50, 0.01f);

    player.SetEnabled(false);
    Wait(0.2);
    EXPECT_EQ(arm.Rotation(), 10);
    player.SetEnabled(true);
    Wait(0.25);
    // Halfway between the keys 0 and 40 the track gives 20, plus the arm's 10.
    EXPECT_NEAR(arm.Rotation(), 30, 0.01f);
}

TEST_F(ClipPlayerTest, QueuesAfterTheCurrentClipOrAfterAll) {
    player.QueueLast("hop");
    player.QueueLast("grow");
    // QueueNext goes ahead of what already waits, so this grow plays before hop. The looping wave
    // gives way once something is queued.
    player.QueueNext("grow");
    std::vector<std::string> order;
    // A name is noted only when it changes. One round of wave and three clips of half a second
    // take 2.5 seconds, and the frames must last beyond that.
    for (int frame = 0; frame < 180; ++frame, Step()) {
        for (const char* name : {"wave", "hop", "grow"}) {
            if (player.IsPlaying(name) && (order.empty() || order.back() != name)) order.emplace_back(name);
        }
    }
    EXPECT_THAT(order, ElementsAre("wave", "grow", "hop", "grow"));
    EXPECT_FALSE(player.IsPlaying());
    // The last clip holds its final scale of 3, while the 2 that hop added to y is gone.
    EXPECT_EQ(figure.LocalScale().x, 3);
    EXPECT_EQ(figure.Position().y, 1);
}

TEST_F(ClipPlayerTest, RidesOnATweenAndLeavesItsTargetWhenStopped) {
    player.Play("hop");
    Step(5);
    tween::MoveBy(figure, {0, 4, 0}, {.time = 0.2f});
    Wait(1);
    // The base of 1, the tween's 4 and hop's final 2. Stopping takes away just the 2 and keeps the
    // tween's move.
    EXPECT_EQ(figure.Position().y, 7);
    player.Stop();
    Step();
    EXPECT_EQ(figure.Position().y, 5);
}

TEST_F(ClipPlayerTest, IsPosedInTheFrameThatMadeIt) {
    AddResource("Clips/Pop.xml",
                R"(<Clips><Clip name="pop"><Track property="scale" keys="0: 0, 1: 1"/></Clip></Clips>)");
    Handle<Object> made;
    // Makes the object in the middle of a frame. Its scale must be near the clip's first key by
    // the end of that frame, or it would show at full size for a moment.
    figure.CallAfter(
        0, [&] { made = Make(R"(<Object><ClipPlayer clips="Clips/Pop" autoplay="pop"/></Object>)"); });
    Step();
    EXPECT_LT(made->LocalScale().x, 0.1f);
    Wait(1.1);
    EXPECT_EQ(made->LocalScale().x, 1);
}

TEST_F(ClipPlayerTest, BadClipsNameFileAndLine) {
    EXPECT_THROW(player.Play("dance"), DataError);
    int number = 0;
    // In turn an unknown property, keys out of order, no keys, an unknown ease, an unknown
    // attribute and a path to a child that does not exist.
    for (const std::string track :
         {R"(property="z" keys="0: 1")", R"(property="x" keys="1: 0, 0: 1")", R"(property="x")",
          R"(property="x" keys="0: 1" ease="Soft")", R"(property="x" keys="0: 1" speed="2")",
          R"(property="x" keys="0: 1" path="leg")"}) {
        const std::string path = "Clips/Bad" + std::to_string(++number);
        AddResource(path + ".xml", "<Clips><Clip name='a'>\n<Track " + track + "/></Clip></Clips>");
        EXPECT_THAT([&] { Make("<Object><ClipPlayer clips='" + path + "'/></Object>"); },
                    ThrowsMessage<DataError>(HasSubstr(path + ".xml:2")));
    }
}

}  // namespace
}  // namespace tumbra
