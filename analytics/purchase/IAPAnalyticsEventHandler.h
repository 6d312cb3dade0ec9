#pragma once
// Reports every completed and failed store purchase. A completed one sends, in order: "InAppCount"
// to the attribution adapter (a failure there is logged and the rest still go), the business
// event to the game-analytics SDK (the price in cents), "PurchaseSucceedCheck" with the granted
// items, the analytics service's purchase event with the staged parameters of the purchase
// context after its own, then "custom_revenue" and "custom_revenue_D7" with identical pairs. A
// failed one discards the staged context and sends "PurchaseFailure". The handler lives as long as
// the purchase service and keeps nothing between purchases.
#include <memory>
#include <string>

#include "analytics/ports/PurchaseEventsPort.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"

namespace ombrix::data {
class ConsumableData;
class CoreDataModel;
}  // namespace ombrix::data

namespace platform::services {
class GameAnalyticsSdk;
}  // namespace platform::services

namespace ombanalytics {

// Three parameter lists, each absent until filled.
struct AnalyticsParameterList {
    using EventListsData = ombrix::systems::analytics::analyticsevent::EventListsData;
    std::shared_ptr<EventListsData::TextList> ParameterStringList;
    std::shared_ptr<EventListsData::LongList> ParameterLongList;
    std::shared_ptr<EventListsData::DoubleList> ParameterDoubleList;
};

class AnalyticsEventHelper {
public:
    // One integer pair per item, in order: its analytics name and its normalized count.
    static AnalyticsParameterList GetParameterListFromConsumableData(const ombrix::data::ConsumableData& data);
    // The same, each pair named by the item's own name.
    static AnalyticsParameterList GetParameterListFromPlayerConsumableData(const ombrix::data::ConsumableData& data);
};

class IAPAnalyticsEventHandler {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    // Subscribes to the success and then to the failure event, for as long as it lives.
    IAPAnalyticsEventHandler(std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
                             std::shared_ptr<IAPController> iapController,
                             std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics,
                             std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics,
                             std::shared_ptr<const ombrix::data::CoreDataModel> playerData);
    IAPAnalyticsEventHandler(const IAPAnalyticsEventHandler&) = delete;
    IAPAnalyticsEventHandler& operator=(const IAPAnalyticsEventHandler&) = delete;

    void OnPurchaseSuccess(const IAPController::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);
    void OnPurchaseFailed(const IAPController::ProductPtr& product, const std::string& failure,
                          const std::string& receipt);

    // The catalog price in whole cents, rounded to the nearest one: 4.99 is 499.
    static int32_t PriceInCents(float defaultPrice);

private:
    void InAppCountEvent();
    void GameAnalyticsPurchaseEvent(const IAPProduct& product);
    void FirebasePurchaseSuccessCheckEvent(const IAPProduct& product);
    void FirebasePurchaseSuccessEvent(const IAPProduct& product);
    void CustomRevenueEvent(const std::string& eventName, double amount, const std::string& sourceType);

    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<IAPController> _iapController;
    std::shared_ptr<IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<platform::services::GameAnalyticsSdk> _gameAnalytics;
    std::shared_ptr<const ombrix::data::CoreDataModel> _playerData;
    platform::Connection succeeded_;
    platform::Connection failed_;
};

}  // namespace ombanalytics
