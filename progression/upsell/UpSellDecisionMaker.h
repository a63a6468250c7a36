#pragma once

#include <string>

namespace tumbra {

/// Decides when a sales prompt interrupts the player. Each rule is a test on the profile with a spacing in
/// time, and saves the profile after every prompt it schedules.
class UpSellDecisionMaker {
public:
    static UpSellDecisionMaker& SingleInstance();

    /// True when the offer pop-up will follow the game.
    bool DecideToShowWelcomePackPopup_OnGameEnd();
    bool DecideToShowWelcomePackPopup_OnHomeScreen();
    /// True when the piggy-bank pop-up will open after `delay` seconds.
    bool DecideToShowPiggyPopup(const std::string& scene, float delay);
    bool DecideToShowPiggyPopup_OnGameEnd();
    bool DecideToShowPiggyPopup_OnHomeScreen();
    /// On the danger alarm: suggests a booster, or else shakes the HUD icon of one.
    void DecideToProposeBoosterOnDanger();
    void ShakeOneBoosterIcon();
};

}  // namespace tumbra
