/*
 * Gives short access to the single profile inside GameData; SaveProfile hands that same object to
 * IOManager, so change it before saving.
 */
#include "core/state/UserPref.h"

#include "core/files/IOManager.h"
#include "core/state/GameData.h"

namespace tumbra {

bool UserPref::IsWinter() const {
    return CurrentActiveTheme == Constants::kWinterTheme;
}

UserPref& CurrentProfile() {
    return GameData::SingleInstance().CurrentUserPref;
}

void SaveProfile(bool important) {
    IOManager::SingleInstance().SaveUserPref(CurrentProfile(), important);
}

}  // namespace tumbra
