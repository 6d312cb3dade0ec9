#pragma once
// Earned and spent consumables, one analytics event per item of a signal, in the item order: the
// SDK's earn-virtual-currency event with the signal's own level values where the firing feature
// set them and the current room as "MetaStep"; the spend-virtual-currency event always with the
// player's level values and a level name of 0. The item's analytics name and its count (an
// unlimited item as its remaining seconds, never below 0) come first, the signal's own pairs
// last. The map and the game scene each have their handler.
#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::decoration {
class ConceptDataModel;
}  // namespace ombrix::decoration

namespace ombrix::signals {
struct IAnalyticVirtualCurrencyEvent;
}  // namespace ombrix::signals

namespace ombanalytics {

class VirtualCurrencyEventHandler : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    // Subscribes to the earn and then the spend signal.
    VirtualCurrencyEventHandler(std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
                                std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                std::shared_ptr<const ombrix::decoration::ConceptDataModel> conceptDataModel,
                                std::shared_ptr<platform::SignalBus> signalBus);
    ~VirtualCurrencyEventHandler() override = default;
    VirtualCurrencyEventHandler(const VirtualCurrencyEventHandler&) = delete;
    VirtualCurrencyEventHandler& operator=(const VirtualCurrencyEventHandler&) = delete;

    void Dispose() override;

private:
    template <class Signal>
    void Send(const Signal& signal, bool earned);

    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const ombrix::decoration::ConceptDataModel> _conceptDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription earn_;
    platform::SignalSubscription spend_;
};

class VirtualCurrencyMapSceneEventHandler final : public VirtualCurrencyEventHandler {
public:
    using VirtualCurrencyEventHandler::VirtualCurrencyEventHandler;
};

class VirtualCurrencyGameSceneEventHandler final : public VirtualCurrencyEventHandler {
public:
    using VirtualCurrencyEventHandler::VirtualCurrencyEventHandler;
};

}  // namespace ombanalytics
