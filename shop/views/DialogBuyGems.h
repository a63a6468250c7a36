#pragma once

#include "ui/dialogs/Dialog.h"

namespace tumbra {

/// The pop-up of gem packs. While it shows, the board takes no drag and the time mode's clock stands still.
class DialogBuyGems : public Dialog {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace tumbra
