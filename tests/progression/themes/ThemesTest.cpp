/*
 * Drives the home screen's two theme pages with a simulated finger and checks what the choice does
 * to the profile, the loaded skin, the game scene and the game-over page. The profile is the
 * shared state: tests write rank, theme and skin fields into it, relaunch to a scene so that these
 * are read afresh, and then look at the objects that appear. Swipes and taps on the theme buttons
 * are two ways to the same switch. Winter brings its own rules, being locked below a rank and
 * played with the first skin, and much of the code checks that leaving it restores the player's
 * own choice.
 */
#include "core/SingletonManager.h"
#include "core/files/IOManager.h"
#include "core/state/Constants.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "hud/GUIManager.h"
#include "progression/ranks/CongratulationKind.h"
#include "progression/skins/SkinManager.h"
#include "progression/themes/ThemeSelectorPanel.h"
#include "progression/themes/ThemeSwitcher.h"
#include "tests/flows/MenuTest.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/home/Intro.h"
#include "ui/shape/IphoneXFixer.h"

namespace tumbra {
namespace {

using ThemeHandler::ThemeSelectorPanel;
using ThemeHandler::ThemeSwitcher;

constexpr float kFingerY = 640;

class Themes : public MenuTest {
protected:
    static ThemeSwitcher& Pager() { return *FindComponent<ThemeSwitcher>(); }
    static ThemeSelectorPanel& Selector() { return *FindComponent<ThemeSelectorPanel>(); }
    static bool InWinter() { return CurrentProfile().IsWinter(); }
    static float ScreenWidth() { return Screen::Width(); }
    /// How far the strip stands from its resting place for the page in view, in screen widths.
    static float Offset() {
        // The anchored position is in canvas units and the screen width in pixels, hence the
        // division before the two are compared.
        const float strip = Pager().Owner().AnchoredPosition().x / Canvas::UnitsPerPixel();
        // Page n rests n screen widths to the left, so adding the page number gives 0 at rest:
        // page 1 with its strip at -1 yields 0.
        return strip / ScreenWidth() + static_cast<float>(Pager().currentTheme);
    }

    /// A drag over `widths` of the screen in even steps, one a frame. The finger rests a frame before it
    /// lifts, unless `flick` moves it on by that much in the last frame.
    void Swipe(float widths, int frames = 30, float flick = 0, bool lift = true) {
        // Leftward drags start near the right edge and rightward ones near the left, so that the
        // finger stays on the screen: -0.6 runs from 0.8 to 0.2 of the width.
        const float startX = widths < 0 ? 0.8f * ScreenWidth() : 0.2f * ScreenWidth();
        driver.Press({startX, kFingerY});
        for (int frame = 1; frame <= frames; ++frame) {
            driver.Move(
                {startX + widths * ScreenWidth() * static_cast<float>(frame) / static_cast<float>(frames),
                 kFingerY});
        }
        // Without the lift the finger is still down on return, and the test has to call
        // driver.Release() itself.
        if (!lift) return;
        flick == 0 ? driver.Step() : driver.Move({startX + (widths + flick) * ScreenWidth(), kFingerY});
        driver.Release();
        // Gives the strip time to glide to its page, so that Offset() is read at rest.
        driver.Wait(1);
    }

