/*
 * Pushes pointer and key events into the engine's input and checks what a collider and a gesture
 * listener hear of them. The fixture stands a brick at the centre of the camera's view, so the
 * offset from the middle of the screen decides whether a press meets it. Recorders on the brick
 * and on the gestures object append words to strings of the fixture, which the tests compare
 * whole, so that order and repeats count too.
 */
#include "engine/input/BoxCollider.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Describer.h"
#include "tests/support/PointerTest.h"

namespace tumbra {
namespace {

/// Writes down the messages it gets, and destroys its object on the one named `diesOn`.
class TouchRecorder : public Component {
public:
    static void Describe(Describer& type) {
        type.Message("OnFingerDown", &TouchRecorder::OnFingerDown)
            .Message("OnFingerUp", &TouchRecorder::OnFingerUp);
        type.Message("OnTap", &TouchRecorder::OnTap).Message("OnDrag", &TouchRecorder::OnDrag);
        type.Message("OnTriggerEnter", &TouchRecorder::OnTriggerEnter);
    }

    std::string* heard = nullptr;
    std::string diesOn;
    std::vector<DragGesture> drags;

private:
    void OnFingerDown() { Note("down"); }
    void OnFingerUp() { Note("up"); }
    void OnTap() { Note("tap"); }
    void OnTriggerEnter(Handle<Object> other) { Note(other->Name()); }
    void OnDrag(const DragGesture& drag) {
        // Stored before it is noted, because Note may destroy this component. Updates are only
        // stored, so the number of moves does not change the heard string.
        drags.push_back(drag);
        if (drag.phase != GesturePhase::Updated) Note(drag.phase == GesturePhase::Started ? "start" : "end");
    }

    void Note(const std::string& event) {
        *heard += event + " ";
        // Has to stay the last step, since the component goes with its object. The word is already
        // in the string, which lives outside, so a test can still read it.
        if (event == diesOn) Owner().DestroyNow();
    }
};

TouchRecorder& Record(Object& object, std::string& heard) {
    TouchRecorder& recorder = object.Add<TouchRecorder>();
    recorder.heard = &heard;
    return recorder;
}

class InputTest : public PointerTest {
protected:
    Input& input = Single<Input>();
    // Members are built in the order of declaration: the strings before the recorders that point
    // to them, and gestures before its listener.
    std::string brickHeard;
    std::string listenerHeard;
    Object& gestures = Make("<Object><Gestures listener='.'/></Object>");
    TouchRecorder& listener = Record(gestures, listenerHeard);
    TouchRecorder& brick = Record(Make("<Object name='brick'><BoxCollider/></Object>",
                                       {.position = Vec3(Camera::Main().View().Center(), 0)}),
                                  brickHeard);
};

TEST_F(InputTest, EventsThatArriveWithinOneFrameAreAllSeenInOrder) {
    for (int tap = 0; tap < 2; ++tap) {
        Push(Kind::PointerDown, {10, 20});
        Push(Kind::PointerUp, {10, 20});
    }
    std::string seen;
    // A flag can tell of one press a frame, so two presses need at least two frames. Five frames
    // for four changes let a flag that stays on show up as an extra word.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen += std::string(input.PointerWentDown() ? "down " : "") + (input.PointerWentUp() ? "up " : "");
    }
    EXPECT_EQ(seen, "down up down up ");
    EXPECT_EQ(input.PointerPosition(), kMiddle + Vec2(10, 20));
    EXPECT_FALSE(input.PointerIsHeld());
}

TEST_F(InputTest, EachKeyPressCountsOnceHoweverLongItIsHeld) {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp, Kind::KeyDown}) {
        input.Push({.kind = kind, .key = Input::kBackKey});
    }
    int presses = 0;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        presses += input.BackWentDown() ? 1 : 0;
        // A repeated KeyDown with no KeyUp before it adds no press, so only the two pushed before
        // the loop count.
        input.Push({.kind = Kind::KeyDown, .key = Input::kBackKey});
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(InputTest, TapsAndDragsReachTheColliderAndTheListener) {
    Tap({0, 0});
    Tap({200, 0});
    EXPECT_EQ(brickHeard, "down tap up ");
    EXPECT_EQ(listenerHeard, "down tap up down tap up ");

    brickHeard.clear();
    // Two moves of 150 make four gestures: the start, two updates and the end. The start is placed
    // where the finger crossed the threshold, not where the first move landed.
    Drag({0, 0}, {300, 0}, 2);
    Release({300, 0});
    EXPECT_EQ(brickHeard, "down start end up ");
    ASSERT_EQ(brick.drags.size(), 4u);
    EXPECT_NEAR(brick.drags[0].finger.position.x, kMiddle.x + Gestures::kDragThreshold, 0.01f);
    EXPECT_EQ(brick.drags[2].finger.deltaMove, Vec2(150, 0));
    EXPECT_EQ(brick.drags[3].finger.startPosition, kMiddle);
    EXPECT_EQ(brick.drags[3].startSelection.Get(), &brick.Owner());
}

