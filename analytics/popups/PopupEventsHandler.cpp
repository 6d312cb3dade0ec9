/*
 * Turns popup signals and segmentation results into analytics events. Popup signals for opening
 * and clicking meet in PopupEvent, which puts the player's level data together with the lists the
 * signal carries and hands the result to SendPopupEvent. The segmentation methods take their
 * numbers from the caller, build their own lists and send them directly. The routine at the end
 * does no work.
 */
#include "analytics/popups/PopupEventsHandler.h"

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::analyticsevent::EventData;
using platform::services::AnalyticsSdk;
using Popups = ombrix::signals::IAnalyticPopupEvents;

PopupEventsHandler::PopupEventsHandler(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                       std::shared_ptr<IAnalyticsEvent> fireBaseEvent,
                                       std::shared_ptr<platform::SignalBus> signalBus)
    : _coreDataModel(std::move(coreDataModel)),
      _fireBaseEvent(std::move(fireBaseEvent)),
      _signalBus(std::move(signalBus)) {
    // The two subscriptions differ in event name and in the last argument, which decides the order
    // of two pairs in PopupEvent.
    open_ = _signalBus->Subscribe<Popups::PopupOpen>(
        [this](const Popups::PopupOpen& open) { PopupEvent("popup_open", open.EventListsData, false); });
    click_ = _signalBus->Subscribe<Popups::PopupClick>(
        [this](const Popups::PopupClick& click) { PopupEvent("popup_click", click.EventListsData, true); });
}

// After this no popup signal reaches the handler, whose callbacks hold a bare `this`.
void PopupEventsHandler::Dispose() {
    open_.unsubscribe();
    click_.unsubscribe();
}

void PopupEventsHandler::PopupEvent(const std::string& eventName, const std::shared_ptr<EventListsData>& signalLists,
                                    bool clicked) {
    // Fresh lists are filled for each event and the signal's entries copied in, because the
    // signal's lists are shared and must not grow by our pairs.
    auto texts = std::make_shared<EventListsData::TextList>();
    auto integers = std::make_shared<EventListsData::LongList>();
    // Both the lists object and the text list inside it may be null; the event then goes out with
    // an empty text list, not a null one.
    if (signalLists && signalLists->Parameters())
        texts->insert(texts->end(), signalLists->Parameters()->begin(), signalLists->Parameters()->end());
    // Dereferenced unchecked, so the handler needs a data model before the first popup signal.
    const auto& core = *_coreDataModel;
    integers->emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
    // Same pairs, different order. With level 12, revision 3 and sub-level 2, a click lists 12, 3,
    // 2 and an opening 12, 2, 3.
    if (clicked) {
        integers->emplace_back("RevisionNumber", core.currentLevelRevision());
        integers->emplace_back("SubLevel", core.currentLevelSubLevels());
    } else {
        integers->emplace_back("SubLevel", core.currentLevelSubLevels());
        integers->emplace_back("RevisionNumber", core.currentLevelRevision());
    }
    // These three are constant zeros here, sent with every popup event.
    integers->emplace_back(AnalyticsSdk::ParameterLevelName, 0);
    integers->emplace_back("LastOpenedLevel", 0);
    integers->emplace_back("LastOpenedLevelRevisionNumber", 0);
    // The signal's integers go last. They are appended, not merged, so a name used above would
    // appear twice in the list.
    if (signalLists && signalLists->LongParameters())
        integers->insert(integers->end(), signalLists->LongParameters()->begin(), signalLists->LongParameters()->end());
    SendPopupEvent(eventName, std::move(texts), std::move(integers), nullptr);
}

void PopupEventsHandler::SendPopupEvent(const std::string& eventName,
                                        std::shared_ptr<EventListsData::TextList> parameters,
                                        std::shared_ptr<EventListsData::LongList> longParameters,
                                        std::shared_ptr<EventListsData::DoubleList> doubleParameters) {
    // Both popup events leave through this call; the lists are moved on, so they can't be used
    // after it.
    _fireBaseEvent->SendEvent(
        EventData(eventName, std::move(parameters), std::move(longParameters), std::move(doubleParameters)));
}

