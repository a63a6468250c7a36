/*
 * Sells one pack of a booster from a card that holds the game still. `init` fills the card, ties
 * the button to the booster and sets the actions that stop clock and gestures once the card is
 * open and release them once it is hidden. A click weighs the player's gems against the price: too
 * few open the gem shop, otherwise the pack is bought, the displays are redrawn and the card
 * hides.
 */
#include "shop/boosters/DialogBuyBoosters.h"

#include "boosters/inventory/BoosterManager.h"
#include "core/SingletonManager.h"
#include "core/levels/GameEngineTimeBased.h"
#include "core/play/Main.h"
#include "core/state/GameData.h"
#include "engine/Run.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Describer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "hud/CanvasManager.h"
#include "hud/GUIManager.h"
#include "progression/skins/SkinManager.h"
#include "ui/dialogs/UILoader.h"
#include "ui/localization/Localized.h"

namespace tumbra {
namespace {

// The label in `init` and the price on a click both come from here, which keeps them in step. With
// a `RefreshCost` of 30, a pack of 3 costs 90.
int PriceOf(BoosterName name, int howMany) {
    return howMany * GameData::SingleInstance().CurrentGameBoosters.Get(name).RefreshCost;
}

void HoldGame(Object& dialog) {
    HoldGameClock(dialog);
    Main::SetGestureInput(false);
}

// Undoes `HoldGame`, last step first.
void ReleaseGame(Object& dialog) {
    Log::Info("Dialog Buy Bossters SetOnHideCompleteAction: Main null? {} HasDialogShowing {}",
              !SingletonManager::Instance().Main(), UILoader::Instance().HasDialogShowing());
    Main::SetGestureInput(true);
    ReleaseGameClock(dialog);
}

}  // namespace

TUMBRA_COMPONENT(DialogBuyBoosters);

void DialogBuyBoosters::Describe(Describer& type) {
    using Self = DialogBuyBoosters;
    Dialog::Describe(type);
    type.Field("txtBuyBoosterTitle", &Self::txtBuyBoosterTitle)
        .Field("imgBoosterSunny", &Self::imgBoosterSunny);
    type.Field("txtBtnBuyBoosterCost", &Self::txtBtnBuyBoosterCost)
        .Field("btnBuyBooster", &Self::btnBuyBooster);
    type.Field("txtBuyBoostersBoosterDefinition", &Self::txtBuyBoostersBoosterDefinition);
}

void DialogBuyBoosters::init(BoosterName name) {
    // Replaces instead of adding, so a card that is filled twice buys once a click, and buys the
    // later booster.
    btnBuyBooster->ReplaceListeners(*this, [this, name] { BuyGameBooster_Clicked(name, kPackSize); });

    const Skin& skin = CurrentSkin();
    txtBuyBoosterTitle->text = Localized(skin.GetBoosterName(name));
    imgBoosterSunny->picture = skin.GetBoosterIcon(name, SkinBoosterIconType::SUNNY);
    txtBtnBuyBoosterCost->text = std::to_string(PriceOf(name, kPackSize));
    txtBuyBoostersBoosterDefinition->text = Localized(skin.GetBoosterDesc(name));

    SetOnStartEndAction([this] { HoldGame(Owner()); }).SetOnHideCompleteAction([this] {
        ReleaseGame(Owner());
    });
}

void DialogBuyBoosters::BuyGameBooster_Clicked(BoosterName name, int howMany) {
    CanvasManager& canvas = *SingletonManager::Instance().CanvasManager();
    const int price = PriceOf(name, howMany);
    // Having exactly the price is enough: 90 gems buy a pack that costs 90.
    if (CurrentProfile().Gems < price)
        return canvas.ShowBuyGemModal(fmt::format("{}_BoosterBuy", NameOf(name)));

    BoosterManager::SingleInstance().BuyBooster(name, howMany, price);
    GUIManager::SingleInstance().WriteBoostersGemsToGUI();
    // The pack is already bought, so a failure to redraw must not keep the card from hiding.
    Guarded("redrawing the start panel", [&] { canvas.WriteBoostersGemsToStartModal(); });
    Hide();
}

void DialogBuyBoosters::Hide() {
    // The time scale is back at 1 before the hiding starts, while gestures wait for `ReleaseGame`
    // at its end.
    Time::SetScale(1);
    Dialog::Hide();
}

}  // namespace tumbra
