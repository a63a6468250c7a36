#pragma once

#include "progression/skins/Skin.h"

namespace tumbra {

/// Keeps its object's image on the current skin's picture of a booster.
class BoosterIcon : public Component {
public:
    static void Describe(Describer& description);

    void OnSkinChanged();

    BoosterName type = BoosterName::BlowingBrick;
    SkinBoosterIconType iconType = SkinBoosterIconType::NORMAL;

private:
    void OnCreate() override;
};

}  // namespace tumbra
