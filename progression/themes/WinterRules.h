#pragma once

#include "progression/ranks/CongratulationKind.h"

namespace tumbra {

/// The value of `UserPref::WinterVersionUnlocked_BackwardCompatibility` for a profile that predates winter,
/// to which winter is open for good.
inline constexpr int kStartedBeforeWinter = 2;

/// Decides once whether the profile predates winter: a player above rank 2 when it is first seen keeps
/// winter open for good. Saves when it decides.
void NoteWhetherWinterWasAlwaysThere();

/// The profile was first seen at a low rank, so winter opens at its rank.
bool StartedWithWinter();

/// Winter is open from `unlockRank`, or for good to a profile that predates it.
bool IsWinterOpen(int unlockRank = kWinterRank);

/// Before a game: the locked winter page may be in view on the home screen, but no game is played in it, so
/// the default theme comes back, with the skin that winter kept aside. Saves when it changes the theme.
void LeaveWinterWhileLocked();

}  // namespace tumbra
