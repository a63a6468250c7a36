#pragma once

#include "engine/scene/Component.h"

namespace tumbra {

class Particles;

/// The glow around the score corner at a new level.
class LevelUpEffectOnUI : public Component {
public:
    static void Describe(Describer& type);
    /// Sizes the glow's rings, in world units.
    void Instantiate(float startSize);

    Handle<Particles> myGlowCircle;
};

}  // namespace tumbra
