/*
 * Listens to the purchase service's two success events and moves the delivered package into the
 * player's inventory. Both paths go through Grant, which runs the transaction and notes the
 * delivery in the ledger, and only a committed grant is reported as earned. They differ in what
 * follows: a purchase fills the popup's carrier and may send the first-buyer event, while an
 * automatic restore also updates the on-screen inventory. Handling starts in the constructor and
 * lasts until Dispose.
 */
#include "store/purchase/IAPSuccessEventHandler.h"

#include "foundation/analytics/EventData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "store/purchase/PurchaseLedger.h"

namespace ombrix::store {

namespace analyticsevent = systems::analytics::analyticsevent;

IAPSuccessEventHandler::IAPSuccessEventHandler(std::shared_ptr<data::PlayerData> playerData,
                                               std::shared_ptr<data::PlayerData> uiPlayerData,
                                               std::shared_ptr<data::CoreDataModel> coreDataModel,
                                               std::shared_ptr<IAPStore> iapController,
                                               std::shared_ptr<Carrier> currentInAppDataCarrier,
                                               std::shared_ptr<analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
                                               std::shared_ptr<platform::SignalBus> signalBus,
                                               std::shared_ptr<PurchaseLedger> ledger)
    : _playerData(std::move(playerData)),
      _uiPlayerData(std::move(uiPlayerData)),
      _coreDataModel(std::move(coreDataModel)),
      _iapController(std::move(iapController)),
      _currentInAppDataCarrier(std::move(currentInAppDataCarrier)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _signalBus(std::move(signalBus)),
      _ledger(std::move(ledger)) {
    // The member is used here because the parameter of nearly the same name has already been moved
    // from and is null. Both callbacks capture this, so the handler has to stay at its address
    // while it is connected, and Dispose has to come before its end.
    succeeded_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPStore::ProductPtr& product, double price, const std::string& currency) {
            IapControllerOnOnPurchaseSucceededAction(product, price, currency);
        });
    restored_ = _iapController->OnRestoreSucceeded.connect(
        [this](const IAPStore::PackagePtr& package, const std::string& productId, bool autoRestore) {
            OnRestoreSucceededAction(package, productId, autoRestore);
        });
}

// After this neither event reaches the handler, so later deliveries are not granted by it.
void IAPSuccessEventHandler::Dispose() {
    succeeded_.disconnect();
    restored_.disconnect();
}

bool IAPSuccessEventHandler::Grant(const data::ConsumableData& package) {
    auto& inventory = *_playerData->consumableData();
    // The ledger's note is handed to the transaction as a callback instead of being called after
    // the commit, which ties the note to the inventory change it belongs to. Without a ledger the
    // grant still goes through, unnoted.
    data::Transaction<data::ConsumableData> transaction(inventory, [this] {
        if (_ledger) _ledger->NoteDelivering();
    });
    return transaction.AddThenCommit(package);
}

void IAPSuccessEventHandler::ReportEarned(const IAPStore::PackagePtr& package) {
    if (!_signalBus) return;
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = "InApp";
    // The signal carries the result of Copy() and not the package itself, because that pointer is
    // shared with the product it came from.
    earned.ConsumableData = package->Copy();
    _signalBus->TryFire(earned);
}

// The price and the currency come with the event but play no part in granting, hence the unnamed
// parameters.
void IAPSuccessEventHandler::IapControllerOnOnPurchaseSucceededAction(const IAPStore::ProductPtr& product, double,
                                                                      const std::string&) {
    if (!product || !product->ConsumableDataPackage) {
        platform::Log::error("IAPSuccessEventHandler | a purchase without a package: nothing granted");
        return;
    }
    const auto& package = product->ConsumableDataPackage;
    if (Grant(*package)) {
        ReportEarned(package);
        platform::Log::info("Added data package successfully.");
        // The carrier is filled only after the commit, so the package it hands to the popup is one
        // that is already in the inventory.
        if (_currentInAppDataCarrier) _currentInAppDataCarrier->SetData(package->Copy());
    } else {
        platform::Log::info(
            data::transactionFailedLine("IAPSuccessEventHandler", "IapControllerOnOnPurchaseSucceededAction"));
    }
    // The flag has to be read before SetIsBuyer below sets it; the other way round, "UniqueBuyer"
    // would not be sent for anyone. A second purchase finds the flag set and skips the event.
    if (!_coreDataModel->isBuyer() && _appsFlyerAnalytics) {
        auto texts = std::make_shared<analyticsevent::EventListsData::TextList>();
        texts->emplace_back("DefaultValue", "1");
        _appsFlyerAnalytics->SendEvent(analyticsevent::EventData("UniqueBuyer", std::move(texts), nullptr, nullptr));
    }
    _coreDataModel->SetIsBuyer(true);
}

void IAPSuccessEventHandler::OnRestoreSucceededAction(const IAPStore::PackagePtr& consumableData, const std::string&,
                                                      bool autoRestore) {
    // This comes before the grant, so a restore whose package is missing or fails to commit still
    // leaves the player marked as a buyer. It also means that a later purchase no longer counts as
    // the first.
    _coreDataModel->SetIsBuyer(true);
    // The null test comes first and short-circuits, so Grant is not given a missing package; both
    // failures share one log line.
    if (!consumableData || !Grant(*consumableData)) {
        platform::Log::info(data::transactionFailedLine("IAPSuccessEventHandler", "OnRestoreSucceededAction"));
        return;
    }
    ReportEarned(consumableData);
    // The on-screen copy is a separate PlayerData, so the grant above does not change it. It is
    // updated only after that grant has committed, which keeps it from showing items the saved
    // inventory did not get. When autoRestore is false, this handler leaves the copy as it was.
    if (autoRestore && _uiPlayerData) _uiPlayerData->consumableData()->Add(*consumableData);
    platform::Log::info("Added data package from store automatically");
}

}  // namespace ombrix::store
