#pragma once

#include <array>
#include <string_view>

#include "engine/base/Signal.h"
#include "progression/skins/Skin.h"

namespace tumbra {

/// Owns the loaded skin, which lasts across scenes.
class SkinManager {
public:
    /// By `UserPref::selectedSkinIndex`.
    static constexpr std::array<std::string_view, 2> skinNames{"ClassicSkin", "NekoSkin"};

    /// The first use loads the profile's choice. Don't keep the reference: a change destroys the skin.
    Skin& GetCurrentSkin();
    /// Replaces the loaded skin without telling anyone.
    void LoadSkin(std::string_view name);
    /// Loads and announces the profile's choice, unless that is the loaded skin.
    void ChangeSkin();

    Signal<> skinChangedEvent;

private:
    void LoadSelectedSkin();

    Handle<Skin> currentSkin_;
    int currentSkinId_ = 0;
};

/// Short for `SingletonManager::Instance().SkinManager().GetCurrentSkin()`.
Skin& CurrentSkin();

}  // namespace tumbra
