/*
 * Finds what lies under a point and carries each finger's press through to its lift. Begin looks
 * up the topmost hit and either grabs its widget or leaves the touch to the gestures. After that
 * Route lets both follow the finger every frame, and a widget may lose the press to one around it
 * that claims the drag. Calls into widgets can change the scene, which is why handles and
 * availability are tested again along the way.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

Vec2 InWorld(Vec2 screenPosition) {
    return Camera::Main().ScreenToWorld(screenPosition);
}

/// `area` is in the object's own units. An object that is scaled to nothing covers nothing.
bool Covers(const Object& object, const Rect& area, Vec2 point) {
    const Transform& place = object.WorldTransform();
    const Vec2 extent = place.Scale() * area.Size();
    return extent.x > 0 && extent.y > 0 && area.Contains(place.Undo(Vec3(point, 0)));
}

bool TakesInput(const Object& object) {
    // One layer that refuses, on the object or anywhere above it, shuts off everything beneath.
    const Handle<Layer> layer = object.Find<Layer>();
    if (layer && !layer->takesInput) return false;
    return !object.Parent() || TakesInput(*object.Parent());
}

bool IsClipped(const Object& object, Vec2 point) {
    // A clip cuts what is below its object, not the object itself, so the search starts at the
    // parent.
    const Handle<Object> parent = object.Parent();
    if (!parent) return false;
    const Handle<Clip> clip = parent->Find<Clip>();
    return (clip && clip->IsEnabled() && !Covers(*parent, parent->LocalRect(), point)) ||
           IsClipped(*parent, point);
}

/// The targets on the object and around it, innermost first.
std::vector<Handle<PointerTarget>> TargetsAround(Handle<Object> object) {
    std::vector<Handle<PointerTarget>> targets;
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (auto* target = dynamic_cast<PointerTarget*>(component.get())) targets.emplace_back(target);
        }
    }
    return targets;
}

}  // namespace

PointerRouter::Hit PointerRouter::HitAt(Vec2 screenPosition) {
    const Vec2 point = InWorld(screenPosition);
    Hit top;
    const auto consider = [&](Object& object, const Rect& area, Handle<PointerTarget> target) {
        if (!Covers(object, area, point) || IsClipped(object, point)) return;
        // A blocker yields to a widget on its own object.
        const bool sameObject = top.object.Get() == &object;
        // With a button and a blocker on one object the button wins in either order: it replaces
        // the blocker, and the blocker does not replace it. A collider brings no target, so it
        // never displaces a widget on its own object.
        const bool wins = sameObject ? target && dynamic_cast<InputBlocker*>(top.target.Get())
                                     : !top.object || IsDrawnOver(object, *top.object);
        if (wins) top = {object, target};
    };

    for (const auto& target : FindComponents<PointerTarget>()) {
        if (IsAvailable(*target)) consider(target->Owner(), target->Owner().LocalRect(), target);
    }
    if (Gestures::Active().empty()) return top;
    for (const auto& collider : FindComponents<BoxCollider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && TakesInput(collider->Owner())) {
            consider(collider->Owner(), collider->LocalRect(), nullptr);
        }
    }
    return top;
}

void PointerRouter::RouteWheel(Vec2 screenPosition, float notches) {
    Guarded("the wheel", [&] {
        // The wheel goes outward from the hit until a target takes it. One that declines may have
        // destroyed the next, hence the test of the handle.
        for (const auto& target : TargetsAround(HitAt(screenPosition).object)) {
            if (target && IsAvailable(*target) && target->OnWheel(notches)) return;
        }
    });
}

void PointerRouter::Route(const Finger& finger) {
    Guarded("the pointer", [&] {
        if (finger.wentDown) Begin(finger);
        Press& press = presses_[finger.id];
        press.gestures.Follow(finger);
        Follow(press, finger);
    });
    // The id may come back with a new touch, which has to start without the old claim.
    if (finger.wentUp) presses_.erase(finger.id);
}

void PointerRouter::Begin(const Finger& finger) {
    const Hit hit = HitAt(finger.startPosition);
    Press& press = presses_[finger.id];
    if (hit.target) Grab(press, *hit.target, finger.startPosition);
    // A hit widget swallows the touch even when Grab turned it down because another finger holds
    // it.
    press.gestures.Begin(finger, hit.target ? nullptr : hit.object, static_cast<bool>(hit.target));
}

void PointerRouter::Follow(Press& press, const Finger& finger) {
    if (!press.target) return;
    if (finger.cancelled || !IsAvailable(*press.target)) return Release(press, false);
    if (!press.claimed) OfferDrag(press, finger);
    if (press.target) press.target->OnMove(InWorld(finger.position));
    // It is a click only if the held target is still the topmost hit where the finger lifts.
    if (finger.wentUp) Release(press, HitAt(finger.position).target == press.target);
}

void PointerRouter::OfferDrag(Press& press, const Finger& finger) {
    for (const auto& target : TargetsAround(press.target->Owner())) {
        if (!IsAvailable(*target) || !target->ClaimsDrag(finger.Travel())) continue;
        press.claimed = true;
        if (target != press.target) {
            Release(press, false);
            // The new holder is pressed where the finger was before this frame's movement: at 110
            // after moving 10, that is 100. The OnMove that follows then gives it those 10.
            Grab(press, *target, finger.position - finger.deltaMove);
        }
        return;
    }
}

void PointerRouter::Grab(Press& press, PointerTarget& target, Vec2 screenPosition) {
    const auto holdsTarget = [&](const auto& entry) { return entry.second.target.Get() == &target; };
    // A target is held by one finger at a time; a second finger gets none.
    if (std::ranges::any_of(presses_, holdsTarget)) return;
    press.target = target;
    target.OnPress(InWorld(screenPosition));
}

void PointerRouter::Release(Press& press, bool clicked) {
    // Emptied before the call, so whatever OnRelease sets off cannot release the same press twice.
    if (const Handle<PointerTarget> target = std::exchange(press.target, nullptr)) target->OnRelease(clicked);
}

bool PointerRouter::IsAvailable(const PointerTarget& target) {
    return target.IsActiveAndEnabled() && target.TakesPointer() && !target.Owner().IsDoomed() &&
           TakesInput(target.Owner());
}

}  // namespace tumbra
