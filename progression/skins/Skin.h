#pragma once

#include <string>
#include <vector>

#include "boosters/inventory/BoosterName.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/BrickFeature.h"
#include "engine/data/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

enum class SkinBoosterIconType { NORMAL, DISABLED, SUNNY, GLOW };
TUMBRA_ENUM_NAMES(SkinBoosterIconType, NORMAL, DISABLED, SUNNY, GLOW)

enum class SkinSprite_Type {
    MONSTER_OUTLINE,
    MONSTER_EAR,
    MONSTER_ARM,
    MONSTER_LEG,
    MONSTER_MOUTH,
    MONSTER_LIP,
    MONSTER_TOP_TEETH,
    MONSTER_BOTTOM_TEETH,
    MONSTER_NOSE,
    MONSTER_TAIL,
};

/// Everything that depends on the look of the game. A size is a brick's width and a colour its colour id; one
/// that the skin doesn't have counts as the first. An unknown booster or type gives an empty result.
class Skin : public Component {
public:
    Object& GetSkinObject() const { return Owner(); }

    virtual Template GetRowDestroyEffect() const = 0;
    virtual Template GetRowHighlightEffect() const = 0;
    virtual Template GetBlowingBrick(int size) const = 0;
    virtual Template GetPresentBrick(int size) const = 0;
    virtual Template GetColoredBrick(int color, int size) const = 0;
    /// By colour, then by width less one.
    virtual std::vector<std::vector<Template>> GetColoredBrickList() const = 0;
    /// The next row's marks, by width less one.
    virtual std::vector<Template> GetNextBrickList() const = 0;
    /// An eye that looks up, or else one that blinks.
    virtual Picture GetEyeSprite(bool lookUp, int color) const = 0;

    virtual Picture GetBoosterIcon(BoosterName type, SkinBoosterIconType iconType) const = 0;
    /// The Collector's button for a dominant colour.
    virtual Picture GetBoosterSpriteCleanColor(int color) const = 0;
    virtual Template GetBoosterPrefab(BoosterName type) const = 0;
    /// These three are localisation keys.
    virtual std::string GetBoosterName(BoosterName type) const = 0;
    virtual std::string GetBoosterDesc(BoosterName type) const = 0;
    virtual std::string GetBoosterTip(BoosterName type) const = 0;

    virtual std::string GetSFX(SkinSFX_Type type) const = 0;
    virtual Picture GetSprite(SkinSprite_Type type) const = 0;
    /// Follows the profile's choice, also while another skin is loaded.
    virtual Template GetTutorialAnimation() const = 0;
};

}  // namespace tumbra
