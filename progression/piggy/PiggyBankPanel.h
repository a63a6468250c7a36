#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "progression/piggy/PiggyBankRules.h"

namespace tumbra {

class Object;
class Text;

/// A view of the piggy bank, which collects the gems that the player let go. Each view checks its parts and
/// skips those it lacks. Any view ends an offer whose time has passed.
class PiggyBankPanel : public Component {
public:
    enum class ScriptLocation { Popup = 0, InGame = 1, HomeIcon = 2, GameOver = 3, GemShop = 4 };

    static void Describe(Describer& type);

    /// Whether the piggy bank can be bought now.
    static bool IsPiggyOfferActive();
    /// Raised by whatever changes the amount, except the expiry.
    static Signal<>& OnChange();
    /// Takes the gems out and ends the offer, without saving or telling anyone.
    static void Empty();
    /// Puts a present's gems in and saves; an offer whose time has passed is ended first, so that they
    /// start the next period. The caller raises `OnChange`.
    static PiggyDeposit DepositPresent(int gems);
    /// Ends an offer whose time has passed: the piggy bank is emptied.
    static void ManagePiggyBankOffer();

    void UpdateInfo();
    int calculateDiscountRatio() const;
    void btn_ShowPanelClicked();
    /// The purchase celebration; returns its length in seconds.
    float AnimatePiggyBank(int earnedGems);
    void ShakePiggyBank();
    void PlayDiamondEffect();

    bool isInitialized = false;
    Handle<Text> txtGemAmount;
    Handle<Text> txtCountdown;
    Handle<Object> pnlCountdown;
    Handle<Object> pnlDiscount;
    Handle<Text> txtDiscount;
    Handle<Text> txtPopupDescription;
    ScriptLocation MyLocation = ScriptLocation::HomeIcon;
    Handle<Object> effGlow;
    Template diamondEffect;
    Handle<Object> diamonEffectPos;
    Handle<Object> diamondOnFloor;
    Handle<Object> BtnPurchase;
    Handle<Object> btnPurchaseActive;
    Handle<Object> btnPurchasePassive;
    Template gemIconTemplate;
    Handle<Object> pnlPiggyPanelOverlay;
    Handle<Object> piggyBankIcon;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool Updates() const { return isInitialized && IsActiveAndEnabled(); }
    void UpdateActivePanel();
    void UpdateGemAmount();
    void UpdateCountdown();
    bool SellsHere() const;
    void ThrowCelebrationGem(Vec3 target);

    bool diamondEffectMade_ = false;
};

TUMBRA_ENUM_NAMES(PiggyBankPanel::ScriptLocation, Popup, InGame, HomeIcon, GameOver, GemShop)

}  // namespace tumbra
