/*
 * Shows the consent dialog, connects its accept button to the caller's action for the owner's
 * lifetime, and returns the dialog so that the caller can also act on its hiding.
 */
#include "ui/loader/DialogPolicyUpdate.h"

#include "engine/scene/Describer.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/UILoader.h"
#include "ui/dialogs/UIPrefabs.h"

namespace tumbra {

TUMBRA_COMPONENT(DialogPolicyUpdate);

DialogPolicyUpdate& DialogPolicyUpdate::Push(const Tracked& owner, Action onAccept) {
    const Object& card = *UILoader::Instance().PushDialog(UIPrefabs::panelPolicyUpdate);
    card.Child("pnlPopupBackground/BtnContinueAfterInterstitialFail")
        .Get<Button>()
        .AddListener(owner, std::move(onAccept));
    return card.Get<DialogPolicyUpdate>();
}

}  // namespace tumbra
