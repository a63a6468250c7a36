#pragma once

#include "engine/base/Handle.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Object;

/// The piggy-bank pop-up. Its card slides in from the left; while it shows, the board takes no drag and the
/// time mode's clock stands still.
class DialogPiggyBank : public Dialog {
public:
    static void Describe(Describer& type);

    void Show() override;
    void Hide() override;

    Handle<Object> pnlPiggyBankBackground;
};

}  // namespace tumbra
