/*
 * Turns vertical finger drags into an eased up-and-down move of the owning object. A drag message
 * only stores the finger's rise; the next update turns it into a new ideal height, keeps that
 * within the area and moves the object part of the way there. FlyTo sets just the ideal position,
 * while TeleportTo also moves the object at once.
 */
#include "core/input/TBPan_Custom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(TBPan_Custom);

void TBPan_Custom::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("sensitivity", &TBPan_Custom::sensitivity).Field("smoothSpeed", &TBPan_Custom::smoothSpeed);
    type.Field("moveArea", &TBPan_Custom::moveArea).Message("OnDrag", &TBPan_Custom::OnDrag);
}

void TBPan_Custom::OnCreate() {
    idealPos_ = Owner().Position();
    if (Owner().Find<Gestures>()) return;
    Log::Warning("No drag recognizer found on {}. Disabling TBPan.", Owner().Name());
    SetEnabled(false);
}

void TBPan_Custom::OnDrag(const DragGesture& gesture) {
    fingerRise_ = gesture.phase == GesturePhase::Ended ? 0 : gesture.finger.deltaMove.y;
}

void TBPan_Custom::OnUpdate() {
    // Taking the rise also clears it, so a resting finger that sends no message adds no further
    // movement.
    if (const float rise = std::exchange(fingerRise_, 0.0f); rise != 0) {
        const float move = sensitivity * rise * std::cos(glm::radians(Owner().Rotation()));
        idealPos_.y -= move;
        OnPan.Emit(*this, {0, move, 0});
    }
    if (moveArea) {
        const Rect area = moveArea->WorldRect();
        idealPos_.y = std::clamp(idealPos_.y, area.min.y, area.max.y);
    }
    // At speed 10 and a frame of 0.02 s the object covers 0.2 of the remaining way. The cap at 1
    // stops a long frame from overshooting.
    const float share = smoothSpeed > 0 ? std::min(Time::Delta() * smoothSpeed, 1.0f) : 1;
    Vec3 position = Owner().Position();
    position.y = Lerp(position.y, idealPos_.y, share);
    Owner().SetPosition(position);
}

void TBPan_Custom::TeleportTo(Vec3 worldPos) {
    FlyTo(worldPos);
    Owner().SetPosition(idealPos_);
}

void TBPan_Custom::FlyTo(Vec3 worldPos) {
    idealPos_ = {Vec2(worldPos), Owner().Position().z};
}

}  // namespace tumbra
