#pragma once

// The rules of present bricks on plain values. `PresentUtility` reads the profile and the game for them, and
// writes back what they decide.

#include <optional>

#include "platform/DateTime.h"
#include "progression/presents/PresentObject.h"

namespace tumbra::presents {

/// The roll draws a number below this.
inline constexpr int kRollRange = 1'000'000;
/// The smallest gem present, which the daily tally must still have room for.
inline constexpr int kSmallestPresent = 5;

/// What decides whether a rising brick may carry a present.
struct Eligibility {
    double minutesSinceLastPresent = 0;
    bool presentPending = false;
    int tally = 0;  ///< Gems given through presents today.
    int score = 0;
    bool online = false;
};

/// The row of the roll table that the number falls in, 0 to 13.
int RewardIndexOf(int number);
/// The present of a row of the roll table. The rarer boosters fall back to the Charger while locked.
PresentObject PresentOfIndex(int index, bool collectorUnlocked, bool smasherUnlocked);
/// Gems, or what a booster counts as against the daily cap.
int GemValueOf(const PresentObject& present);

/// Whether the time, the pending present and the day's tally allow a present now, before the score and the
/// connection are looked at.
bool IsDue(const Eligibility& facts, double intervalMinutes);
bool MayMakePresent(const Eligibility& facts, double intervalMinutes, int dailyLimit, int minScore);
/// The exclusive upper bound of the gems that a present is cut down to, or nothing when it fits under the
/// day's cap as it is.
std::optional<int> CapBound(int value, int tally, int dailyLimit);

/// Whether the tally kept for `tallyDay` belongs to another day than `now`.
bool IsNewTallyDay(DateTime tallyDay, DateTime now);
/// The pop-up shows at most once a calendar day, and not within two days after a present's video.
bool ChoosesPopup(DateTime lastPopup, DateTime lastVideo, DateTime now);

/// How many gem icons carry a present of so many gems into the piggy bank.
int HandOverIconCount(int gems);

}  // namespace tumbra::presents