    void ChooseSkin(int skin) {
        // Both fields get the same value, so no skin from an earlier choice is left waiting to be
        // given back.
        CurrentProfile().selectedSkinIndex = CurrentProfile().selectedSkinIndex_PreviousSelection = skin;
        SingletonManager::Instance().SkinManager().ChangeSkin();
    }
    // The loaded skin is told by the name of its object, and any name but "NekoSkin" counts as
    // skin 0.
    static int LoadedSkin() { return CurrentSkin().Owner().Name() == "NekoSkin" ? 1 : 0; }
};

TEST_F(Themes, AReleaseTurnsThePageOnlyPastHalfAScreenOrAfterAFlick) {
    struct Case {
        const char* what;
        float widths;
        float flick;
        bool turns;
    };
    // The half-screen limit is exclusive: 0.5 springs back and 0.52 turns. Over 40 frames a third
    // of a screen moves about 0.008 a frame, so the last step of 0.02 is more than twice as fast
    // and turns the page although the distance is too short.
    for (const Case& swipe :
         {Case{"exactly half a screen", -0.5f, 0, false}, Case{"a little more", -0.52f, 0, true},
          Case{"a slow third", -0.33f, 0, false}, Case{"a third that ends quickly", -0.33f, -0.02f, true}}) {
        Swipe(swipe.widths, 40, swipe.flick);
        EXPECT_EQ(InWinter(), swipe.turns) << swipe.what;
        EXPECT_NEAR(Offset(), 0, 1e-3) << swipe.what << ": the strip rests on a page";
        EXPECT_TRUE(Pager().MyCanvas->takesInput) << swipe.what;
        // Each case must begin on the first page, so a turned page is swiped back by more than
        // half a screen.
        if (InWinter()) Swipe(0.6f);
        ASSERT_FALSE(InWinter());
    }
}

TEST_F(Themes, TheFirstPageGivesOnlyAQuarterWayAndATapStillReachesItsButton) {
    Swipe(0.6f, 30, 0, false);
    // No page lies to the left of the first one, so the strip resists: a drag of 0.6 moves it by
    // about 0.26. Releasing then brings it back, although 0.6 would turn a page in the other
    // direction.
    EXPECT_NEAR(Offset(), 0.26f, 0.01f);
    driver.Release();
    driver.Wait(1);
    EXPECT_NEAR(Offset(), 0, 1e-3);
    EXPECT_FALSE(InWinter());

    // A canvas that still refused input after the swipe would stop this tap and the game would
    // never start.
    TapWhenReady("btnPlay");
    AwaitMyTurn();
}

TEST_F(Themes, ADialogInTheMiddleOfASwipeSendsThePagesBackAndFreesTheButtons) {
    Swipe(-0.3f, 20, 0, false);
    // Buttons are cut off while the pages are being dragged, which is the state that the dialog
    // must not leave behind.
    ASSERT_FALSE(Pager().MyCanvas->takesInput);
    UILoader::Instance().PushDialog(UIPrefabs::panelRankInfo);
    driver.Wait(1);
    // The finger lifts only after the dialog has opened, so this late release must neither turn a
    // page nor leave the pager unready.
    driver.Release();
    driver.Wait(1);
    EXPECT_NEAR(Offset(), 0, 1e-3);
    EXPECT_TRUE(Pager().MyCanvas->takesInput);
    EXPECT_TRUE(Pager().Ready);

    driver.Back();
    driver.Wait(1);
    TapWhenReady("btnPlay");
    AwaitMyTurn();
}

TEST_F(Themes, WinterPlaysWithTheFirstSkinAndGivesTheChosenOneBack) {
    ChooseSkin(1);
    // The round trip is made once by swipe and once by button, since both have to swap the skins
    // in the same way.
    for (const bool bySwipe : {true, false}) {
        bySwipe ? Swipe(-0.6f) : TapWhenReady("Winter Theme");
        driver.Wait(1);
        ASSERT_TRUE(InWinter());
        EXPECT_EQ(CurrentProfile().selectedSkinIndex, 0);
        // While winter is on, the selected index is 0 and the player's own skin waits in the
        // second field, from which it is restored on the way back.
        EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);
        EXPECT_EQ(LoadedSkin(), 0);
        EXPECT_TRUE(Selector().WinterImage->active->IsActive());

        bySwipe ? Swipe(0.6f) : TapWhenReady("Default Theme");
        driver.Wait(1);
        ASSERT_FALSE(InWinter());
        EXPECT_EQ(CurrentProfile().selectedSkinIndex, 1);
        EXPECT_EQ(LoadedSkin(), 1);
        EXPECT_TRUE(Selector().DefaultImage->active->IsActive());
    }
    // With skin 0 in both fields the round trip has nothing to restore, and the index must still
    // come out as 0.
    ChooseSkin(0);
    Swipe(-0.6f);
    Swipe(0.6f);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex, 0) << "nothing was kept aside";
}

