/*
 * Switches paired objects of the game scene on or off by one question, whether the profile's theme
 * is winter. OnStart dresses the scene once; ThemeFixForGameOver does the same for the game-over
 * page when called, and asks the profile again. Every theme other than winter gets the default
 * look.
 */
#include "progression/themes/ThemeOrganizer.h"

#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "progression/skins/SkinSelectButton.h"

namespace tumbra {
namespace {

constexpr float kTopRightWidth = 250;
constexpr float kTopRightWidthInWinter = 180;
constexpr Color kXpColor = Color::FromBytes(203, 85, 87);
constexpr Color kXpColorInWinter = Color::FromBytes(255, 255, 255);

}  // namespace

TUMBRA_COMPONENT(ThemeOrganizer);

void ThemeOrganizer::Describe(Describer& type) {
    using Self = ThemeOrganizer;
    Component::Describe(type);
    type.Field("WinterOnlyDecorations", &Self::WinterOnlyDecorations)
        .Field("WinterInGameBackgroundList", &Self::WinterInGameBackgroundList)
        .Field("BackgroundPanel_Default", &Self::BackgroundPanel_Default)
        .Field("BackgroundPanel_Winter", &Self::BackgroundPanel_Winter)
        .Field("skinSelectButton", &Self::skinSelectButton)
        .Field("topRightPanel", &Self::topRightPanel);
    type.Field("BlockEffectsUnfreeze", &Self::BlockEffectsUnfreeze)
        .Field("FreezeSnowballRolling", &Self::FreezeSnowballRolling)
        .Field("FreezeSnowBallFalling", &Self::FreezeSnowBallFalling)
        .Field("FreezeBlockHitIceEffect", &Self::FreezeBlockHitIceEffect)
        .Field("Effect_SnowStorm_RTL", &Self::Effect_SnowStorm_RTL)
        .Field("Effect_SnowStorm_LTR", &Self::Effect_SnowStorm_LTR);
}

void ThemeOrganizer::OnStart() {
    Log::Info("Active theme: {}", CurrentProfile().CurrentActiveTheme);
    const bool winter = CurrentProfile().IsWinter();
    for (const Handle<Object>& decoration : WinterOnlyDecorations)
        decoration->SetActive(winter);
    BackgroundPanel_Winter->SetActive(winter);
    BackgroundPanel_Default->SetActive(!winter);
    // A scene may lack this button. Winter hides it and leaves it unrefreshed; otherwise
    // ChangeStatus brings its picture and badge up to date with the profile.
    if (skinSelectButton) {
        skinSelectButton->SetActive(!winter);
        if (!winter) skinSelectButton->Get<SkinSelectButton>().ChangeStatus();
    }
    // Only the width follows the theme, 180 in winter and 250 otherwise; the height is read back
    // and kept.
    topRightPanel->SetSize({winter ? kTopRightWidthInWinter : kTopRightWidth, topRightPanel->Size().y});
    GUIManager::SingleInstance().WriteProcessCurrentLevelBgDesignonUI();
}

// Describe registers none of the objects used here and none is tested for being empty, so all five
// must be set before the call.
void ThemeOrganizer::ThemeFixForGameOver() {
    const bool winter = CurrentProfile().IsWinter();
    LcGO_txtXPEarned->color = winter ? kXpColorInWinter : kXpColor;
    // Each winter object has a normal twin that gets the opposite state, so a repeated call after
    // a change of theme swaps them cleanly.
    LcGO_pnlBgHillsWinter->SetActive(winter);
    LCGO_pnlMountainWinter->SetActive(winter);
    LcGO_pnlBgHillsNormal->SetActive(!winter);
    LcGO_pnlMountainNormal->SetActive(!winter);
}

}  // namespace tumbra
