/*
 * Binds the scene's references and button messages by name, and runs three of the canvas's panels:
 * the extra-time card, the present panel and the booster buttons of the level-start panel. The
 * extra-time card is opened once by ShowExtraTimeProposal and then switched between steps by
 * ShowExtraTimeStep, until it is hidden. The present panel slides in and out, and its showing flag
 * and the top menu's sort order go with it. The booster buttons are redrawn from GameData, one
 * ShowStartBooster call for each booster the panel knows.
 */
#include "hud/CanvasManager.h"

#include "boosters/inventory/BoosterManager.h"
#include "core/state/GameData.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "progression/presents/PresentBlockPanel.h"
#include "progression/skins/SkinManager.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

/// Over the icons that fly to the present panel.
constexpr int kRaisedSortOrder = 3;

}  // namespace

TUMBRA_COMPONENT(CanvasManager);

// The strings are the names under which fields and messages are registered, apart from the C++
// identifiers. Renaming a member here does not rename its string, and whatever refers to the
// string depends on it staying the same.
void CanvasManager::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("CanvasTopMenu", &CanvasManager::CanvasTopMenu)
        .Field("imgTopLeftUI", &CanvasManager::imgTopLeftUI)
        .Field("imgTopRightUI", &CanvasManager::imgTopRightUI)
        .Field("txtCurrentScore", &CanvasManager::txtCurrentScore)
        .Field("pnlScoreHalo", &CanvasManager::pnlScoreHalo)
        .Field("txtHighScoreDefinition_TopMenu", &CanvasManager::txtHighScoreDefinition_TopMenu)
        .Field("txtHighScore_TopMenu", &CanvasManager::txtHighScore_TopMenu)
        .Field("txtRemainingTime_TopMenu", &CanvasManager::txtRemainingTime_TopMenu)
        .Field("PiggyBankInGame", &CanvasManager::PiggyBankInGame)
        .Field("pnlPresentBlockContainer", &CanvasManager::pnlPresentBlockContainer);
    type.Field("txtCurrentGems", &CanvasManager::txtCurrentGems)
        .Field("txtGemsEarnedInGame", &CanvasManager::txtGemsEarnedInGame)
        .Field("GemsIconInGame", &CanvasManager::GemsIconInGame)
        .Field("btnBlowingPlus", &CanvasManager::btnBlowingPlus)
        .Field("btnCleanColorPlus", &CanvasManager::btnCleanColorPlus)
        .Field("btnCleanBoardPlus", &CanvasManager::btnCleanBoardPlus)
        .Field("spriteBoosterPlus", &CanvasManager::spriteBoosterPlus)
        .Field("spriteBoosterFull", &CanvasManager::spriteBoosterFull)
        .Field("spriteBoosterLocked", &CanvasManager::spriteBoosterLocked);
    type.Field("imgBgFon", &CanvasManager::imgBgFon)
        .Field("imgBgMountains", &CanvasManager::imgBgMountains)
        .Field("imgBgLeftPlant", &CanvasManager::imgBgLeftPlant)
        .Field("imgBgMidPlant", &CanvasManager::imgBgMidPlant)
        .Field("imgBgRightPlant", &CanvasManager::imgBgRightPlant);
    type.Field("CanvasGameStartLite", &CanvasManager::CanvasGameStartLite)
        .Field("pnlGameStartLite", &CanvasManager::pnlGameStartLite)
        .Field("txtGameStartFirst", &CanvasManager::txtGameStartFirst)
        .Field("txtGameStartSecond", &CanvasManager::txtGameStartSecond)
        .Field("txtGameStartThird", &CanvasManager::txtGameStartThird)
        .Field("txtGameOverAnnouncement", &CanvasManager::txtGameOverAnnouncement)
        .Field("txtRevivalMessage", &CanvasManager::txtRevivalMessage)
        .Field("txtRemaningTimeMidBoard", &CanvasManager::txtRemaningTimeMidBoard);
    type.Field("canvasTutorialEnd", &CanvasManager::canvasTutorialEnd)
        .Field("pnlTutorialEndOverlay", &CanvasManager::pnlTutorialEndOverlay)
        .Field("pnlTutorialEnd", &CanvasManager::pnlTutorialEnd)
        .Field("canvasContinueMoreTime", &CanvasManager::canvasContinueMoreTime)
        .Field("pnlContinueMoreTime", &CanvasManager::pnlContinueMoreTime)
        .Field("txtTitleContinueMoreTime", &CanvasManager::txtTitleContinueMoreTime)
        .Field("txtMessageContinueMoreTime", &CanvasManager::txtMessageContinueMoreTime)
        .Field("btnEndGame_MoreTime", &CanvasManager::btnEndGame_MoreTime)
        .Field("btnWatchVideo_MoreTime", &CanvasManager::btnWatchVideo_MoreTime)
        .Field("btnPlayAfterVideo_MoreTime", &CanvasManager::btnPlayAfterVideo_MoreTime);
    type.Field("txtGameBoosters", &CanvasManager::txtGameBoosters)
        .Field("btnBlowingStartPlus", &CanvasManager::btnBlowingStartPlus)
        .Field("btnCleanColorStartPlus", &CanvasManager::btnCleanColorStartPlus)
        .Field("btnCleanBoardStartPlus", &CanvasManager::btnCleanBoardStartPlus)
        .Field("haloBlowingStart", &CanvasManager::haloBlowingStart)
        .Field("haloCleanColorStart", &CanvasManager::haloCleanColorStart)
        .Field("haloSmasherStart", &CanvasManager::haloSmasherStart)
        .Field("imgBlowingStart", &CanvasManager::imgBlowingStart)
        .Field("imgCleanColorStart", &CanvasManager::imgCleanColorStart)
        .Field("imgSmasherStart", &CanvasManager::imgSmasherStart);

    using WithSource = void (CanvasManager::*)(const std::string&);
    // ShowBuyGemModal has two overloads, so its address alone is ambiguous; the cast picks the one
    // that takes a source.
    type.Message("ShowBuyGemModal", static_cast<WithSource>(&CanvasManager::ShowBuyGemModal))
        .Message("OnLevelStartClicked_StartGamePlay", &CanvasManager::OnLevelStartClicked_StartGamePlay)
        .Message("LevelFinishRestart_Clicked", &CanvasManager::LevelFinishRestart_Clicked)
        .Message("GameOverRestart_Clicked", &CanvasManager::GameOverRestart_Clicked)
        .Message("ShowExtraTimeProposal2ndStep", &CanvasManager::ShowExtraTimeProposal2ndStep)
        .Message("ShowExtraTimeProposal_NoVideo", &CanvasManager::ShowExtraTimeProposal_NoVideo)
        .Message("ShowBundleShop", &CanvasManager::ShowBundleShop)
        .Message("ShowFullScreenShop", &CanvasManager::ShowFullScreenShop)
        .Message("hideMaskSelection_Clicked", &CanvasManager::hideMaskSelection_Clicked)
        .Message("btnSelectMask_Clicked", &CanvasManager::btnSelectMask_Clicked)
        .Message("btnBuyMask_Clicked", &CanvasManager::btnBuyMask_Clicked);
}

