/*
 * Only registers the component, which has data but no behaviour.
 */
#include "services/sync/RemoteData.h"

#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(RemoteData);

}  // namespace tumbra
