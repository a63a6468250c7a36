/*
 * Tests the driver's command language against a small scene of buttons, through its answers and
 * the clicks that arrive. The fixture starts without a launch, adds its scene as a resource and
 * only then relaunches into it. The tests cover which elements count as reachable, the reasons
 * given for refusals, the two clocks, and what outlasts an error or a quit.
 */
#include "engine/Run.h"
#include "engine/ui/Button.h"
#include "tests/support/GameTest.h"

namespace tumbra {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class DriverTest : public GameTest {
protected:
    DriverTest() : GameTest(Launch::Later) {
        // The panel covers the lower half. `btnCovered` lies wholly under it, while `btnHalf`
        // reaches from -70 to 30 and keeps a strip open above the middle.
        AddResource("Scenes/Buttons.xml", R"(
            <Scene><Object name="Canvas"><Canvas/>
              <Object name="btnCovered" pos="0 -300" size="100 100"><Button/></Object>
              <Object name="btnHalf" pos="0 -20" size="100 100"><Button/></Object>
              <Object name="pnlCover" anchor="0 0 1 0.5"><InputBlocker/></Object>
              <Object name="btnHidden" active="false" size="100 100"><Button/><Text text="hidden"/></Object>
              <Object name="btnAway" pos="900 0" size="100 100"><Button/><Text text="away"/></Object>
              <Object name="btnOpen" anchor="top-left" pivot="top-left" pos="10 -20" size="200 100"><Button/>
                <Object name="txtLabel" anchor="fill"><Text text="Open"/></Object>
              </Object>
            </Object></Scene>)");
        driver.Relaunch("Buttons");
    }

    void OnClick(std::string_view name, std::function<void()> action) {
        Object& object = *FindObject(name);
        object.Get<Button>().AddListener(object, std::move(action));
    }
};

TEST_F(DriverTest, TapsAndListsOnlyWhatAPlayerCanReach) {
    EXPECT_THAT(Texts(), ElementsAre("Open"));
    EXPECT_THAT(Buttons(), ElementsAre("btnHalf", "btnOpen"));
    EXPECT_THAT(Do("ui"), HasSubstr(R"("name":"btnOpen","rect":[10,20,200,100])"));

    int clicks = 0;
    OnClick("btnOpen", [&] { ++clicks; });
    OnClick("btnHalf", [&] { clicks += 10; });
    for (const char* command :
         {"tap btnOpen", "tap btnOpen/txtLabel", "tap btnHalf", "press 20 30", "release"}) {
        Do(command);
    }
    // `btnOpen` gets three clicks: by name, through its label and at a point inside its rectangle.
    // `btnHalf` adds 10.
    EXPECT_EQ(clicks, 13);
}

TEST_F(DriverTest, ARefusalSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap btnCovered", "covered: a tap there hits Canvas/pnlCover"},
        {"tap btnHidden", "hidden"},
        {"tap btnAway", "off screen"},
        {"tap Open", "no object"},
        {"dance \xff", "unknown command"},
        {"press 1", "usage: press X Y"},
        {"back twice", "usage: back"},
        {"wait nan", "not a usable number"},
        {"wait -1", "a wait lasts"},
        {"spawn Nothing", "no template"},
        {"shot /no/such/folder.png", "cannot write"},
    };
    // Uses `Execute` because `Do` would fail the test on a refusal. The byte in the `dance` case
    // is not valid UTF-8, and the command must still be answered.
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT(driver.Execute(command), AllOf(StartsWith(R"({"ok":false)"), HasSubstr(reason)))
            << command;
    }
}

TEST_F(DriverTest, TheCalendarFollowsFramesAndSkips) {
    const DateTime start = Time::LocalDate();
    Do("wait 2");
    Do("skip 86400");
    // Two seconds of frames and a skipped day make 86402 on the calendar, while `Time::Now` leaves
    // the skip out.
    EXPECT_NEAR(TotalSeconds(Time::LocalDate() - start), 86402, 0.001);
    EXPECT_LT(Time::Now(), 3);
}

TEST_F(DriverTest, CountsErrorsAndLaunchesAGameThatQuitAgain) {
    OnClick("btnHalf", [] { throw std::runtime_error("broken"); });
    // The exception is caught and logged, so the fixture would fail without this.
    ExpectFailures(1);
    Do("tap btnHalf");
    OnClick("btnOpen", App::Quit);
    Do("tap btnOpen");

    // The error count survives the new launch, which opens another scene than `Buttons`.
    EXPECT_EQ(driver.Quits(), 1);
    EXPECT_THAT(Do("state"), AllOf(HasSubstr(R"("errors":1)"), HasSubstr(R"("scene":"LevelLoader")")));
    EXPECT_EQ(host.audio.music, "Music");
}

}  // namespace
}  // namespace tumbra
