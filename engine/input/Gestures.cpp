/*
 * Registers the component with its listener field, and gathers the enabled ones anew at each call,
 * so a change of the switch shows at the next one.
 */
#include "engine/input/Gestures.h"

#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

namespace tumbra {

TUMBRA_COMPONENT(Gestures);

void Gestures::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("listener", &Gestures::listener);
}

std::vector<Handle<Gestures>> Gestures::Active() {
    std::vector<Handle<Gestures>> all = FindComponents<Gestures>();
    std::erase_if(all, [](const Handle<Gestures>& gestures) { return !gestures->IsEnabled(); });
    return all;
}

}  // namespace tumbra
