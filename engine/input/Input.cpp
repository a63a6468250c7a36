/*
 * Queues the host's events and once a frame turns them into the fingers, keys and wheel that other
 * code polls. Dispatch first clears what held for the last frame only, then takes events until one
 * has to wait, and only then calls widgets and gestures, which thus see the frame's finished
 * state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Run.h"
#include "engine/base/Registry.h"
#include "engine/input/PointerRouter.h"

namespace tumbra {
namespace {

using Kind = platform::InputEvent::Kind;

Vec2 PositionOf(const platform::InputEvent& event) {
    // The host counts y from the top: at a height of 1000, its 200 becomes 800.
    return {event.x, Screen::Height() - event.y};
}

}  // namespace

void Input::Push(const platform::InputEvent& event) {
    queue_.push_back(event);
}

void Input::Dispatch() {
    BeginFrame();
    // The first event that has to wait holds back all behind it, those of other fingers and keys
    // too, which keeps their order.
    while (!queue_.empty() && Take(queue_.front())) {
        queue_.pop_front();
    }
    for (const Finger& finger : fingers_) {
        Single<PointerRouter>().Route(finger);
    }
    if (wheel_ != 0) PointerRouter::RouteWheel(PointerPosition(), wheel_);
}

void Input::Cancel() {
    queue_.clear();
    keysHeld_.clear();
    cancelling_ = true;
}

Handle<Object> Input::HitTest(Vec2 screenPosition) {
    return PointerRouter::HitAt(screenPosition).object;
}

void Input::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.wentUp; });
    const bool cancelling = std::exchange(cancelling_, false);
    for (Finger& finger : fingers_) {
        finger.deltaMove = Vec2(0);
        finger.wentDown = false;
        finger.wentUp = finger.cancelled = cancelling;
    }
    keysDown_.clear();
    keysUp_.clear();
    wheel_ = 0;
}

bool Input::Take(const platform::InputEvent& event) {
    switch (event.kind) {
        case Kind::KeyDown:
            return TakeKeyDown(event.key);
        case Kind::KeyUp:
            // After Cancel the key is no longer held, so its release goes unreported.
            if (std::erase(keysHeld_, event.key) > 0) keysUp_ += event.key;
            return true;
        case Kind::Wheel:
            hover_ = PositionOf(event);
            wheel_ += event.wheel;
            return true;
        default:
            return TakePointer(event);
    }
}

bool Input::TakePointer(const platform::InputEvent& event) {
    const Vec2 position = PositionOf(event);
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
    if (finger != fingers_.end()) {
        const bool lifts = event.kind == Kind::PointerUp;
        // A lifted finger keeps its entry until the next frame, so a new press with its id waits,
        // as does a lift in the frame of its press.
        if (finger->wentUp || (lifts && finger->wentDown)) return false;
        finger->deltaMove += position - finger->position;
        finger->position = position;
        finger->wentUp = lifts;
    } else if (event.kind == Kind::PointerDown) {
        fingers_.push_back(
            {.id = event.finger, .startPosition = position, .position = position, .wentDown = true});
    }
    hover_ = position;
    return true;
}

bool Input::TakeKeyDown(char key) {
    if (KeyIsHeld(key)) return true;
    // Down, up and down again in one frame: the second press waits.
    if (KeyWentDown(key)) return false;
    keysDown_ += key;
    keysHeld_ += key;
    return true;
}

}  // namespace tumbra
