#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Store.h"
#include "services/events/TrackerNames.h"

namespace tumbra {

class Text;
struct Grant;

/// What the two purchase components share: a connection to the store, the way from a payment to its grant,
/// the price cache, the country check, and one loading and one message pop-up.
///
/// A transaction is completed only once its grant is saved. Events and pictures follow the save, and cannot
/// change the answer to the store.
class PurchaserBase : public Component, protected platform::StoreListener {
public:
    static void Describe(Describer& type);

    void RestorePurchases();

    void ShowLoading();
    void HideLoading();
    /// Is dropped while an earlier message is open.
    void ShowMessage(std::string text);

    Handle<Object> pnlBuyGemsLoading;
    Handle<Object> pnlBuyGemsMessage;

protected:
    void OnDestroy() override;

    bool IsInitialized() const;
    /// Starts over when an earlier attempt has not answered yet.
    void InitializePurchasing();
    /// Logs the buy and hands it to the store. False when the store is not ready.
    bool StartPurchase(const std::string& productId);

    /// Caches the store's prices in the stored settings, and shows them.
    void SaveCacheAndSetPrices();
    static void ShowCachedPrice(const Handle<Text>& label, std::string_view productId);
    /// Decides, once for each install, whether the player lives in the consent area.
    void checkForGDPR();

    /// The answer to a second buy of the ad removal.
    void ShowAdsAlreadyRemoved();
    /// Ends a buy that brought nothing.
    void Fail(std::string_view messageKey);
    static void LogInitializeFailure(platform::InitializationFailure reason);
    bool IsOnFullScreenShop() const;

    virtual void SetGUIPricesFromCache() = 0;
    /// Shows the gems, boosters or piggy bank that have just been granted.
    virtual void Celebrate(const Grant& grant) = 0;
    virtual TrackerNames::PiggyBankUI Place() const = 0;
    /// A buy is over, or the player has stopped waiting for it.
    virtual void OnBuyEnded() {}
    virtual void OnMessageClosed() {}

private:
    platform::ProcessingResult ProcessPurchase(const platform::Purchase& purchase) final;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) final;

    void ShowGrant(const Grant& grant);
    Handle<Object> PushInfo(std::string text, std::function<void()> onClosed);

    std::shared_ptr<platform::StoreController> store_;
};

}  // namespace tumbra
