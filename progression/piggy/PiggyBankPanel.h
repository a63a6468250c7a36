#pragma once

#include "engine/base/Signal.h"

namespace tumbra {

/// The piggy bank, which collects the gems that the player let go.
class PiggyBankPanel {
public:
    /// Whether the piggy bank can be bought now.
    static bool IsPiggyOfferActive();
    /// Raised by whatever changes the amount, except the expiry.
    static Signal<>& OnChange();
    /// Takes the gems out and ends the offer, without saving or telling anyone.
    static void Empty();
};

}  // namespace tumbra
