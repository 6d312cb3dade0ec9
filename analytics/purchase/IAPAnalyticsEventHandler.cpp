/*
 * Connects to the purchase service's two events at construction and turns them into analytics
 * sends; the shared player data is only read. A success runs a fixed chain of private senders over
 * one product, and a failure makes a single send. The senders build new pair lists and hand them
 * over inside an EventData, so no list is shared between sends. PackagePairs is the common loop
 * behind the two AnalyticsEventHelper converters, which differ only in how they name an item.
 */
#include "analytics/purchase/IAPAnalyticsEventHandler.h"

#include <cmath>
#include <exception>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "analytics/LevelPairs.h"
#include "foundation/analytics/ConsumableEventNameGetter.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/base/Log.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::ConsumableEventNameGetter;
using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;

namespace {

// nameOf receives an item and returns the name of its pair, so the null check and the count rule
// stay the same for both callers. Only the integer list is created; the text and decimal lists
// stay null, and a caller must not dereference them.
template <class NameOf>
AnalyticsParameterList PackagePairs(const ombrix::data::ConsumableData& data, NameOf nameOf) {
    AnalyticsParameterList list;
    list.ParameterLongList = std::make_shared<EventListsData::LongList>();
    for (const auto& item : data.ConsumableItems) {
        // An empty slot gives no pair, so the list can be shorter than ConsumableItems. Items that
        // share a name are not merged: two of them give two pairs with the same name.
        if (!item) continue;
        list.ParameterLongList->emplace_back(nameOf(*item),
                                             ombrix::data::ConsumableItemExtensions::GetNormalizedCount(*item));
    }
    return list;
}

}  // namespace

AnalyticsParameterList AnalyticsEventHelper::GetParameterListFromConsumableData(
    const ombrix::data::ConsumableData& data) {
    return PackagePairs(data, [](const ombrix::data::ConsumableItem& item) {
        return ConsumableEventNameGetter::GetConsumableItemEventName(item.name());
    });
}

AnalyticsParameterList AnalyticsEventHelper::GetParameterListFromPlayerConsumableData(
    const ombrix::data::ConsumableData& data) {
    return PackagePairs(data, [](const ombrix::data::ConsumableItem& item) { return item.name(); });
}

IAPAnalyticsEventHandler::IAPAnalyticsEventHandler(std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
                                                   std::shared_ptr<IAPController> iapController,
                                                   std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics,
                                                   std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics,
                                                   std::shared_ptr<const ombrix::data::CoreDataModel> playerData)
    : _firebaseAnalytics(std::move(firebaseAnalytics)),
      _iapController(std::move(iapController)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _gameAnalytics(std::move(gameAnalytics)),
      _playerData(std::move(playerData)) {
    // Both lambdas capture this, so the handler must stay at one address while connected, which
    // the deleted copy operations ensure. The connections are the last members declared and are
    // therefore destroyed first, before the adapters that the handlers use. The purchase service
    // is dereferenced here without a check and must not be null.
    succeeded_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPController::ProductPtr& product, double price, const std::string& currency) {
            OnPurchaseSuccess(product, price, currency);
        });
    failed_ = _iapController->OnPurchaseFailedAction.connect(
        [this](const IAPController::ProductPtr& product, const std::string& failure, const std::string& receipt) {
            OnPurchaseFailed(product, failure, receipt);
        });
}

// The result fits int32_t up to a price of 21,474,836.47. An exact half cent rounds away from
// zero, as std::lround does.
int32_t IAPAnalyticsEventHandler::PriceInCents(float defaultPrice) {
    // In single precision 4.99 * 100 is 498.99997: dropping the fraction would lose a cent.
    return static_cast<int32_t>(std::lround(static_cast<double>(defaultPrice) * 100.0));
}

// The localized price and currency stay unnamed because the amounts sent below come from the
// catalog price in US dollars, whatever currency the player paid in.
void IAPAnalyticsEventHandler::OnPurchaseSuccess(const IAPController::ProductPtr& product, double, const std::string&) {
    // Every sender below takes the product by reference, so a null one has to stop here; nothing
    // is sent for it.
    if (!product) {
        platform::Log::error(
            "IAP Product is null, probably store tries to add non-consumable products. Please check the source.");
        return;
    }
    // Only this first step catches exceptions. One thrown by a later step leaves the method and
    // skips the steps after it, so the order also decides which reports survive a failure.
    InAppCountEvent();
    GameAnalyticsPurchaseEvent(*product);
    FirebasePurchaseSuccessCheckEvent(*product);
    FirebasePurchaseSuccessEvent(*product);
    // The float price widens to double on the way in, so 4.99 arrives as about 4.98999977; no
    // rounding to cents happens on this path.
    CustomRevenueEvent("custom_revenue", product->DefaultPrice, product->ProductID);
    CustomRevenueEvent("custom_revenue_D7", product->DefaultPrice, product->ProductID);
}

