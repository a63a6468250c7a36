#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Button;
class Text;

/// The settings screen.
class SettingsScene : public Component {
public:
    static void Describe(Describer& type);

    // Each of these four leaves its button bound to the opposite one.
    void TurnMusicOn_Clicked() { TurnMusic(true); }
    void TurnMusicOff_Clicked() { TurnMusic(false); }
    void TurnSoundFxOn_Clicked() { TurnSoundFx(true); }
    void TurnSoundFxOff_Clicked() { TurnSoundFx(false); }
    void VibrationButtonToggle();

    void CheckFacebookStatus();
    void Login_Clicked();
    void FB_Logout_Clicked();

    void RateNow_Clicked();
    void HowToPlay_Clicked();
    void ShowCreditsWindow();
    void HideCreditsWindow();
    void ShowError(const std::string& message);
    void HideError();
    void BackButton_Clicked();
    /// Escapes a blank as "%20", never as "+".
    static std::string MyEscapeURL(std::string_view url);

    /// For developers: reports into the text named "txt_RemoveAds".
    void btnRemoveAdsStateQuery_Clicked();

    /// One or the other is shown.
    Handle<Object> btnFacebookConnect, btnLogin;
    Handle<Button> MusicOnOff, GameFxOnOff, btnVibration;
    Picture MusicOn, MusicOff, GameFxOn, GameFxOff, vibrationOn, vibrationOff;
    Handle<Object> CanvasError;
    Handle<Text> txtError;
    Handle<Object> pnlCredits;
    Handle<Text> txtApplicationVersion;

private:
    void OnStart() override;

    void TurnMusic(bool on);
    void TurnSoundFx(bool on);
    void ShowVibration();

    std::string redirectedFrom;
};

}  // namespace tumbra
