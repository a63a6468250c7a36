#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tumbra {

class Button;
class Image;
struct GameResult;
class Text;
class XPRankCircle;

/// The page that ends every game. It is no dialog: it stays until one of its buttons leaves the scene.
class PanelGameOver : public Component {
public:
    static void Describe(Describer& type);

    /// Fills the page and awards the game's XP.
    void init(const GameResult& result, const std::string& message);

    static void GameOverFullRestart_Clicked();
    static void ClickHomeButton();
    static void Btn_ShowSettings_Clicked();
    static void Btn_BuyGems_Clicked();
    static void Btn_SpecialOffer_Clicked();
    static void Btn_ShowLeaderboard_Clicked();
    static void Btn_Share_Clicked();

    Handle<Text> txtCurrentGameScore;
    Handle<Text> txtGameOverFullHighScore;
    Handle<Image> pnlEffectPnlGOFull;
    Handle<Button> btnReplayGameOverFull;
    Handle<Button> btnReplayGameOverFull_Winter;
    Handle<XPRankCircle> pnlRankCircleGameOver;
    Handle<Object> imgNewBest;
    Handle<Object> pnlPiggyBank;
    Handle<Object> pnlSpecialOffer;
    Handle<Text> txtSpecialOfferCountDown;
    Handle<Text> txtCurrentGems;
    Handle<Object> imgRemoveAdsDuration;
    Handle<Text> txtRemoveAdsDuration;

    // A template may leave these out.
    Handle<Object> btnGameoverFullShareHighlight;
    Handle<Button> pnlGameOverFullShamanHolder;
    Handle<Object> imgBaloonGameOverFull;
    /// The backdrop's land of each theme, which the game scene's theme organiser shows.
    Handle<Object> pnlBgHillsNormal, pnlBgHillsWinter, pnlMountainNormal, pnlMountainWinter;

private:
    void Flash();
    void CountUp(int score);
    void AwardXP(int score);
    void ShowReplayButton(bool winter);
    void ShowShaman();
    void ShowBadges();
    void DressForTheme();
    Routine PopBalloon(float seconds);
};

}  // namespace tumbra
