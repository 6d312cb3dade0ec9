/*
 * Builds the JSON records, the clock and the dependency container that the daily reward's tests
 * run on. The text helpers write a reward record and a tutorial schedule, and the rig serves both
 * through its resources when the services load them. Start() throws the container away and binds a
 * new one, while the clock, player, core, tutorials, bus and saved files live on in the rig. A
 * test therefore sets the level, the time or the texts first, calls Start(), and then reads the
 * new services through Get(), Model() or Claim().
 */
#pragma once
// The daily reward's services as the game's installer binds them, over a record of the test's
// and a clock it moves in the device's zone: each Start() is one start of the game (the day
// window and the streak are evaluated then), over the same saved model.
#include <memory>
#include <string>

#include "features/live_events/daily_reward/DailyRewardClaim.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardInstaller.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "platform/base/DateTime.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

// The game clock at a UTC instant the test sets; its local reading is the device zone's.
class DeviceZoneClock final : public ombrix::utilities::common::IDateTimeNowProvider {
public:
    // Kept in UTC as the one source: the timestamp, the local time and the local date are all
    // derived from it and cannot drift apart.
    platform::DateTime present{2026, 6, 10, 8, 0, 0, platform::DateTimeKind::Utc};

    // Moves the clock to a wall time of the device's zone.
    void SetLocal(int year, int month, int day, int hour, int minute, int second = 0) {
        present =
            platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Local).ToUniversalTime();
    }
    int64_t utcNowTimestamp() const override {
        // Integer division drops the part of a second: 1.5 s after the epoch reads as 1.
        return (present.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    }
    platform::DateTime utcNow() const override { return present; }
    platform::DateTime now() const override { return present.ToLocalTime(); }
    // The date is cut from the local time, so a day turns at the device zone's midnight and not at
    // UTC's.
    platform::DateTime today() const override { return now().date(); }
    bool isUsingNetworkTime() const override { return false; }
};

// Days of 10, 20, ... coins (seven unless told); big rewards of one power-up at the levels given.
inline std::string DailyRewardRecordText(const std::string& bigLevels = "7, 14, 21, 30", int dayCount = 7,
                                         int version = 1) {
    std::string days;
    for (int day = 0; day < dayCount; ++day) {
        if (day) days += ", ";
        // The index written counts from 0 and the amount from one step further: day 0 pays 10 and
        // day 6 pays 70.
        days += R"({"DayIndex": )" + std::to_string(day) +
                R"(, "ConsumableDataReward": [{"ConsumableItems": [{"_name": "VirtualCurrency", "_amount": )" +
                std::to_string((day + 1) * 10) + "}]}]}";
    }
    std::string bigs;
    size_t at = 0;
    // Splits the levels at the commas. For "7, 14" the first pass takes "7" and moves to position
    // 2, the second takes " 14" and moves to the end, which stops the loop. An empty string gives
    // no passes and so an empty list.
    while (at < bigLevels.size()) {
        const size_t comma = bigLevels.find(',', at);
        const std::string level = bigLevels.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!bigs.empty()) bigs += ", ";
        // The level goes in as text, unparsed; the blank left in front of it is harmless in JSON.
        bigs += R"({"BigDailyRewardLevel": )" + level +
                R"(, "ConsumableDataReward": [{"ConsumableItems": [{"_name": "PowerUp", "_amount": 1}]}]})";
        at = comma == std::string::npos ? bigLevels.size() : comma + 1;
    }
    return R"({"version": )" + std::to_string(version) + R"(, "NormalDailyRewardConsumableDatas": [)" + days +
           R"(], "BigDailyRewardConsumableDatas": [)" + bigs + "]}";
}

// A tutorial schedule that puts "DailyReward" at `level` (none for 0).
inline std::string ScheduleText(int level) {
    // Level 0 still gives a well-formed schedule with one entry, only for another tutorial.
    if (level == 0) return R"({"version": 1, "tutorialsRemoteData": [{"level": 3, "tutorials": ["Booster"]}]})";
    return R"({"version": 1, "tutorialsRemoteData": [{"level": )" + std::to_string(level) +
           R"(, "tutorials": ["DailyReward"]}]})";
}

// The order of the members matters: the timers need the loop, the resources read the two texts,
// and the container comes last so that it is destroyed before the things it was given.
struct DailyRewardRig {
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::string record = DailyRewardRecordText();
    std::string schedule = ScheduleText(10);
    // The texts are read at each load and not copied here, so a test can change record or schedule
    // before its next Start(). The lambda holds this rig's address, so the rig must not be copied
    // or moved.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        if (path == "DailyReward") return std::make_shared<platform::TextAsset>(record);
        if (path == "TutorialsContainerRemote") return std::make_shared<platform::TextAsset>(schedule);
        return std::shared_ptr<platform::TextAsset>();
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<DeviceZoneClock> clock = std::make_shared<DeviceZoneClock>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::map::tutorials::TutorialDataModel> tutorials =
        std::make_shared<ombrix::map::tutorials::TutorialDataModel>();
    // Both items start at 0, so what the player holds later is exactly what was granted.
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 0}, {"PowerUp", 0}});
    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        made->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        return made;
    }();
    std::unique_ptr<platform::DiContainer> container;

    // One start of the game: the services made anew over the saved model.
    void Start() {
        // The former services are gone before the new container exists, so two starts of the game
        // never overlap.
        container.reset();
        container = std::make_unique<platform::DiContainer>();
        container->bindInstance<ombrix::config::IRemoteConfig>(remote);
        // A pointer without ownership: the timers are a member of the rig and must not be deleted
        // by the container.
        container->bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
        container->bindInstance<ombrix::utilities::common::IDateTimeNowProvider>(clock);
        container->bindInstance(core);
        // Bound under the integration type, so whoever asks for that type gets the very model the
        // test edits.
        container->bindInstance<ombrix::gameplay::integration::TutorialDataModel>(tutorials);
        container->bindInstance(player);
        container->bindInstance(bus);
        ombrix::map::tutorials::TutorialsContainerRemoteInitializerInstaller schedules(timers);
        container->install(schedules);
        ombrix::features::liveevents::dailyreward::DailyRewardInstaller daily;
        container->install(daily);
        // Comes after all bindings and both installers, since the services start over what has
        // been bound by then.
        container->start();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return container->resolve<T>();
    }
    // The shared pointer is dropped on return, so the reference lives only as long as the
    // container keeps the model. Fetch it again after each Start().
    ombrix::features::liveevents::dailyreward::DailyRewardDataModel& Model() {
        return *Get<ombrix::features::liveevents::dailyreward::DailyRewardDataModel>();
    }
    // Takes the services of the current start, in the order of the struct's fields. The player is
    // the rig's own, so what a claim grants shows up in Coins().
    ombrix::features::liveevents::dailyreward::DailyRewardClaimServices Claim() {
        namespace dr = ombrix::features::liveevents::dailyreward;
        return {Get<dr::DailyRewardDataModel>(),
                player,
                Get<dr::DailyRewardConsumableDataHandler>(),
                Get<dr::DailyRewardEventHandler>(),
                Get<dr::DailyRewardBigPackageController>(),
                Get<dr::DailyRewardAnalyticsEventHandler>()};
    }
    int64_t Coins() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }
};

}  // namespace velmora_test