// Opens the card at its first step. The later steps only exchange texts and buttons, so they count
// on the canvas being active already.
void CanvasManager::ShowExtraTimeProposal() {
    canvasContinueMoreTime->SetActive(true);
    // Set back to 0.9 on each opening, because the previous one left the panel at full size and
    // there would be nothing to spring.
    pnlContinueMoreTime->SetLocalScale({0.9f, 0.9f, 1});
    tween::ScaleTo(*pnlContinueMoreTime, Vec3(1), {.time = 0.3f, .ease = Ease::OutBack});
    // The button object is reused for each offer, so it is made to respond again whatever state
    // the last offer left it in.
    btnWatchVideo_MoreTime->Get<Button>().interactable = true;
    ShowExtraTimeStep(ExtraTimeStep::Offer, "txt_ExtraTimeOfferTitle", "txt_ExtraTimeOffer");
}

// Leaves the play button as the only one, so the card can be left only by going on with the game.
void CanvasManager::ShowExtraTimeProposal2ndStep() {
    ShowExtraTimeStep(ExtraTimeStep::Granted, "txt_ExtraTimeGrantedTitle", "txt_ExtraTimeGranted");
}

// Takes both the video and the play button away, which leaves ending the game.
void CanvasManager::ShowExtraTimeProposal_NoVideo() {
    ShowExtraTimeStep(ExtraTimeStep::NoVideo, "btn_TutorialContinue", "txt_ExtraTimeNoVideo");
}

// The one place that decides which buttons belong to a step. All three are set on every call, so
// no step depends on the one before it.
void CanvasManager::ShowExtraTimeStep(ExtraTimeStep step, std::string_view titleKey,
                                      std::string_view messageKey) {
    txtTitleContinueMoreTime->text = Localized(titleKey);
    txtMessageContinueMoreTime->text = Localized(messageKey);
    // Offer shows the video and the end button, Granted only the play button, NoVideo only the end
    // button. A new step has to be checked against each of these three conditions.
    btnWatchVideo_MoreTime->SetActive(step == ExtraTimeStep::Offer);
    btnPlayAfterVideo_MoreTime->SetActive(step == ExtraTimeStep::Granted);
    btnEndGame_MoreTime->SetActive(step != ExtraTimeStep::Granted);
}

