#include "app/Services.h"

#include "engine/base/Registry.h"

namespace tumbra {

void ProvideServices([[maybe_unused]] Registry& registry) {
    // TODO(#3): registry.Provide<Interface>(sandbox implementation) for each outside service
}

}  // namespace tumbra
