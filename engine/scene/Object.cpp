/*
 * Keeps the object tree and works out places in it lazily. Setters write to `layout_` and mark the
 * object and all below it as moved; the world transform and size are computed again when next
 * read, the parent's first. Adoption, activity, names, tags and destruction go through the one
 * `World`, and timed work through the `Scheduler`.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace tumbra {
namespace {

Transform ToTransform(Vec3 position, Vec3 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 along(std::cos(radians), std::sin(radians));
    // The second axis is the first turned by a quarter. At 90 degrees with scale (2, 3), the axes
    // are about (0, 2) and (-3, 0).
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

/// The scale and turn that an object and all above it add up to.
struct Pose {
    Vec3 scale{1};
    float rotation = 0;
};

// Includes the object itself. A null handle gives scale 1 and rotation 0, which is right for what
// stands above a root.
Pose WorldPose(Handle<Object> object) {
    Pose pose;
    for (; object; object = object->Parent()) {
        pose.scale *= object->LocalScale();
        pose.rotation += object->Rotation();
    }
    return pose;
}

}  // namespace

Object::Object(std::string name, std::uint64_t serial) : name_(std::move(name)), serial_(serial) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Handle<Object> parent) {
    World& world = Single<World>();
    Object& object = world.NewObject(std::move(name));
    if (parent) world.Adopt(object, parent.Get());
    // After the adoption, so that the world sees the object below its parent.
    world.Refresh(object);
    return object;
}

void Object::SetName(std::string name) {
    Single<World>().Rename(*this, std::move(name));
}

void Object::SetTag(std::string tag) {
    Single<World>().Retag(*this, std::move(tag));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) != active) Single<World>().Refresh(*this);
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent_ ? parent_->children_ : Single<World>().RootList();
}

void Object::SetParent(Handle<Object> parent, Keep keep) {
    if (dying_) return;
    // A loop in the tree would leave the walks up and down it without an end. The check comes
    // before any change, so a refused move leaves the object as it was.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot stand below itself");
    // Place and pose depend on the parent, so they are taken before it changes.
    const Vec3 position = Position();
    const Pose before = WorldPose(*this);
    Single<World>().Adopt(*this, parent.Get());
    if (keep == Keep::WorldPlace) {
        const Pose above = WorldPose(parent);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a scale of 3 becomes a local 2. Where the scale above is 0
            // nothing can be divided, and the axis keeps its local scale.
            if (above.scale[axis] != 0) layout_.scale[axis] = before.scale[axis] / above.scale[axis];
        }
        layout_.rotation = before.rotation - above.rotation;
        // This also marks the object as moved, which the scale and rotation written directly above
        // rely on.
        SetPosition(position);
    }
    Single<World>().Refresh(*this);
}

Handle<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "a/b/c" looks for "a" here, then for "b/c" below it. Only the first child of a name is
    // followed, even if a later namesake has the rest of the path.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::Name);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? Handle<Object>(**child)
                                           : (*child)->FindChild(path.substr(slash + 1));
}

Object& Object::Child(std::string_view path) const {
    const Handle<Object> child = FindChild(path);
    if (!child) throw std::runtime_error(fmt::format("{} has no child \"{}\"", Path(), path));
    return *child;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    return static_cast<std::size_t>(place - siblings.begin());
}

void Object::MarkMoved() {
    // Stopping here relies on everything below a marked object being marked too. `UpdatePlace`
    // keeps that true by clearing the parent's mark before the object's own.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) {
        child->MarkMoved();
    }
}

Vec2 Object::AnchorPoint() const {
    if (!parent_) return Vec2(0);
    // The pivot picks a point between the anchors, which is then measured from the parent's pivot.
    // Anchors (0, 0) and (1, 1) with pivot (0.5, 0.5), in a parent of 10 by 4 whose pivot is (0,
    // 0), give (5, 2).
    const Vec2 share = layout_.anchorMin + (layout_.anchorMax - layout_.anchorMin) * layout_.pivot;
    return parent_->Size() * (share - parent_->layout_.pivot);
}

void Object::UpdatePlace() const {
    if (!moved_) return;
    world_ = ToTransform(LocalPosition(), layout_.scale, layout_.rotation);
    size_ = layout_.size;
    if (parent_) {
        world_ = parent_->WorldTransform() * world_;
        // `WorldTransform` has just brought the parent up to date, so its `size_` can be read
        // directly.
        size_ += parent_->size_ * (layout_.anchorMax - layout_.anchorMin);
    }
    moved_ = false;
}

const Transform& Object::WorldTransform() const {
    UpdatePlace();
    return world_;
}

Vec2 Object::Size() const {
    UpdatePlace();
    return size_;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // The pivot lies at the origin: size (4, 2) with pivot (0.25, 0.5) spans (-1, -1) to (3, 1).
    return {-size * layout_.pivot, size * (1.0f - layout_.pivot)};
}

Vec3 Object::LocalPosition() const {
    return layout_.position + Vec3(AnchorPoint(), 0);
}

void Object::SetLayout(const Layout& layout) {
    layout_ = layout;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldTransform().Undo(position) : position);
}

void Object::SetLocalPosition(Vec3 position) {
    // Stored relative to the anchor point, so the object follows its anchors when the parent's
    // size changes.
    layout_.position = position - Vec3(AnchorPoint(), 0);
    MarkMoved();
}

void Object::SetLocalX(float x) {
    const Vec3 place = LocalPosition();
    SetLocalPosition({x, place.y, place.z});
}

void Object::SetAnchoredPosition(Vec2 position) {
    layout_.position = Vec3(position, layout_.position.z);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    layout_.scale = scale;
    MarkMoved();
}

void Object::SetRotation(float degrees) {
    layout_.rotation = degrees;
    MarkMoved();
}

void Object::SetSize(Vec2 size) {
    // Only what the anchors do not supply is stored. A width of 8 between anchors 0 and 1 of a
    // parent 10 wide is kept as -2, and `UpdatePlace` adds the 10 again.
    layout_.size = parent_ ? size - parent_->Size() * (layout_.anchorMax - layout_.anchorMin) : size;
    MarkMoved();
}

void Object::SetOffsets(Vec2 bottomLeft, Vec2 topRight) {
    layout_.size = topRight - bottomLeft;
    // Uses the size just set: offsets of 1 and -1 give a size of -2, and with pivot 0.5 a position
    // of 0.
    SetAnchoredPosition(bottomLeft + layout_.size * layout_.pivot);
}

Component& Object::Attach(const ComponentType& type) {
    if (!Life().IsAlive()) throw DeadHandleError();
    Component& component = *components_.emplace_back(type.Create());
    // Set before `Index`, so that the world gets a component whose `Owner()` and `Type()` already
    // work.
    component.owner_ = this;
    component.type_ = &type;
    Single<World>().Index(component);
    return component;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = Attach(type);
    Single<World>().Refresh(component);
    return component;
}

// The object's own components are visited even if it is inactive; the flag only decides about
// children. `visit` must not add or remove components or children here, as the loops hold
// iterators into both lists.
void Object::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) {
        visit(*component);
    }
    for (const auto& child : children_) {
        if (includeInactive || child->active_) child->VisitComponents(includeInactive, visit);
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), ClassName(type)));
}

bool Object::SendMessage(std::string_view name, const std::any& argument) {
    if (!activeInTree_) return false;
    bool answered = false;
    // By index, because a receiver may add components; those do not get this message.
    for (std::size_t i = 0, count = components_.size(); i < count && !dying_; ++i) {
        Component& component = *components_[i];
        const ComponentType::Message* message = component.Type().FindMessage(name);
        if (!message) continue;
        // Set before delivery, so the result tells that a handler was found, not that it
        // succeeded.
        answered = true;
        Guarded(message->name, [&] { message->deliver(component, argument); });
    }
    return answered;
}

TaskHandle Object::StartRoutine(Routine routine) {
    return Single<Scheduler>().Start(*this, *this, std::move(routine));
}

TaskHandle Object::CallAfter(float seconds, std::function<void()> action) {
    return Single<Scheduler>().Call(*this, *this, {.delay = seconds}, std::move(action));
}

TaskHandle Object::CallEvery(float firstDelay, float interval, std::function<void()> action) {
    return Single<Scheduler>().Call(*this, *this, {.delay = firstDelay, .interval = interval},
                                    std::move(action));
}

void Object::StopRoutines() {
    for (const TaskHandle& routine : routines_) {
        routine.Stop();
    }
    routines_.clear();
}

void Object::Destroy() {
    Single<World>().DestroyLater(*this);
}

void Object::DestroyAfter(float seconds) {
    // The countdown also runs while the object is inactive, so switching it off does not put off
    // its end.
    Single<Scheduler>().Call(*this, *this, {.delay = seconds, .whileInactive = true}, [this] { Destroy(); });
}

void Object::DestroyNow() {
    // A hook that calls this while the object is being destroyed does not start that again.
    if (!dying_) Single<World>().DestroyNow({*this});
}

void Object::KeepAcrossScenes() {
    kept_ = true;
    // A parent owns its children, so keeping one means keeping all those above it. Siblings are
    // not marked.
    if (parent_) parent_->KeepAcrossScenes();
}

}  // namespace tumbra
