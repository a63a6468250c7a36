/*
 * Brings the home screen and the skin in line with the saved theme when the screen starts, and
 * again whenever ChangeTheme is called. Outside winter it settles the profile's skin fields and
 * saves if that changed anything; in either case the manager and the skin button then follow the
 * profile. The ghost flag lives in a shared object and not in the component, so it is not tied to
 * one home screen.
 */
#include "progression/themes/ThemeOrganizerHome.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinSelectButton.h"
#include "progression/skins/SkinThemeHandler.h"
#include "progression/themes/WinterRules.h"

namespace tumbra::ThemeHandler {
namespace {

constexpr Color kHighScoreShadow = Color::FromBytes(111, 8, 20, 103);

struct Ghost {
    bool shown = false;
};

}  // namespace

TUMBRA_COMPONENT(ThemeOrganizerHome);

void ThemeOrganizerHome::Describe(Describer& type) {
    using Self = ThemeOrganizerHome;
    Component::Describe(type);
    type.Field("pnlBackgroundWinter", &Self::pnlBackgroundWinter)
        .Field("pnlBackgroundHome", &Self::pnlBackgroundHome)
        .Field("txtHighscore", &Self::txtHighscore)
        .Field("pnlButtonHolderWinter", &Self::pnlButtonHolderWinter)
        .Field("pnlButtonHolderHome", &Self::pnlButtonHolderHome)
        .Field("pnlShamanNormal", &Self::pnlShamanNormal)
        .Field("pnlShamanWinter", &Self::pnlShamanWinter)
        .Field("pnlCatSkinButton", &Self::pnlCatSkinButton)
        .Field("pnlLockMask_Winter", &Self::pnlLockMask_Winter)
        .Field("tabBtnGoToWinter", &Self::tabBtnGoToWinter)
        .Field("SkinSelectButton", &Self::SkinSelectButton)
        .Field("imgWinterTheme", &Self::imgWinterTheme)
        .Field("sprShamanGhost", &Self::sprShamanGhost);
}

bool& ThemeOrganizerHome::hasShamanGhost() {
    return Single<Ghost>().shown;
}

void ThemeOrganizerHome::OnStart() {
    if (sprShamanGhost) sprShamanGhost->SetActive(hasShamanGhost());
    ChangeTheme();
}

void ThemeOrganizerHome::OnUpdate() {
    // Cleared on each update, so a raised flag counts only if OnStart reads it before the next
    // one.
    hasShamanGhost() = false;
}

void ThemeOrganizerHome::ChangeTheme() {
    // Winter skips this branch, which leaves the profile's skin fields as they are.
    if (!CurrentProfile().IsWinter()) {
        if (txtHighscore) txtHighscore->shadowColor = kHighScoreShadow;
        if (pnlCatSkinButton) pnlCatSkinButton->SetActive(true);
        NoteWhetherWinterWasAlwaysThere();
        // Must come before ChangeSkin, which loads whatever selectedSkinIndex holds by then: with
        // 0 worn and 1 kept, skin 1 is loaded.
        if (RestoreSkinAfterWinter()) SaveProfile();
    }
    SingletonManager::Instance().SkinManager().ChangeSkin();
    if (SkinSelectButton) SkinSelectButton->ChangeStatus();
}

}  // namespace tumbra::ThemeHandler
