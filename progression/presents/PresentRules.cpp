/*
 * Decides about presents from plain arguments, without reading or changing any game state. A roll
 * becomes a table row and the row becomes a present, whose gem value is then measured against the
 * daily cap. The date rules work on local times handed in by the caller.
 */
#include "progression/presents/PresentRules.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/state/Constants.h"

namespace tumbra::presents {
namespace {

/// The cumulative bounds of the roll: gems from 5 to 15, then the three boosters.
constexpr std::array<int, 14> kRollBounds{11642,  24577,  39129,  55760,  249785, 482615, 511719,
                                          550524, 608732, 725147, 753718, 862372, 934808, kRollRange};
constexpr int kLastGemIndex = 10;
constexpr int kCollectorIndex = 12;

constexpr double kDaysBetweenPopups = 2;
constexpr double kDaysAfterAVideo = 2;
constexpr double kDaysOfATally = 2;

constexpr int kFewestHandOverIcons = 2;
constexpr int kGemsPerIcon = 5;
constexpr int kGemsForMoreIcons = 10;

int DayOfMonth(DateTime time) {
    return ToCivil(time).day;
}

/// A day of the month that differs counts as another day, also a month or a year later.
bool IsAnotherDay(DateTime then, DateTime now, double days) {
    // 23:00 on the 5th to 01:00 on the 6th is another day after two hours. The elapsed time covers
    // equal day numbers, such as the 5th of the next month.
    return TotalDays(now - then) >= days || DayOfMonth(now) != DayOfMonth(then);
}

}  // namespace

int RewardIndexOf(int number) {
    // The first bound above the number gives the row: 11641 falls in row 0 and 11642 in row 1.
    const auto bound = std::ranges::upper_bound(kRollBounds, number);
    // A number at or past the last bound would give 14, one past the table, and is held at row 13.
    return static_cast<int>(std::min(bound - kRollBounds.begin(), std::ssize(kRollBounds) - 1));
}

PresentObject PresentOfIndex(int index, bool collectorUnlocked, bool smasherUnlocked) {
    if (index <= kLastGemIndex) return {.PresentObjectType = PresentObjectType::Gem, .GemAmount = 5 + index};
    BoosterName booster = BoosterName::BlowingBrick;
    if (index == kCollectorIndex && collectorUnlocked) booster = BoosterName::CleanColor;
    // Row 12 without the collector, and row 13 with neither unlocked, keep `BlowingBrick`. In row
    // 13 an unlocked smasher overrides the collector, so the order of the two tests matters.
    if (index > kCollectorIndex) {
        if (collectorUnlocked) booster = BoosterName::CleanColor;
        if (smasherUnlocked) booster = BoosterName::CleanBoard;
    }
    return {.PresentObjectType = PresentObjectType::Booster, .GemAmount = 0, .BoosterType = booster};
}

int GemValueOf(const PresentObject& present) {
    if (present.PresentObjectType == PresentObjectType::Gem) return present.GemAmount;
    if (!present.BoosterType) return 0;
    switch (*present.BoosterType) {
        case BoosterName::CleanBoard:
            return 40;
        case BoosterName::BlowingBrick:
            return 20;
        case BoosterName::CleanColor:
            return 30;
    }
    return 0;
}

bool IsDue(const Eligibility& facts, double intervalMinutes) {
    return facts.minutesSinceLastPresent >= intervalMinutes && !facts.presentPending;
}

// With a limit of 50, a tally of 45 still has room for the smallest present and 46 does not. The
// score must be above `minScore`, not equal to it.
bool MayMakePresent(const Eligibility& facts, double intervalMinutes, int dailyLimit, int minScore) {
    return IsDue(facts, intervalMinutes) && facts.tally + kSmallestPresent <= dailyLimit &&
           facts.score > minScore && facts.online;
}

std::optional<int> CapBound(int value, int tally, int dailyLimit) {
    // Reaching the limit exactly already cuts: tally 20 and value 30 against 50 give the bound 30,
    // while value 29 fits.
    if (tally + value < dailyLimit) return std::nullopt;
    return dailyLimit - tally;
}

bool IsNewTallyDay(DateTime tallyDay, DateTime now) {
    return IsAnotherDay(tallyDay, now, kDaysOfATally);
}

bool ChoosesPopup(DateTime lastPopup, DateTime lastVideo, DateTime now) {
    const bool notShownToday = IsAnotherDay(lastPopup, now, kDaysBetweenPopups);
    // A default `DateTime` means no video yet. The wait is a full 48 hours here, not a change of
    // calendar day.
    const bool noRecentVideo = lastVideo == DateTime{} || TotalDays(now - lastVideo) >= kDaysAfterAVideo;
    return notShownToday && noRecentVideo;
}

int HandOverIconCount(int gems) {
    // 9 gems and 10 gems both give 3 icons, 15 give 4 and 40 give 9.
    const int icons = gems < kGemsForMoreIcons ? kFewestHandOverIcons : gems / kGemsPerIcon;
    return icons + 1;
}

}  // namespace tumbra::presents
