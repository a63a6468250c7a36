#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Store.h"
#include "platform/sandbox/StoreLedger.h"

namespace tumbra::platform {

class Clock;
class Presenter;
class Sandbox;

/// A store that charges nothing. It asks on a sheet, enters the payment in its ledger, and offers it to the
/// game until a connection completes it. Switches "store"; docs/sandbox.md lists the others.
class SandboxStore final : public Store {
public:
    SandboxStore(Sandbox& sandbox, Presenter& presenter, const Clock& clock);

    std::shared_ptr<StoreController> Initialize(std::vector<ProductDefinition> products,
                                                StoreListener& listener) override;

    const StoreLedger& Ledger() const { return ledger_; }

private:
    class Connection;
    using Link = std::weak_ptr<Connection>;

    std::string Platform() const;
    Product Listing(const ProductDefinition& definition) const;
    void Open(const std::shared_ptr<Connection>& connection, const std::vector<ProductDefinition>& products);

    void Sell(const Link& buyer, const Product& product);
    void OnSheetAnswered(const Link& buyer, const Product& product, bool confirmed);
    void Refuse(const Link& buyer, const Product& product, PurchaseFailure reason);
    void Restore(const Link& asker, const std::function<void(bool)>& onDone);

    /// Offers what is pending to that connection or, when it is gone, to the newest one that is ready.
    void Deliver(const Link& preferred);
    std::string ReceiptOf(const std::string& transactionId, const Product& product) const;

    Sandbox& sandbox_;
    Presenter& presenter_;
    const Clock& clock_;
    StoreLedger ledger_;
    std::vector<Link> ready_;
    bool sheetIsUp_ = false;
};

}  // namespace tumbra::platform
