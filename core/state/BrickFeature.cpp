/*
 * Converts brick features between the live map and the saved one, which leaves the colour value
 * out. Loading looks it up again by colour id, so reordering `Constants::colorList` would recolour
 * the bricks of a saved game.
 */
#include "core/state/BrickFeature.h"

#include "core/state/Constants.h"

namespace tumbra {

// A negative id becomes a huge index in the cast, so `at` throws for it too.
BrickFeature::BrickFeature(BrickTypeEnum type, int colorId, tumbra::BrickThemeTypeEnum theme)
    : BrickType(type),
      BrickColor(Constants::colorList.at(static_cast<std::size_t>(colorId))),
      BrickColorId(colorId),
      BrickThemeTypeEnum(theme) {}

StoredBrickFeatures SerializeBrickFeature(const BrickFeatures& features) {
    StoredBrickFeatures stored;
    for (const auto& [id, feature] : features) {
        stored[id] = {feature.BrickType, feature.BrickColorId, feature.BrickThemeTypeEnum};
    }
    return stored;
}

BrickFeatures DeSerializeBrickFeature(const StoredBrickFeatures& stored) {
    BrickFeatures features;
    for (const auto& [id, feature] : stored) {
        features.try_emplace(id, feature.BrickType, feature.BrickColorId, feature.BrickThemeTypeEnum);
    }
    return features;
}

}  // namespace tumbra
