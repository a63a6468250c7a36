#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;
class Layer;
class Text;
enum class BoosterName;
struct Booster;
struct GameResult;

/// Holds the panels of the game scene, animates its announcements and opens the game's dialogs. The home
/// screen has one too, for the dialogs and the gem counter; its other references stay empty.
class CanvasManager : public Component {
public:
    static void Describe(Describer& type);

    // The start and the end of a game.

    /// Stops the board and plays the intro, whose last word starts the game. The second line comes first.
    void ShowLevelStartLite(const std::string& startLineSecond, const std::string& startLineFirst);
    void OnLevelStartClicked_StartGamePlay();
    /// Whether an intro has begun and not yet started its game.
    bool IsIntroPending() const { return introPending_; }
    /// Announces the title, then opens the game-over page.
    void ShowGameOverFullWithText(const GameResult& result, const std::string& message,
                                  const std::string& title, bool inGameAd);
    void ShowGameOverFull(const GameResult& result, const std::string& message);
    void ShowRevivalMessage();
    void HideRevivalMessage();
    void LevelFinishRestart_Clicked();
    void GameOverRestart_Clicked();

    // Panels.

    void ShowExtraTimeProposal();
    /// The video has been watched.
    void ShowExtraTimeProposal2ndStep();
    void ShowExtraTimeProposal_NoVideo();
    void HideExtraTimeProposal();
    void ShowTutorialLastMessage();
    /// Ends the tutorial once the card has left.
    void HideTutorialLastMessage();
    void ShowPresentBlockContainer();
    void HidePresentBlockContainer();
    /// Redraws the booster buttons of the level-start panel.
    void WriteBoostersGemsToStartModal();

    // Dialogs.

    /// The back key during play: an interstitial, then the pause menu unless the game is over or the
    /// tutorial.
    void ShowPauseMenu();
    /// The clock stands still while the message is up.
    void ShowGameMessage(const std::string& gameMessage);
    /// `messageType` is "Blowing", "Collector", "Smasher" or "Bonus".
    void ShowGameMessageWithImage(const std::string& messageType);
    void ShowBoosterModal(BoosterName booster);
    void ShowBlowingBoosterModal();
    void ShowCleanColorBoosterModal();
    void ShowSmasherBoosterModal();
    void ShowBuyGemModal(const std::string& source);
    void ShowBuyGemModal() { ShowFullScreenShop(); }
    void ShowFullScreenShop();
    void ShowBundleShop();
    void ShowPiggyBankModal(const std::string& /*source*/) { ShowPiggyBankModal(); }
    void ShowPiggyBankModal();
    /// Opens in a later frame, even without a delay.
    void ShowWelcomeOfferModal(const std::string& source, float delay = 0);
    void HideWelcomeOfferModal();
    void ShowRevivalOfferPopup();
    void HideRevivalOfferPopup();
    void ShowPresentPopupContainer();
    /// `parentGO` is the shaman that asks.
    void btnShowMaskSelection_Clicked(Handle<Object> parentGO);
    void hideMaskSelection_Clicked();
    void btnSelectMask_Clicked(int index);
    void btnBuyMask_Clicked(int index);

    // The top menu.
    Handle<Layer> CanvasTopMenu;
    Handle<Image> imgTopLeftUI, imgTopRightUI;
    Handle<Text> txtCurrentScore;
    Handle<Image> pnlScoreHalo;
    Handle<Text> txtHighScoreDefinition_TopMenu, txtHighScore_TopMenu, txtRemainingTime_TopMenu;
    Handle<Object> PiggyBankInGame;
    Handle<Object> pnlPresentBlockContainer;

    // The bottom menu.
    Handle<Text> txtCurrentGems, txtGemsEarnedInGame;
    Handle<Object> GemsIconInGame;
    /// The badges of the booster buttons, and their three faces.
    Handle<Image> btnBlowingPlus, btnCleanColorPlus, btnCleanBoardPlus;
    Picture spriteBoosterPlus, spriteBoosterFull, spriteBoosterLocked;

    // The backdrop.
    Handle<Image> imgBgFon, imgBgMountains, imgBgLeftPlant, imgBgMidPlant, imgBgRightPlant;

    // Words over the board.
    Handle<Object> CanvasGameStartLite, pnlGameStartLite;
    Handle<Text> txtGameStartFirst, txtGameStartSecond, txtGameStartThird;
    Handle<Text> txtGameOverAnnouncement, txtRevivalMessage, txtRemaningTimeMidBoard;

    // The extra-time card.
    Handle<Object> canvasContinueMoreTime, pnlContinueMoreTime;
    Handle<Text> txtTitleContinueMoreTime, txtMessageContinueMoreTime;
    Handle<Object> btnEndGame_MoreTime, btnWatchVideo_MoreTime, btnPlayAfterVideo_MoreTime;

    // The card that closes the tutorial.
    Handle<Object> canvasTutorialEnd, pnlTutorialEndOverlay, pnlTutorialEnd;

    // The level-start panel, which is kept up to date but never shown.
    Handle<Object> txtGameBoosters;
    Handle<Image> btnBlowingStartPlus, btnCleanColorStartPlus, btnCleanBoardStartPlus;
    Handle<Image> haloBlowingStart, haloCleanColorStart, haloSmasherStart;
    Handle<Image> imgBlowingStart, imgCleanColorStart, imgSmasherStart;

    // What is open now.
    Handle<Object> CanvasGameOverLoadedUI;
    Handle<Object> canvasRevivalOffer;
    Handle<Object> pnlMaskSelectionDialog;
    /// The bottom menu of the home screen or the game-over page, which registers itself.
    Handle<Object> pnlMaskSelectionModal;

private:
    enum class ExtraTimeStep { Offer, Granted, NoVideo };

    void ShowExtraTimeStep(ExtraTimeStep step, std::string_view titleKey, std::string_view messageKey);
    void ShowStartBooster(const Booster& booster, Image& icon, Image& badge, Image& halo) const;
    Routine OpenOfferAfter(float delay);
    /// Shows a text in the colours of the level's backdrop, and lets it spring up.
    void Announce(Text& text) const;

    bool introPending_ = false;
};

}  // namespace tumbra
