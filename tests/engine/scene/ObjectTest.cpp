/*
 * Runs objects, components and scenes frame by frame and compares the order of events with what
 * Probe wrote into its diary. Routines, timed calls, messages and signals are started on a Probe
 * or its object, Step or Wait moves time on, and TakeDiary returns what happened since it was last
 * called. Because taking the diary also empties it, several tests take it once just to drop the
 * lines of creation. A step lasts a sixtieth of a second here, so 0.1 seconds are six steps.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Run.h"
#include "engine/base/MainThread.h"
#include "engine/base/Signal.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using ObjectTest = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The note is taken by value because the routine goes on after its caller has returned; a
// reference to a temporary string would dangle by then. The probe is a bare pointer and must still
// exist when the wait ends.
Routine NoteAfter(Probe* probe, Wait wait, std::string note) {
    co_await wait;
    probe->Note(note);
}

Routine NoteTwice(Probe* probe) {
    co_await NoteAfter(probe, Seconds(0.1f), "first");
    co_await NoteAfter(probe, Seconds(0.1f), "second");
}

// Has no end of its own. The count goes up only after a wait has been resumed, so it equals the
// number of frames lived through.
Routine CountFrames(int* frames) {
    for (;; ++*frames) {
        co_await NextFrame();
    }
}

TEST_F(ObjectTest, AFrameRunsItsPhasesInOrder) {
    AddResource("Scenes/Next.xml", R"(<Scene><Object name="b"><Probe/></Object></Scene>)");
    Probe& probe = Make(R"(<Object name="a"><Probe number="7"/></Object>)").Get<Probe>();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.create", "a.enable"));
    EXPECT_EQ(probe.numberAtCreation, 7);

    probe.StartRoutine(NoteAfter(&probe, EndOfFrame(), "end"));
    probe.StartRoutine(NoteAfter(&probe, NextFrame(), "routine"));
    // The thread is joined before the step, so the posted call is surely waiting when the frame
    // begins.
    std::thread([&] { MainThread::Post([&] { probe.Note("posted"); }); }).join();
    Scene::Load("Next");
    Step();
    // The end-of-frame routine was started first but notes last, for the phase decides and not the
    // order of starting. The scene changes after that, and the new object still gets its start
    // within the same step, but no update.
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.posted", "a.start", "a.update", "a.routine", "a.late", "a.end", "a.disable",
                            "a.destroy", "b.create", "b.enable", "b.start"));
}

TEST_F(ObjectTest, AHandleDiesWithItsTargetEvenWhenItsSlotOrTheRunIsNew) {
    const Handle<Object> first = Object::Create("first");
    first->Destroy();
    // Destroy only marks the object: the handle holds until the step, while searches pass the
    // object over at once.
    EXPECT_TRUE(first);
    EXPECT_FALSE(FindObject("first"));
    Step();
    const Handle<Object> second = Object::Create("second");
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Name(), DeadHandleError);
    Relaunch();
    EXPECT_FALSE(second);
}

TEST_F(ObjectTest, AnInactiveObjectGetsNothingAndIsNotFound) {
    Object& root = Make(R"(<Object active="false"><Object name="a" tag="T"><Probe/></Object></Object>)");
    Step();
    EXPECT_FALSE(root.Child("a").SendMessage("Count", 1));
    // Not even the create hook has run, although the object has been built and a frame has passed.
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
    EXPECT_FALSE(FindObject("a") || FindComponent<Probe>() || !FindTagged("T").empty());
    root.SetActive(true);
    EXPECT_TRUE(FindObject("a") && FindComponent<Probe>() && !FindTagged("T").empty());
}

TEST_F(ObjectTest, SearchesKeepTheOrderOfCreationAndFindDerivedTypes) {
    struct Derived : Probe {};
    Object& early = Object::Create("early");
    Object& late = Object::Create("same");
    late.SetTag("T");
    early.SetTag("T");
    early.SetName("same");
    const Handle<Probe> derived = early.Add<Derived>();
    const Handle<Probe> plain = late.Add<Probe>();
    // early got this name after late had it, and its tag later too; the order of creation still
    // puts it first.
    EXPECT_EQ(FindObject("same").Get(), &early);
    EXPECT_TRUE(FindTagged("T") == (std::vector<Handle<Object>>{early, late}));
    EXPECT_TRUE(FindComponents<Probe>() == (std::vector{derived, plain}));
    derived->Remove();
    Step();
    EXPECT_TRUE(FindComponent<Probe>() == plain);
}

TEST_F(ObjectTest, AMessageReachesEveryComponentAtOnceAlsoPastOneThatThrows) {
    Object& object = Object::Create("a");
    object.Add<Probe>().onHook = [](const std::string&) { throw std::runtime_error("broken"); };
    const Probe& second = object.Add<Probe>();
    ExpectFailures(1);
    // The first probe throws out of its hook. That is reported as the one expected failure, and
    // the second probe still gets its 3.
    EXPECT_TRUE(object.SendMessage("Count", 3));
    EXPECT_EQ(second.number, 3);
}

TEST_F(ObjectTest, AnObjectMayBeDestroyedAtOnceFromAnyOfItsOwnCallbacks) {
    for (const std::string fatal :
         {"start", "update", "late", "routine", "call", "count", "disable", "destroy"}) {
        SCOPED_TRACE(fatal);
        const Handle<Object> root = Make(R"(<Object><Object name="a"><Probe/></Object></Object>)");
        Probe& probe = root->Child("a").Get<Probe>();
        // Set after Make, so create and enable have already passed and cannot be among the fatal
        // hooks. The other hooks fall due at different times: the timed calls bring call and
        // count, and DestroyAfter brings disable and destroy.
        probe.onHook = [&](const std::string& hook) {
            if (hook == fatal) root->DestroyNow();
        };
        probe.StartRoutine(NoteAfter(&probe, NextFrame(), "routine"));
        probe.CallAfter(0, [&] { probe.Note("call"); });
        probe.CallAfter(0.05f, [&] { probe.Owner().SendMessage("Count", 1); });
        probe.Owner().DestroyAfter(0.1f);
        Wait(0.2);
        // DestroyAfter takes away only the child. That the root is gone too proves that the fatal
        // hook has run.
        EXPECT_FALSE(root);
        const auto diary = Probe::TakeDiary();
        EXPECT_EQ(std::ranges::count(diary, "a.destroy"), 1);
        EXPECT_EQ(diary.back(), "a.destroy");
    }
}

TEST_F(ObjectTest, RoutinesNestAndWaitWholeFramesOfGameTime) {
    Probe& probe = Object::Create("a").Add<Probe>();
    // A disabled component still runs its routines; only its object's going inactive ends them, as
    // the next test shows.
    probe.SetEnabled(false);
    Probe::TakeDiary();
    const TaskHandle routine = probe.StartRoutine(NoteTwice(&probe));
    probe.StartRoutine(NoteAfter(&probe, RealSeconds(0.5f), "real"));
    Time::SetScale(0);
    // With the scale at 0 a whole second passes for the real-time wait alone; the routine in game
    // time does not move.
    Wait(1);
    Time::SetScale(1);
    // Five steps are still short of 0.1 seconds. The sixth brings the first note, and six more
    // bring the second.
    Step(5);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.real"));
    Step(1);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.first"));
    Step(6);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.second"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(ObjectTest, SwitchingOffEndsRoutinesAndHoldsTimedCallsAndDestructionEndsAll) {
    Object& object = Object::Create("a");
    int frames = 0;
    int calls = 0;
    int signals = 0;
    Signal<> signal;
    object.StartRoutine(CountFrames(&frames));
    object.CallEvery(0.1f, 0.1f, [&] { ++calls; });
    signal.Subscribe(object, [&] { ++signals; });
    Step(12);
    object.SetActive(false);
    Wait(1);
    EXPECT_EQ(calls, 2);
    object.SetActive(true);
    // The next call would need six steps if its time had stood still. It comes within three, so it
    // fell due while the object was off, and the many missed turns make one call, not ten.
    Step(3);
    signal.Emit();
    object.DestroyNow();
    signal.Emit();
    Wait(1);
    // The routine stays at 12 frames because switching on does not revive it. The second signal
    // finds its subscriber destroyed.
    EXPECT_THAT((std::array{frames, calls, signals}), ElementsAre(12, 3, 1));
}

TEST_F(ObjectTest, FocusPauseAndQuitReachTheActiveComponentsAndQuitEndsThem) {
    Make(R"(<Object name="a"><Probe/></Object>)");
    Make(R"(<Object name="b" active="false"><Probe/></Object>)");
    Step();
    Probe::TakeDiary();
    engine->SetFocus(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->SetFocus(true);
    engine->Shutdown();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.blur", "a.pause", "a.resume", "a.focus", "a.quit", "a.disable", "a.destroy"));
    EXPECT_FALSE(FindObject("a"));
}

TEST_F(ObjectTest, ALongStallIsOneBoundedStep) {
    engine->Step(30);
    // Thirty seconds are asked for, and the clock moves by the longest allowed step.
    EXPECT_FLOAT_EQ(static_cast<float>(Time::Now()), Engine::kLongestStep);
}

TEST_F(ObjectTest, AnchorsFollowTheParentAndANewParentKeepsTheWorldPlace) {
    Object& panel = Make(R"(<Object pos="10 0 -1" scale="2" size="100 40">
        <Object name="corner" anchor="top-right" pos="-5 -5 -1"/>
        <Object name="strip" anchor="fill-bottom" pivot="bottom" size="-20 8"/></Object>)");
    Object& corner = panel.Child("corner");
    // The top right corner of a 100 by 40 panel is (50, 20) from its middle. Less 5 each way that
    // is (45, 15), doubled (90, 30), and moved by 10 it gives (100, 30). Depth is added without
    // the scale: -1 - 1 = -2.
    EXPECT_EQ(corner.Position(), Vec3(100, 30, -2));
    panel.SetSize({200, 40});
    EXPECT_EQ(panel.Child("strip").Size(), Vec2(180, 8));
    // The width is 200 - 20 = 180. Half of it doubled is 180, so the left edge lies at 10 - 180 =
    // -170, and the bottom at -20 * 2 = -40.
    EXPECT_EQ(panel.Child("strip").WorldRect().min, Vec2(-170, -40));
    corner.SetParent(nullptr);
    EXPECT_EQ(corner.Position(), Vec3(200, 30, -2));
    // With no parent left to scale it, the corner takes the panel's 2 as its own.
    EXPECT_EQ(corner.LocalScale(), Vec3(2));
}

TEST_F(ObjectTest, ABackgroundLoadWaitsForItsActivationAndSparesKeptObjects) {
    AddResource("Scenes/Next.xml", "<Scene/>");
    const Handle<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Object::Create("leaving").Add<Probe>().onHook = [](const std::string& hook) {
        // An object created while the old scene is being torn down belongs to that scene and must
        // not reach the next one.
        if (hook == "destroy" && Scene::IsUnloading()) Object::Create("straggler").SetActive(true);
    };
    const auto load = Scene::LoadInBackground("Next");
    load->allowActivation = false;
    Step(5);
    // Loading stops at kReady for as long as activation is withheld, and the old scene lives on
    // meanwhile.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(FindObject("leaving"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept);
    EXPECT_EQ(Scene::ActiveName(), "Next");
    EXPECT_FALSE(FindObject("leaving") || FindObject("straggler"));
}

TEST_F(ObjectTest, ABrokenSceneLeavesTheRunningOneUntouched) {
    AddResource("Scenes/Broken.xml", R"(<Scene><Object name="new"><Probe other="nobody"/></Object></Scene>)");
    Object::Create("old");
    Scene::Load("Broken");
    ExpectFailures(1);
    Step();
    // The reference to nobody fails before the change of scene, so the old object stays and
    // nothing of the new scene is left behind.
    EXPECT_TRUE(FindObject("old"));
    EXPECT_FALSE(FindObject("new"));
}

}  // namespace
}  // namespace tumbra
