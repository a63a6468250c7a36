#pragma once

namespace tumbra {

/// In gems, for every mask.
inline constexpr int kMaskPrice = 100;

bool OwnsMask(int index);

/// Makes the mask the player's and the one worn, and pays for it unless it is owned already. The caller has
/// made sure that the player has the gems.
void PurchaseMask(int index, int price);

}  // namespace tumbra
