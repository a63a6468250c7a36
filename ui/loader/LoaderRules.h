#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace tumbra {

struct UserPref;

bool NeedsConsent(const UserPref& profile);

/// Whether a restart is a good moment to ask for a rating: right after a new best score, or now and then for
/// a regular player.
bool IsRatePromptDue(const UserPref& profile, int gamesThisRun, DateTime now);

/// Only such an address may be opened on behalf of the stored settings, which anyone can edit.
bool IsWebOrStoreAddress(std::string_view address);

}  // namespace tumbra
