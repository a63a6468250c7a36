#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;

/// On a tall screen, zooms the camera out and moves the scene's panels clear of the notch and the bottom
/// edge. A scene binds the references of its own group; what it leaves out is skipped.
class IphoneXFixer : public Component {
public:
    static void Describe(Describer& type);

    /// At least twice as high as wide.
    static bool IsIphoneX();
    static float getScreenAspect();

    /// Matches the band along the top of a tall screen to the level's backdrop.
    void LevelUpChange();
    /// Creates the level-up glow where this screen has its score corner, and returns that place.
    Vec3 ShowLevelUpEffect_Fixed();
    /// Has the next level's band and the glow made meanwhile and kept, so that a level-up does not wait for
    /// them.
    void MakeLevelUpAhead();

    void FixForLevelCommon();
    void FixForHome();
    void FixForSettings();

    // The game scene.
    Handle<Object> LcPnlBeatScore, LcPnlScore, LcPnlPause, LcPnlPiggyBank, LcPnlPresentPanel, LcPnlBottomMenu;
    Handle<Object> LcImgBgGroundShapesContainer, LcImgBgGroundWinterShapesContainer;
    Handle<Image> LcImgTopLineBackground, LcImgBottomLineBackground;
    Handle<Object> pnlTutorialSecondStep, pnlTutorialSecondStep_iphoneX;
    std::vector<Picture> LcImgTopLineSpriteList, LcImgTopLineSpriteList_Winter;

    // The home screen.
    Handle<Object> HomeImgTopLine, HomePnlSpecialOfferChest, HomePnlRewarded, HomePnlPiggyBank, HomePnlShaman;

    // The settings.
    Handle<Object> StBtnFacebookLogout, StBtnBackButton;

private:
    void OnStart() override;
    const std::vector<Picture>& TopLines() const;
    /// Which of the backdrops the sky shows, if any.
    static std::optional<int> ShownBackdrop();
};

}  // namespace tumbra
