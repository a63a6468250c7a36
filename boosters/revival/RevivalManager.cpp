/*
 * Runs the card that offers to continue a lost game, from the choice of the offer to the player's
 * answer. SetupRevivalPopup stores the offer in CurrentRevivalObject and fills the card from it;
 * Pay sends the button press down the free, video or gem path, and a path that succeeds ends in
 * DoReviveOperation. The stored offer also marks that an answer is still open: Pay,
 * DoReviveOperation and CancelRevivalPopup do nothing without it, and HideRevivalPopup and OnGone
 * clear it. OnGone runs once the card has closed and gives the gestures back.
 */
#include "boosters/revival/RevivalManager.h"

#include "boosters/inventory/BoosterManager.h"
#include "boosters/revival/RevivalRules.h"
#include "core/SingletonManager.h"
#include "core/board/GameLogic.h"
#include "core/play/Main.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/GameData.h"
#include "core/wallet/FinancialHelper.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "progression/skins/SkinManager.h"
#include "services/events/GameLog.h"
#include "services/events/QxAdjust.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

using enum RevivalPriceType;

/// A game that has been sped up stays so.
void LetTimeRun() {
    // A scale of 0 or 0.5 becomes 1, while a scale of 2 is left alone.
    if (Time::Scale() <= 1) Time::SetScale(1);
}

}  // namespace

TUMBRA_COMPONENT(RevivalManager);

void RevivalManager::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("pnlRevivalItemsExplanation_OnlyRevive",
               &RevivalManager::pnlRevivalItemsExplanation_OnlyRevive)
        .Field("pnlRevivalItemsExplanation_ReviveBundle",
               &RevivalManager::pnlRevivalItemsExplanation_ReviveBundle)
        .Field("BtnRevivalItemUse", &RevivalManager::BtnRevivalItemUse)
        .Field("txtUseFree", &RevivalManager::txtUseFree)
        .Field("PnlRevivalButtonWatchAd", &RevivalManager::PnlRevivalButtonWatchAd)
        .Field("PnlRevivalButtonBuyRevival", &RevivalManager::PnlRevivalButtonBuyRevival)
        .Field("TxtRevivalButtonPrice", &RevivalManager::TxtRevivalButtonPrice)
        .Field("txtMessageForRewarded", &RevivalManager::txtMessageForRewarded)
        .Field("btnCloseButton", &RevivalManager::btnCloseButton)
        .Field("txtScore", &RevivalManager::txtScore)
        .Field("go_imgBoosterIcon", &RevivalManager::go_imgBoosterIcon);
    type.Message("CancelRevivalPopup", &RevivalManager::CancelRevivalPopup);
}

// May draw from BoardRandom, so two calls can give different offers and the board's random
// sequence can move on. A caller should keep the result rather than ask again.
RevivalObject RevivalManager::GetRevivalOfferObject() {
    const GameData& data = GameData::SingleInstance();
    Log::Info("tutorialRevivalCount: {} rewardedReady: True", data.CurrentUserPref.tutorialRevivalCount);
    return ChooseRevivalOffer(data.CurrentUserPref, data.CurrentScore, data.RevivalsUsedInThisGame,
                              data.CurrentGameBoosters, BoardRandom());
}

void RevivalManager::SetupRevivalPopup() {
    Log::Info("Setup Revival Popup");
    // Display, payment and reports all read this stored offer, so the player pays the price that
    // was shown.
    const RevivalObject& offer = CurrentRevivalObject.emplace(GetRevivalOfferObject());
    Log::Info("Revival offer: {}, price {}, booster {}", NameOf(offer.RevivalOfferPriceType),
              offer.RevivalIAPPrice, offer.OfferBundledBooster ? NameOf(*offer.OfferBundledBooster) : "none");
    ShowOffer(offer);
    HideMessage();

    // Replaces the listeners instead of adding one, so that a single press runs Pay once.
    BtnRevivalItemUse->ReplaceListeners(*this, [this] {
        Pay();
        SoundTrigger::Instance().PlayButtonClick();
    });
    // Gestures stay off until OnGone, registered on the next line, turns them on again. The two
    // belong together: without the hide action the board would take no gestures after the card.
    Main::SetGestureInput(false);
    AddOnHideCompleteAction([this] { OnGone(); });
}

void RevivalManager::ShowOffer(const RevivalObject& offer) {
    const std::optional<BoosterName>& booster = offer.OfferBundledBooster;
    pnlRevivalItemsExplanation_OnlyRevive->SetActive(!booster);
    pnlRevivalItemsExplanation_ReviveBundle->SetActive(booster.has_value());
    if (booster)
        go_imgBoosterIcon->picture = CurrentSkin().GetBoosterIcon(*booster, SkinBoosterIconType::NORMAL);
    txtScore->text = Localized("txt_Score") + std::to_string(GameData::SingleInstance().CurrentScore);

    const RevivalPriceType type = offer.RevivalOfferPriceType;
    // A free offer has no close button, so it is not refused through CancelRevivalPopup by that
    // route.
    btnCloseButton->SetActive(type != Free);
    txtUseFree->SetActive(type == Free);
    PnlRevivalButtonWatchAd->SetActive(type == RewardedAd);
    PnlRevivalButtonBuyRevival->SetActive(type == IAP);
    TxtRevivalButtonPrice->text = std::to_string(offer.RevivalIAPPrice);
}

