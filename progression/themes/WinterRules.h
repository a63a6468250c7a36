#pragma once

#include "progression/ranks/CongratulationKind.h"

namespace tumbra {

/// Decides once whether the profile predates winter: a player above rank 2 when it is first seen keeps
/// winter open for good. Saves when it decides.
void NoteWhetherWinterWasAlwaysThere();

/// The profile was first seen at a low rank, so winter opens at its rank.
bool StartedWithWinter();

/// Winter is open from `unlockRank`, or for good to a profile that predates it.
bool IsWinterOpen(int unlockRank = kWinterRank);

}  // namespace tumbra
