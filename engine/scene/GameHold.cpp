/*
 * Counts the enabled holds in one shared `Holds`, so that several can overlap and the last one
 * disabled ends it.
 */
#include "engine/scene/GameHold.h"

#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"

namespace tumbra {
namespace {

struct Holds {
    int count = 0;
};

}  // namespace

TUMBRA_COMPONENT(GameHold);

bool GameHold::IsActive() {
    return Single<Holds>().count > 0;
}

void GameHold::OnEnable() {
    ++Single<Holds>().count;
}

void GameHold::OnDisable() {
    --Single<Holds>().count;
}

}  // namespace tumbra
