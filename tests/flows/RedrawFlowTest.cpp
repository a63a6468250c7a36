#include <fmt/format.h>

#include "engine/base/Registry.h"
#include "engine/render/Frame.h"
#include "tests/flows/FlowTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

struct Shape {
    int width;
    int height;
};

/// Every frame of a played game is drawn, and drawn again whole beside it: the two must match to the pixel.
/// The device draws every pixel from the same triangles in either case, since a clip only leaves pixels out,
/// so no difference is allowed. A renderer that is not exact draws each changed frame whole and every batch
/// uncut, as the frame drawn beside it is, and what it still leaves out is checked frame by frame in
/// `RenderTest`; so the played game, slow to draw twice in software, is left to the device.
class RedrawFlow : public FlowTest, public testing::WithParamInterface<Shape> {
protected:
    RedrawFlow() : FlowTest(Launch::Later) {
        host.SetScreenSize(GetParam().width, GetParam().height);
        host.drawnFrames.emplace();
        driver.Relaunch();
        CheckRedraws(true);
    }

    void SetUp() override {
        if (!Service<platform::Renderer>().IsExact())
            GTEST_SKIP() << "the renderer draws changed frames whole";
    }

    void ExpectSameAsWhole(std::string_view where) {
        const Redraws& redraws = CountedRedraws();
        EXPECT_EQ(redraws.wrongFrames, 0) << where << ": " << redraws.wrongPixels << " pixels differ";
    }
};

INSTANTIATE_TEST_SUITE_P(Shapes, RedrawFlow, testing::Values(Shape{750, 1334}, Shape{562, 1218}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_P(RedrawFlow, DrawsOnlyWhatChangedAndShowsWhatAWholeFrameWould) {
    // The lesson: its card, the hand, a row that clears, and the card at its end.
    TapWhenReady("btnTutorialModalContinue");
    Await("the hand", [] { return bool(FindObject("TutorialAnimObject")); });
    Do("drag 1 5 -3");
    TapWhenReady("btnTutorialEndContinue");
    ExpectSameAsWhole("the lesson");

    // A dialog over the board, and back to the home screen.
    TapWhenReady("btnPause");
    TapWhenReady("btnResume");
    driver.Wait(1);
    PauseAndConfirm("btnExit");
    AwaitScene(Scenes::kHome);
    TapWhenReady("btnContinueGameMessage");
    driver.Wait(1.5);
    ExpectSameAsWhole("the home screen");

    // A game with a booster.
    Do("booster BlowingBrick 2");
    StartGame();
    PlayBadMove();
    TapWhenReady("btnBoosterBlowing");
    driver.Wait(6);
    ExpectSameAsWhole("a game");

    EXPECT_GT(CountedRedraws().inParts, 0);
}

}  // namespace
}  // namespace tumbra
