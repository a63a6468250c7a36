/*
 * Holds the game clock and the board's gestures from the start of showing until hiding is
 * complete. The two actions must stay a pair, or the board would remain without input.
 */
#include "shop/views/DialogBuyGems.h"

#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"
#include "ui/loader/SceneRouting.h"

namespace tumbra {

TUMBRA_COMPONENT(DialogBuyGems);

void DialogBuyGems::Show() {
    Dialog::Show();
    SetOnStartEndAction([this] {
        HoldGameClock(Owner());
        Main::SetGestureInput(false);
        // Reaches `Purchaser::ShopViewTriggered`, which makes the buy buttons usable again.
        if (const Handle<Object> shop = FindObject("pnlBuyGemsOverlay"))
            shop->SendMessage("ShopViewTriggered");
    });
    SetOnHideCompleteAction([this] {
        Main::SetGestureInput(true);
        ReleaseGameClock(Owner());
    });
}

void DialogBuyGems::Hide() {
    Time::SetScale(1);
    Dialog::Hide();
}

}  // namespace tumbra
