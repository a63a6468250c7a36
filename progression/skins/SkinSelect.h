#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace tumbra {

class SkinSelectButton;

/// The skin dialog: a card for each skin, the worn one marked, and perhaps a play button.
class SkinSelect : public Dialog {
public:
    static void Describe(Describer& type);

    void SetSkinBuyPanel(Handle<SkinSelectButton> parent, bool hasPlayButton);
    void UpdateSelected();
    void GUIEventBtnSelectSkinClick(int skinIndex);
    void GUIEventBtnPlayClicked();

    /// By skin index.
    std::vector<Handle<Object>> imgSkinSelected;
    Handle<Object> playButton;
    Handle<SkinSelectButton> parentButton;
};

/// The first-run skin choice, which leads into the tutorial game.
class SkinSelectTutorial : public Dialog {
public:
    static void Describe(Describer& type);

    void BtnSelectClassicSkin_Clicked();
    void BtnSelectNekoSkin_Clicked();
    void ContinueTutorialWithSelectedSkin();

    /// The loader's object, which carries `LevelLoaderScreen`.
    Handle<Object> LevelLoaderReference;

private:
    void OnStart() override;
    void Choose(int skinIndex);
};

/// Makes a skin the player's choice: worn at once outside winter, and from the end of winter within it.
void ChooseSkin(int skinIndex);

}  // namespace tumbra
