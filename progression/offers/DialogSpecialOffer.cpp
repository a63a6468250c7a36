/*
 * Fills the offer pop-up from the profile: ActiveOfferPack decides which of two panels shows, and
 * WelcomeOfferEndDate gives the time left. Show picks the panel, then has the SpecialOfferPopup on
 * the background write the matching countdown. Both decide through OffersSmallPack, so panel and
 * text belong to the same pack.
 */
#include "progression/offers/DialogSpecialOffer.h"

#include "core/SingletonManager.h"
#include "core/sound/SoundTrigger.h"
#include "core/state/UserPref.h"
#include "core/util/UtilityTumbra.h"
#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "hud/CanvasManager.h"
#include "progression/offers/OfferCycle.h"
#include "services/events/QxAdjust.h"

namespace tumbra {

TUMBRA_COMPONENT(DialogSpecialOffer);
TUMBRA_COMPONENT(SpecialOfferPopup);

void DialogSpecialOffer::Describe(Describer& type) {
    Dialog::Describe(type);
    type.Field("pnlSpecialOffer_PackS", &DialogSpecialOffer::pnlSpecialOffer_PackS)
        .Field("pnlSpecialOffer_PackM", &DialogSpecialOffer::pnlSpecialOffer_PackM)
        .Field("pnlSpecialOfferBackground", &DialogSpecialOffer::pnlSpecialOfferBackground);
    type.Message("BtnBuyOffer_Clicked", &DialogSpecialOffer::BtnBuyOffer_Clicked);
}

void DialogSpecialOffer::Show() {
    Dialog::Show();
    // Only the welcome offer gives true, so any other value, kNoOffer included, shows the medium
    // pack.
    const bool small = OffersSmallPack(CurrentProfile().ActiveOfferPack);
    pnlSpecialOffer_PackS->SetActive(small);
    pnlSpecialOffer_PackM->SetActive(!small);
    pnlSpecialOfferBackground->Get<SpecialOfferPopup>().Init();
}

void DialogSpecialOffer::BtnBuyOffer_Clicked() {
    QxAdjust::inst().LogOnSaleClick();
}

void SpecialOfferPopup::Describe(Describer& type) {
    Component::Describe(type);
    type.Field("txtCountDown_PackS", &SpecialOfferPopup::txtCountDown_PackS)
        .Field("txtCountDown_PackM", &SpecialOfferPopup::txtCountDown_PackM);
    type.Message("Init", &SpecialOfferPopup::Init).Message("HideThis", &SpecialOfferPopup::HideThis);
}

void SpecialOfferPopup::Init() {
    const UserPref& profile = CurrentProfile();
    const Handle<Text> countdown =
        OffersSmallPack(profile.ActiveOfferPack) ? txtCountDown_PackS : txtCountDown_PackM;
    // The end date was set from Time::LocalDate by OfferManager, so the same clock has to be used
    // here for the difference to be the time left.
    countdown->text =
        UtilityTumbra::ConvertTimeSpanToDayHourMinute(profile.WelcomeOfferEndDate - Time::LocalDate());
}

void SpecialOfferPopup::HideThis() {
    SoundTrigger::Instance().PlayButtonClick();
    if (const auto canvases = SingletonManager::Instance().CanvasManager()) canvases->HideWelcomeOfferModal();
    // The dialog is looked up among the parents, as this component sits on its background. One
    // that is already hiding is left alone, so a second press does not start Hide again.
    if (const Handle<Dialog> dialog = Owner().FindInParents<Dialog>(); dialog && !dialog->isHiding)
        dialog->Hide();
}

}  // namespace tumbra
