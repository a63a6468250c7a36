#pragma once

#include "boosters/inventory/BoosterName.h"
#include "ui/dialogs/Dialog.h"

namespace tumbra {

class Image;
class Text;

/// Sells a pack of a booster that has run out, for gems. The clock and the board wait while it shows.
class DialogBuyBoosters : public Dialog {
public:
    static constexpr int kPackSize = 3;

    static void Describe(Describer& type);

    /// Fills the card and arms its button; called right after it is pushed.
    void init(BoosterName name);
    /// With too few gems the shop opens over the card, which stays.
    void BuyGameBooster_Clicked(BoosterName name, int howMany);
    void Hide() override;

    Handle<Text> txtBuyBoosterTitle;
    Handle<Image> imgBoosterSunny;
    Handle<Text> txtBtnBuyBoosterCost;
    Handle<Text> txtBuyBoostersBoosterDefinition;
    Handle<Button> btnBuyBooster;
};

}  // namespace tumbra
