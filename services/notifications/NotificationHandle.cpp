/*
 * Plans the device's local reminders from the player's profile and the local clock. On start, the
 * old reminders are cancelled and three groups are scheduled: rank progress, a fixed series over
 * the coming months, and the end of the piggy bank offer. The first two share one night shift and
 * count in steps of `TimeStep`, while the last is tied to the offer's end date. All of them go
 * through `scheduleNotification`, which gives them the same title and icons.
 */
#include "services/notifications/NotificationHandle.h"

#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/base/Registry.h"
#include "engine/scene/Describer.h"
#include "platform/Notifications.h"
#include "progression/ranks/RankUtility.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using platform::Notifications;

// `days` counts steps of `TimeStep`, so it means real days only outside a test. The ids differ
// across all the groups, because reminders from several groups are pending at the same time.
struct Reminder {
    int id;
    int days;
    const char* key;
};

// A visit schedules either the two progress reminders or `kNoProgress`, not all three.
constexpr Reminder kProgressSoon{1, 1, "txt_LN_Desc1"};
constexpr Reminder kProgressLater{2, 5, "txt_LN_Desc1"};
constexpr Reminder kNoProgress{3, 1, "txt_LN_Desc2"};
/// The first day's text for a player with a skin other than the classic one.
constexpr const char* kCatsKey = "txt_LN_Desc6";
constexpr Reminder kOrdinary[] = {{4, 3, "txt_LN_Desc3"},  {5, 7, "txt_LN_Desc4"},  {6, 14, "txt_LN_Desc4"},
                                  {7, 30, "txt_LN_Desc5"}, {8, 60, "txt_LN_Desc5"}, {9, 120, kCatsKey}};

/// Beyond this share of a rank's XP, the progress is worth quoting.
constexpr float kNotableProgress = 0.2f;

constexpr int kPiggyBankId = 101;
constexpr auto kPiggyBankWarning = 1h;

constexpr int kFirstNightHour = 1;
constexpr int kLastNightHour = 9;
constexpr auto kNightShift = 8h;

}  // namespace

TUMBRA_COMPONENT(NotificationHandle);

void NotificationHandle::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("ForTest", &NotificationHandle::ForTest);
    type.Message("ScheduleNotifications", &NotificationHandle::ScheduleNotifications);
}

void NotificationHandle::OnStart() {
    if (GameData::SingleInstance().TutorialMode) return;
    // Cancelling has to come first, as it would otherwise remove the reminders that were just
    // scheduled.
    CancelAllNotifications();
    ScheduleNotifications();
}

void NotificationHandle::ScheduleNotifications() {
    // Taken once, so that both groups move by the same amount.
    const Delay shift = preventerDisturbingPlayer();
    ScheduleRankPercentNotifications(shift);
    ScheduleOrdinaryNotifications(shift);
    SchedulePiggyBank();
}

void NotificationHandle::CancelAllNotifications() {
    Service<Notifications>().CancelAll();
}

NotificationHandle::Delay NotificationHandle::preventerDisturbingPlayer() {
    const int hour = ToCivil(Time::LocalDate()).hour;
    // Both bounds are inclusive and only the hour counts: a visit at 01:00 moves its reminders to
    // 09:00 and one at 09:59 to 17:59, while 10:00 is not shifted.
    if (hour < kFirstNightHour || hour > kLastNightHour) return 0s;
    Log::Info("Shifting notification time to not to disturb user in the middle of the night");
    return kNightShift;
}

void NotificationHandle::ScheduleRankPercentNotifications(Delay hourShift) {
    const UserPref& profile = CurrentProfile();
    const RankUtility& ranks = RankUtility::Instance();
    // Takes the reminder by value, so that swapping the text leaves the shared constants alone.
    // The swap applies to the reminders of the first day, `kProgressSoon` and `kNoProgress`, but
    // not to `kProgressLater` on day 5.
    const auto schedule = [&](Reminder reminder) {
        if (reminder.days == 1 && profile.selectedSkinIndex != 0) reminder.key = kCatsKey;
        const int needed = ranks.GetNeededXPInCurrentRank(profile.ShamanRank);
        scheduleNotification(reminder.id, Localized(reminder.key, profile.CurrentXP, needed),
                             hourShift + reminder.days * TimeStep());
    };
    // Exactly a fifth is not enough: 20 of 100 XP gets the single reminder, and 21 gets the two
    // that quote progress.
    if (ranks.CalculateXpPercentInCurrentRank(profile.ShamanRank, profile.CurrentXP) > kNotableProgress) {
        schedule(kProgressSoon);
        schedule(kProgressLater);
    } else {
        schedule(kNoProgress);
    }
}

void NotificationHandle::ScheduleOrdinaryNotifications(Delay hourShift) {
    for (const Reminder& reminder : kOrdinary) {
        // With the night shift, the reminder of day 3 comes after 3 * 24 + 8 = 80 hours.
        scheduleNotification(reminder.id, Localized(reminder.key), hourShift + reminder.days * TimeStep());
    }
}

void NotificationHandle::SchedulePiggyBank() {
    const TimeSpan left = CurrentProfile().PiggyBankOfferEndDate - Time::LocalDate();
    // An offer that has ended gives a negative span and stops here too, so the delay below cannot
    // be negative.
    if (ForTest || left <= kPiggyBankWarning) return;
    // With three hours left, the reminder comes in two. The night shift is not added, since the
    // offer's end does not move with it.
    scheduleNotification(kPiggyBankId, Localized("txt_LN_PiggyBank1Hour"),
                         std::chrono::round<Delay>(left) - kPiggyBankWarning);
}

void NotificationHandle::scheduleNotification(int id, std::string body, Delay delay) {
    Service<Notifications>().Schedule({.id = id,
                                       .delay = delay,
                                       .title = "Tumbra",
                                       .message = std::move(body),
                                       .light = true,
                                       .smallIcon = Notifications::kBellIcon,
                                       .largeIcon = "app_icon"});
}

NotificationHandle::Delay NotificationHandle::TimeStep() const {
    return ForTest ? 10s : 24h;
}

}  // namespace tumbra
