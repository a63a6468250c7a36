/*
 * Finds out once a frame which colliders each trigger has come to touch, and reports them.
 * Triggers enter a shared list when they are enabled or switched on; CheckTriggers clears it of
 * dead ones and sweeps the live ones. Each remembers its last center and what it touched, which is
 * how a sweep knows its way and tells a new contact from a lasting one.
 */
#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

struct Triggers {
    std::vector<Handle<BoxCollider>> all;
};

struct Contact {
    float entry;
    Handle<BoxCollider> collider;
};

/// The share of the way at which `box`, having come by `way` to where it is, first overlapped `other`. It is
/// negative when they overlapped from the start.
std::optional<float> EntryOnWay(const Rect& box, Vec2 way, const Rect& other) {
    // Each axis gives the span of the way in which the boxes overlap on it, and the spans are
    // intersected. A box now at 4 to 5 that came by 4 meets one at 2 to 3 from 1 / 4 to 3 / 4 of
    // its way. Without movement on either axis, an overlap returns the lowest float.
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        const float low = other.min[axis] - box.max[axis] + way[axis];
        const float high = other.max[axis] - box.min[axis] + way[axis];
        if (way[axis] != 0) {
            entry = std::max(entry, std::min(low / way[axis], high / way[axis]));
            exit = std::min(exit, std::max(low / way[axis], high / way[axis]));
        } else if (low >= 0 || high <= 0) {
            return std::nullopt;
        }
    }
    // Sharing an edge is not overlapping, so a box reached exactly at the end of the way, at 1,
    // does not count yet.
    if (entry >= exit || entry >= 1 || exit <= 0) return std::nullopt;
    return entry;
}

}  // namespace

TUMBRA_COMPONENT(BoxCollider);

void BoxCollider::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("size", &BoxCollider::size).Field("offset", &BoxCollider::offset);
    type.Field("trigger", &BoxCollider::trigger_);
}

void BoxCollider::CheckTriggers() {
    std::vector<Handle<BoxCollider>>& triggers = Single<Triggers>().all;
    std::erase_if(triggers,
                  [](const Handle<BoxCollider>& trigger) { return !trigger || !trigger->trigger_; });
    // A copy, because a handler may make new triggers.
    for (const Handle<BoxCollider>& trigger : std::vector(triggers)) {
        if (trigger && trigger->IsLive()) trigger->Sweep();
    }
}

void BoxCollider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    // With both forgotten, a trigger that is enabled again sweeps no way from its old place and
    // reports anew what it still touches.
    lastCenter_.reset();
    touching_.clear();
    if (!trigger) return;
    std::vector<Handle<BoxCollider>>& triggers = Single<Triggers>().all;
    if (std::ranges::count(triggers, Handle(this)) == 0) triggers.emplace_back(this);
}

Rect BoxCollider::WorldRect() const {
    return Owner().WorldTransform().Bounds(LocalRect());
}

void BoxCollider::OnEnable() {
    SetTrigger(trigger_);
}

// Not earlier: putting a new trigger in its place is no movement.
void BoxCollider::OnStart() {
    if (trigger_ && !lastCenter_) lastCenter_ = WorldRect().Center();
}

bool BoxCollider::IsLive() const {
    return IsActiveAndEnabled() && !Owner().IsDoomed();
}

void BoxCollider::Sweep() {
    const Rect box = WorldRect();
    const Vec2 way = box.Center() - lastCenter_.value_or(box.Center());
    lastCenter_ = box.Center();

    // A collider that was touched in the last sweep stays silent; one sweep has to miss it before
    // it counts as new.
    const std::vector<Handle<BoxCollider>> touched = std::exchange(touching_, {});
    std::vector<Contact> contacts;
    for (const auto& other : FindComponents<BoxCollider>()) {
        if (&other->Owner() == &Owner() || !other->IsEnabled()) continue;
        const std::optional<float> entry = EntryOnWay(box, way, other->WorldRect());
        if (!entry) continue;
        touching_.push_back(other);
        if (std::ranges::count(touched, other) == 0) contacts.push_back({*entry, other});
    }
    std::ranges::stable_sort(contacts, {}, &Contact::entry);

    const Handle<BoxCollider> self = this;
    for (const Contact& contact : contacts) {
        // A handler may destroy this trigger, so the local handle is asked before any member is
        // used.
        if (!self || !IsLive()) return;
        if (contact.collider && contact.collider->IsLive()) {
            Owner().SendMessage("OnTriggerEnter", Handle<Object>(contact.collider->Owner()));
        }
    }
}

}  // namespace tumbra
