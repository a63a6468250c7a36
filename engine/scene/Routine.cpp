/*
 * Makes the wait values and resumes a suspended routine, passing down through awaited routines to
 * the innermost one.
 */
#include "engine/scene/Routine.h"

namespace tumbra {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::GameSeconds, .seconds = seconds};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

const Wait* Routine::Resume() {
    promise_type& promise = coroutine_.promise();
    do {
        // An inner routine must end before the body that awaits it goes on, so its waits are
        // handed out as the outer routine's own.
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) return wait;
            promise.inner = nullptr;
        }
        coroutine_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (coroutine_.done()) return nullptr;
    } while (promise.inner != nullptr);
    return &promise.wait;
}

}  // namespace tumbra
