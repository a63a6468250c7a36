/*
 * Hands a component's switching, removal and timed work on to the world and the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace tumbra {

void Component::Describe(Describer& type) {
    type.Field("enabled", &Component::enabled_);
}

void Component::SetEnabled(bool enabled) {
    // Only a real change refreshes, and `enabled_` already holds the new value when the world is
    // called.
    if (std::exchange(enabled_, enabled) != enabled) Single<World>().Refresh(*this);
}

void Component::Remove() {
    Single<World>().RemoveLater(*this);
}

// This and the two calls below need `owner_`, which `Object::Attach` sets after construction, so a
// component's constructor is too early for them.
TaskHandle Component::StartRoutine(Routine routine) {
    return Single<Scheduler>().Start(Owner(), *this, std::move(routine));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return Single<Scheduler>().Call(Owner(), *this, {.delay = seconds}, std::move(action));
}

TaskHandle Component::CallEvery(float firstDelay, float interval, std::function<void()> action) {
    return Single<Scheduler>().Call(Owner(), *this, {.delay = firstDelay, .interval = interval},
                                    std::move(action));
}

}  // namespace tumbra
