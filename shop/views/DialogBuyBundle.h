#pragma once

#include "shop/views/ShopList.h"

namespace tumbra {

/// The view of the shop that sells only bundles.
class DialogBuyBundle : public ShopList {
public:
    /// The list also takes the button's room, and jumps to its end.
    void MoreButtonOnClick() override;
};

}  // namespace tumbra
