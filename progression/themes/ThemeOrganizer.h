#pragma once

#include <vector>

#include "engine/data/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Text;

/// Dresses the game scene and its game-over page for the active theme, and holds winter's effects.
class ThemeOrganizer : public Component {
public:
    static void Describe(Describer& type);

    /// The game-over page hands over the `LcGO_` objects first.
    void ThemeFixForGameOver();

    std::vector<Handle<Object>> WinterOnlyDecorations;
    /// One sky for each of the levels' backdrops.
    std::vector<Picture> WinterInGameBackgroundList;
    Handle<Object> BackgroundPanel_Default, BackgroundPanel_Winter;
    Handle<Object> skinSelectButton;
    Handle<Object> topRightPanel;

    /// The thaw of a brick, by its width less one.
    std::vector<Template> BlockEffectsUnfreeze;
    Template FreezeSnowballRolling, FreezeSnowBallFalling, FreezeBlockHitIceEffect;
    Template Effect_SnowStorm_RTL, Effect_SnowStorm_LTR;

    Handle<Text> LcGO_txtXPEarned;
    Handle<Object> LcGO_pnlBgHillsNormal, LcGO_pnlBgHillsWinter;
    Handle<Object> LcGO_pnlMountainNormal, LCGO_pnlMountainWinter;

private:
    void OnStart() override;
};

}  // namespace tumbra
