/*
 * Runs tweens frame by frame on a small brick and checks their values, their callbacks and what is
 * left when they end. Tests start a tween, advance the engine with Step or Wait, and compare the
 * object with its resting place and size. Many comparisons are exact on purpose, since a tiny
 * remainder would add up over repeated tweens. Other tests cover tweens that meet on one object,
 * pauses, and callbacks that throw or destroy their own object.
 */
#include "engine/Run.h"
#include "engine/motion/Sway.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Describer.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using ::testing::ElementsAre;

/// Notes its updates and the messages it gets, and runs `once` in the chosen phase.
class TweenWitness : public Component {
public:
    enum class Phase { Start, Update, LateUpdate };

    // Registers the method under the name by which the start message of a tween finds it.
    static void Describe(Describer& type) { type.Message("Note", &TweenWitness::Note); }
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
    Phase phase = Phase::Start;
    std::function<void()> once;

private:
    void OnStart() override { Reach(Phase::Start); }
    void OnUpdate() override {
        Note("update");
        Reach(Phase::Update);
    }
    void OnLateUpdate() override { Reach(Phase::LateUpdate); }
    void Reach(Phase reached) {
        // The function is taken out of `once` before it runs, so it runs a single time even if the
        // phase comes round again.
        if (reached == phase && once) std::exchange(once, nullptr)();
    }
};

class TweenTest : public EngineTest {
protected:
    static constexpr Vec3 kCell{2.5f, 7, -0.1f};
    // The sides differ, so a tween that mixes up axes or resets the scale to one is noticed.
    static constexpr Vec3 kSize{3, 1, 1};

    static Object& NewBrick() {
        Object& object = Object::Create("brick");
        object.SetLayout({.position = kCell, .scale = kSize});
        return object;
    }

    // Made while the fixture is being constructed, so the constructor of EngineTest must already
    // allow objects to be created.
    Object& brick = NewBrick();
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirFamilysShape) {
    for (const Ease ease : EnumTableOf(Ease{}).values) {
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            // A thousandth of the way may change the value by at most 0.05, which catches a jump
            // where the pieces of a curve meet.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << NameOf(ease) << " at " << t;
        }
    }
    // Worked values: 0.5³ = 0.125, then 1 - 2 × 0.25² = 0.875, then 1 - 2⁻¹ = 0.5. The bounce is
    // at the low point of its first rebound, and OutBack has to overshoot its target.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutExpo, 0.1f), 0.5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReportsItsStartBeforeTheNextUpdateWhereverItWasMade) {
    using enum TweenWitness::Phase;
    for (const auto phase : {Start, Update, LateUpdate}) {
        TweenWitness& witness = NewBrick().Add<TweenWitness>();
        // Setting the phase after adding the component works because OnStart runs in a later step,
        // not inside Add.
        witness.phase = phase;
        witness.once = [&] {
            // Drops the notes made so far, including the "update" of the current frame. Whatever
            // comes first afterwards shows whether the start was reported before the next update.
            witness.notes.clear();
            tween::MoveBy(witness.Owner(), {0, 1, 0}, {.startMessage = {"Note", std::string("start")}});
        };
        Step(2);
        EXPECT_EQ(witness.notes.at(0), "start");
        EXPECT_EQ(std::ranges::count(witness.notes, "start"), 1);
    }
}

TEST_F(TweenTest, EndsExactlyOnItsTargetWithEveryEase) {
    for (const Ease ease : EnumTableOf(Ease{}).values) {
        Object& falling = NewBrick();
        Vec3 atCompletion{0};
        tween::MoveBy(falling, {0, -3, 0}, {.time = 0.3f, .delay = 0.03f, .ease = ease, .onComplete = [&] {
                                                atCompletion = falling.Position();
                                            }});
        for (int frame = 0; frame < 20; ++frame) {
            // The frames don't divide the duration: 19 of them make 0.3287 s and 20 make 0.346 s,
            // with the end at 0.33 s. The last step therefore overshoots and has to be clamped to
            // the target.
            engine->Step(0.0173f);
            ASSERT_EQ(falling.Position().x, kCell.x);
        }
        // A punch swings out and returns, so it ends where it began. The other curves end three
        // lower, at 7 - 3 = 4.
        EXPECT_EQ(atCompletion, ease == Ease::Punch ? kCell : Vec3(2.5f, 4, -0.1f)) << NameOf(ease);
        EXPECT_FALSE(tween::IsTweening(falling));
    }
}

