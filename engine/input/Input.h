#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/input/Finger.h"
#include "platform/InputEvent.h"

namespace tumbra {

class Object;

/// The player's input. Reached as `Single<Input>()`. Positions are screen pixels from the bottom left.
///
/// A finger never goes both down and up in one frame: the later event waits for the next frame, so code that
/// polls sees every press and every release, in order.
class Input {
public:
    static constexpr char kBackKey = platform::InputEvent::kBackKey;

    /// The host hands over events as they come; the next frame takes them up.
    void Push(const platform::InputEvent& event);
    /// Takes up the events and hands them to widgets and gestures. The engine calls it once a frame.
    void Dispatch();
    /// Ends every touch in the next frame, without a click or a tap, and forgets the held keys.
    void Cancel();

    // The pointer is the first finger, or the mouse while there is none. It is reported whatever it is over.

    Vec2 PointerPosition() const { return fingers_.empty() ? hover_ : fingers_.front().position; }
    bool PointerWentDown() const { return !fingers_.empty() && fingers_.front().wentDown; }
    bool PointerIsHeld() const { return !fingers_.empty() && !fingers_.front().wentUp; }
    bool PointerWentUp() const { return !fingers_.empty() && fingers_.front().wentUp; }

    /// A held key goes down once.
    bool KeyWentDown(char key) const { return keysDown_.find(key) != std::string::npos; }
    bool KeyWentUp(char key) const { return keysUp_.find(key) != std::string::npos; }
    bool KeyIsHeld(char key) const { return keysHeld_.find(key) != std::string::npos; }
    bool BackWentDown() const { return KeyWentDown(kBackKey); }

    /// The object that a press there would reach: that of the topmost pointer target, or of the topmost
    /// collider while a `Gestures` is active.
    static Handle<Object> HitTest(Vec2 screenPosition);

private:
    void BeginFrame();
    /// These return false for an event that has to wait for the next frame.
    bool Take(const platform::InputEvent& event);
    bool TakePointer(const platform::InputEvent& event);
    bool TakeKeyDown(char key);

    std::deque<platform::InputEvent> queue_;
    std::vector<Finger> fingers_;
    Vec2 hover_{0};
    float wheel_ = 0;
    std::string keysDown_;
    std::string keysUp_;
    std::string keysHeld_;
    bool cancelling_ = false;
};

}  // namespace tumbra
