/*
 * Owns the root objects and takes components through creation, enabling, start, updates and
 * destruction. A change of activity first spreads through the tree as flags, and the hooks run
 * afterwards, so they see the final state. A component that begins to run waits in starting_ until
 * StartNewComponents puts it on the update lists. Destruction runs the last hooks, drops the
 * objects from tree and indexes, ends their handles and parks the memory in graveyard_ until
 * FlushDestroyed. Objects and components draw serials from one counter, which gives searches their
 * order.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tumbra {
namespace {

/// Hooks may cause more work of their own kind; what is left after this many rounds waits for a later frame.
constexpr int kMostRounds = 32;

using ObjectIndex = StringMap<std::vector<Object*>>;

// Keeps the list sorted by serial, so a renamed object returns to its place by age: serial 5 goes
// between 3 and 9. An empty key is not indexed.
void Insert(ObjectIndex& index, const std::string& key, Object& object) {
    if (key.empty()) return;
    auto& list = index[key];
    list.insert(std::ranges::upper_bound(list, object.Serial(), {}, &Object::Serial), &object);
}

void Erase(ObjectIndex& index, const std::string& key, const Object& object) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    std::erase(entry->second, &object);
    if (entry->second.empty()) index.erase(entry);
}

bool IsFindable(const Object& object) {
    return object.IsActiveInTree() && !object.IsDoomed();
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // The item must be in the list.
    const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    list.erase(place);
    return owned;
}

template <class Hook>
void Run(const Component& component, Hook&& hook) {
    Guarded(component.Type().Name(), std::forward<Hook>(hook));
}

}  // namespace

Object& World::NewObject(std::string name) {
    Object& object = *roots_.emplace_back(new Object(std::move(name), nextSerial_++));
    Insert(byName_, object.name_, object);
    ++objectCount_;
    return object;
}

void World::Adopt(Object& object, Object* parent) {
    // Siblings() follows parent_, so the object leaves the old list before parent_ changes and
    // joins the new one after. It becomes the last sibling. Activity is not updated here.
    std::unique_ptr<Object> owned = Extract(object.Siblings(), object);
    object.parent_ = parent;
    object.Siblings().push_back(std::move(owned));
    object.MarkMoved();
}

// Sets flags and collects the components concerned, parents first, without running their hooks. It
// stops at an object whose state stays the same, because nothing changes for the children below it
// either.
void World::SpreadActive(Object& object, std::vector<Handle<Component>>& changed) {
    const bool active =
        object.active_ && !object.dying_ && (object.parent_ == nullptr || object.parent_->activeInTree_);
    if (active == object.activeInTree_) return;
    object.activeInTree_ = active;
    if (!active) object.StopRoutines();
    for (const auto& component : object.components_) {
        changed.emplace_back(*component);
    }
    for (const auto& child : object.children_) {
        SpreadActive(*child, changed);
    }
}

void World::Refresh(Object& object) {
    Refresh(std::vector<Handle<Object>>{object});
}

void World::Refresh(const std::vector<Handle<Object>>& objects) {
    std::vector<Handle<Component>> changed;
    for (const Handle<Object>& object : objects) {
        if (object) SpreadActive(*object, changed);
    }
    // Two passes, so that every component in the batch has had its chance at OnCreate before the
    // first OnEnable. Handles are tested each time because a hook may destroy components further
    // down the list.
    for (const Handle<Component>& component : changed) {
        if (component) Create(*component);
    }
    for (const Handle<Component>& component : changed) {
        if (component) Refresh(*component);
    }
}

void World::Create(Component& component) {
    // Creation waits until the object is first active in the tree. The flag is set before the
    // hook, so a nested refresh cannot run OnCreate twice.
    if (component.created_ || !component.owner_->activeInTree_) return;
    component.created_ = true;
    Run(component, [&] { component.OnCreate(); });
}

void World::Refresh(Component& component) {
    Create(component);
    // Worked out after Create, since OnCreate may disable the component or destroy its object. In
    // that case running is false, equals running_, and neither hook below is called.
    const bool running = component.enabled_ && !component.destroyed_ && component.owner_->activeInTree_;
    if (running == component.running_) return;
    component.running_ = running;
    if (running && !component.started_) starting_.emplace_back(component);
    Run(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::Rename(Object& object, std::string name) {
    Erase(byName_, object.name_, object);
    object.name_ = std::move(name);
    // A dying object stays out of the index, which holds plain pointers that would outlive it.
    if (!object.dying_) Insert(byName_, object.name_, object);
}

void World::Retag(Object& object, std::string tag) {
    Erase(byTag_, object.tag_, object);
    object.tag_ = std::move(tag);
    if (!object.dying_) Insert(byTag_, object.tag_, object);
}

void World::Index(Component& component) {
    component.serial_ = nextSerial_++;
    // Buckets are only added here, so a bucket's number stays valid as the position of its cached
    // verdict.
    const auto [entry, isNew] = bucketOf_.try_emplace(component.type_, buckets_.size());
    if (isNew) buckets_.emplace_back();
    buckets_[entry->second].push_back(&component);
}

Handle<Object> World::FindByName(std::string_view name) const {
    const auto entry = byName_.find(name);
    if (entry == byName_.end()) return nullptr;
    for (Object* object : entry->second) {
        if (IsFindable(*object)) return object;
    }
    return nullptr;
}

std::vector<Handle<Object>> World::FindByTag(std::string_view tag) const {
    std::vector<Handle<Object>> found;
    const auto entry = byTag_.find(tag);
    if (entry == byTag_.end()) return found;
    for (Object* object : entry->second) {
        if (IsFindable(*object)) found.emplace_back(object);
    }
    return found;
}

std::vector<Component*> World::FindByType(const std::type_info& key, ComponentTest test, std::size_t most) {
    // One verdict per bucket is enough, as a bucket holds components of a single type. Resizing
    // adds undecided verdicts for new buckets, and an empty bucket stays undecided for want of a
    // sample.
    Verdicts& verdicts = verdicts_[key];
    verdicts.resize(buckets_.size());
    std::vector<Component*> found;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        if (buckets_[i].empty()) continue;
        if (!verdicts[i]) verdicts[i] = test(buckets_[i].front());
        if (!*verdicts[i]) continue;
        std::ranges::copy_if(buckets_[i], std::back_inserter(found),
                             [](const Component* component) { return IsFindable(component->Owner()); });
    }
    // Buckets follow types, not age, so the cut must come after the sort. With serials 4 and 9 in
    // one bucket, 6 in the next and a limit of 2, the result is 4 and 6.
    std::ranges::sort(found, {}, &Component::serial_);
    found.resize(std::min(found.size(), most));
    return found;
}

void World::StartNewComponents() {
    for (int round = 0; round < kMostRounds && !starting_.empty(); ++round) {
        // The list is swapped out, so components that OnStart sets running go to the next round.
        // One that was switched off meanwhile is skipped and queues again when it next runs; one
        // queued twice starts once.
        for (const Handle<Component>& handle : std::exchange(starting_, {})) {
            Component* component = handle.Get();
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            updating_.push_back(handle);
            lateUpdating_.push_back(handle);
            Run(*component, [&] { component->OnStart(); });
        }
    }
}

// Only `StartNewComponents` adds to the list, so it cannot change under this loop.
void World::RunUpdates(std::vector<Handle<Component>>& list, void (Component::*hook)(),
                       bool Component::*wanted) {
    std::size_t kept = 0;
    for (const Handle<Component>& handle : list) {
        Component* component = handle.Get();
        if (!component) continue;
        if (component->running_) Run(*component, [&] { (component->*hook)(); });
        // Closes gaps in place: kept never passes the reading position, so no unread handle is
        // overwritten. A component that is merely switched off keeps its entry and gets updates
        // again once it runs.
        if (component->*wanted) list[kept++] = handle;
    }
    list.resize(kept);
}

void World::Update() {
    RunUpdates(updating_, &Component::OnUpdate, &Component::updates_);
}

void World::LateUpdate() {
    RunUpdates(lateUpdating_, &Component::OnLateUpdate, &Component::lateUpdates_);
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    // The search returns a list of its own, so hooks may create or destroy components during the
    // loop. It includes disabled ones, which running_ filters out.
    for (const Handle<Component>& component : FindComponents<Component>()) {
        if (component && component->running_) Run(*component, [&] { hook(*component); });
    }
}

void World::NotifyFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnFocus(focused); });
}

void World::NotifyPause(bool paused) {
    Broadcast([&](Component& component) { component.OnPause(paused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::NotifyScreenResize() {
    Broadcast([](Component& component) { component.OnScreenResize(); });
}

void World::DestroyLater(Object& object) {
    // The exchange queues an object only once, however often it is asked for.
    if (!std::exchange(object.doomed_, true)) doomed_.emplace_back(object);
}

void World::RemoveLater(Component& component) {
    removed_.emplace_back(component);
}

void World::MarkDying(Object& object, std::vector<Handle<Component>>& components) {
    object.dying_ = true;
    for (const auto& component : object.components_) {
        components.emplace_back(*component);
    }
    for (const auto& child : object.children_) {
        MarkDying(*child, components);
    }
}

void World::Finish(Component& component) {
    // OnDestroy runs at most once, and only for a component that had its OnCreate.
    if (std::exchange(component.destroyed_, true) || !component.created_) return;
    Run(component, [&] { component.OnDestroy(); });
}

// All hooks run before any handle ends, so a hook can still reach what is destroyed along with it.
void World::DestroyNow(const std::vector<Handle<Object>>& objects) {
    std::vector<Handle<Component>> components;
    for (const Handle<Object>& object : objects) {
        if (object) MarkDying(*object, components);
    }
    // With dying_ set, this refresh turns the marked trees inactive, so OnDisable comes before
    // OnDestroy.
    Refresh(objects);
    for (const Handle<Component>& component : components) {
        if (component) Finish(*component);
    }
    for (const Handle<Object>& handle : objects) {
        Object* object = handle.Get();
        // The handle is empty if a hook has already destroyed the object, or if an ancestor
        // earlier in the list took it along.
        if (!object) continue;
        graveyard_.push_back(Extract(object->Siblings(), *object));
        object->parent_ = nullptr;
        Forget(*object);
    }
}

void World::Forget(Object& object) {
    Erase(byName_, object.name_, object);
    Erase(byTag_, object.tag_, object);
    for (const auto& component : object.components_) {
        Forget(*component);
    }
    for (const auto& child : object.children_) {
        Forget(*child);
    }
    // Also covers a child that a hook attached after MarkDying had passed.
    object.dying_ = true;
    object.Expire();
    --objectCount_;
}

void World::Forget(Component& component) {
    std::erase(buckets_[bucketOf_.at(component.type_)], &component);
    component.Expire();
}

void World::RemoveNow(Component& component) {
    component.SetEnabled(false);
    Finish(component);
    Forget(component);
    // The returned pointer is dropped, so the component's memory ends here and nothing may use it
    // afterwards.
    Extract(component.owner_->components_, component);
}

void World::FlushDestroyed() {
    for (int round = 0; round < kMostRounds && !(doomed_.empty() && removed_.empty()); ++round) {
        // Objects go first; a queued component that belonged to one of them has lost its handle by
        // the next loop and is passed over.
        DestroyNow(std::exchange(doomed_, {}));
        for (const Handle<Component>& component : std::exchange(removed_, {})) {
            if (component) RemoveNow(*component);
        }
    }
    graveyard_.clear();
}

void World::DestroyRoots(const std::function<bool(const Object&)>& test) {
    for (int round = 0; round < kMostRounds; ++round) {
        // Gathered before destroying, because DestroyNow takes entries out of roots_. Further
        // rounds catch matching roots that the last hooks created.
        std::vector<Handle<Object>> leaving;
        for (const auto& root : roots_) {
            if (test(*root)) leaving.emplace_back(*root);
        }
        if (leaving.empty()) return;
        DestroyNow(leaving);
    }
}

}  // namespace tumbra
