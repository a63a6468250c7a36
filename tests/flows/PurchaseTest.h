#pragma once

#include <ostream>
#include <string>

#include "tests/flows/FlowTest.h"

namespace tumbra {

/// All that a purchase can change.
struct Holdings {
    static Holdings Now();
    bool operator==(const Holdings&) const = default;

    int gems = 0;
    int chargers = 0;
    int collectors = 0;
    int smashers = 0;
    int adFreeDays = 0;
    bool adsRemoved = false;
    int inPiggyBank = 0;
};

std::ostream& operator<<(std::ostream& out, const Holdings& has);

/// A player on the home screen, and the steps of buying.
class PurchaseTest : public FlowTest {
protected:
    PurchaseTest() { ArriveAtHome(); }

    void OpenShop();
    /// Drags the list on the screen until the button can be tapped.
    void ScrollTo(std::string_view button);
    /// Taps the button, and then the buy button of the store's sheet.
    void Pay(std::string_view button);
    void AwaitText(const std::string& text);
    /// Relaunches, and stays on the home screen until the store has had its say.
    void ComeBack();

    static void OfferPiggyBank(int gems);
    static std::size_t PendingTransactions();
};

}  // namespace tumbra
