/*
 * Plays the change of skin from each place that offers it: the home and in-game button, the bottom
 * bar's picker, the first-run dialog and the in-game hint. A choice is kept in two profile fields,
 * the skin worn now and the one last chosen, which differ while the winter theme is on. The tests
 * read both the profile and the skin actually loaded, since a choice could reach one without the
 * other.
 */
#include "core/SingletonManager.h"
#include "core/play/Main.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "progression/skins/SkinManager.h"
#include "progression/skins/SkinSelect.h"
#include "progression/skins/SkinSelectButton.h"
#include "tests/flows/MenuTest.h"
#include "tools/drive/BoardPlay.h"
#include "ui/dialogs/UIPrefabs.h"
#include "ui/loader/LevelLoaderScreen.h"

namespace tumbra {
namespace {

constexpr std::string_view kSkinDialog = "pnlSkinSelectionOverlay";

class SkinChoice : public MenuTest {
protected:
    // Tells the skins apart by the name of the loaded skin's object; any name other than NekoSkin
    // counts as skin 0.
    static int LoadedSkin() { return CurrentSkin().Owner().Name() == "NekoSkin" ? 1 : 0; }
    static std::string_view FaceOf(std::string_view button, std::string_view face) {
        return FindObject(button)->Child(face).Get<Image>().picture.Name();
    }
    // The button itself has to exist, whereas a missing part just counts as not shown.
    static bool Shows(std::string_view button, std::string_view part) {
        const Handle<Object> found = FindObject(button)->FindChild(part);
        return found && found->IsActiveInTree();
    }
    void Choose(int skin) {
        // Both fields are set alike, so that no earlier choice is left over to be taken up later.
        CurrentProfile().selectedSkinIndex = CurrentProfile().selectedSkinIndex_PreviousSelection = skin;
        SaveProfile();
        // Not a relaunch: every launch puts the second skin on outside winter.
        driver.LoadScene(Scenes::kHome);
        AwaitScene(Scenes::kHome);
    }
};

TEST_F(SkinChoice, AChangeInMidGameKeepsTheBoardAndGivesTheBricksBack) {
    Choose(0);
    StartGame();
    // A copy taken before the change, to compare with the board after the new skin has loaded.
    const BoardMatrix board = Data().boardMatrix;
    TapWhenReady("btnChangeSkin");
    EXPECT_FALSE(CanDragBricks()) << "the board waits under the dialog";
    EXPECT_FALSE(Offers("btnPlaySkin"));
    driver.Tap("pnlNeko");
    EXPECT_TRUE(FindObject("SkinChanged")) << "a change greets the new skin";
    AwaitMyTurn();
    EXPECT_EQ(LoadedSkin(), 1);
    EXPECT_EQ(Data().boardMatrix, board);
    EXPECT_TRUE(BoardFaults().empty());
    EXPECT_EQ(FaceOf("btnChangeSkin", "imgFace"), "yellow_1") << "the button shows the other skin";
}

TEST_F(SkinChoice, AChoiceMadeInWinterWaitsForItsEnd) {
    CurrentProfile().CurrentActiveTheme = "winter";
    CurrentProfile().selectedSkinIndex = 0;
    // In winter the choice goes into the PreviousSelection field alone, and the worn skin stays at
    // 0.
    ChooseSkin(1);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex, 0) << "winter keeps the first skin";
    EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);

    CurrentProfile().CurrentActiveTheme.clear();
    // Put back to 0, so that the last check sees a fresh write and not the 1 left from winter.
    CurrentProfile().selectedSkinIndex_PreviousSelection = 0;
    ChooseSkin(1);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex, 1) << "outside winter a choice is worn at once";
    EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);
}

TEST_F(SkinChoice, TheDialogWaitsForAStillBoard) {
    StartGame();
    // The handler is called directly while the game is marked as busy, so it is the handler's own
    // check that keeps the dialog closed.
    SingletonManager::Instance().Main()->GameIdle = false;
    FindComponent<SkinSelectButton>()->btnShowSkinSelection_Clicked(false);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(SkinChoice, TheWornSkinClosesTheDialogAndChangesNothing) {
    Choose(1);
    TapWhenReady("btnChangeSkin");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{std::string(kSkinDialog)});
    // Opened from the home screen the dialog has a play button; opened during a game it has none.
    EXPECT_TRUE(Offers("btnPlaySkin"));
    TapWhenReady("pnlNeko");
    driver.Wait(1);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(FindObject("SkinChanged"));
    EXPECT_EQ(LoadedSkin(), 1);
}

TEST_F(SkinChoice, TheBarPickerWearsTheSkinInTheMiddleAndEndsTheBadges) {
    Choose(0);
    ASSERT_TRUE(Shows("pnlHomeBottomBg", "pnlBottomMenu/btnSkins/imgFace/imgIcon/imgNew"));
    ASSERT_TRUE(Shows("btnChangeSkin", "imgNew"));
    TapWhenReady("btnSkins");
    EXPECT_TRUE(CurrentProfile().changeSkinButtonClicked);
    // Asks for the badge's own flag, so the answer does not depend on whether the bar above it is
    // shown at this moment.
    EXPECT_FALSE(
        FindObject("pnlHomeBottomBg")->Child("pnlBottomMenu/btnSkins/imgFace/imgIcon/imgNew").IsActive());
    // The picker starts on the worn skin, page 0; one step brings page 1 to the middle, and that
    // page's skin is the one put on.
    TapWhenReady("btnNextSkin");
    TapWhenReady("btnWearSkin");
    EXPECT_EQ(LoadedSkin(), 1);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);
    EXPECT_EQ(FaceOf("pnlHomeBottomBg", "pnlBottomMenu/btnSkins/imgFace/imgIcon"), "yellow_1");
    EXPECT_TRUE(Shows("pnlSkinPages", "page1/pnlContent/imgWorn"));
    EXPECT_FALSE(Shows("pnlSkinPages", "page0/pnlContent/imgWorn"));

    RelaunchTo(Scenes::kHome);
    EXPECT_FALSE(Shows("btnChangeSkin", "imgNew")) << "the home button's badge is gone too";
}

TEST_F(SkinChoice, TheFirstRunDialogLeadsIntoTheTutorialWithTheChosenSkin) {
    driver.LoadScene(Scenes::kLoader);
    // Opens the dialog through the loader's own method, so the test does not depend on the
    // conditions of a real first run.
    FindComponent<LevelLoaderScreen>()->LoadTutorialSkinSelect();
    driver.Step();
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"pnlTutorialSkinSelect"});
    driver.Tap("pnlNeko");
    AwaitScene(Scenes::kGame);
    EXPECT_TRUE(Data().TutorialMode);
    EXPECT_EQ(LoadedSkin(), 1);
    EXPECT_EQ(CurrentProfile().selectedSkinIndex_PreviousSelection, 1);
}

TEST_F(SkinChoice, TheHintFliesOntoTheSkinButtonOnceAndGoes) {
    StartGame();
    Object& hint = driver.Spawn(UIPrefabs::panelTutorialForSkinSelectionInGame);
    // The handle turns empty once the panel is destroyed, which is how the check below sees that
    // the hint has gone.
    const Handle<Object> panel = hint;
    driver.Wait(1.5);
    EXPECT_TRUE(FindObject("pnlDescription"));
    driver.Wait(2);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(CurrentProfile().inGameSkinTutorialWatched);
    AwaitMyTurn();
}

}  // namespace
}  // namespace tumbra
