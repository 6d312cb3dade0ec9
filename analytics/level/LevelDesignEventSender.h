#pragma once
// Reports a played level: the game loop's win step and lose step fire their level-design
// signals, and the sender answers each with "LevelDesign" to the analytics adapter: "LevelSuccess"
// and fourteen integer pairs on a win (the level, its play time, moves, sub-level, revision,
// crown, the per-level counts, "FirstTryWin" and "WinPlayonCount"), thirteen ending in
// "FailCount" on a failure, and the seven-level challenge's pair last when it allows one. A win
// also counts on the device ("Quillet_Int" one higher, before the event goes, so the win step's
// milestone check sees the new count) and sends "LevelCount" to the attribution adapter.
#include <cstdint>
#include <memory>

#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::match3 {
template <class T>
class DataCarrier;
class ICrown;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::integration {
class Match3PlayOnExtraMoveController;
}  // namespace ombrix::gameplay::integration

namespace ombrix::gameplay::loop {
class C7L1DSystemController;
struct LevelEndData;
}  // namespace ombrix::gameplay::loop

namespace ombrix::utilities::common {
class GamePlaySessionTimeSpentCounter;
}  // namespace ombrix::utilities::common

namespace ombanalytics {

class DailyEventLevelDesignEvent;

class LevelDesignEventSender : public platform::IDisposable {
public:
    // Subscribes the win and then the fail event, when there is a bus.
    explicit LevelDesignEventSender(std::shared_ptr<platform::SignalBus> signalBus);
    ~LevelDesignEventSender() override = default;
    LevelDesignEventSender(const LevelDesignEventSender&) = delete;
    LevelDesignEventSender& operator=(const LevelDesignEventSender&) = delete;

    void Dispose() override;
    virtual void LevelFailEvent() = 0;
    virtual void LevelWinEvent() = 0;

protected:
    // Subscribes; a derived sender calls it once it is whole.
    void Subscribe();

    std::shared_ptr<platform::SignalBus> _signalBus;

private:
    platform::SignalSubscription win_;
    platform::SignalSubscription fail_;
};

class Match3LevelDesignEventSender final : public LevelDesignEventSender {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
    using LevelEndCarrier = ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::LevelEndData>;
    // The device's count of won levels.
    static constexpr const char* WonLevelsKey = "Quillet_Int";

    // `crownManager` null: a game without crowns, whose stage is 0. `c7L1DController` null: the
    // challenge adds nothing.
    Match3LevelDesignEventSender(
        std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
        std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> timeSpentCounter,
        std::shared_ptr<const LevelEndCarrier> levelEndDataCarrier, std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
        std::shared_ptr<const ombrix::gameplay::match3::ICrown> crownManager,
        std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics, std::shared_ptr<platform::SignalBus> signalBus,
        std::shared_ptr<const DailyEventLevelDesignEvent> dailyEventLevelDesign,
        std::shared_ptr<const ombrix::gameplay::loop::C7L1DSystemController> c7L1DController,
        std::shared_ptr<const ombrix::gameplay::integration::Match3PlayOnExtraMoveController> playOnController);

    void LevelFailEvent() override;
    void LevelWinEvent() override;

private:
    using LongList = ombrix::systems::analytics::analyticsevent::EventListsData::LongList;
    std::shared_ptr<LongList> LevelDesignLongParameters() const;
    std::shared_ptr<LongList> AddC7L1DEventParameter(std::shared_ptr<LongList> list, bool isWin, bool isLose) const;

    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> _timeSpentCounter;
    std::shared_ptr<const LevelEndCarrier> _levelEndDataCarrier;
    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<const ombrix::gameplay::match3::ICrown> _crownManager;
    std::shared_ptr<IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<const DailyEventLevelDesignEvent> _dailyEventLevelDesign;
    std::shared_ptr<const ombrix::gameplay::loop::C7L1DSystemController> _c7L1DController;
    std::shared_ptr<const ombrix::gameplay::integration::Match3PlayOnExtraMoveController> _playOnController;
};

}  // namespace ombanalytics
