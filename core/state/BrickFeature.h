#pragma once

#include <map>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace tumbra {

/// `Empty` occurs only in brick sets and next rows, for a gap.
enum class BrickTypeEnum { Empty, Normal, Blowing, GoodInfectious, BadInfectious, Bonus, Present };
TUMBRA_ENUM_NAMES(BrickTypeEnum, Empty, Normal, Blowing, GoodInfectious, BadInfectious, Bonus, Present)

enum class BrickThemeTypeEnum { Normal, Frozen };
TUMBRA_ENUM_NAMES(BrickThemeTypeEnum, Normal, Frozen)

/// What a brick on the board is, beyond its cells.
struct BrickFeature {
    BrickFeature() : BrickFeature(BrickTypeEnum::Normal, 0) {}
    /// The colour is entry `colorId` of `Constants::colorList`; an id outside it throws.
    BrickFeature(BrickTypeEnum type, int colorId,
                 tumbra::BrickThemeTypeEnum theme = tumbra::BrickThemeTypeEnum::Normal);

    bool IsFrozen() const { return BrickThemeTypeEnum == tumbra::BrickThemeTypeEnum::Frozen; }
    bool operator==(const BrickFeature&) const = default;

    BrickTypeEnum BrickType;
    Color BrickColor;
    int BrickColorId;
    tumbra::BrickThemeTypeEnum BrickThemeTypeEnum;
};

/// A feature as the saved game holds it, without the colour value.
struct BrickFeatureSerializable {
    BrickTypeEnum BrickType = BrickTypeEnum::Normal;
    int BrickColorId = 0;
    tumbra::BrickThemeTypeEnum BrickThemeTypeEnum = tumbra::BrickThemeTypeEnum::Normal;

    bool operator==(const BrickFeatureSerializable&) const = default;
};

/// Both by brick id. A brick's object is named by the same id in decimal.
using BrickFeatures = std::map<int, BrickFeature>;
using StoredBrickFeatures = std::map<int, BrickFeatureSerializable>;

StoredBrickFeatures SerializeBrickFeature(const BrickFeatures& features);
BrickFeatures DeSerializeBrickFeature(const StoredBrickFeatures& stored);

}  // namespace tumbra
