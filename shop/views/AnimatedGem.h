#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tumbra {

/// Flies its icon to a counter, fading on the way, and destroys it there.
class AnimatedGem : public Component {
public:
    /// A point of the world. It is read at the start, so set it right after adding the component.
    void SetDestination(Vec3 point) { destination = point; }

private:
    void OnStart() override;

    Vec3 destination{0};
};

}  // namespace tumbra
