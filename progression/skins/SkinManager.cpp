/*
 * Loads a skin prefab on first need and swaps it when the profile's choice changes. currentSkinId_
 * remembers which index LoadSelectedSkin last took, and ChangeSkin compares it with the profile.
 */
#include "progression/skins/SkinManager.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/scene/Object.h"
#include "services/events/GameLog.h"

namespace tumbra {

Skin& SkinManager::GetCurrentSkin() {
    if (!currentSkin_) LoadSelectedSkin();
    return *currentSkin_;
}

void SkinManager::LoadSkin(std::string_view name) {
    Object& loaded = Instantiate(Template::Load("Prefabs/Skin/" + std::string(name)));
    loaded.KeepAcrossScenes();
    // The old skin goes only after the new one has been instantiated.
    if (currentSkin_) currentSkin_->GetSkinObject().Destroy();
    currentSkin_ = loaded.Get<Skin>();
}

void SkinManager::ChangeSkin() {
    if (currentSkinId_ == CurrentProfile().selectedSkinIndex) return;
    LoadSelectedSkin();
    // Emitted after the swap, so a listener that calls GetCurrentSkin gets the new skin.
    skinChangedEvent.Emit();
    GameLog::SingleInstance().LogChangeSkin(currentSkinId_);
}

void SkinManager::LoadSelectedSkin() {
    currentSkinId_ = CurrentProfile().selectedSkinIndex;
    // at() throws for an index outside skinNames, that is, for anything but 0 or 1.
    LoadSkin(skinNames.at(currentSkinId_));
}

Skin& CurrentSkin() {
    return SingletonManager::Instance().SkinManager().GetCurrentSkin();
}

}  // namespace tumbra