void SegmentationEventHandler::Segmentation(int32_t segment, const std::string& segmentationType,
                                            int32_t remoteConfigVersionNumber, int32_t previousSegment,
                                            float avgRemainingPoint, float winRate, int32_t remainingQuantile,
                                            int32_t winRateQuantile, int32_t level, int32_t revisionNumber) {
    using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
    auto texts = std::make_shared<Lists::TextList>();
    texts->emplace_back("SegmentationType", segmentationType);
    // The pairs are not in parameter order, and the neighbouring integer parameters let a swapped
    // argument compile. Check the names here when changing a call. The level goes under
    // ParameterLevelName, whereas popup events put theirs under ParameterLevel.
    auto integers = std::make_shared<Lists::LongList>(Lists::LongList{
        {"Segment", segment},
        {"RemoteConfig_version_Number", remoteConfigVersionNumber},
        {"PreviousSegment", previousSegment},
        {AnalyticsSdk::ParameterLevelName, level},
        {"RemainingQuantile", remainingQuantile},
        {"WinRateQuantile", winRateQuantile},
        {"RevisionNumber", revisionNumber},
    });
    auto decimals = std::make_shared<Lists::DoubleList>(Lists::DoubleList{
        {"AVGRemainingPoint", avgRemainingPoint},
        {"WinRate", winRate},
    });
    _firebaseAnalytics->SendEvent(
        EventData("Segmentation", std::move(texts), std::move(integers), std::move(decimals)));
}

void SegmentationEventHandler::SegmentedMoves(int32_t segmentNo, int32_t moveRevision, int32_t revisionNumber,
                                              int32_t levelNo, int32_t totalMove, int32_t calculatedTotalMove) {
    using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
    // Both move totals are sent as the caller gives them; nothing here derives one from the other.
    auto integers = std::make_shared<Lists::LongList>(Lists::LongList{
        {"Segment", segmentNo},
        {"TotalMove", totalMove},
        {"CalculatedTotalMove", calculatedTotalMove},
        {AnalyticsSdk::ParameterLevelName, levelNo},
        {"MoveRevisionNumber", moveRevision},
        {"RevisionNumber", revisionNumber},
    });
    // With no texts or decimals to report, null is passed in place of empty lists.
    _firebaseAnalytics->SendEvent(EventData("Segmented_Moves", nullptr, std::move(integers), nullptr));
}

void SegmentationEventHandler::SegmentRemainingMove(int32_t remainingMove, int32_t remainingPoint,
                                                    float AVG_RemainingPoint, int32_t level, int32_t revisionNumber,
                                                    int32_t segmentID) {
    using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
    // "LastOpenedLevel" is read from the player data at the time of sending, while the level is
    // the caller's. A caller reporting level 41 when the player is already on 42 sends both
    // numbers. The player data must therefore be present for this method.
    auto integers = std::make_shared<Lists::LongList>(Lists::LongList{
        {"RemainingMove", remainingMove},
        {"RemainingPoint", remainingPoint},
        {AnalyticsSdk::ParameterLevelName, level},
        {"LastOpenedLevel", _playerData->currentLevel()},
        {"RevisionNumber", revisionNumber},
        {"Segment", segmentID},
    });
    auto decimals = std::make_shared<Lists::DoubleList>(Lists::DoubleList{{"AVGRemainingPoint", AVG_RemainingPoint}});
    _firebaseAnalytics->SendEvent(EventData("RemainingPoint", nullptr, std::move(integers), std::move(decimals)));
}

}  // namespace ombanalytics

namespace pelltideblastgameplayticks {

// The co_return is what makes this body a coroutine and gives the caller a Routine; it finishes
// without ever yielding.
platform::Routine TickSendLevelStartEvent::Tick() { co_return; }

}  // namespace pelltideblastgameplayticks