TEST_F(TweenTest, ShakesAndPunchesLeaveNoTraceHoweverTheyEnd) {
    const auto disturb = [](Object& object) {
        // The target keeps the x and z of the resting scale, so the punch shows in y alone.
        tween::ScaleTo(object, {3, 0.2f, 1}, {.time = 0.3f, .ease = Ease::Punch});
        tween::PunchRotation(object, 20, {.time = 0.3f});
        // Just the handle of the shake is returned. Stopping it leaves the scale and rotation
        // punches to run out by themselves.
        return tween::ShakePosition(object, {0.4f, 0.3f, 0}, {.time = 0.3f});
    };
    const std::pair<const char*, std::function<void(Object&, TaskHandle)>> endings[] = {
        {"run out", [](Object&, TaskHandle) {}},
        {"replaced", [&](Object& object, TaskHandle) { disturb(object); }},
        {"all stopped", [](Object& object, TaskHandle) { tween::StopAll(object); }},
        {"stopped by handle", [](Object&, TaskHandle shake) { shake.Stop(); }},
        {"under a scaling",
         [](Object& object, TaskHandle) { tween::ScaleBy(object, Vec3(1), {.time = 0.1f}); }},
        {"under a sway",
         [](Object& object, TaskHandle) {
             Sway& sway = object.Add<Sway>();
             sway.move = {0.3f, 0.3f};
             sway.pulse = 0.1f;
             sway.spin = 50;
             // The sway ends before the shake and the punches do, so its own offset must come off
             // without taking theirs along.
             object.CallAfter(0.1f, [&sway] { sway.SetEnabled(false); });
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Object& object = NewBrick();
        const TaskHandle shake = disturb(object);
        Step(2);
        EXPECT_NE(object.Position(), kCell);
        EXPECT_LT(object.LocalScale().y, 0.3f);
        EXPECT_EQ(object.LocalScale().x, kSize.x);
        end(object, shake);
        Wait(0.5);
        EXPECT_EQ(object.Position(), kCell);
        EXPECT_EQ(object.LocalScale(), kSize);
        EXPECT_EQ(object.Rotation(), 0);
    }
}

TEST_F(TweenTest, AShakingObjectCanBeMovedAndPlaced) {
    tween::ShakePosition(brick, {0.4f, 0.4f, 0}, {.time = 1});
    Step(2);
    tween::MoveBy(brick, {0, -2, 0}, {.time = 0.3f});
    Wait(0.5);
    // The height is read and written back while the shake is still running, yet the brick has to
    // settle at 7 - 2 = 5. The shake's offset must not become part of the position.
    brick.SetPosition({6, brick.Position().y, kCell.z});
    Wait(0.6);
    EXPECT_EQ(brick.Position(), Vec3(6, 5, kCell.z));
}

TEST_F(TweenTest, ReplacesOnlyTheSameAxesAndOnlyOnceItStarts) {
    std::vector<std::string> done;
    const auto note = [&](const char* name) { return [&done, name] { done.emplace_back(name); }; };
    tween::MoveXTo(brick, 0, {.time = 0.4f, .onComplete = note("x")});
    const TaskHandle first = tween::MoveYTo(brick, 0, {.time = 2, .onComplete = note("first y")});
    // Starts at 0.3 s and only then replaces the first y tween, which still runs at 0.2 s. The
    // replaced one never reports completion. The x tween ends at 0.4 s and this one at 0.5 s,
    // hence the order of the notes.
    tween::MoveYTo(brick, 9, {.time = 0.2f, .delay = 0.3f, .onComplete = note("second y")});
    Wait(0.2);
    EXPECT_TRUE(first.IsRunning());
    Wait(2);
    EXPECT_THAT(done, ElementsAre("x", "second y"));
    EXPECT_EQ(brick.Position(), Vec3(0, 9, kCell.z));
}

TEST_F(TweenTest, LoopsReportEveryRound) {
    int repeats = 0;
    tween::Timer(brick,
                 {.time = 0.1f, .delay = 0.4f, .loop = Loop::Repeat, .name = "beat", .onComplete = [&] {
                      ++repeats;
                  }});
    tween::ScaleTo(brick, Vec3(1.6f), {.time = 1, .loop = Loop::PingPong, .rounds = 2});
    Wait(1);
    EXPECT_EQ(brick.LocalScale(), Vec3(1.6f));
    // The delay comes before every round, so rounds end at 0.5 s and 1.0 s. A delay before the
    // first round alone would have given six.
    EXPECT_EQ(repeats, 2);
    tween::StopNamed("beat");
    Wait(1);
    // The second round of the ping-pong leads back to the start, so the tween ends on the original
    // scale.
    EXPECT_EQ(brick.LocalScale(), kSize);
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(tween::IsTweening(brick));
}

TEST_F(TweenTest, WaitsWhileItsObjectIsOffOrTheGameIsPaused) {
    float game = 0;
    float real = 0;
    tween::Value(brick, 0, 1, [&](float value) { game = value; }, {.ease = Ease::Linear});
    tween::Value(brick, 0, 1, [&](float value) { real = value; }, {.ease = Ease::Linear, .realTime = true});
    Wait(0.25);
    brick.SetActive(false);
    Wait(1);
    brick.SetActive(true);
    Time::SetScale(0);
    Wait(0.25);
    // Switching the object off holds both tweens, while a time scale of zero holds just the one on
    // game time. That leaves 0.25 s for one and 0.25 + 0.25 s for the other.
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(TweenTest, FollowsAPathAtConstantSpeed) {
    const Vec3 end{9, 3, -0.1f};
    tween::MoveAlong(brick, {kCell, {4, 7, -0.1f}, end}, {.ease = Ease::Linear});
    std::vector<float> strides;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = brick.Position();
        Step();
        strides.push_back(glm::distance(before, brick.Position()));
    }
    // The straight legs are 1.5 and about 6.4 long. Giving them equal time would make some strides
    // four times as long as others.
    EXPECT_NEAR(std::ranges::min(strides) / std::ranges::max(strides), 1, 0.02f);
    EXPECT_EQ(brick.Position(), end);
}

TEST_F(TweenTest, MovesAChildInEachSpace) {
    Object& panel = Make(R"(<Object pos="10 0" scale="2" size="8 8"><Object anchor="right"/></Object>)");
    Object& child = panel.Child(0);
    // World 1 stays 1. Local 1 is doubled by the panel's scale and shifted by its position, 10 + 2
    // × 1 = 12. Anchored counts from the right edge at 4, so 10 + 2 × (4 + 1) = 20.
    for (const auto& [space, worldX] :
         {std::pair{Space::World, 1.0f}, {Space::Local, 12}, {Space::Anchored, 20}}) {
        tween::MoveTo(child, Vec2(1, 0), {.time = 0, .space = space});
        Step();
        EXPECT_FLOAT_EQ(child.Position().x, worldX);
    }
}

TEST_F(TweenTest, TintsAndFadesGraphics) {
    const Sprite& body = brick.Add<Sprite>();
    const Sprite& eye = Object::Create("eye", brick).Add<Sprite>();
    tween::ColorTo(brick, {0.5f, 0.5f, 0.5f, 1}, {.time = 0.1f, .includeChildren = false});
    tween::FadeTo(brick, 0.25f, {.time = 0.1f, .delay = 0.2f});
    Wait(0.3);
    // The fade starts after the tint has ended and changes alpha alone, so the grey stays. The
    // child was left out of the tint but takes part in the fade.
    EXPECT_EQ(body.color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(eye.color, (Color{1, 1, 1, 0.25f}));
}

TEST_F(TweenTest, AnObjectMayBeDestroyedFromInsideItsOwnTween) {
    const std::vector<std::string> all{"start", "step", "complete"};
    for (auto fatal = all.begin(); fatal != all.end(); ++fatal) {
        const Handle<Object> object = NewBrick();
        std::vector<std::string> calls;
        const auto call = [&](const char* name) {
            calls.emplace_back(name);
            if (name == *fatal) object->DestroyNow();
        };
        // With no duration the three callbacks come in one go, so destruction at any of them must
        // cut off the rest. When the last one is fatal, the message and the destruction asked for
        // at the end meet an object already gone.
        tween::Value(*object, 0, 1, [&](float) { call("step"); },
                     {.time = 0,
                      .destroyOnComplete = true,
                      .onStart = [&] { call("start"); },
                      .onComplete = [&] { call("complete"); },
                      .completeMessage = {"Note"}});
        const TaskHandle later =
            tween::ShakePosition(*object, Vec3(1), {.time = 0, .onComplete = [&] { call("later"); }});
        Step(2);
        // Calls up to and including the fatal one are expected. "later" must not appear, as the
        // second tween dies with the object.
        EXPECT_EQ(calls, std::vector(all.begin(), fatal + 1));
        EXPECT_FALSE(later.IsRunning());
    }
}

TEST_F(TweenTest, AFailingStepIsLoggedOnceAndTheTweenStillCompletes) {
    // One failure is for the step, though it would throw in several frames, and one for the
    // completion callback. The object must be destroyed in spite of both.
    ExpectFailures(2);
    const Handle<Object> object = brick;
    tween::Value(
        brick, 0, 1, [](float) { throw std::runtime_error("step"); },
        {.time = 0.1f, .destroyOnComplete = true, .onComplete = [] { throw std::runtime_error("end"); }});
    Wait(0.1);
    EXPECT_FALSE(object);
}

TEST_F(TweenTest, ATweenThatRenewsItselfRunsOnceAFrame) {
    int rounds = 0;
    std::function<void()> renew = [&] {
        ++rounds;
        // A timer without duration made inside a completion must wait for the next frame, or this
        // would never leave the first one. The direct call and three frames make four rounds.
        tween::Timer(brick, {.time = 0, .onComplete = renew});
    };
    renew();
    Step(3);
    EXPECT_EQ(rounds, 4);
}

}  // namespace
}  // namespace tumbra
