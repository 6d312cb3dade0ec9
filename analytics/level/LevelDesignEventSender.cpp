/*
 * Sends a "LevelDesign" event when the bus signals that a level was won or lost. The base class
 * owns the two subscriptions and forwards them to virtual handlers; the match-3 class fills the
 * event from a list common to both outcomes, the counts that belong to one outcome and an optional
 * pair from a further controller. A win also raises a stored total of won levels and sends
 * "LevelCount" to the second analytics service. The figures are collected when the signal arrives,
 * so their sources must still hold the finished level's values then.
 */
#include "analytics/level/LevelDesignEventSender.h"

#include "analytics/level/LevelStatistics.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/ports/ICrown.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;
using LevelDesign = ombrix::signals::ISendLevelDesignEvents;

// Only stores the bus. Subscribing is a separate step that the derived constructor has to take.
LevelDesignEventSender::LevelDesignEventSender(std::shared_ptr<platform::SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {}

void LevelDesignEventSender::Subscribe() {
    // Without a bus the sender stays silent: neither handler is ever called through a signal.
    if (!_signalBus) return;
    win_ = _signalBus->Subscribe<LevelDesign::SendLevelDesignWinEvents>([this] { LevelWinEvent(); });
    fail_ = _signalBus->Subscribe<LevelDesign::SendLevelDesignLoseEvents>([this] { LevelFailEvent(); });
}

void LevelDesignEventSender::Dispose() {
    win_.unsubscribe();
    fail_.unsubscribe();
}

Match3LevelDesignEventSender::Match3LevelDesignEventSender(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> timeSpentCounter,
    std::shared_ptr<const LevelEndCarrier> levelEndDataCarrier, std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
    std::shared_ptr<const ombrix::gameplay::match3::ICrown> crownManager,
    std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<const DailyEventLevelDesignEvent> dailyEventLevelDesign,
    std::shared_ptr<const ombrix::gameplay::loop::C7L1DSystemController> c7L1DController,
    std::shared_ptr<const ombrix::gameplay::integration::Match3PlayOnExtraMoveController> playOnController)
    : LevelDesignEventSender(std::move(signalBus)),
      _coreDataModel(std::move(coreDataModel)),
      _timeSpentCounter(std::move(timeSpentCounter)),
      _levelEndDataCarrier(std::move(levelEndDataCarrier)),
      _firebaseAnalytics(std::move(firebaseAnalytics)),
      _crownManager(std::move(crownManager)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _dailyEventLevelDesign(std::move(dailyEventLevelDesign)),
      _c7L1DController(std::move(c7L1DController)),
      _playOnController(std::move(playOnController)) {
    // Comes last because the handlers read the members of this class. Subscribed from the base
    // constructor, a signal could arrive before those members exist.
    Subscribe();
}

// Builds a new list on each call, so the win and fail handlers can append to it freely. The core
// model and the daily event counters are dereferenced unchecked and must be given; the timer, the
// end record and the crown manager are optional and report 0 when absent.
std::shared_ptr<Match3LevelDesignEventSender::LongList> Match3LevelDesignEventSender::LevelDesignLongParameters()
    const {
    const auto& core = *_coreDataModel;
    // A level that ended without a record reports no moves rather than stopping the win step.
    const auto& record = _levelEndDataCarrier ? _levelEndDataCarrier->Data : nullptr;
    // The cast drops the fraction: 83.9 is reported as 83.
    const auto playTime = static_cast<int64_t>(_timeSpentCounter ? _timeSpentCounter->TimeSpentInLevel() : 0.0f);
    auto list = std::make_shared<LongList>();
    list->emplace_back(AnalyticsSdk::ParameterLevelName, 0);
    list->emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
    list->emplace_back("LevelPlayTime", playTime);
    list->emplace_back("TotalMoves", record ? record->totalMoveCount : 0);
    list->emplace_back("RemainingMoves", record ? record->remainingMove : 0);
    list->emplace_back("SubLevel", core.currentLevelSubLevels());
    list->emplace_back("RevisionNumber", core.currentLevelRevision());
    // Two cases fall back to 0, no crown manager and a manager with no cached stage, so the event
    // does not tell them apart from a real stage 0.
    list->emplace_back("Crown", _crownManager ? _crownManager->CachedCrownStage().value_or(0) : 0);
    list->emplace_back("RedChipCollected", _dailyEventLevelDesign->RedChipCollected());
    list->emplace_back("BombCreated", _dailyEventLevelDesign->BombCreated());
    list->emplace_back("RocketCreated", _dailyEventLevelDesign->RocketCreated());
    list->emplace_back("PropellerCreated", _dailyEventLevelDesign->PropellerCreated());
    return list;
}

// Returns the list it was given when there is no controller or the controller has no pair to add;
// otherwise it returns a copy with the pair at the end and leaves the given list unchanged.
// Callers therefore have to go on with the result, not with the list they passed in.
std::shared_ptr<Match3LevelDesignEventSender::LongList> Match3LevelDesignEventSender::AddC7L1DEventParameter(
    std::shared_ptr<LongList> list, bool isWin, bool isLose) const {
    if (!_c7L1DController) return list;
    const auto pair = _c7L1DController->GetC7L1DEventsLongParameters(false, isWin, isLose);
    if (!pair) return list;
    auto extended = std::make_shared<LongList>(*list);
    extended->push_back(*pair);
    return extended;
}

void Match3LevelDesignEventSender::LevelWinEvent() {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("LevelSuccess", "Win");
    auto integers = LevelDesignLongParameters();
    // A fail count of 0 gives 1, and a count of 1 or more gives 0.
    integers->emplace_back("FirstTryWin", _coreDataModel->levelFailCount() < 1 ? 1 : 0);
    integers->emplace_back("WinPlayonCount", _playOnController ? _playOnController->GetLevelFailCount() : 0);
    integers = AddC7L1DEventParameter(std::move(integers), true, false);
    // The event is complete before the stored total changes, so an exception while collecting the
    // figures leaves the total as it was.
    const EventData levelDesign("LevelDesign", std::move(texts), std::move(integers), nullptr);
    // A missing key reads as 0, so the first win stores 1. The total is raised before either send,
    // so a send that throws does not lose the win.
    platform::PlayerPrefs::SetInt(WonLevelsKey, platform::PlayerPrefs::GetInt(WonLevelsKey, 0) + 1);
    _firebaseAnalytics->SendEvent(levelDesign);
    // The value is the text "1" for each win, not the total stored above.
    auto count = std::make_shared<EventListsData::TextList>();
    count->emplace_back("DefaultValue", "1");
    _appsFlyerAnalytics->SendEvent(EventData("LevelCount", std::move(count), nullptr, nullptr));
}

// Shares the event name with the win and differs in its "LevelSuccess" text and its added counts.
// It touches neither the stored total of won levels nor the second analytics service.
void Match3LevelDesignEventSender::LevelFailEvent() {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("LevelSuccess", "Fail");
    auto integers = LevelDesignLongParameters();
    // The count is reported as the model holds it when the signal arrives; nothing here raises it,
    // so it has to be up to date before the signal is fired.
    integers->emplace_back("FailCount", _coreDataModel->levelFailCount());
    integers = AddC7L1DEventParameter(std::move(integers), false, true);
    _firebaseAnalytics->SendEvent(EventData("LevelDesign", std::move(texts), std::move(integers), nullptr));
}

}  // namespace ombanalytics
