/*
 * Drives cards, tips and menus through real taps and back-key presses, and checks which of them
 * takes the input while cards open, rest and leave. Time moves only as the tests wait, so an
 * assertion placed right after a press sees a card still leaving, and one placed after a wait sees
 * the settled screen. The long walk over the buttons depends on its order, since each screen is
 * reached from the one that the step before left open.
 */
#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "tests/flows/MenuTest.h"
#include "tools/drive/BoardPlay.h"
#include "tools/drive/ScreenQueries.h"
#include "ui/dialogs/DialogInfo.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialogFlow : public MenuTest {
protected:
    /// A button that is in reach must do something once it has come to rest.
    void ExpectEveryButtonInReachToAct(std::string_view screen) {
        // The list is taken after the wait, so that buttons still moving in or out do not get into
        // it.
        driver.Wait(1);
        for (const ScreenElement& button : ReachableButtons()) {
            EXPECT_TRUE(ObjectsCalled(button.path).at(0)->Get<Button>().DoesSomething())
                << screen << ": " << button.path;
        }
    }
};

TEST_F(DialogFlow, TheBackKeyClosesOneCardAtATimeAndThenBelongsToTheSceneAgain) {
    DialogInfo::Push("lower");
    DialogInfo::Push("upper");
    driver.Wait(0.5);

    driver.Back();
    // Two presses close one card: the second is swallowed by the card on its way out and must not
    // reach "lower".
    driver.Back();  // While the upper card is leaving.
    driver.Wait(0.5);
    EXPECT_THAT(Texts(), Contains("lower"));
    EXPECT_THAT(Do("state"), ::testing::HasSubstr(R"("dialogs":["panelInfo"])"));

    driver.Back();
    driver.Wait(0.5);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(driver.Quits(), 0);

    // No card is left, so this press goes to the scene, where it quits. The count was still 0 just
    // before.
    driver.Back();
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(DialogFlow, ALeavingCardTakesNoInputAndEndsOnce) {
    for (const auto animation : {Dialog::AnimationType::Scale, Dialog::AnimationType::Move}) {
        int shown = 0;
        int ended = 0;
        const Handle<Dialog> card = DialogInfo::Push("hello");
        card->animationType = animation;
        // Set before any time passes, so both actions are in place when the entrance ends. They
        // refer to locals of this round, which is sound because the card is gone before the round
        // ends.
        card->SetOnStartEndAction([&] { ++shown; }).SetOnHideCompleteAction([&] { ++ended; });
        driver.Wait(0.6);
        EXPECT_EQ(shown, 1);

        driver.Tap("btnOk");
        EXPECT_THAT(Buttons(), IsEmpty());
        // The tap has already sent the card away. Hiding it again, and asking for another clean-up
        // from its own completion, must still leave the count at 1.
        card->Hide();
        card->AddOnHideCompleteAction([card] { card->HideAndCleanUp(); });
        driver.Wait(1);
        EXPECT_EQ(ended, 1);
        // The handle turns false once its dialog is gone, so nothing here touches the card after
        // the wait.
        EXPECT_FALSE(card);
    }
}

TEST_F(DialogFlow, NoButtonInReachDoesNothing) {
    ExpectEveryButtonInReachToAct("home");
    for (const auto card : {UIPrefabs::panelRate, UIPrefabs::panelPolicyUpdate, UIPrefabs::canvasCloudSave,
                            UIPrefabs::panelInfo}) {
        UILoader::Instance().PushDialog(card);
        ExpectEveryButtonInReachToAct(card);
        driver.Back();
        AwaitScene(Scenes::kHome);
        driver.Wait(1);
    }
    TapWhenReady("btnLanguage");
    ExpectEveryButtonInReachToAct("languages");
    driver.Back();
    TapWhenReady("btnSettings");
    ExpectEveryButtonInReachToAct("settings");
    TapWhenReady("btnAboutUs");
    ExpectEveryButtonInReachToAct("credits");
    driver.Back();
    TapWhenReady("btnBack");

    StartGame(GameModeEnum::TimeBased);
    ExpectEveryButtonInReachToAct("game");
    for (const std::string_view type : {"Blowing", "Bonus"}) {
        SingletonManager::Instance().CanvasManager()->ShowGameMessageWithImage(std::string(type));
        ExpectEveryButtonInReachToAct(type);
        driver.Back();
    }
    TapWhenReady("btnPause");
    ExpectEveryButtonInReachToAct("pause");
    TapWhenReady("btnRestart");
    ExpectEveryButtonInReachToAct("the question");
    TapWhenReady("btnCancel");
    // Cancelling closes the question but not the pause menu. The key closes that too, as the clock
    // stands still under it and the next wait has to use up the time left.
    driver.Back();
    driver.Wait(SingletonManager::Instance().GameEngineTimeBased()->TimeLeft());
    ExpectEveryButtonInReachToAct("extra time");
    TapWhenReady("btnEndGameMoreTime");
    ReachGameOverPage();
    ExpectEveryButtonInReachToAct("game over");
}

TEST_F(DialogFlow, AMissingTemplateIsLoggedAndLeavesTheBackKeyAlone) {
    EXPECT_FALSE(UILoader::Instance().PushDialog("UIPrefabs/Nothing"));
    EXPECT_TRUE(Logged("load ui failed , obj load null: UIPrefabs/Nothing"));
    driver.Back();
    // One press is enough to quit, which shows that the failed push left no entry to swallow it.
    EXPECT_EQ(driver.Quits(), 1);
}

TEST_F(DialogFlow, ATipHoldsTheClockUntilItIsClosed) {
    StartGame(GameModeEnum::TimeBased);
    const auto clock = SingletonManager::Instance().GameEngineTimeBased();

    // Both rounds run in the same game, first with the key and then with the button, so the second
    // also shows that a released clock can be held again.
    for (const bool byKey : {true, false}) {
        SingletonManager::Instance().CanvasManager()->ShowGameMessageWithImage("Bonus");
        driver.Wait(0.5);
        EXPECT_THAT(Dialogs(), ElementsAre("pnlGameMessageImageOverlay"));
        EXPECT_TRUE(clock->IsPaused());
        EXPECT_FALSE(CanDragBricks());

        byKey ? driver.Back() : driver.Tap("btnGameMessageImageContinue");
        driver.Wait(0.5);
        EXPECT_FALSE(clock->IsPaused());
        EXPECT_TRUE(CanDragBricks());
    }
}

}  // namespace
}  // namespace tumbra
