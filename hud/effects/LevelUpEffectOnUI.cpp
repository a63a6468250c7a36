/*
 * Sets the size of a particle system held in a described field; the handle must be filled before
 * Instantiate is called.
 */
#include "hud/effects/LevelUpEffectOnUI.h"

#include "engine/particles/Particles.h"
#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(LevelUpEffectOnUI);

void LevelUpEffectOnUI::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("myGlowCircle", &LevelUpEffectOnUI::myGlowCircle);
}

void LevelUpEffectOnUI::Instantiate(float startSize) {
    myGlowCircle->size = startSize;
}

}  // namespace tumbra
