#pragma once

#include "ui/dialogs/Dialog.h"

namespace tumbra {

/// Asks for consent to the use of the player's data.
class DialogPolicyUpdate : public Dialog {
public:
    /// The accept button closes the dialog at once and then runs `onAccept`, for as long as `owner` lives.
    static DialogPolicyUpdate& Push(const Tracked& owner, Action onAccept);
};

}  // namespace tumbra
