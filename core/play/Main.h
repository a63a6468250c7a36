#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/board/GameEngine.h"
#include "core/util/Every.h"
#include "engine/data/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Button;
class Image;
class Slider;
class Text;

/// The play loop. It builds the game when its scene starts and then takes at most one board step a frame:
/// start the queued animations, let bricks fall, clear full rows, raise a row, or rest. It also holds the
/// scene's references for everyone else, who reach it as `SingletonManager::Main()`.
class Main : public Component {
public:
    static void Describe(Describer& type);

    /// For dialogs that keep fingers off the board. Does nothing in a scene without a board.
    static void SetGestureInput(bool on);

    void ShowMessage(const std::string& message);
    /// Jumps to the next level.
    void BtnLevelIp_Clicked();
    /// Logs every cell whose brick has no feature.
    void checkBrickFeature() const;

    /// Present from the scene's start on.
    std::optional<GameEngine> gameEngine;
    /// The board has settled and waits for the player.
    bool GameIdle = false;

    // The board.
    Handle<Object> gestureInput;
    Handle<Object> BoardMonster;
    Handle<Object> imgGameOverDangerTeethTop;
    Handle<Object> imgGameOverDangerTeethBottom;
    Handle<Object> CreatedHighlighter;
    /// The next row's marks by width less one; they come with the skin.
    std::vector<Template> brickNextList;

    // Effects. The lists go by a brick's width less one.
    Template Effect_ElectricGroundBlowing;
    Template Effect_ThunderSuper;
    Template Effect_HitDiamond;
    Template Effect_FireworksGreen;
    std::vector<Template> Effect_BlingBorder;
    std::vector<Template> DangerZoneBrickEffect;
    Template templateSparkleSpawner;
    Template templateComboTimeIcon;
    Template templateComboScoreIcon;
    Template templateGemIconBonus;
    Template templatePresentIcon;
    Template templateLevelUpEffectOnUI;

    // The shaman.
    Template shamanPrefabOnGame;
    Template phShamanEffectOnBlock;

    // The HUD.
    Handle<Slider> sliderLevelUp;
    /// Its parent is the level badge.
    Handle<Text> txtLevelMultiplier;
    Handle<Image> imgBlowingIcon, imgCleanColorIcon, imgSmashBlocksIcon;
    Handle<Text> txtBlowingBoosterCount, txtCleanColorsBoosterCount, txtSmashBlocksBoosterCount;
    /// The one combo text, which every combo reuses.
    Handle<Text> RisingPointTextMultiplier;
    Template RisingPointText;
    Template RisingPointGemEarned;

    // The tutorial.
    Template AnimTutorial;
    Handle<Object> CanvasTutorial, CanvasTutorialSecondStep;
    Handle<Object> pnlTutorial1, pnlTutorialExplanation, pnlTutorialAction;
    Handle<Object> pnlTutorial1TopCurtain, pnlTutorial1BottomCurtain;
    Handle<Object> pnlTutorial1ImgLogo, pnlTutorial1TxtTutorialTop;
    Handle<Button> btnTutorialModalContinue;
    Handle<Text> btnTutorialModalContinueText;

    // The layers of the five backdrops.
    std::vector<Picture> InGameBackgroundList;
    std::vector<Picture> InGameBackgroundMountains;
    std::vector<Picture> InGameBackgroundLeftFlowers;
    std::vector<Picture> InGameBackgroundMidFlowers;
    std::vector<Picture> InGameBackgroundRightFlowers;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnSkinChanged();

    void SetUpBoard(bool resumingSavedGame);
    void StepSettledBoard();
    void CheckOnceASecond();
    void DoIdleWork();
    void checkFrozenBlock();

    std::optional<Every> checkDominantColor_;
    float idleTimeCounter_ = 0;
};

}  // namespace tumbra
