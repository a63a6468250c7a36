#include "progression/themes/WinterRules.h"

#include "core/state/UserPref.h"

namespace tumbra {
namespace {

/// The last rank at which a first look still counts as a new player.
constexpr int kLastNewPlayerRank = 2;

// The values of `UserPref::WinterVersionUnlocked_BackwardCompatibility`.
constexpr int kWinterUndecided = 0;
constexpr int kStartedWithWinter = 1;
constexpr int kStartedBeforeWinter = 2;

}  // namespace

void NoteWhetherWinterWasAlwaysThere() {
    UserPref& profile = CurrentProfile();
    if (profile.WinterVersionUnlocked_BackwardCompatibility != kWinterUndecided) return;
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

}  // namespace tumbra
