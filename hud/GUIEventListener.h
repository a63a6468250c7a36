#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "shop/ads/RewardedVideo.h"

namespace tumbra {

class Text;

/// Handles the game scene's buttons that belong to no dialog, and the gem counter's steps on the home screen
/// too.
class GUIEventListener : public Component {
public:
    static void Describe(Describer& type);
    /// Empty in a scene that has none.
    static Handle<GUIEventListener> Instance();

    void PauseGame();
    void UnPauseGame();
    void GoHome();

    void Tutorial_FirstModal_Continue();
    void Tutorial_AfterModal_Continue();
    void TutorialContinue_Clicked();
    void TutorialEndThirdStep();
    /// Uses the booster that a tip suggests, once the tip has left.
    void GameMessageImageContinue_Clicked(const std::string& messageType);

    // The extra-time card's Watch, End and Play buttons.
    void ExtraTimeWithVideoAgreed();
    void ProceedToGameEnd();
    void ProceedToGamePlayExtraTime();

    void tweenOnUpdateCallBackWriteBoostersGemsToGUI(int newValue);
    void tweenOnCompleteCallBackWriteBoostersGemsToGUI();
    /// Hides the column highlight, wherever the finger lifts.
    void OnFingerUp();

    /// Notes in the profile that the player has signed in to the device's game service.
    void OnPlayerConnectedSaveThisState();
    void printSocialID();

    Handle<Text> TxtLevelUp;
    /// A child of the title, so that it leaves with it.
    Handle<Text> TxtLevelUpSubTextTitle;
    /// Receives the HUD's messages.
    Handle<Object> ScriptObjectGameCenter;

private:
    Routine WaitAndUseBooster(std::string messageType);

    RewardedVideo extraTimeVideo_;
};

/// Sends a message to the scene's `ScriptObjectGameCenter`, if it has one.
void SendToHud(std::string_view message, const std::any& argument = {});

}  // namespace tumbra
