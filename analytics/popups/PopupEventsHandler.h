#pragma once
// Popup and segmentation events. PopupEventsHandler turns the features' popup signals into
// "popup_open" and "popup_click": the signal's text pairs, six integer pairs of its own (the
// level, sub-level and revision, whose order differs between the two, then three zeros), the
// signal's integer pairs after them; its decimal pairs are never sent. SegmentationEventHandler
// sends the three segmentation events from values its caller computed, the caller's level under
// the SDK's level-name parameter. Both go to the analytics adapter only.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "gameplay/loop/TickBase.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::signals {
struct IAnalyticPopupEvents;
}  // namespace ombrix::signals

namespace ombanalytics {

class PopupEventsHandler final : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
    using EventListsData = ombrix::systems::analytics::analyticsevent::EventListsData;

    // Subscribes to the open and then the click signal.
    PopupEventsHandler(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                       std::shared_ptr<IAnalyticsEvent> fireBaseEvent, std::shared_ptr<platform::SignalBus> signalBus);
    PopupEventsHandler(const PopupEventsHandler&) = delete;
    PopupEventsHandler& operator=(const PopupEventsHandler&) = delete;

    void Dispose() override;

private:
    void PopupEvent(const std::string& eventName, const std::shared_ptr<EventListsData>& signalLists, bool clicked);
    void SendPopupEvent(const std::string& eventName, std::shared_ptr<EventListsData::TextList> parameters,
                        std::shared_ptr<EventListsData::LongList> longParameters,
                        std::shared_ptr<EventListsData::DoubleList> doubleParameters);

    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IAnalyticsEvent> _fireBaseEvent;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription open_;
    platform::SignalSubscription click_;
};

class SegmentationEventHandler {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    SegmentationEventHandler(std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
                             std::shared_ptr<const ombrix::data::CoreDataModel> playerData)
        : _firebaseAnalytics(std::move(firebaseAnalytics)), _playerData(std::move(playerData)) {}

    void Segmentation(int32_t segment, const std::string& segmentationType, int32_t remoteConfigVersionNumber,
                      int32_t previousSegment, float avgRemainingPoint, float winRate, int32_t remainingQuantile,
                      int32_t winRateQuantile, int32_t level, int32_t revisionNumber);
    void SegmentedMoves(int32_t segmentNo, int32_t moveRevision, int32_t revisionNumber, int32_t levelNo,
                        int32_t totalMove, int32_t calculatedTotalMove);
    void SegmentRemainingMove(int32_t remainingMove, int32_t remainingPoint, float AVG_RemainingPoint, int32_t level,
                              int32_t revisionNumber, int32_t segmentID);

private:
    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<const ombrix::data::CoreDataModel> _playerData;
};

}  // namespace ombanalytics

namespace pelltideblastgameplayticks {

// A level-flow step that ends in the step it starts and sends nothing.
class TickSendLevelStartEvent final : public ombrix::gameplay::loop::TickBase {
public:
    platform::Routine Tick() override;
};

}  // namespace pelltideblastgameplayticks