void RevivalManager::Pay() {
    // A press that comes after the answer, while the card is still closing, ends here.
    if (!CurrentRevivalObject) return;
    switch (CurrentRevivalObject->RevivalOfferPriceType) {
        case Free:
            return BtnFreeUse_Clicked();
        case RewardedAd:
            return BtnWatchAdToRevive_Clicked();
        case IAP:
            return BtnBuyRevivalWithGems_Clicked();
    }
}

void RevivalManager::BtnFreeUse_Clicked() {
    DoReviveOperation();
}

// Only onReward revives the game. A video closed without a reward just restores the time scale and
// hides the message; the offer stays open, and the player can try again or refuse. Both callbacks
// hide the message, so the order in which they come does not matter for it.
void RevivalManager::BtnWatchAdToRevive_Clicked() {
    Log::Info("Revival video asked for; rewardedVideoComplete: {}", video_.CompletionText());
    video_.Play({.button = QxAdjust::ButtonName::REVIVE_WATCH,
                 .placement = QxAdjust::VideoAdsPlacement::VIDEO_IN_GAME_2,
                 .onWaiting = [this] { ShowMessage("txt_Financial_Loading"); },
                 .onNoVideo = [this] { ShowMessage("txt_Financial_NoAdsAvailable"); },
                 .onClose =
                     [this] {
                         Time::SetScale(1);
                         HideMessage();
                     },
                 .onReward =
                     [this] {
                         HideMessage();
                         DoReviveOperation();
                     }});
}

void RevivalManager::BtnBuyRevivalWithGems_Clicked() {
    // Needs an open offer, because value() throws on an empty optional. The copy and the price
    // taken from it outlast DoReviveOperation, which clears the member before LogGemsSub needs the
    // price.
    const RevivalObject offer = CurrentRevivalObject.value();
    const int price = offer.RevivalIAPPrice;
    // Exactly enough is enough: 50 gems pay a price of 50. When they fall short, nothing has been
    // granted or counted yet, and the offer stays open behind the shop.
    if (CurrentProfile().Gems < price) {
        return SingletonManager::Instance().CanvasManager()->ShowBuyGemModal("Revival Popup");
    }
    // The gem price covers the revival and the booster together, so the booster is granted for 0
    // and the full price is taken once, on the next line.
    if (offer.OfferBundledBooster)
        BoosterManager::SingleInstance().BuyBooster(*offer.OfferBundledBooster, 1, 0);
    FinancialHelper::SingleInstance().UsePlayerGems(price, GemSinkSources::Revival);
    // Comes after both the grant and the payment, so that the HUD shows the new booster count and
    // the new gem count at once.
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    DoReviveOperation();
    QxAdjust::inst().LogGemsSub(GemSinkSources::Revival, price);
}

void RevivalManager::DoReviveOperation() {
    // A video's reward may arrive in the very frame in which the back key has refused the offer.
    if (!CurrentRevivalObject) return;
    // ChooseRevivalOffer reads this count: once the introduction is over, the first gem offer of a
    // game costs 50, and those after a revival cost 100 and bring a booster.
    ++GameData::SingleInstance().RevivalsUsedInThisGame;
    CountRevival(CurrentProfile(), CurrentRevivalObject->RevivalOfferPriceType);
    SaveProfile();

    GameLogic& logic = GameLogic::SingleInstance();
    logic.isRevival = true;
    logic.levelOver.reset();
    SingletonManager::Instance().CanvasManager()->ShowRevivalMessage();
    // The report reads CurrentRevivalObject, so it has to come before HideRevivalPopup, which
    // clears it. Once cleared, a second call returns at the top, and one offer cannot count as two
    // revivals.
    GameLog::SingleInstance().LogRevival(*CurrentRevivalObject);
    HideRevivalPopup();
}

void RevivalManager::HideRevivalPopup() {
    CurrentRevivalObject.reset();
    LetTimeRun();
    GUIManager::SingleInstance().HideRevivalPopupAndContinueGameFlow();
}

void RevivalManager::CancelRevivalPopup() {
    if (!CurrentRevivalObject) return;
    // The copy keeps the report below independent of the member, which OnGone clears when the card
    // goes.
    const RevivalObject offer = *CurrentRevivalObject;
    CountRefusal(CurrentProfile(), offer.RevivalOfferPriceType);
    SaveProfile();
    GUIManager::SingleInstance().CancelRevivalOption();
    LetTimeRun();
    QxAdjust::inst().LogRevival(false, offer);
}

// Ends answered and unanswered cards alike. After a revival the offer is already cleared, and
// resetting an empty optional changes nothing.
void RevivalManager::OnGone() {
    Log::Info("The revival card has closed; gestures are on again");
    CurrentRevivalObject.reset();
    Main::SetGestureInput(true);
    // A card that goes without an answer has been refused.
    if (GameData::SingleInstance().CurrentGameExtraRevivalPresented)
        GUIManager::SingleInstance().CancelRevivalOption();
}

// Without the optional label the message is dropped and the video goes on all the same.
void RevivalManager::ShowMessage(std::string_view messageId) {
    if (!txtMessageForRewarded) return;
    txtMessageForRewarded->text = Localized(messageId);
    txtMessageForRewarded->Owner().SetActive(true);
}

void RevivalManager::HideMessage() {
    if (txtMessageForRewarded) txtMessageForRewarded->Owner().SetActive(false);
}

}  // namespace tumbra
