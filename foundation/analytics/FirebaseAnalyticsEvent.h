#pragma once
// The analytics service's adapter. Every parameter of an event goes to the SDK, in this order:
// the text pairs, the decimal pairs, then, for an event that carries an integer list, the level
// context that list lacks (the SDK's level and level name, "RevisionNumber", "SubLevel", read
// from the provider at the send), then the integer pairs. Only integer pairs count as having a
// name: a text "RevisionNumber" still gets the integer default. An event without an integer
// list gets no context.
//
// Each event is written to the log first (a text "Receipt" shown redacted); it reaches the SDK only while the SDK's
// start has succeeded. Before that, and for the whole run when the SDK could not start, it is dropped: an event is
// never kept for later.
#include <memory>

#include "foundation/analytics/AnalyticsEventSystem.h"
#include "foundation/analytics/IDefaultParameterProvider.h"

namespace platform::services {
class AnalyticsSdk;
}  // namespace platform::services

namespace ombanalytics {

class FirebaseAnalyticsEvent final : public ombrix::systems::analytics::analyticsevent::AnalyticsEventSystem {
public:
    // `defaultParameterProvider` may be null: integer events then go without the level context,
    // with one error line.
    FirebaseAnalyticsEvent(std::shared_ptr<platform::services::AnalyticsSdk> sdk,
                           std::shared_ptr<ombrix::utilities::common::IInitializeAsync> sdkInitializer,
                           std::shared_ptr<const IDefaultParameterProvider> defaultParameterProvider,
                           platform::FrameTasks& timers);

    // The SDK initialiser's state.
    bool IsInitialized() const override;
    // Throws std::invalid_argument for an event without a parameter record.
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& eventData) override;

protected:
    void SetIsInitialized(bool) override {}
    // The SDK initialiser's start.
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
    std::shared_ptr<ombrix::utilities::common::IInitializeAsync> sdkInitializer_;
    std::shared_ptr<const IDefaultParameterProvider> _defaultParameterProvider;
    bool missingProviderLogged_ = false;
};

}  // namespace ombanalytics