void IAPAnalyticsEventHandler::InAppCountEvent() {
    // The catch covers exceptions derived from std::exception; anything else still passes to the
    // caller and ends the chain.
    try {
        auto texts = std::make_shared<EventListsData::TextList>();
        texts->emplace_back("DefaultValue", "1");
        _appsFlyerAnalytics->SendEvent(EventData("InAppCount", std::move(texts), nullptr, nullptr));
    } catch (const std::exception& error) {
        platform::Log::exception(
            std::string("AppsFlyer analytics is not initialized. Check whether the purchase was triggered by the "
                        "store automatically. ") +
            error.what());
    }
}

void IAPAnalyticsEventHandler::GameAnalyticsPurchaseEvent(const IAPProduct& product) {
    // The game-analytics SDK may be null, and then the business event is skipped. The other
    // adapters have no such check and must be present.
    if (!_gameAnalytics) return;
    const auto& scene = ombrix::utility::SceneListener::ActiveSceneName();
    // The scene name is optional; with no active scene an empty string goes out instead.
    _gameAnalytics->NewBusinessEvent("USD", PriceInCents(product.DefaultPrice),
                                     product.IsCampaign ? "campaign" : "inApp", product.ProductID, scene.value_or(""));
}

void IAPAnalyticsEventHandler::FirebasePurchaseSuccessCheckEvent(const IAPProduct& product) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("ProductID", product.ProductID);
    const auto& package = product.ConsumableDataPackage;
    // A product without a package sends an empty integer list rather than a null one, so the event
    // still goes out with its product id.
    auto integers = package ? AnalyticsEventHelper::GetParameterListFromConsumableData(*package).ParameterLongList
                            : std::make_shared<EventListsData::LongList>();
    _firebaseAnalytics->SendEvent(EventData("PurchaseSucceedCheck", std::move(texts), std::move(integers), nullptr));
}

void IAPAnalyticsEventHandler::FirebasePurchaseSuccessEvent(const IAPProduct& product) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back(AnalyticsSdk::ParameterItemId, product.ProductID);
    texts->emplace_back(AnalyticsSdk::ParameterCurrency, "USD");
    auto integers = std::make_shared<EventListsData::LongList>();
    AddRevenueLevelPairs(*integers, *_playerData);
    // The buyer flag is read as it stands at this moment: 1 for a player not yet marked as a
    // buyer, 0 otherwise. Code that marks the player must run after this handler, or a first
    // purchase would send 0.
    integers->emplace_back("FirstTimePurchase", _playerData->isBuyer() ? 0 : 1);
    auto decimals = std::make_shared<EventListsData::DoubleList>();
    decimals->emplace_back(AnalyticsSdk::ParameterPrice, product.DefaultPrice);
    // Has to follow the event's own pairs, so that the staged ones come after them, and precede
    // the moves below, which leave the three pointers null.
    EventAnalyticAdditionalParameters::SetAnalyticParameters(texts, integers, decimals);
    _firebaseAnalytics->SendEvent(
        EventData(AnalyticsSdk::EventPurchase, std::move(texts), std::move(integers), std::move(decimals)));
}

void IAPAnalyticsEventHandler::CustomRevenueEvent(const std::string& eventName, double amount,
                                                  const std::string& sourceType) {
    // The product id travels as the source type, beside the fixed "inapp" tag; the two events of
    // one purchase differ only in eventName.
    SendCustomRevenueEvent(*_firebaseAnalytics, *_playerData, eventName, "inapp", amount, sourceType);
}

void IAPAnalyticsEventHandler::OnPurchaseFailed(const IAPController::ProductPtr& product, const std::string& failure,
                                                const std::string& receipt) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("FailureType", failure);
    // A failure with no purchase in progress has no product to name.
    texts->emplace_back("ProductID", product ? product->ProductID : "");
    texts->emplace_back("Receipt", receipt);
    // Replaces the staged context with the empty lists. Left in place, the parameters staged for
    // this failed purchase would be added to the next completed one.
    EventAnalyticAdditionalParameters::SetAdditionalParameters(*EventListsData::Empty());
    _firebaseAnalytics->SendEvent(EventData("PurchaseFailure", std::move(texts), nullptr, nullptr));
}

}  // namespace ombanalytics
