#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {

/// Owns every object of the run and calls the components' hooks. Internal to the engine.
///
/// Invariants:
/// - Any hook may create, move, switch or destroy anything, so no list is walked by pointer across a hook.
/// - A destroyed object's handles end at once, but its memory is freed only in `FlushDestroyed`, when no
///   hook is on the stack.
/// - An object is in the indexes from its creation to the end of its handles, in order of creation.
class World {
public:
    using Roots = std::vector<std::unique_ptr<Object>>;

    /// A new root object that is not yet active in the tree; `Refresh` brings it to life.
    Object& NewObject(std::string name);
    /// Moves an object under another, or to the roots, without running any hook.
    void Adopt(Object& object, Object* parent);
    Roots& RootList() { return roots_; }

    /// Brings a subtree in line with its active flags, and runs the hooks that follow from that.
    void Refresh(Object& object);
    void Refresh(const std::vector<Handle<Object>>& objects);
    void Refresh(Component& component);

    void Rename(Object& object, std::string name);
    void Retag(Object& object, std::string tag);
    void Index(Component& component);
    Handle<Object> FindByName(std::string_view name) const;
    std::vector<Handle<Object>> FindByTag(std::string_view tag) const;
    std::vector<Component*> FindByType(const std::type_info& key, ComponentTest test, std::size_t most);

    void StartNewComponents();
    void Update();
    void LateUpdate();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyScreenResize();

    void DestroyLater(Object& object);
    void RemoveLater(Component& component);
    void DestroyNow(const std::vector<Handle<Object>>& objects);
    void FlushDestroyed();
    /// Destroys the root objects that pass the test, also those that the last hooks create.
    void DestroyRoots(const std::function<bool(const Object&)>& test);

    static bool IsKept(const Object& object) { return object.kept_; }
    std::size_t ObjectCount() const { return objectCount_; }

private:
    /// For one searched class: whether each bucket's type derives from it, once a member could be tested.
    using Verdicts = std::vector<std::optional<bool>>;

    static void SpreadActive(Object& object, std::vector<Handle<Component>>& changed);
    static void Create(Component& component);
    static void Finish(Component& component);
    static void MarkDying(Object& object, std::vector<Handle<Component>>& components);
    void RunUpdates(std::vector<Handle<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
    void Broadcast(const std::function<void(Component&)>& hook);
    void Forget(Object& object);
    void Forget(Component& component);
    void RemoveNow(Component& component);

    Roots roots_;
    Roots graveyard_;
    std::vector<Handle<Object>> doomed_;
    std::vector<Handle<Component>> removed_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Component>> lateUpdating_;

    StringMap<std::vector<Object*>> byName_;
    StringMap<std::vector<Object*>> byTag_;
    std::vector<std::vector<Component*>> buckets_;
    std::unordered_map<const ComponentType*, std::size_t> bucketOf_;
    std::unordered_map<std::type_index, Verdicts> verdicts_;

    std::uint64_t nextSerial_ = 1;
    std::size_t objectCount_ = 0;
};

}  // namespace tumbra