// Hides the whole canvas and leaves texts and buttons as they are; the next ShowExtraTimeProposal
// sets them again.
void CanvasManager::HideExtraTimeProposal() {
    canvasContinueMoreTime->SetActive(false);
}

// Slides the panel in from x = 0 to x = -300, in anchored coordinates. Only x is animated; the
// height comes from the scene.
void CanvasManager::ShowPresentBlockContainer() {
    Object& container = *pnlPresentBlockContainer;
    // Activated and put at its start before the tween, so the slide begins at the same place after
    // an earlier visit too.
    container.SetActive(true);
    container.SetAnchoredPosition({0, container.AnchoredPosition().y});
    // Runs when the slide ends, half a second later. Until then the top menu keeps its old sort
    // order and the panel does not count as showing.
    const auto arrive = [this] {
        CanvasTopMenu->sortOrder = kRaisedSortOrder;
        pnlPresentBlockContainer->Get<PresentBlockPanel>().isShowing = true;
    };
    tween::MoveXTo(container, -300,
                   {.time = 0.5f, .ease = Ease::OutBack, .space = Space::Anchored, .onComplete = arrive});
}

// Sort order and flag change at once, without waiting for the slide. The panel goes to x = 20 and
// stays active; the next showing moves it back to 0.
void CanvasManager::HidePresentBlockContainer() {
    CanvasTopMenu->sortOrder = 0;
    tween::MoveXTo(*pnlPresentBlockContainer, 20,
                   {.time = 0.1f, .ease = Ease::Linear, .space = Space::Anchored});
    // Find allows for a container without the panel component, in which case there is no flag to
    // clear.
    if (const Handle<PresentBlockPanel> panel = pnlPresentBlockContainer->Find<PresentBlockPanel>())
        panel->isShowing = false;
}

// Rebuilds the buttons from the current boosters and keeps nothing between calls, so it may be
// called as often as stock or locks change.
void CanvasManager::WriteBoostersGemsToStartModal() {
    // The home screen sells boosters too, and has no such panel.
    if (!txtGameBoosters) return;
    GameData& data = GameData::SingleInstance();
    // Also switches the panel back on after a tutorial, so the flag is written before the early
    // return.
    txtGameBoosters->SetActive(!data.TutorialMode);
    if (data.TutorialMode) return;

    for (const Booster& booster : data.CurrentGameBoosters.BoosterList) {
        // Each booster is matched with its own icon, badge and halo. A name without a case here
        // leaves the panel untouched.
        switch (booster.BoosterName) {
            case BoosterName::BlowingBrick:
                // This booster alone is unlocked on sight. It happens before the drawing, which
                // reads the lock from the same list entry.
                if (!booster.Unlocked) BoosterManager::SingleInstance().UnlockBooster(booster.BoosterName);
                ShowStartBooster(booster, *imgBlowingStart, *btnBlowingStartPlus, *haloBlowingStart);
                break;
            // Unlike the one above, this booster and the next are drawn as locked for as long as
            // they are.
            case BoosterName::CleanColor:
                ShowStartBooster(booster, *imgCleanColorStart, *btnCleanColorStartPlus, *haloCleanColorStart);
                break;
            case BoosterName::CleanBoard:
                ShowStartBooster(booster, *imgSmasherStart, *btnCleanBoardStartPlus, *haloSmasherStart);
                break;
        }
    }
}

// Three looks come from two facts, the lock and the stock. The lock is tested first, so a locked
// booster looks locked even with some in stock.
void CanvasManager::ShowStartBooster(const Booster& booster, Image& icon, Image& badge, Image& halo) const {
    if (!booster.Unlocked) {
        icon.picture = CurrentSkin().GetBoosterIcon(booster.BoosterName, SkinBoosterIconType::DISABLED);
        badge.picture = spriteBoosterLocked;
        // A full halo, since a locked booster has no refill to show.
        halo.fillAmount = 1;
        return;
    }
    const bool inStock = booster.Count >= 1;
    badge.picture = inStock ? spriteBoosterFull : spriteBoosterPlus;
    // With one or more in stock the halo is empty. With none it shows the refill, so a
    // PercentToRefill of 0.25 fills a quarter of it.
    halo.fillAmount = inStock ? 0 : static_cast<float>(booster.PercentToRefill());
}

}  // namespace tumbra
