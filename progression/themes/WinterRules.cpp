/*
 * Decides whether winter is open to a profile, and brings back the default theme before a game
 * when it is not. One stored flag remembers whether the player predates winter, and it is settled
 * once, from the rank at that moment. LeaveWinterWhileLocked settles it before asking
 * IsWinterOpen, which would otherwise treat an undecided veteran below the unlock rank as locked
 * out.
 */
#include "progression/themes/WinterRules.h"

#include "core/SingletonManager.h"
#include "core/state/UserPref.h"
#include "engine/base/Log.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinThemeHandler.h"

namespace tumbra {
namespace {

/// The last rank at which a first look still counts as a new player.
constexpr int kLastNewPlayerRank = 2;

// The values of `UserPref::WinterVersionUnlocked_BackwardCompatibility`.
constexpr int kWinterUndecided = 0;
constexpr int kStartedWithWinter = 1;

}  // namespace

void NoteWhetherWinterWasAlwaysThere() {
    UserPref& profile = CurrentProfile();
    if (profile.WinterVersionUnlocked_BackwardCompatibility != kWinterUndecided) return;
    // Rank 2 stores 1 and rank 3 stores 2. Later promotions do not change the answer.
    profile.WinterVersionUnlocked_BackwardCompatibility =
        profile.ShamanRank <= kLastNewPlayerRank ? kStartedWithWinter : kStartedBeforeWinter;
    SaveProfile();
}

bool StartedWithWinter() {
    return CurrentProfile().WinterVersionUnlocked_BackwardCompatibility == kStartedWithWinter;
}

bool IsWinterOpen(int unlockRank) {
    const UserPref& profile = CurrentProfile();
    return profile.ShamanRank >= unlockRank ||
           profile.WinterVersionUnlocked_BackwardCompatibility == kStartedBeforeWinter;
}

void LeaveWinterWhileLocked() {
    UserPref& profile = CurrentProfile();
    if (!profile.IsWinter()) return;
    NoteWhetherWinterWasAlwaysThere();
    if (IsWinterOpen()) return;
    Log::Info("Winter is locked at rank {}, so the game is played in the default theme", profile.ShamanRank);
    profile.CurrentActiveTheme.clear();
    // Theme and skin are both put back before the single save, and the visible skin is changed
    // last.
    RestoreSkinAfterWinter();
    SaveProfile();
    SingletonManager::Instance().SkinManager().ChangeSkin();
}

}  // namespace tumbra
