#pragma once

#include "shop/views/ShopList.h"

namespace tumbra {

/// The view of the shop that every gem button opens. The `Purchaser` beside it does the buying.
class DialogFullScreenShop : public ShopList {
public:
    static void Describe(Describer& type);

    /// On a tall screen the shop stands lower, under a top bar.
    static bool IsTallScreen();

    void MoveGemsToCounter();
    void MoveBoostersToCounter();
    /// Celebrates a bundle.
    void AnimateOnPurchase();

    Handle<Object> iphoneXTopBar;
    Handle<Object> pnlPiggyBank;
    Handle<Object> gemToBeAnimated;
    Handle<Object> gemDestination;
    Handle<Object> boosterToBeAnimated1, boosterToBeAnimated2, boosterToBeAnimated3;
    Handle<Object> boosterDestination;

private:
    void OnStart() override;
    void FlyCopy(const Object& icon, float scale, const Object& destination);
};

}  // namespace tumbra
