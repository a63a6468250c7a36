#pragma once

#include "engine/scene/Component.h"

namespace tumbra {
class SkinSelectButton;
class Text;
}  // namespace tumbra

namespace tumbra::ThemeHandler {

/// Dresses the home screen for the saved theme.
class ThemeOrganizerHome : public Component {
public:
    static void Describe(Describer& type);

    /// Whether the home screen greets the player with the shaman's ghost. Nothing in the game sets it.
    static bool& hasShamanGhost();

    void ChangeTheme();

    Handle<Object> pnlBackgroundWinter, pnlBackgroundHome;
    Handle<Text> txtHighscore;
    Handle<Object> pnlButtonHolderWinter, pnlButtonHolderHome;
    Handle<Object> pnlShamanNormal, pnlShamanWinter;
    Handle<Object> pnlCatSkinButton;
    Handle<Object> pnlLockMask_Winter;
    Handle<Object> tabBtnGoToWinter;
    Handle<tumbra::SkinSelectButton> SkinSelectButton;
    Handle<Object> imgWinterTheme;
    Handle<Object> sprShamanGhost;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace tumbra::ThemeHandler
