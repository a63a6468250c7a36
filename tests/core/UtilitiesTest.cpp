/*
 * Exercises the small shared helpers: text formatting, random draws, delayed calls, picture
 * downloads, sound, timers and value tweens. Most run in a sandbox whose time moves just when a
 * test waits or steps, so the moments before and after an event can be checked closely. The tween
 * tests share a fixture that writes the animated value into x and counts the finishes; the curve
 * test needs no engine at all.
 */
#include <set>

#include "core/files/RecordXml.h"
#include "core/motion/TWEEN.h"
#include "core/motion/Timer.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "core/util/DelayExecute.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "platform/sandbox/SandboxWeb.h"
#include "tests/support/SandboxTest.h"
#include "ui/localization/LocalizationService.h"

namespace tumbra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using UtilitiesTest = SandboxTest;

TEST_F(UtilitiesTest, FormatsTimesNamesAndRecords) {
    // The edges matter here. Exactly 3600 seconds stays "60:00", 59.9 is cut to 59, the minute
    // format drops whole hours, and 30 seconds is shown as one minute rather than none.
    const std::pair<std::string, const char*> cases[] = {
        {UtilityTumbra::ConvertSecondsToUIFriendly(3725), "1:02:05"},
        {UtilityTumbra::ConvertSecondsToUIFriendly(3600), "60:00"},
        {UtilityTumbra::ConvertSecondsToUIFriendly(59.9), "00:59"},
        {UtilityTumbra::ConvertTimeSpanToMinuteSeconds(1h + 4min + 7s), "4m 7s"},
        {UtilityTumbra::ConvertTimeSpanToMinuteSecondsWithoutText(4min + 7s), "4:07"},
        {UtilityTumbra::ConvertTimeSpanToDayHourMinute(30s), "0h:01min"},
        {UtilityTumbra::ConvertTimeSpanToDayHourMinute(3h), "3h:0min"},
        {UtilityTumbra::ConvertTimeSpanToDayHourMinute(2405h), "100d:5h"},
        {UtilityTumbra::GetFirstName("  Ann   Lee "), "Ann"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // The unit texts follow the language, so this comes after the checks of the default ones.
    LocalizationService::Instance().ChangeLocalization("Chinese");
    EXPECT_EQ(UtilityTumbra::ConvertTimeSpanToMinuteSeconds(4min + 7s), "4分7秒");
    EXPECT_THAT(SerializeObject(UserPref{.Gems = 7}), testing::HasSubstr("<Gems>7</Gems>"));
}

TEST_F(UtilitiesTest, DrawsReachEveryOutcomeAndNoOther) {
    std::set<int> numbers;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        // Steps of 5 from 5 that stay below 22: 20 is the last, as 25 would pass the limit.
        numbers.insert(UtilityTumbra::RandomRoundNumbers(5, 22, 5));
        orders.insert(UtilityTumbra::Shuffle("abc"));
    }
    // With 200 even draws, missing one of four numbers or six orders is practically impossible.
    // The sets come out sorted, so the lists can be compared in order.
    EXPECT_THAT(numbers, ElementsAre(5, 10, 15, 20));
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(UtilitiesTest, ALeftSceneRunsItsDelayedCallsButShowsNothing) {
    AddResource("Scenes/Next.xml", "<Scene/>");
    std::string calls;
    DelayExecute::ShowAfter([&] { calls += "shown "; }, 1);
    DelayExecute::ShowAfter([&] { calls += "too late "; }, 10);
    DelayExecute::ExecuteAfter([&] { calls += "run"; }, 10);
    Wait(2);
    EXPECT_EQ(calls, "shown ");
    // About two of the ten seconds have passed. Leaving the scene runs the pending ExecuteAfter
    // call early and drops the pending ShowAfter one.
    Scene::Load("Next");
    Step();
    EXPECT_EQ(calls, "shown run");
}

TEST_F(UtilitiesTest, AFailedPictureDownloadLeavesTheImageAlone) {
    // Only ann has an answer; the request for nobody fails, and that image must stay without a
    // picture.
    Service<platform::SandboxWeb>().Serve(
        "https://social.invalid/ann/picture?width=2&height=2", [&](auto, auto&) {
            return host.renderer.EncodePng({2, 2, std::vector<platform::Rgba>(4)});
        });
    for (const std::string id : {"ann", "nobody"}) {
        Object& avatar = Make("<Object><Image/></Object>");
        avatar.StartRoutine(UtilityTumbra::getFBPicture(id, avatar, "2"));
        Wait(1);
        EXPECT_EQ(static_cast<bool>(avatar.Get<Image>().picture), id == "ann");
    }
}

TEST_F(UtilitiesTest, TheChestBorrowsTheMusicAndGivesItBack) {
    // The music is silenced while the chest loop plays and returns to full volume when it stops.
    SoundTrigger::Instance().StartChestOpeningBg();
    EXPECT_THAT(host.audio.loops, ElementsAre("ChestOpeningBg"));
    EXPECT_EQ(host.audio.musicVolume, 0);
    SoundTrigger::Instance().StopChestOpeningBg();
    EXPECT_THAT(host.audio.loops, testing::IsEmpty());
    EXPECT_EQ(host.audio.musicVolume, 1);
}

TEST_F(UtilitiesTest, ATimerFiresOnceAnInterval) {
    int fired = 0;
    Object::Create("timer").Add<Timer>().Initialize("hint", {3, 3}, [&] { ++fired; });
    Wait(2.9);
    EXPECT_EQ(fired, 0);
    // The total is now 6.2 seconds, which passes the marks at 3 and 6.
    Wait(3.3);
    EXPECT_EQ(fired, 2);
}

class ValueTweenTest : public EngineTest {
protected:
    // Names no start value, as the tween begins at zero. The setter and the finish call write to
    // the fixture, so each test can follow them there.
    TweenDefinition ZeroToOne(bool mirrored = false, bool repeated = false) {
        return {.endValue = {1, 0, 0},
                .duration = 1,
                .setter = [this](Vec3 value) { x = value.x; },
                .mirrored = mirrored,
                .repeated = repeated,
                .onFinish = [this] { ++finished; }};
    }

    TWEEN& tween = Object::Create("tween").Add<TWEEN>();
    // Starts outside the tween's range, so that a zero right after Initialize proves the setter
    // was called at once.
    float x = -1;
    int finished = 0;
};

TEST_F(ValueTweenTest, PausesResumesAndEndsExactly) {
    tween.Initialize(ZeroToOne());
    EXPECT_EQ(x, 0);
    Wait(0.4);
    tween.ActivateNode(0, false);
    Wait(5);
    // The five seconds spent paused don't count: 0.4 of the one second is used and 0.6 remains.
    // Another 0.1 after resuming brings x to 0.5.
    EXPECT_NEAR(tween.GetHowMuchTimeIsRemained(0), 0.6, 0.01);
    tween.ActivateNode(0, true);
    Wait(0.1);
    EXPECT_NEAR(x, 0.5, 0.01);
    Wait(2);
    // The last step sets the end value exactly, however far the wait overshoots.
    EXPECT_EQ(x, 1);
    EXPECT_EQ(finished, 1);
    // There is just one node, so index 1 has no time to report and gives -1.
    EXPECT_EQ(tween.GetHowMuchTimeIsRemained(1), -1);
}

TEST_F(ValueTweenTest, AMirroredNodeComesBackOnceUnlessRepeated) {
    tween.Initialize(ZeroToOne(true));
    Wait(1.25);
    // One second up and a quarter of a second back leaves 0.75.
    EXPECT_NEAR(x, 0.75, 0.03);
    Wait(2);
    EXPECT_EQ(x, 0);
    tween.RedefineNode(0, ZeroToOne(true, true));
    // A full cycle takes two seconds, so 4.5 seconds end half a second into the third climb. A
    // repeated node doesn't finish, so the count stays at the 1 from before.
    Wait(4.5);
    EXPECT_NEAR(x, 0.5, 0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(ValueTweenTest, AFinishingNodeMayStartTheNextStep) {
    // Replaces the tween's nodes from inside its own finish call. The first node sets no duration
    // and ends almost at once, leaving time for the second to complete.
    tween.Initialize({.onFinish = [this] { tween.Initialize(ZeroToOne()); }});
    Wait(1.1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(finished, 1);
}

TEST(PatternTest, CurvesHaveTheirKnownValues) {
    // The columns are the pattern, its power, the time and the result. For instance, powerInOut
    // with 2 at 0.75 gives 1 - 0.5² / 2 = 0.875. Elastic and back curves may leave the range from
    // 0 to 1, as with 1.25 and -0.25.
    const std::tuple<Pattern, float, float, float> cases[] = {
        {Pattern::powerIn, 3, 0.5f, 0.125f},         {Pattern::powerOut, 2, 0.25f, 0.5f},
        {Pattern::powerInOut, 2, 0.75f, 0.875f},     {Pattern::powerInOut, 3, 0.75f, 0.9375f},
        {Pattern::elasticOut, 0.4f, 0.2f, 1.25f},    {Pattern::elasticIn, 0.4f, 0.8f, -0.25f},
        {Pattern::elasticInOut, 0.4f, 0.6f, 1.125f}, {Pattern::backOut, 1, 0.5f, 1.0877f},
        {Pattern::bounceOut, 1, 0.5f, 0.765625f},    {Pattern::sineOut, 2, 0.5f, 0.5f},
    };
    for (const auto& [pattern, power, t, expected] : cases) {
        EXPECT_NEAR(Evaluate(pattern, t, power), expected, 1e-4) << static_cast<int>(pattern);
    }
}

}  // namespace
}  // namespace tumbra