TEST_F(Themes, ALockedWinterCanBeVisitedButNotPlayed) {
    Swipe(-0.6f);
    ASSERT_TRUE(InWinter());
    ASSERT_TRUE(Selector().IsWinterLocked());
    // The cover lies over the play button, so the driver is expected to refuse the tap by
    // throwing; the next tap goes to the cover itself.
    EXPECT_THROW(driver.Tap("btnPlayWinter"), DriveError);
    driver.Tap("pnlLockOnWinterPlay");
    EXPECT_TRUE(tween::IsTweening(*FindObject("imgLockIcon"))) << "a tap on the cover shakes the lock";
    // Long enough for a game that was started by mistake to show up as a change of scene.
    driver.Wait(3);
    EXPECT_EQ(Scene::ActiveName(), Scenes::kHome);
    EXPECT_FALSE(CurrentProfile().winterThemeUsed);
}

TEST_F(Themes, NoGameIsPlayedInALockedWinterHoweverItStarts) {
    const auto expectGameIn = [this](bool winter, int skin, const char* start) {
        driver.Wait(1);
        EXPECT_EQ(Scene::ActiveName(), Scenes::kGame) << start;
        EXPECT_EQ(InWinter(), winter) << start;
        EXPECT_EQ(FindObject("imgSnowman") != nullptr, winter) << start;
        EXPECT_EQ(LoadedSkin(), skin) << start;
    };
    // Skin 1 makes the outcome readable: a default game must load 1, whereas winter would load 0.
    ChooseSkin(1);
    TapWhenReady("Winter Theme");
    ASSERT_TRUE(Selector().IsWinterLocked());
    TapWhenReady("btnTutorial");
    AwaitScene(Scenes::kGame);
    expectGameIn(false, 1, "the tutorial from the locked page");

    // A game saved while the profile kept the locked page.
    RelaunchTo(Scenes::kHome);
    StartGame();
    // A move is played so that there is a game to save, which the assertion below confirms before
    // the resume is tried.
    PlayBadMove();
    driver.Wait(1);
    ASSERT_TRUE(HasSavedGame());
    // Written straight into the profile, so the saved game is resumed with a locked theme as the
    // active one.
    CurrentProfile().CurrentActiveTheme = Constants::kWinterTheme;
    RelaunchTo(Scenes::kGame);
    expectGameIn(false, 1, "a resumed game");

    // The saved game is dropped first, so that the tutorial starts from the home screen with
    // nothing to resume.
    IOManager::SingleInstance().ResetGameInProgress();
    CurrentProfile().ShamanRank = kWinterRank;
    RelaunchTo(Scenes::kHome);
    TapWhenReady("Winter Theme");
    TapWhenReady("btnTutorial");
    AwaitScene(Scenes::kGame);
    expectGameIn(true, 0, "the tutorial from the open page");
}

TEST_F(Themes, WinterOpensByRankOrForAnOldProfileAndIsNewUntilPlayed) {
    struct Case {
        int rank;
        int decided;  ///< What the profile holds before the home screen sees it.
        int expectedDecision;
        bool open;
    };
    // A stored 0 means undecided and is settled on the home screen: rank 1 becomes 1 and rank 3
    // becomes 2. A settled value is kept from then on. With 2 winter is open at any rank, as at
    // rank 2 here, while with 1 it opens by rank, still locked at 14 and open at 15.
    for (const Case& profile : {Case{1, 0, 1, false}, Case{3, 0, 2, true}, Case{14, 1, 1, false},
                                Case{15, 1, 1, true}, Case{2, 2, 2, true}}) {
        CurrentProfile().ShamanRank = profile.rank;
        CurrentProfile().WinterVersionUnlocked_BackwardCompatibility = profile.decided;
        RelaunchTo(Scenes::kHome);
        driver.Step();
        EXPECT_EQ(CurrentProfile().WinterVersionUnlocked_BackwardCompatibility, profile.expectedDecision)
            << "rank " << profile.rank;
        EXPECT_EQ(Selector().IsWinterLocked(), !profile.open) << "rank " << profile.rank;
        EXPECT_EQ(FindObject("informer winter is new") != nullptr, profile.open) << "rank " << profile.rank;
    }

    TapWhenReady("Winter Theme");
    TapWhenReady("btnPlayWinter");
    AwaitMyTurn();
    EXPECT_TRUE(CurrentProfile().winterThemeUsed);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex, 0);

    // Back on the default page with no saved game, the home screen opens as it did in the cases
    // above, so the missing badge comes from winter having been played.
    CurrentProfile().CurrentActiveTheme.clear();
    IOManager::SingleInstance().ResetGameInProgress();
    RelaunchTo(Scenes::kHome);
    driver.Step();
    EXPECT_FALSE(FindObject("informer winter is new"));
}

