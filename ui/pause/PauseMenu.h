#pragma once

#include <string>
#include <string_view>

#include "core/state/SceneCommand.h"
#include "engine/motion/Ease.h"
#include "engine/render/Picture.h"
#include "services/events/TrackerNames.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Image;
class Text;

/// Slides over the running game and stops its clock. It asks before everything that leaves the game.
class PauseMenu : public Dialog {
public:
    static void Describe(Describer& type);

    void HideAndCleanUp() override;

    void btnRestartClicked();
    void btnExitClicked();
    void PlayTutorial();
    /// `action` is "Restart", "End Game", "Exit", "Exit Game" or "Play", and decides what confirming does.
    void ShowConfirmation(const std::string& message, std::string_view action, const std::string& actionText);
    void HideConfirmation();

    void TurnMusic_Clicked();
    void TurnSound_Clicked();
    void VibrationButtonToggle();
    static void SupportClicked();
    /// Escapes a blank as "%20", never as "+".
    static std::string MyEscapeURL(std::string_view url);

    // For developers.
    static void SaveGameClicked();
    static void LoadGameClicked();

    Handle<Object> pnlAreYouSureOverlay;
    Handle<Text> txtAreYouSureText;
    Handle<Button> btnConfirmButton;
    Handle<Text> txtConfirmButton;
    Handle<Button> btnCancelButton;
    Handle<Text> txtRestartButton;
    Handle<Text> txtHighScore;
    Handle<Text> txtApplicationVersion;

    // The switches, by their icons.
    Handle<Image> btnMusicOnOff;
    Handle<Image> btnSoundFxOnOff;
    Handle<Image> btnVibrationOnOff;
    Picture spriteMusicOn;
    Picture spriteMusicOff;
    Picture spriteSoundFxOn;
    Picture spriteSoundFxOff;
    Picture spriteVibrationOn;
    Picture spriteVibrationOff;

private:
    void OnStart() override;
    void MoveAnimationIn() override;
    void MoveAnimationOut() override;

    void Slide(float fromX, float toX, Ease ease, std::function<void()> then);
    void ShowSwitches();

    void GameRestart_Confirmed();
    void ExitToMenuSingle_Confirmed();
    void GamePlayTutorial_Confirmed();
    void GameEndChallenge_Confirmed();
    void GiveUpGame(TrackerNames::GameEndReason reason, SceneCommandEnum next);
    void LeaveFor(SceneCommandEnum next);
};

}  // namespace tumbra
