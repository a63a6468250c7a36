#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tumbra::platform {

/// The keys under which a product lists its store ids.
namespace StoreKeys {
inline constexpr std::string_view kGooglePlay = "GooglePlay";
inline constexpr std::string_view kAmazon = "AmazonApps";
inline constexpr std::string_view kApple = "AppleAppStore";
}  // namespace StoreKeys

enum class ProductType { Consumable, NonConsumable };
enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { PurchasingUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined };

/// A transaction that is left `Pending` comes again when the next connection is ready.
enum class ProcessingResult { Complete, Pending };

/// A product as the game registers it.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string_view, std::string> storeIds;
};

/// A product as the store sells it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

/// A product that has been paid for.
struct Purchase {
    Product product;
    std::string transactionId;
    std::string receipt;
};

/// Hears from the store on the main thread, and never inside the call that asked.
class StoreListener {
public:
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual ProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~StoreListener() = default;
};

/// One listener's line to the store. Once it is dropped the listener hears nothing more, and what was paid
/// for through it goes to another connection.
class StoreController {
public:
    virtual ~StoreController() = default;

    virtual bool IsInitialized() const = 0;
    /// Null for an id that was not registered, and for all until the store is ready.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;

    virtual std::string PlatformName() const = 0;
    /// Only Apple's store restores on request.
    virtual bool CanRestore() const = 0;
    /// Each restored product arrives as a new purchase.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> onDone) = 0;
};

/// In-app purchases.
class Store {
public:
    virtual ~Store() = default;

    /// The listener must outlive the controller, of which the caller is the only owner.
    [[nodiscard]] virtual std::shared_ptr<StoreController> Initialize(std::vector<ProductDefinition> products,
                                                                      StoreListener& listener) = 0;
};

}  // namespace tumbra::platform