TEST_F(Themes, TheGameOverPageShowsTheLandOfItsTheme) {
    for (const bool winter : {false, true}) {
        CurrentProfile().ShamanRank = kWinterRank;
        CurrentProfile().CurrentActiveTheme = winter ? std::string(Constants::kWinterTheme) : "";
        RelaunchTo(Scenes::kHome);
        TapWhenReady(winter ? "btnPlayWinter" : "btnPlay");
        AwaitMyTurn();
        // The page is called up directly, which spares the test from filling the board until the
        // game is lost.
        GUIManager::SingleInstance().ShowGameOverFull();
        ReachGameOverPage();
        EXPECT_EQ(FindObject("imgHillsWinter") != nullptr, winter);
        EXPECT_EQ(FindObject("imgMountainsWinter") != nullptr, winter);
        EXPECT_EQ(FindObject("imgHills") != nullptr, !winter);
        EXPECT_EQ(FindObject("txtXpEarned")->Get<Text>().color,
                  winter ? Color::FromBytes(255, 255, 255) : Color::FromBytes(203, 85, 87));
        // Pictures are saved only when the environment variable names a folder; the checks do not
        // depend on it.
        if (const char* folder = std::getenv("TUMBRA_SHOTS")) {
            driver.SaveShot(fmt::format("{}/gameover_{}.png", folder, winter ? "winter" : "default"));
        }
        // Without this the second round would find the first round's game still stored when it
        // relaunches.
        IOManager::SingleInstance().ResetGameInProgress();
    }
}

TEST_F(Themes, OnATallScreenWinterHangsItsOwnLineOverEachBackdrop) {
    // The tall size has to be set before the relaunch, so that the scenes are laid out for it from
    // the start.
    host.SetScreenSize(1125, 2436);
    CurrentProfile().ShamanRank = kWinterRank;
    CurrentProfile().CurrentActiveTheme = std::string(Constants::kWinterTheme);
    CurrentProfile().selectedSkinIndex = 0;
    RelaunchTo(Scenes::kHome);
    TapWhenReady("btnPlayWinter");
    AwaitMyTurn();
    const IphoneXFixer& fixer = *SingletonManager::Instance().IphoneXFixer();
    for (int level = 1; level <= 6; ++level) {
        GameData::SingleInstance().CurrentLevel = level;
        GUIManager::SingleInstance().WriteProcessCurrentLevelBgDesignonUI();
        EXPECT_EQ(fixer.LcImgTopLineBackground->picture.Name(),
                  fmt::format("winter_top_line_{}", (level - 1) % 5 + 1))
            << "level " << level;
        EXPECT_EQ(fixer.LcImgBottomLineBackground->picture.Name(), "winter_top_line_2") << "level " << level;
    }
}

TEST_F(Themes, TheHomeScreenMakesTheTwoSkinFieldsAgreeOutsideWinter) {
    struct Case {
        int selected, previous, expected;
    };
    // A nonzero index wins from whichever field holds it. The pair 0 and 1 is what winter leaves
    // in the profile, so the skin kept aside becomes the selected one again.
    for (const Case& skins : {Case{1, 0, 1}, Case{0, 1, 1}, Case{0, 0, 0}}) {
        CurrentProfile().selectedSkinIndex = skins.selected;
        CurrentProfile().selectedSkinIndex_PreviousSelection = skins.previous;
        SingletonManager::Instance().IntroScene()->BtnGoToNormalHome_Clicked();
        EXPECT_EQ(CurrentProfile().selectedSkinIndex, skins.expected);
        EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, skins.expected);
        EXPECT_EQ(LoadedSkin(), skins.expected);
    }
}

}  // namespace
}  // namespace tumbra
