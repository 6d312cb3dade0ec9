/*
 * Reports the steps of the daily event as the manager's controller announces them and, separately,
 * starts the engine's analytics after the services it depends on. The start handler writes the
 * current level into the daily event data model and the completion handler subtracts it again, so
 * that model is the link between the two events, and a start has to come before its completion for
 * the count to mean anything. The analytics starter keeps no state of its own: its constructor
 * launches a coroutine that holds everything it needs and can outlive the object.
 */
#include "analytics/currency/DailyEventAnalyticsEventHandler.h"

#include <vector>

#include "foundation/analytics/EventListsData.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::gameplay::loop::DailyEventStep;
using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;

DailyEventAnalyticsEventHandler::DailyEventAnalyticsEventHandler(
    std::shared_ptr<IAnalyticsEvent> analytics, std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<ombrix::gameplay::loop::DailyEventDataModel> dailyEventDataModel,
    std::shared_ptr<ombrix::gameplay::loop::DailyEventManager> dailyEventManager, const platform::Clock* deviceClock)
    : _analytics(std::move(analytics)),
      _coreDataModel(std::move(coreDataModel)),
      _dailyEventDataModel(std::move(dailyEventDataModel)),
      _dailyEventManager(std::move(dailyEventManager)),
      deviceClock_(deviceClock) {
    // The manager is dereferenced during construction, so it must not be null. The connections go
    // into one list, which lets Dispose drop both at once.
    auto& controller = _dailyEventManager->GetDailyEventController();
    connections_ +=
        controller.OnDailyEventStart.connect([this](const DailyEventStep& step) { DailyEventStartEvent(step); });
    connections_ += controller.OnDailyEventStepComplete.connect(
        [this](const DailyEventStep& step) { DailyEventStepCompleted(step); });
}

void DailyEventAnalyticsEventHandler::Dispose() { connections_.clear(); }

int32_t DailyEventAnalyticsEventHandler::DailyEventDay() const {
    // The injected clock is a plain pointer that this handler does not own; it has to outlive the
    // handler.
    const platform::Clock& clock = deviceClock_ ? *deviceClock_ : platform::ambientClock();
    // The conversion to local time must come before the weekday is taken, or the day would be
    // wrong around midnight. For example, Sunday 23:30 UTC on a device two hours ahead is Monday
    // 01:30, which gives 1, not 7.
    const auto day = platform::DateTime::FromUnixMicrosUtc(clock.wallMicros()).ToLocalTime().dayOfWeek();
    // The calendar counts from Sunday 0; the event counts from Monday 1 to Sunday 7.
    return day == platform::DayOfWeek::Sunday ? 7 : static_cast<int32_t>(day);
}

void DailyEventAnalyticsEventHandler::DailyEventStartEvent(const DailyEventStep& step) {
    // Written before the event is built and sent, so a send that throws still leaves the right
    // base for the later completion count.
    _dailyEventDataModel->SetEventStartLevel(step.CurrentLevel);
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("DailyEventName", step.EventType);
    texts->emplace_back("DailyEventStatus", "Start");
    const auto& core = *_coreDataModel;
    auto integers = std::make_shared<EventListsData::LongList>(EventListsData::LongList{
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {AnalyticsSdk::ParameterLevelName, 0},
        {"RevisionNumber", core.currentLevelRevision()},
        {"SubLevel", core.currentLevelSubLevels()},
        {"DailyEventStage", step.StepIndex},
        {"DailyEventTargetAmount", step.TargetAmount},
        {"DailyEventDays", DailyEventDay()},
    });
    _analytics->SendEvent(EventData("DailyEvents", std::move(texts), std::move(integers), nullptr));
}

void DailyEventAnalyticsEventHandler::DailyEventStepCompleted(const DailyEventStep& step) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("DailyEventName", step.EventType);
    texts->emplace_back("DailyEventStatus", "Complete");
    const auto& core = *_coreDataModel;
    // The completed amount is the current level minus the level stored at the start: started at 40
    // and completed at 43 gives 3, and completed on the starting level gives 0. Both operands are
    // widened to 64 bits first, so the subtraction cannot overflow. Nothing clamps the result, so
    // a stored level above the current one gives a negative amount.
    auto integers = std::make_shared<EventListsData::LongList>(EventListsData::LongList{
        {AnalyticsSdk::ParameterLevelName, 0},
        {"RevisionNumber", core.currentLevelRevision()},
        {"SubLevel", core.currentLevelSubLevels()},
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {"DailyEventStage", step.StepIndex},
        {"DailyEventTargetAmount", step.TargetAmount},
        {"DailyEventCompletedLevelAmount",
         int64_t{core.currentLevel()} - int64_t{_dailyEventDataModel->EventStartLevel()}},
        {"DailyEventDays", DailyEventDay()},
    });
    _analytics->SendEvent(EventData("DailyEvents", std::move(texts), std::move(integers), nullptr));
}

UnityAnalyticsEventHandler::UnityAnalyticsEventHandler(
    std::shared_ptr<ombrix::utilities::common::IInitializeAsync> unityServiceInitializer,
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<platform::services::EngineAnalyticsSdk> engineAnalytics) {
    // A constructor cannot await, so it hands the task over and returns while the services may
    // still be starting. The pointers are moved into the coroutine, and this object keeps none of
    // them.
    ombrix::utilities::common::extensions::async::TaskExtensions::FireAndForget(InitializeInternalAsync(
        std::move(unityServiceInitializer), std::move(adsController), std::move(engineAnalytics)));
}

// Static and with parameters by value on purpose of lifetime: the coroutine frame owns its own
// pointers and never touches `this`. Reference parameters could dangle after the first suspension,
// when the constructor has already returned.
platform::Task<> UnityAnalyticsEventHandler::InitializeInternalAsync(
    std::shared_ptr<ombrix::utilities::common::IInitializeAsync> unityServiceInitializer,
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<platform::services::EngineAnalyticsSdk> engineAnalytics) {
    // The starts are gathered first and awaited together, so the ads service does not have to wait
    // for the online services to finish.
    std::vector<platform::Task<>> starts;
    starts.push_back(unityServiceInitializer->InitializeAsync());
    // A game without an ads service has no start of it to wait for.
    if (adsController) starts.push_back(adsController->InitializeAsync());
    const platform::Task<> both = platform::whenAll(std::move(starts));
    co_await both;
    // Reached only when the wait ended without an exception. A null SDK merely skips this step.
    if (engineAnalytics) engineAnalytics->StartDataCollection();
    platform::Log::info("UnityAnalyticsEventHandler | Unity Analytics is initialized.");
}

}  // namespace ombanalytics
