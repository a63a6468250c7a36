#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Object;
class Text;

/// The pop-up of the running timed offer: the pack it sells, and how long it still runs.
class DialogSpecialOffer : public Dialog {
public:
    static void Describe(Describer& type);

    /// Shows the pack of the running offer and writes its countdown.
    void Show() override;
    void BtnBuyOffer_Clicked();

    Handle<Object> pnlSpecialOffer_PackS;
    Handle<Object> pnlSpecialOffer_PackM;
    Handle<Object> pnlSpecialOfferBackground;
};

/// The background of the offer pop-up, which writes the countdown and closes it.
class SpecialOfferPopup : public Component {
public:
    static void Describe(Describer& type);

    /// Writes the countdown of the pack on show, once.
    void Init();
    /// The close button: the dialog leaves the screen.
    void HideThis();

    Handle<Text> txtCountDown_PackS;
    Handle<Text> txtCountDown_PackM;
};

}  // namespace tumbra
