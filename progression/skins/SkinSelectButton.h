#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/data/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;

/// The pulse of a skin button that the player has never pressed.
Vec3 NewSkinButtonPulse();

/// A button that opens the skin dialog. It shows the skin that the player does not wear, and a pulsing badge
/// until the selection has been opened once.
class SkinSelectButton : public Component {
public:
    enum class Location { HOME, INGAME };

    static void Describe(Describer& type);

    void btnShowSkinSelection_Clicked(bool hasPlayButton);
    /// Follows the profile's skin and badge.
    void ChangeStatus();
    void InitSkinChangedEffect();
    /// Nothing in the game dims the button; this is for screens that may.
    void SetEnabledState(bool enabled);

    /// By skin: the button's picture, and the picture of the skin that is worn.
    std::vector<Picture> skinSpriteList, skinSelectedSpriteList;
    Handle<Image> selectedSkinObject;
    Template skinSelectedEffect;
    Handle<Object> SkinTransform;
    Handle<Object> imgNew;
    Handle<Object> txtNewEn, txtNewCn;
    bool buttonEnabled = true;
    Location myLocation = Location::HOME;
    bool isNew = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    Image& Face() const;
};

TUMBRA_ENUM_NAMES(SkinSelectButton::Location, HOME, INGAME)

}  // namespace tumbra
