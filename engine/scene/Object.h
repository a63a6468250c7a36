#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace tumbra {

/// Where an object stands in its parent's rectangle. Anchors and pivot run from 0 (left, bottom) to 1. Along
/// an axis whose two anchors differ the object stretches, and `size` is what it adds to the anchored span.
/// Under a parent without a size this is an ordinary position, scale and turn.
struct Layout {
    Vec3 position{0};  ///< Of the pivot, from the anchors. A lower z is nearer the viewer.
    Vec3 scale{1};
    float rotation = 0;  ///< Degrees, anticlockwise.
    Vec2 size{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
};

/// A node of the scene: a name, a place, components and children. Its parent owns it; hold a `Handle`.
class Object final : public Tracked {
public:
    /// Which place an object keeps when it changes parents.
    enum class Keep { WorldPlace, LocalPlace };

    /// A new, empty, active object.
    static Object& Create(std::string name, Handle<Object> parent = nullptr);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;
    /// Grows with the order of creation.
    std::uint64_t Serial() const { return serial_; }

    /// The object's own flag, whatever its parents are.
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    /// Switching an object off ends its and its children's routines; tweens and timed calls wait.
    void SetActive(bool active);

    // The tree.

    Handle<Object> Parent() const { return parent_; }
    void SetParent(Handle<Object> parent, Keep keep = Keep::WorldPlace);
    /// Don't add, move or destroy children at once while walking this list.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    /// The child at a path such as "pnlCard/btnClose", active or not.
    Handle<Object> FindChild(std::string_view path) const;
    /// As `FindChild`, but throws when there is none.
    Object& Child(std::string_view path) const;
    Object& Child(std::size_t index) const { return *children_.at(index); }
    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(const Object& ancestor) const;
    /// Within a canvas, later siblings are drawn over earlier ones.
    std::size_t SiblingIndex() const;

    // Place and size.

    const Layout& GetLayout() const { return layout_; }
    void SetLayout(const Layout& layout);
    /// In the world.
    Vec3 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec3 position);
    /// From the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    /// Keeps the local y and depth.
    void SetLocalX(float x);
    /// From the anchors.
    Vec2 AnchoredPosition() const { return layout_.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const { return layout_.scale; }
    void SetLocalScale(Vec3 scale);
    float Rotation() const { return layout_.rotation; }
    void SetRotation(float degrees);
    /// The size of the rectangle, stretching included.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Places the rectangle's corners relative to their anchors.
    void SetOffsets(Vec2 bottomLeft, Vec2 topRight);
    /// The rectangle around the pivot, in the object's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    const Transform& WorldTransform() const;

    /// Multiplies the alpha of everything drawn at or below this object.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

    // Components. Searches by type also find derived types.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Adds a component; on an active object its creation and enable hooks run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    template <class T>
    Handle<T> Find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>().Get();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    /// On this object or the nearest one above it.
    template <class T>
    Handle<T> FindInParents() const {
        const Handle<T> own = Find<T>();
        return own || !parent_ ? own : parent_->FindInParents<T>();
    }
    /// On this object and the active ones below it, parents first.
    template <class T>
    std::vector<Handle<T>> FindAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }
    template <class T>
    Handle<T> FindInChildren(bool includeInactive = false) const {
        const auto found = FindAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Hands a message at once to every component of an active object that answers to the name, and returns
    /// whether one did. A receiver's exception is logged and does not reach the sender.
    bool SendMessage(std::string_view name, const std::any& argument = {});

    // Work across frames. It ends with the object, so callbacks may capture `this` of its components.

    /// Runs the routine up to its first wait inside the call. An inactive object starts none.
    TaskHandle StartRoutine(Routine routine);
    /// Both count game seconds, and never call inside the frame's step that asked.
    TaskHandle CallAfter(float seconds, std::function<void()> action);
    TaskHandle CallEvery(float firstDelay, float interval, std::function<void()> action);
    void StopRoutines();

    // The end.

    /// Destroys the object with its children at the end of the frame. From now on no search finds it.
    void Destroy();
    /// Counts game seconds whether or not the object is active.
    void DestroyAfter(float seconds);
    /// Runs the hooks and ends every handle inside the call. The memory lasts until the end of the frame, so
    /// this is safe from the object's own callbacks.
    void DestroyNow();
    bool IsDoomed() const { return doomed_ || (parent_ != nullptr && parent_->IsDoomed()); }
    /// Spares this object's root when the scene changes.
    void KeepAcrossScenes();

private:
    friend class World;
    friend class Scheduler;
    friend class TreeBuilder;

    Object(std::string name, std::uint64_t serial);

    /// Adds a component without running any hook.
    Component& Attach(const ComponentType& type);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    Vec2 AnchorPoint() const;
    void MarkMoved();
    void UpdatePlace() const;
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name_;
    std::string tag_;
    std::uint64_t serial_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<TaskHandle> routines_;
    Layout layout_;
    float opacity_ = 1;
    mutable Transform world_;
    mutable Vec2 size_{0};
    mutable bool moved_ = true;  ///< The two values above are stale, here and in every object below.
    bool active_ = true;
    bool activeInTree_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool kept_ = false;
};

}  // namespace tumbra
