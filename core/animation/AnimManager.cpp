/*
 * Empties the animation queue in one go once the board is idle.
 */
#include "core/animation/AnimManager.h"

#include "core/animation/AnimTimingManager.h"
#include "engine/base/Registry.h"

namespace tumbra {

AnimManager& AnimManager::SingleInstance() {
    return Single<AnimManager>();
}

void AnimManager::ProcessAnimList() {
    // Checked once, before the loop: an animation that starts here does not hold back those queued
    // behind it.
    if (AnimTimingManager::SingleInstance().AnimationInProgress()) return;
    while (!AnimQueue.empty()) {
        // Taken off the queue before it runs, so that it may itself push to the queue or drop it.
        const std::shared_ptr<IAnim> next = std::move(AnimQueue.front());
        AnimQueue.pop();
        next->ExecuteAnimation();
    }
}

}  // namespace tumbra
