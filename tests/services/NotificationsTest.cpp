/*
 * Starts the notification component at chosen times of day and checks which notifications are then
 * pending. Each schedule test fills in the profile first; StartAt then sets the clock and steps
 * the engine, and PendingSet reads the outcome back from the journal as tuples. The last test
 * takes the same reading from a running home screen and game.
 */
#include <nlohmann/json.hpp>

#include "progression/ranks/RankUtility.h"
#include "services/notifications/NotificationHandle.h"
#include "tests/flows/MenuTest.h"
#include "tests/support/StateTest.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using namespace ::testing;

constexpr int kDay = 86400;
// Eight hours in seconds, the unit of all delays here.
constexpr int kNight = 28800;

/// Id, delay and message.
using Pending = std::tuple<int, int, std::string>;

std::vector<Pending> PendingSet() {
    std::vector<Pending> pending;
    for (const std::string& line : JournalLines("notifications")) {
        const auto entry = nlohmann::json::parse(line);
        pending.emplace_back(entry.at("id").get<int>(), entry.at("delay").get<int>(),
                             entry.at("message").get<std::string>());
    }
    return pending;
}

class NotificationSchedule : public StateTest {
protected:
    /// Starts a new component at that time of day.
    void StartAt(TimeSpan time, bool forTest = false) {
        Object& owner = Object::Create("ScriptObjectGameCenter");
        owner.Add<NotificationHandle>().ForTest = forTest;
        host.clock.Set(midnight + time);
        Step(3);
    }

    const DateTime midnight = ToDateTime({2025, 3, 10});
};

TEST_F(NotificationSchedule, FollowsTheHourTheProgressTheSkinAndThePiggyBank) {
    UserPref& profile = CurrentProfile();
    profile.ShamanRank = 5;
    const int needed = RankUtility::Instance().GetNeededXPInCurrentRank(profile.ShamanRank);
    // The cases below sit exactly on a fifth and one point above it, so the division must leave no
    // remainder.
    ASSERT_EQ(needed % 5, 0);
    const int fifth = needed / 5;
    const std::string progress = Localized("txt_LN_Desc1", fifth + 1, needed);
    ASSERT_THAT(progress, HasSubstr(fmt::format("{} of {}", fifth + 1, needed)));
    const auto text = [](int number) { return Localized(fmt::format("txt_LN_Desc{}", number)); };

    struct Case {
        TimeSpan time;
        int xp, skin;
        TimeSpan offerLeft;
        int shift;
        std::vector<Pending> first;
        std::optional<int> piggyDelay;
    };
    // Starts at 1:00 and 9:59 shift the schedule by a night, those at 0:30 and 10:00 do not. More
    // than a fifth of the needed XP gives ids 1 and 2 instead of 3, and a skin other than 0
    // changes only the first message. The piggy bank reminder comes an hour before the offer ends:
    // 3601.7 s left gives 2 and 5400.5 s gives 1800, so the fraction is neither cut off nor always
    // rounded up.
    const Case cases[] = {
        {30min, 0, 0, -24h, 0, {{3, kDay, text(2)}}, {}},
        {1h, fifth + 1, 0, 5h, kNight, {{1, kDay, progress}, {2, 5 * kDay, progress}}, 4 * 3600},
        {9h + 59min, fifth, 1, 3600s, kNight, {{3, kDay, text(6)}}, {}},
        {10h, fifth + 1, 1, 3601700ms, 0, {{1, kDay, text(6)}, {2, 5 * kDay, progress}}, 2},
        {23h, fifth, 0, 0s, 0, {{3, kDay, text(2)}}, {}},
        {12h, fifth, 0, 5400500ms, 0, {{3, kDay, text(2)}}, 1800},
    };
    for (const Case& test : cases) {
        profile.CurrentXP = test.xp;
        profile.selectedSkinIndex = test.skin;
        profile.PiggyBankOfferEndDate = midnight + test.time + test.offerLeft;
        StartAt(test.time);

        std::vector<Pending> expected = test.first;
        expected.insert(expected.end(), {{4, 3 * kDay, text(3)},
                                         {5, 7 * kDay, text(4)},
                                         {6, 14 * kDay, text(4)},
                                         {7, 30 * kDay, text(5)},
                                         {8, 60 * kDay, text(5)},
                                         {9, 120 * kDay, text(6)}});
        // The shift goes in before the piggy bank entry is appended, because that one follows the
        // offer's end and not the night.
        for (auto& [id, delay, message] : expected) {
            delay += test.shift;
        }
        if (test.piggyDelay) expected.emplace_back(101, *test.piggyDelay, Localized("txt_LN_PiggyBank1Hour"));
        EXPECT_EQ(PendingSet(), expected) << ToText(midnight + test.time);
    }
}

TEST_F(NotificationSchedule, TheTestModeCountsTenSecondsADayAndTheTutorialChangesNothing) {
    CurrentProfile().PiggyBankOfferEndDate = midnight + 48h;
    StartAt(12h, true);
    const std::vector<Pending> pending = PendingSet();
    // Seven means one first message and the six later ones, without a piggy bank entry. Id 9 is
    // due after 120 days, hence 120 * 10 = 1200.
    EXPECT_THAT(pending, AllOf(SizeIs(7), Contains(FieldsAre(9, 1200, _))));

    // This start is not in test mode, so any rescheduling would show up as delays counted in real
    // days.
    Data().TutorialMode = true;
    StartAt(12h);
    EXPECT_EQ(PendingSet(), pending);
}

using NotificationFlow = MenuTest;

TEST_F(NotificationFlow, TheHomeScreenAndTheGameEachScheduleInThePlayersLanguage) {
    driver.Step(2);
    const std::vector<Pending> english = PendingSet();
    EXPECT_THAT(english, SizeIs(7));
    Do("language Chinese");
    StartGame();
    // Seven again, not fourteen: the game's schedule replaces the one from the home screen.
    EXPECT_THAT(PendingSet(), AllOf(SizeIs(7), Each(Not(AnyOfArray(english)))));
}

}  // namespace
}  // namespace tumbra
