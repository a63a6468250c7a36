/*
 * Links a brick's id to its scene object through the object's name, for lookup in both directions
 * and for removal.
 */
#include "core/board/BrickObjects.h"

#include <string>

#include "core/state/GameData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tumbra {

Handle<Object> FindBrickObject(int brickId) {
    return FindObject(std::to_string(brickId));
}

std::optional<int> BrickIdOf(const Object& object) {
    return ParseInt(object.Name());
}

void DiscardBrick(int brickId) {
    if (const Handle<Object> object = FindBrickObject(brickId)) object->Destroy();
    // Runs even when no object was found, so the feature never outlives this call.
    GameData::SingleInstance().CurrentLevelBrickFeatureList.erase(brickId);
}

void DestroyBrickObjects() {
    for (const Handle<Object>& object : FindTagged(kBrickTag)) {
        if (object) object->DestroyNow();
    }
}

}  // namespace tumbra
