/*
 * Drives the settings screen: sound switches, Facebook login state, credits, error panel and the
 * way back. On start it applies the stored switches, and each `Turn` method saves the state, draws
 * it and rebinds its button to the opposite state. The start also takes over where the player came
 * from, which later decides the target of the back button. The credits window takes the back
 * action over for as long as it is open.
 */
#include "ui/settings/SettingsScene.h"

#include <utility>

#include "core/state/GameData.h"
#include "engine/base/Registry.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/Configuration.h"
#include "platform/GameBackend.h"
#include "platform/SocialLogin.h"
#include "platform/Web.h"
#include "services/social/SocialFBManager.h"
#include "shop/ads/Kov_AdsManage.h"
#include "ui/dialogs/BackButtonAction.h"
#include "ui/loader/SceneRouting.h"
#include "ui/settings/SwitchKnob.h"
#include "ui/settings/Switches.h"

namespace tumbra {
namespace {

void ShowPicture(const Button& button, const Picture& picture) {
    button.face->Get<Image>().picture = picture;
}

// The button's own object has to carry a `SwitchKnob`. The vibration button is drawn by
// `ShowPicture` alone and so needs none.
void ShowSwitch(const Button& button, bool on, const Picture& onTrack, const Picture& offTrack) {
    ShowPicture(button, on ? onTrack : offTrack);
    button.Owner().Get<SwitchKnob>().Show(on);
}

}  // namespace

TUMBRA_COMPONENT(SettingsScene);

void SettingsScene::Describe(Describer& type) {
    using Self = SettingsScene;
    Component::Describe(type);
    type.Field("btnFacebookConnect", &Self::btnFacebookConnect).Field("btnLogin", &Self::btnLogin);
    type.Field("MusicOnOff", &Self::MusicOnOff)
        .Field("MusicOn", &Self::MusicOn)
        .Field("MusicOff", &Self::MusicOff);
    type.Field("GameFxOnOff", &Self::GameFxOnOff)
        .Field("GameFxOn", &Self::GameFxOn)
        .Field("GameFxOff", &Self::GameFxOff);
    type.Field("btnVibration", &Self::btnVibration)
        .Field("vibrationOn", &Self::vibrationOn)
        .Field("vibrationOff", &Self::vibrationOff);
    type.Field("CanvasError", &Self::CanvasError).Field("txtError", &Self::txtError);
    type.Field("pnlCredits", &Self::pnlCredits).Field("txtApplicationVersion", &Self::txtApplicationVersion);
    type.Message("VibrationButtonToggle", &Self::VibrationButtonToggle)
        .Message("Login_Clicked", &Self::Login_Clicked)
        .Message("FB_Logout_Clicked", &Self::FB_Logout_Clicked)
        .Message("RateNow_Clicked", &Self::RateNow_Clicked)
        .Message("HowToPlay_Clicked", &Self::HowToPlay_Clicked)
        .Message("ShowCreditsWindow", &Self::ShowCreditsWindow)
        .Message("HideCreditsWindow", &Self::HideCreditsWindow)
        .Message("HideError", &Self::HideError)
        .Message("BackButton_Clicked", &Self::BackButton_Clicked)
        .Message("btnRemoveAdsStateQuery_Clicked", &Self::btnRemoveAdsStateQuery_Clicked);
}

void SettingsScene::OnStart() {
    // Takes the value and clears it in one step, so a later visit without a redirect does not
    // return to an old place.
    redirectedFrom = std::exchange(GameData::SingleInstance().RedirectedFrom, {});
    // Passing the stored state changes nothing in the profile, but it draws the switch and binds
    // its first listener, which nothing else in this start does.
    TurnMusic(CurrentProfile().MusicOn);
    TurnSoundFx(CurrentProfile().SoundFXOn);
    // Neither this screen nor the pause menu offers the vibration switch; the stored choice still holds.
    btnVibration->Owner().SetActive(false);
    ShowVibration();
    txtApplicationVersion->text = "v. " + Service<platform::Configuration>().Get("app.version");
    CheckFacebookStatus();
    BackButtonAction::SingleInstance().SetDefaultAction([this] { BackButton_Clicked(); });
}

void SettingsScene::TurnMusic(bool on) {
    SwitchMusic(on);
    ShowSwitch(*MusicOnOff, on, MusicOn, MusicOff);
    // After `TurnMusic(true)` a click calls `TurnMusic(false)`, which binds `true` again. The
    // listener is replaced and not added, as an older one left in place would switch straight
    // back.
    MusicOnOff->ReplaceListeners(*this, [this, on] { TurnMusic(!on); });
}

void SettingsScene::TurnSoundFx(bool on) {
    SwitchSoundFx(on);
    ShowSwitch(*GameFxOnOff, on, GameFxOn, GameFxOff);
    GameFxOnOff->ReplaceListeners(*this, [this, on] { TurnSoundFx(!on); });
}

void SettingsScene::VibrationButtonToggle() {
    ToggleVibration();
    ShowVibration();
}

// Reads the profile, so in `VibrationButtonToggle` it has to follow the toggle.
void SettingsScene::ShowVibration() {
    ShowPicture(*btnVibration, CurrentProfile().VibrationOn ? vibrationOn : vibrationOff);
}

void SettingsScene::CheckFacebookStatus() {
    // Either the stored flag or a live login counts as connected. With the flag set and no login,
    // `btnFacebookConnect` is shown and `btnLogin` hidden.
    const bool connected =
        CurrentProfile().FacebookConnected || Service<platform::SocialLogin>().IsLoggedIn();
    btnFacebookConnect->SetActive(connected);
    btnLogin->SetActive(!connected);
}

void SettingsScene::Login_Clicked() {
    SocialFBManager::LogInOnRequest();
}

// Both things that `CheckFacebookStatus` looks at are cleared, since one left over would still
// count as connected. The flag is saved before the backend is disconnected and the home scene
// loaded.
void SettingsScene::FB_Logout_Clicked() {
    Service<platform::SocialLogin>().LogOut();
    CurrentProfile().FacebookConnected = false;
    SaveProfile();
    Service<platform::GameBackend>().Disconnect();
    LoadThroughLoader(SceneCommandEnum::LoadHomeScene);
}

void SettingsScene::RateNow_Clicked() {
    Kov_AdsManage::RateMe();
}

void SettingsScene::HowToPlay_Clicked() {
    LoadTutorialGame();
}

void SettingsScene::ShowCreditsWindow() {
    pnlCredits->SetActive(true);
    // The back button now closes the credits instead of leaving the screen. `HideCreditsWindow`
    // has to remove this override, or the back button would go on closing a window that is already
    // hidden.
    BackButtonAction::SingleInstance().SetOverrideAction([this] { HideCreditsWindow(); });
}

void SettingsScene::HideCreditsWindow() {
    pnlCredits->SetActive(false);
    BackButtonAction::SingleInstance().DeleteOverrideAction();
}

void SettingsScene::ShowError(const std::string& message) {
    CanvasError->SetActive(true);
    txtError->text = message;
}

void SettingsScene::HideError() {
    CanvasError->SetActive(false);
}

void SettingsScene::BackButton_Clicked() {
    // Only the challenge home is returned to. Any other origin, an empty one included, leads to
    // the home scene.
    LoadThroughLoader(redirectedFrom == Scenes::kChallengeHome ? SceneCommandEnum::LoadChallengeHome
                                                               : SceneCommandEnum::LoadHomeScene);
}

std::string SettingsScene::MyEscapeURL(std::string_view url) {
    return platform::EscapeUrl(url);
}

void SettingsScene::btnRemoveAdsStateQuery_Clicked() {
    // Shows the flag stored in the profile; no store is asked.
    FindObject("txt_RemoveAds")->Get<Text>().text =
        std::string("Remove Ads Purchased: ") + (CurrentProfile().RemoveAdsPurchased ? "True" : "False");
}

}  // namespace tumbra
