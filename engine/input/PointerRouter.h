#pragma once

#include <map>

#include "engine/input/Finger.h"
#include "engine/input/GestureTracker.h"
#include "engine/input/PointerTarget.h"

namespace tumbra {

/// Hands each finger to what it pressed, until it lifts. Only `Input` uses it.
class PointerRouter {
public:
    struct Hit {
        Handle<Object> object;
        Handle<PointerTarget> target;  ///< Empty when the object was hit by its collider.
    };

    static Hit HitAt(Vec2 screenPosition);
    static void RouteWheel(Vec2 screenPosition, float notches);
    /// Once a frame for every finger, moving or not.
    void Route(const Finger& finger);

private:
    struct Press {
        Handle<PointerTarget> target;
        GestureTracker gestures;
        bool claimed = false;
    };

    void Begin(const Finger& finger);
    void Follow(Press& press, const Finger& finger);
    void OfferDrag(Press& press, const Finger& finger);
    void Grab(Press& press, PointerTarget& target, Vec2 screenPosition);
    static void Release(Press& press, bool clicked);
    static bool IsAvailable(const PointerTarget& target);

    std::map<int, Press> presses_;
};

}  // namespace tumbra
