#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace tumbra {

namespace platform {
struct LoginResult;
}
class Dialog;
class Text;
class XPRankCircle;

/// The home screen. A player who owes the tutorial or has an unfinished game is sent on at once; everyone
/// else gets the menu and at most one gift or offer.
class Intro : public Component {
public:
    static void Describe(Describer& type);

    // Ways out.
    void BtnPlay_Clicked();
    void BtnPlayWinter_Clicked();
    void BtnPlayTimeBased_Clicked();
    void BtnPlayMoveBased_Clicked();
    void BtnPlayChallengeLevels_Clicked();
    void BtnChallenge_Clicked();
    void BtnSettingsClicked();
    void BtnPlayTutorial_Clicked();
    void pnlExitCancel_Clicked();
    void pnlExitQuitGame_Clicked();

    void BtnGoToNormalHome_Clicked();
    void btnBuyGem_Clicked();
    void RateNow_Clicked();
    void BtnLanguage_Clicked();
    /// Reloads the scene in that language.
    void ChangeLanguage(const std::string& language);

    void ShowWelcomeGift();
    /// Collects the gift, once for each showing. It is paid when its diamonds reach the counter.
    void HideWelcomeGift();
    void GiveWelcomeGift() { ShowWelcomeGift(); }

    void ShowChangeMaskBaloon();
    void HideChangeMaskBaloon();

    /// A message that comes while another is up is dropped.
    void ShowMessage(const std::string& message);
    void HideMessage();

    void CheckConsentForGDPR();
    void btn_AcceptConsentClicked();

    void btnFacebookLoginClicked();
    void OnLoginResult(const std::optional<platform::LoginResult>& result);
    void GetPublicProfile();
    /// Takes the player's name and id from the network's JSON reply.
    static void OnPublicProfile(const std::string& reply);

    /// Escapes a blank as "%20", never as "+".
    static std::string MyEscapeURL(std::string_view url);

    // For developers; the last two work on the text named "InputCoefficient".
    void AddGem();
    /// Nothing receives the message that it sends.
    void btn_PopupTest_Clicked();
    void InitCoefficient();
    void TextCoefficient_Changed();
    /// The loader already starts the service on the first visit of a run.
    static void InitGameAnalytics();

    // The welcome gift: its canvas, the shade and the card on it, and where its diamonds fly.
    Handle<Object> CanvasGameMessageImage, imgGiftShade, pnlGameMessageImage, pnlGameMessageImageOverlay;
    Template imgDiamondObj;

    Handle<Text> txtHighScore_default, txtHighScore_winter;
    Handle<Object> templateShaman;
    Handle<Object> imgBaloonChangeMask;
    Handle<XPRankCircle> pnlXpRankCircle;
    Handle<Object> pnlExitGame;
    Template languageCard;

private:
    void OnStart() override;

    bool LeaveForPendingGame();
    void SetUpHome();
    void OfferSomething();
    void SetUpShaman();
    void ManageAnim();
    void Cheer(int rounds);
    Routine PopBaloonLater();
    Handle<Object> LaunchGiftDiamond(Vec2 target);

    Handle<Dialog> pnlMessage;
    bool consentPopupActive = false;
    bool giftWaiting_ = false;
};

}  // namespace tumbra
