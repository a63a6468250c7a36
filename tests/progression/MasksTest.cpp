/*
 * Buys and wears masks through the dialog, the picker and a direct call, and checks the result on
 * the menu's shaman. The profile holds the shared state: gems, the unlocked mask numbers and the
 * worn one. Tests set these before opening a screen, tap through it, and compare the shaman's
 * picture and the profile afterwards.
 */
#include "core/SingletonManager.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "progression/masks/BuyMaskHelper.h"
#include "progression/masks/MaskSelect.h"
#include "progression/masks/Masks.h"
#include "progression/shaman/ShamanRanking.h"
#include "tests/flows/MenuTest.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {
namespace {

using ::testing::ElementsAre;

class Masks : public MenuTest {
protected:
    /// The mask that the menu's shaman shows.
    static int Shown() {
        const auto& shaman = FindObject("shamanOnUI")->Get<ShamanRanking>();
        const auto& masks = shaman.shamanMaskList;
        // Looks up the worn picture in the shaman's own list, so the result is a mask number. A
        // picture not in the list gives the list's size, which matches no mask.
        return static_cast<int>(std::ranges::find(masks, shaman.imgShamanMask->picture) - masks.begin());
    }

    void Tap(std::string_view name) {
        driver.Tap(name);
        driver.Wait(1);
    }
};

// The rank-up unlock counts on `Constants::kMaskCount`, and every list shows a mask by its number.
TEST_F(Masks, TheShamanTheDialogAndThePickerNameTheSameMasks) {
    // A copy, so it stays usable while dialogs open and close below.
    const std::vector<Picture> worn = FindObject("shamanOnUI")->Get<ShamanRanking>().shamanMaskList;
    EXPECT_EQ(worn.size(), static_cast<std::size_t>(Constants::kMaskCount));
    TapWhenReady("btnShaman");
    driver.Wait(1);
    EXPECT_EQ(FindComponent<MaskSelect>()->maskSprites, worn);

    Tap("btnClose");
    TapWhenReady("btnMasks");
    const std::vector<Handle<Object>>& pages = SingletonManager::Instance().BuyMaskHelper()->imgMaskObjects;
    // Has to stop the test on a mismatch, as the loop indexes both lists with the same number.
    ASSERT_EQ(pages.size(), worn.size());
    for (std::size_t index = 0; index < pages.size(); ++index)
        EXPECT_EQ(pages[index]->Child("imgMask").Get<Image>().picture, worn[index]) << index;
}

TEST_F(Masks, TheDialogBuysWearsAndSendsThePoorToTheShop) {
    // Exactly the price of one mask, so the purchase must succeed and leave 0.
    CurrentProfile().Gems = kMaskPrice;
    TapWhenReady("btnShaman");
    driver.Wait(1);
    Tap("mask_1/btnMaskPicture");
    EXPECT_EQ(Shown(), 0) << "a locked mask is not worn";

    Tap("mask_3/pnlLocked/btnBuyMask");
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(CurrentProfile().Gems, 0);
    Tap("mask_0/btnMaskPicture");
    EXPECT_EQ(Shown(), 0);
    // Mask 3 is put back on so that the relaunch has something other than mask 0 to restore.
    Tap("mask_3/btnWearMask");

    // One gem short: the shop opens on top of the mask dialog, hence two dialogs, and no gems are
    // taken.
    CurrentProfile().Gems = kMaskPrice - 1;
    Tap("mask_1/pnlLocked/btnBuyMask");
    EXPECT_EQ(Dialogs().size(), 2u);
    EXPECT_EQ(CurrentProfile().Gems, kMaskPrice - 1);

    driver.Relaunch();
    AwaitScene(Scenes::kHome);
    // Only the paid mask 3 has joined mask 0; the failed purchase of mask 1 left no trace.
    EXPECT_THAT(CurrentProfile().ShamanMaskIndexesUnlocked, ElementsAre(0, 3));
    EXPECT_EQ(Shown(), 3);
}

TEST_F(Masks, AnOwnedMaskIsOnlyWorn) {
    CurrentProfile().ShamanMaskIndexesUnlocked = {0, 1, 2};
    TapWhenReady("btnShaman");
    // With 500 gems an owned mask must not be charged for, and with 0 it must not lead to the
    // shop. The dialog count of 1 shows the latter.
    for (const auto& [mask, gems] : {std::pair{1, 500}, {2, 0}}) {
        CurrentProfile().Gems = gems;
        SingletonManager::Instance().CanvasManager()->btnBuyMask_Clicked(mask);
        EXPECT_EQ(Shown(), mask);
        EXPECT_EQ(CurrentProfile().Gems, gems);
        EXPECT_EQ(Dialogs().size(), 1u);
    }
}

TEST_F(Masks, ThePickerWorksWithoutTheDialog) {
    CurrentProfile().Gems = 150;
    CurrentProfile().ShamanMaskIndexesUnlocked = {0, 7};
    // The picker opens at the worn mask, so one step forward from 7 reaches the locked mask 8.
    CurrentProfile().ShamanMaskIndex = 7;
    TapWhenReady("btnMasks");
    TapWhenReady("btnNextMask");
    TapWhenReady("btnBuyMask");
    EXPECT_EQ(Shown(), 8);
    // 150 less the price of 100.
    EXPECT_EQ(CurrentProfile().Gems, 50);
    EXPECT_FALSE(Offers("btnBuyMask"));

    // Stepping back to an owned mask offers wearing instead of buying, and wearing 7 does not give
    // up 8.
    TapWhenReady("btnPreviousMask");
    TapWhenReady("btnWearMask");
    EXPECT_EQ(Shown(), 7);
    EXPECT_THAT(CurrentProfile().ShamanMaskIndexesUnlocked, ElementsAre(0, 7, 8));
}

TEST_F(Masks, TheGameOverShamanOpensTheDialogAtTheWornMask) {
    CurrentProfile().ShamanMaskIndexesUnlocked = {0, 8, 9};
    // Wearing mask 9 makes the dialog open there, which puts its neighbour mask 8 within reach of
    // a tap without scrolling.
    CurrentProfile().ShamanMaskIndex = 9;
    StartGame();
    GUIManager::SingleInstance().ShowGameOverFull();
    ReachGameOverPage();
    TapWhenReady("pnlGameOverFullShamanHolder");
    driver.Wait(1);
    Tap("mask_8/btnMaskPicture");
    EXPECT_EQ(Shown(), 8);
    Tap("btnClose");
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace tumbra
