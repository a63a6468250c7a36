#pragma once

#include <string>
#include <vector>

#include "engine/base/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace tumbra {

/// An engine on a screen of the reference size, where a pixel is a canvas unit. Points count from the middle
/// of the screen, with y up, like the positions in a canvas.
class PointerTest : public EngineTest {
protected:
    using Kind = platform::InputEvent::Kind;
    static constexpr Vec2 kMiddle{375, 667};

    PointerTest() {
        SetScreenSize(750, 1334);
        Camera::Main();
    }

    Object& MakeCanvas(const std::string& children) {
        Object& canvas = Make("<Object name='canvas'><Canvas/>" + children + "</Object>");
        Step();
        return canvas;
    }

    static void Push(Kind kind, Vec2 point, int finger = 0) {
        Single<Input>().Push(
            {.kind = kind, .finger = finger, .x = kMiddle.x + point.x, .y = kMiddle.y - point.y});
    }
    /// Each of these runs the frame that takes the event up.
    void Press(Vec2 point, int finger = 0) { PushAndStep(Kind::PointerDown, point, finger); }
    void Move(Vec2 point, int finger = 0) { PushAndStep(Kind::PointerMove, point, finger); }
    void Release(Vec2 point, int finger = 0) { PushAndStep(Kind::PointerUp, point, finger); }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    /// Presses and moves evenly, and leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }

private:
    void PushAndStep(Kind kind, Vec2 point, int finger) {
        Push(kind, point, finger);
        Step();
    }
};

}  // namespace tumbra
