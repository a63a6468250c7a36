/*
 * Uses the destruction of a temporary object as a timer: Carry creates the object, attaches the
 * callback and schedules its end, and OnDestroy makes the call. Leaving the scene destroys it
 * early, which still runs ExecuteAfter callbacks.
 */
#include "core/util/DelayExecute.h"

#include "core/util/SafetyAction.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {
namespace {

/// Calls back when its object is destroyed, whatever the reason.
class DelayHack : public Component {
public:
    std::function<void()> callback;
    bool needsScene = false;

private:
    void OnQuit() override { quitting_ = true; }
    void OnDestroy() override {
        if (needsScene && (quitting_ || Scene::IsUnloading())) return;
        SafetyAction::SafeInvoke(callback);
    }

    bool quitting_ = false;
};

DelayHack& Carry(std::function<void()> callback, float seconds) {
    Object& carrier = Object::Create("DelayExecute");
    DelayHack& delay = carrier.Add<DelayHack>();
    delay.callback = std::move(callback);
    carrier.DestroyAfter(seconds);
    return delay;
}

}  // namespace

void DelayExecute::ExecuteAfter(std::function<void()> callback, float seconds) {
    Carry(std::move(callback), seconds);
}

void DelayExecute::ShowAfter(std::function<void()> callback, float seconds) {
    // The flag is set after the timer has started, so this relies on the carrier not being
    // destroyed inside Carry.
    Carry(std::move(callback), seconds).needsScene = true;
}

}  // namespace tumbra
