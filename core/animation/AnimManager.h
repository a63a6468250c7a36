#pragma once

#include <memory>
#include <queue>

#include "core/animation/IAnim.h"

namespace tumbra {

/// The board animations that are prepared but not started. `AnimTimingManager::resetAnimList` drops them.
class AnimManager {
public:
    static AnimManager& SingleInstance();

    /// Starts the whole queue in order, what is queued meanwhile too, unless an animation is in progress.
    void ProcessAnimList();

    std::queue<std::shared_ptr<IAnim>> AnimQueue;
};

}  // namespace tumbra
