/*
 * Keeps the profile's two skin indices in line with the theme, then has the manager load the
 * result and the button redraw. selectedSkinIndex is the worn skin and
 * selectedSkinIndex_PreviousSelection the one kept for after winter. The order matters: ChangeSkin
 * and ChangeStatus read the profile that the steps before them write.
 */
#include "progression/skins/SkinThemeHandler.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinSelectButton.h"

namespace tumbra {
namespace {

struct FirstHandler {
    Handle<SkinThemeHandler> handler;
};

constexpr int kWinterSkin = 0;

}  // namespace

bool RestoreSkinAfterWinter() {
    UserPref& profile = CurrentProfile();
    if (profile.selectedSkinIndex == profile.selectedSkinIndex_PreviousSelection) return false;
    // Worn 0 and kept 1 become 1 and 1. Worn 1 and kept 0 also become 1 and 1, since a kept 0 does
    // not count as a skin to bring back.
    if (profile.selectedSkinIndex_PreviousSelection >= 1) {
        profile.selectedSkinIndex = profile.selectedSkinIndex_PreviousSelection;
    } else {
        profile.selectedSkinIndex_PreviousSelection = profile.selectedSkinIndex;
    }
    return true;
}

TUMBRA_COMPONENT(SkinThemeHandler);

void SkinThemeHandler::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("SkinSelectButton", &SkinThemeHandler::SkinSelectButton);
}

Handle<SkinThemeHandler> SkinThemeHandler::instance() {
    return Single<FirstHandler>().handler;
}

void SkinThemeHandler::OnCreate() {
    Handle<SkinThemeHandler>& first = Single<FirstHandler>().handler;
    if (first && first.Get() != this) return Remove();
    first = *this;
}

void SkinThemeHandler::DoSkinSetting() {
    UserPref& profile = CurrentProfile();
    if (profile.IsWinter()) {
        // A second call in winter finds skin 0 worn and skips this, so the kept index is not
        // overwritten with 0.
        if (profile.selectedSkinIndex != kWinterSkin) {
            profile.selectedSkinIndex_PreviousSelection = profile.selectedSkinIndex;
            profile.selectedSkinIndex = kWinterSkin;
            SaveProfile();
        }
    } else if (RestoreSkinAfterWinter()) {
        SaveProfile();
    }
    SingletonManager::Instance().SkinManager().ChangeSkin();
    if (SkinSelectButton) SkinSelectButton->ChangeStatus();
}

}  // namespace tumbra