TEST_F(InputTest, ADragThatIsCutShortStillEnds) {
    const std::function<void(bool)> switches[] = {[&](bool on) { gestures.SetActive(on); },
                                                  [&](bool on) { engine->SetFocus(on); }};
    for (const auto& setOn : switches) {
        brickHeard.clear();
        Drag({0, 0}, {100, 0});
        setOn(false);
        Step();
        EXPECT_EQ(brickHeard, "down start end up ");
        setOn(true);
        // The press began before the cut, so what is left of it must add nothing.
        Move({150, 0});
        Release({150, 0});
        EXPECT_EQ(brickHeard, "down start end up ");
    }
}

TEST_F(InputTest, ABlockerSwallowsThePointerForTheCollidersUnderIt) {
    Object& canvas = MakeCanvas("<Object name='overlay' anchor='fill'><InputBlocker/></Object>");
    EXPECT_EQ(Input::HitTest(kMiddle)->Name(), "overlay");
    Tap({0, 0});
    EXPECT_EQ(brickHeard, "");
    EXPECT_EQ(listenerHeard, "down up ");

    canvas.SetActive(false);
    EXPECT_EQ(Input::HitTest(kMiddle)->Name(), "brick");
}

TEST_F(InputTest, AnObjectMayDestroyItselfInTheMiddleOfAGesture) {
    brick.diesOn = "start";
    Drag({0, 0}, {100, 0});
    Release({100, 0});
    EXPECT_EQ(brickHeard, "down start ");
    EXPECT_EQ(listenerHeard, "down start end up ");
}

TEST_F(InputTest, AFastTriggerMeetsCollidersOnceEachFromTheTopUntilItIsDestroyed) {
    Make(R"(<Object pos="20 0">
              <Object name="low" pos="0 1"><BoxCollider/></Object>
              <Object name="beside" pos="1 6"><BoxCollider/></Object>
              <Object name="wide" pos="1.5 4" scale="4 1"><BoxCollider/></Object>
              <Object name="middle" pos="0 6"><BoxCollider/></Object>
              <Object name="top" pos="0 9"><BoxCollider/></Object>
            </Object>)");
    std::string met;
    const Handle<Object> ball = Make("<Object pos='20 12'><BoxCollider size='0.5' trigger='true'/></Object>");
    Record(*ball, met).diesOn = "wide";
    for (const float y : {12.0f, 9.2f, 9.0f, 9.0f, -5.0f}) {
        // The last step jumps from 9 to -5, past several colliders at once, which are met from the
        // top down. Resting at 9 does not meet "top" again, "beside" is out of reach, and "low"
        // comes after the ball has died on "wide".
        ball->SetPosition({20, y, 0});
        Step();
    }
    EXPECT_EQ(met, "top middle wide ");
    EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace tumbra
