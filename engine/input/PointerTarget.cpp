/*
 * Registers the blocking component, which runs on its base's default hooks.
 */
#include "engine/input/PointerTarget.h"

#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(InputBlocker);

}  // namespace tumbra
