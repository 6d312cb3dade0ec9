#pragma once
// Turns the purchase service's deliveries into inventory. A purchase: its package goes into the
// saved inventory by one transaction (noted in the inventory's ledger of store transactions, so
// the same save carries both), is reported as earned ("InApp") and is left in the
// "CurrentInAppRewards" carrier for the purchase-complete popup; a player's first purchase sends
// "UniqueBuyer" to the attribution service, and the player becomes a buyer either way, since the
// payment went through. A restore (a delivery the game did not start): the player becomes a buyer
// without "UniqueBuyer", the package goes in the same way, and a delivery the store made on its
// own also reaches the on-screen copy at once; the carrier is left alone, so no popup shows it.
#include <memory>
#include <string>

#include "foundation/data/DataCarrier.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "store/IAPStore.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class ConsumableData;
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}  // namespace ombrix::systems::analytics::analyticsevent

namespace ombrix::store {

class PurchaseLedger;

class IAPSuccessEventHandler final : public platform::IDisposable {
public:
    using Carrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

    IAPSuccessEventHandler(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                           std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<IAPStore> iapController,
                           std::shared_ptr<Carrier> currentInAppDataCarrier,
                           std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
                           std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<PurchaseLedger> ledger);
    void Dispose() override;

    void IapControllerOnOnPurchaseSucceededAction(const IAPStore::ProductPtr& product, double price,
                                                  const std::string& currencyCode);
    void OnRestoreSucceededAction(const IAPStore::PackagePtr& consumableData, const std::string& productId,
                                  bool autoRestore);

private:
    // Adds the package to the saved inventory and notes the delivery in its ledger; true when it
    // committed.
    bool Grant(const data::ConsumableData& package);
    void ReportEarned(const IAPStore::PackagePtr& package);

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IAPStore> _iapController;
    std::shared_ptr<Carrier> _currentInAppDataCarrier;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<PurchaseLedger> _ledger;
    platform::Connection succeeded_;
    platform::Connection restored_;
};

}  // namespace ombrix::store
