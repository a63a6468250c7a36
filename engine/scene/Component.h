#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Task.h"

namespace tumbra {

class ComponentType;
class Describer;
class Object;

/// A piece of behaviour on an object. The hooks run only while the object is active; an exception in one is
/// logged and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Lists the fields that templates may set and the messages that the component answers. A derived class
    /// that has its own begins by calling its base's.
    static void Describe(Describer& type);

    Object& Owner() const { return *owner_; }
    const ComponentType& Type() const { return *type_; }

    /// A disabled component gets no start and no updates, but it still answers messages.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes the component off its object at the end of the frame.
    void Remove();

    /// As the operations of `Object`, but these also end with the component.
    TaskHandle StartRoutine(Routine routine);
    TaskHandle CallAfter(float seconds, std::function<void()> action);
    TaskHandle CallEvery(float firstDelay, float interval, std::function<void()> action);

protected:
    /// When the object is first active, after all fields of its template are bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// An override must not call these two: they take the component off the frame's lists.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    /// Only after `OnCreate`, but whether or not the object is still active.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnScreenResize() {}

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool destroyed_ = false;
};

}  // namespace tumbra
