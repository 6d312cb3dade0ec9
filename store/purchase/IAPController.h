#pragma once
// The in-app purchase service: it hands the catalog to the store library, starts purchases, and
// turns the store's answers into the game's events (start, success, failure, restore). It also
// answers the price questions of the buy buttons from the store's product metadata.
//
// A delivery is believed only after its receipt verifies (else it fails "SignatureInvalid" and is
// finished), and is finished with the store only once its grant is in the saved inventory:
// 1. a transaction the saved inventory already holds is finished with no event;
// 2. a delivery of the product the player is buying now is that purchase's success, with the
//    product as it was started (its own package for an offer); the current product is cleared;
// 3. any other delivery takes the restore road by its own id, with the package written when its
//    purchase started (a purchase of an earlier run) or else the catalog's;
// 4. the store keeps a delivery whose grant did not reach the file, and delivers it again at the
//    next start.
#include <memory>
#include <string>

#include "foundation/async/InitializeSystemAsync.h"
#include "platform/services/StoreLibrary.h"
#include "store/IAPStore.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::store {

class IReceiptValidator;
class PurchaseLedger;
class PurchaseStartRecord;

class IAPController final : public utilities::common::InitializeSystemAsync,
                            public IAPStore,
                            public platform::services::StoreListener {
public:
    struct Store {
        std::shared_ptr<platform::services::StoreLibrary> library;
        std::shared_ptr<const IReceiptValidator> validator;
        std::shared_ptr<PurchaseLedger> ledger;
        std::shared_ptr<PurchaseStartRecord> starts;
    };

    IAPController(std::shared_ptr<utilities::common::IInitializeAsync> unityServiceInitializer,
                  std::shared_ptr<const IAPProductCatalog> iapProductCatalog,
                  std::shared_ptr<data::PlayerData> playerData, Store store, platform::FrameTasks& tasks);

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return "IAPController"; }

    void OnPurchaseClicked(const std::string& productId);
    void OnPurchaseClicked(const ProductPtr& product) override;
    void OnPurchaseClicked(const std::string& productId, PackagePtr package) override;
    bool DeliveryGranted() const override;

    double GetProductPrice(const std::string& productID) const;
    std::string GetProductPriceString(const IAPProduct& product) const override;
    std::string GetProductPriceString(const std::string& productID) const;
    bool GetProductDefaultPrice(const std::string& productID, float& price) const override;
    std::string GetProductCurrencyCode(const IAPProduct& product) const;
    std::string GetProductCurrencySymbol(const IAPProduct& product) const;
    ProductPtr GetProductFromID(const std::string& productID) const;
    const IAPProductCatalog& Catalog() const { return *_iapProductCatalog; }

    // The store library's listener.
    void OnInitialized() override;
    void OnInitializeFailed(platform::services::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::services::PurchaseProcessingResult ProcessPurchase(
        const platform::services::StoreProduct& purchase) override;
    void OnPurchaseFailed(const platform::services::StoreProduct& product,
                          platform::services::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const platform::services::StoreProduct& product,
                          const platform::services::PurchaseFailureDescription& description) override;

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    void RaiseDelivery(const platform::services::StoreProduct& purchase);
    void ForgetStartOf(const std::string& productId);

    std::shared_ptr<utilities::common::IInitializeAsync> _unityServiceInitializer;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<const IAPProductCatalog> _iapProductCatalog;
    Store _store;
    platform::FrameTasks& _tasks;
    platform::TaskCompletionSource<> _tcs;
    ProductPtr _currentProduct;
    bool _autoRestore = true;
    bool _isInitialized = false;
};

}  // namespace ombrix::store
