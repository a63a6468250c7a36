/*
 * Runs purchases from opening a connection to completing a transaction. Initialize returns a
 * controller at once and Open fills it later; Sell shows the sheet, OnSheetAnswered enters the
 * payment in the ledger, and Deliver offers pending payments to a listener until one completes
 * them. Connections belong to their callers and the store keeps weak links, so work put off until
 * later first checks that its connection still exists. The ledger and the sheet flag are shared by
 * all connections.
 */
#include "platform/sandbox/SandboxStore.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/Clock.h"
#include "platform/sandbox/Presenter.h"
#include "platform/sandbox/Sandbox.h"

namespace tumbra::platform {
namespace {

constexpr std::string_view kService = "store";
/// Shorter than the first stay of the loader, where the country check waits for the store.
constexpr double kStartSeconds = 0.06;

/// What a store's console would hold. The price is the same figure in every currency.
struct Offer {
    std::string_view id;
    double price;
};

constexpr Offer kOffers[] = {
    {"Gems100", 0.99},     {"Gems300", 2.49},     {"Gems600", 4.49},    {"Gems1400", 9.99},
    {"Gems3000", 19.99},   {"Gems7000", 39.99},   {"Pack_S", 0.99},     {"Pack_M", 1.99},
    {"RemoveAd", 2.99},    {"PiggyBank", 2.99},   {"GemBundle1", 2.99}, {"GemBundle2", 6.99},
    {"GemBundle3", 14.99}, {"GemBundle4", 29.99},
};

// An unlisted currency puts its code where the symbol would stand: 2.49 is "$2.49" in USD and "CHF
// 2.49" in CHF.
std::string PriceText(double price, std::string_view currency) {
    if (currency == "USD") return fmt::format("${:.2f}", price);
    if (currency == "EUR") return fmt::format("€{:.2f}", price);
    if (currency == "GBP") return fmt::format("£{:.2f}", price);
    return fmt::format("{} {:.2f}", currency, price);
}

std::optional<InitializationFailure> StartFailureOf(const Sandbox& sandbox) {
    const std::string reason = sandbox.Get("store.unavailable");
    if (reason == "NoProductsAvailable") return InitializationFailure::NoProductsAvailable;
    if (reason == "AppNotKnown") return InitializationFailure::AppNotKnown;
    // Checked after the named reasons, so those win over an unreachable service, which counts as
    // the general failure.
    if (reason == "true" || !sandbox.Reaches(kService)) return InitializationFailure::PurchasingUnavailable;
    return std::nullopt;
}

}  // namespace

// One caller's view of the store. It must be held by a shared_ptr, as Initialize does, because
// weak_from_this gives the links that delayed work uses.
class SandboxStore::Connection final : public StoreController,
                                       public std::enable_shared_from_this<Connection> {
public:
    Connection(SandboxStore& store, StoreListener& listener) : listener(listener), store_(store) {}

    // Open fills the list only on success, so a failed or still waiting connection reads as not
    // initialized.
    bool IsInitialized() const override { return !products.empty(); }
    const Product* FindProduct(std::string_view id) const override {
        const auto found = std::ranges::find(products, id, &Product::id);
        return found == products.end() ? nullptr : &*found;
    }
    void InitiatePurchase(const Product& product) override { store_.Sell(weak_from_this(), product); }

    std::string PlatformName() const override { return store_.Platform(); }
    bool CanRestore() const override { return PlatformName() == StoreKeys::kApple; }
    void RestoreTransactions(std::function<void(bool)> onDone) override {
        // Captures the store and a link instead of this, so the restore still answers when the
        // connection has gone.
        store_.sandbox_.AnswerLater(kService, [&store = store_, link = weak_from_this(),
                                               onDone = std::move(onDone)] { store.Restore(link, onDone); });
    }

    StoreListener& listener;
    std::vector<Product> products;

private:
    SandboxStore& store_;
};

SandboxStore::SandboxStore(Sandbox& sandbox, Presenter& presenter, const Clock& clock)
    : sandbox_(sandbox), presenter_(presenter), clock_(clock), ledger_(sandbox) {}

std::string SandboxStore::Platform() const {
    return sandbox_.Get("store.platform", StoreKeys::kGooglePlay);
}

// A product without an offer, or without an id for the current platform, comes back with just its
// id and type. Open still lists it, so FindProduct finds it.
Product SandboxStore::Listing(const ProductDefinition& definition) const {
    Product product{.id = definition.id, .type = definition.type};
    const auto offer = std::ranges::find(kOffers, definition.id, &Offer::id);
    const auto storeId = definition.storeIds.find(Platform());
    if (offer == std::end(kOffers) || storeId == definition.storeIds.end()) return product;

    product.storeSpecificId = storeId->second;
    // The switch is compared as one whole id, so it withdraws one product at a time.
    product.availableToPurchase = sandbox_.Get("store.withdrawn") != definition.id;
    product.isoCurrencyCode = sandbox_.Get("store.currency", "USD");
    product.localizedPrice = offer->price;
    product.localizedPriceString = PriceText(offer->price, product.isoCurrencyCode);
    return product;
}

std::shared_ptr<StoreController> SandboxStore::Initialize(std::vector<ProductDefinition> products,
                                                          StoreListener& listener) {
    const auto connection = std::make_shared<Connection>(*this, listener);
    const double seconds = sandbox_.GetNumber("store.delay", kStartSeconds);
    // Holds only a link: when the caller drops the controller before the delay is over, nothing
    // opens and the listener is not called.
    sandbox_.Later(seconds, [this, link = Link(connection), products = std::move(products)] {
        if (const auto waiting = link.lock()) Open(waiting, products);
    });
    return connection;
}

void SandboxStore::Open(const std::shared_ptr<Connection>& connection,
                        const std::vector<ProductDefinition>& products) {
    if (const auto failure = StartFailureOf(sandbox_))
        return connection->listener.OnInitializeFailed(*failure);

    for (const ProductDefinition& definition : products)
        connection->products.push_back(Listing(definition));
    // Forgets connections that have gone, so the list does not grow with each Initialize. The new
    // one goes last, where Deliver starts its search for a replacement.
    std::erase_if(ready_, [](const Link& link) { return link.expired(); });
    ready_.push_back(connection);
    // Comes before Deliver, so the game knows its products when purchases left pending arrive.
    connection->listener.OnInitialized();
    Deliver(connection);
}

void SandboxStore::Sell(const Link& buyer, const Product& product) {
    // One sheet serves the whole store, so a second purchase is refused even from another
    // connection.
    if (sheetIsUp_) return Refuse(buyer, product, PurchaseFailure::ExistingPurchasePending);
    if (!sandbox_.Reaches(kService)) return Refuse(buyer, product, PurchaseFailure::PurchasingUnavailable);

    sheetIsUp_ = true;
    // The callback copies the product, as the one passed in may live in a connection that is gone
    // when the sheet is answered.
    presenter_.Present({"Purchase", {{"txtPrice", product.localizedPriceString}}, product.id},
                       [this, buyer, product](std::string_view answer) {
                           OnSheetAnswered(buyer, product, answer == "buy");
                       });
}

void SandboxStore::OnSheetAnswered(const Link& buyer, const Product& product, bool confirmed) {
    sheetIsUp_ = false;
    if (!confirmed) return Refuse(buyer, product, PurchaseFailure::UserCancelled);
    // Asked again, because the service may have become unreachable while the sheet was up.
    if (!sandbox_.Reaches(kService)) return Refuse(buyer, product, PurchaseFailure::PurchasingUnavailable);
    if (sandbox_.IsOn("store.declined")) return Refuse(buyer, product, PurchaseFailure::PaymentDeclined);

    // The payment is in the ledger before anything is offered, so it does not depend on the
    // buyer's connection still being there.
    const std::string transactionId =
        ledger_.Enter(product.id, product.type == ProductType::NonConsumable, clock_.UtcNow());
    sandbox_.Record(kService, "paid",
                    {{"transaction", transactionId},
                     {"product", product.storeSpecificId},
                     {"price", product.localizedPriceString}});
    sandbox_.AnswerLater(kService, [this, buyer] { Deliver(buyer); });
}

void SandboxStore::Refuse(const Link& buyer, const Product& product, PurchaseFailure reason) {
    sandbox_.AnswerLater(kService, [buyer, product, reason] {
        if (const auto connection = buyer.lock()) connection->listener.OnPurchaseFailed(product, reason);
    });
}

void SandboxStore::Restore(const Link& asker, const std::function<void(bool)>& onDone) {
    if (!sandbox_.Reaches(kService)) return onDone(false);
    for (const std::string& productId : ledger_.Owned())
        ledger_.Enter(productId, true, clock_.UtcNow());
    // Tells the caller before delivery, so the purchases reach the listener after this answer.
    onDone(true);
    Deliver(asker);
}

void SandboxStore::Deliver(const Link& preferred) {
    for (const auto& [transactionId, productId] : ledger_.Pending()) {
        std::shared_ptr<Connection> connection = preferred.lock();
        for (auto link = ready_.rbegin(); !connection && link != ready_.rend(); ++link)
            connection = link->lock();
        const Product* product = connection ? connection->FindProduct(productId) : nullptr;
        // No connection, or one that does not list the product, leaves the payment pending for a
        // later Deliver.
        if (!product) continue;

        const Purchase purchase{*product, transactionId, ReceiptOf(transactionId, *product)};
        // Anything but Complete keeps the transaction pending, so the same id is offered again
        // next time.
        if (connection->listener.ProcessPurchase(purchase) != ProcessingResult::Complete) continue;
        ledger_.Complete(transactionId);
        sandbox_.Record(kService, "completed", {{"transaction", transactionId}});
    }
}

// Nests JSON as text: a reader parses the receipt, then Payload, then json to reach orderId.
std::string SandboxStore::ReceiptOf(const std::string& transactionId, const Product& product) const {
    const EventParams order{{"orderId", transactionId}, {"productId", product.storeSpecificId}};
    const EventParams payload{{"json", ToJson(order)}, {"signature", "sandbox"}};
    return ToJson(
        EventParams{{"Store", Platform()}, {"TransactionID", transactionId}, {"Payload", ToJson(payload)}});
}

}  // namespace tumbra::platform
