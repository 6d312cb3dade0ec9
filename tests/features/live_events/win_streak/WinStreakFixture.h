#pragma once
// A win streak over a small record (ladder totals and final marks, windows of the week), a
// settable UTC clock in the week of Monday 2027-01-04, the saved state in a temporary data
// folder, an empty level-result history, an inventory of coins, and the player at level 8 (the
// streak's opening level). The schedule and the rules are made at the first use, so a test may
// set the saved state first, as a new run finds it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/di/SignalBus.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace winstreak {

namespace live = ombrix::features::liveevents;

struct Rung {
    int32_t total;
    bool final = false;
};

struct Window {
    int32_t start;
    int32_t finish;
    std::string name;
};

// Each step pays its total in coins, or ten times that as the ladder's last step.
inline std::shared_ptr<live::WinStreak> Record(std::vector<Rung> ladder, std::vector<Window> windows) {
    auto record = std::make_shared<live::WinStreak>();
    record->version_ = 1;
    int32_t previous = 0;
    for (const auto& rung : ladder) {
        live::WinStreakStepData step;
        step.StepStreakCount = rung.total - previous;
        step.TotalStreakCount = rung.total;
        step.ConsumableDataRewards = SharedInventory({{"VirtualCurrency", rung.total}});
        step.ConsumableDataRewardsForFinalStep = SharedInventory({{"VirtualCurrency", 10 * rung.total}});
        step.IsItFinalStep = rung.final;
        record->WinStreakData.WinStreakStepDataList.push_back(step);
        previous = rung.total;
    }
    for (const auto& window : windows)
        record->WinStreakData.WinStreakActiveDaysList.push_back({window.start, window.finish, window.name});
    return record;
}

inline int64_t Unix(int year, int month, int day, int hour, int minute = 0) {
    const platform::DateTime utc(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc);
    return (utc.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
}

inline platform::DateTime At(int year, int month, int day, int hour, int minute = 0) {
    return platform::DateTime(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc);
}

// The week the tests play in: Monday 2027-01-04 08:00 UTC to the next Monday.
inline const int64_t WeekStart = Unix(2027, 1, 4, 8);
constexpr int64_t Day = 86400;

struct WinStreakRig {
    explicit WinStreakRig(std::shared_ptr<live::WinStreak> record = Record({{3}, {6}, {10, true}}, {{0, 7, "A"}}),
                          platform::DateTime now = At(2027, 1, 6, 12))
        : record(std::move(record)), clock(std::make_shared<SettableUtcClock>(now)) {
        core->SetCurrentLevel(8);
        bus->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
    }

    live::WinStreakDataController& schedule() {
        if (!schedule_)
            schedule_ = std::make_shared<live::WinStreakDataController>(
                [this]() -> std::shared_ptr<const live::WinStreak> { return record; }, model(), clock);
        return *schedule_;
    }
    live::WinStreakSystemController& rules() {
        if (!rules_) {
            schedule();
            live::WinStreakServices services;
            services.winStreakDataController = schedule_;
            services.dateTimeManager = clock;
            services.levelResultDataModel = results;
            services.winStreakDataModel = model();
            services.playerData = player;
            services.coreDataModel = core;
            services.openingLevel = [this] { return openingLevel; };
            services.signalBus = bus;
            rules_ = std::make_shared<live::WinStreakSystemController>(std::move(services));
        }
        return *rules_;
    }
    std::shared_ptr<live::WinStreakSystemController> sharedRules() {
        rules();
        return rules_;
    }
    const std::shared_ptr<live::WinStreakDataModel>& model() {
        if (!provider_) provider_ = std::make_unique<live::WinStreakDataProvider>();
        return provider_->Model;
    }
    // The next run: the same files, a new provider, schedule and rules.
    void Restart() {
        rules_.reset();
        schedule_.reset();
        provider_.reset();
    }
    std::filesystem::path StateFile() const { return folder.path() / "PD" / "wsdm.json"; }

    void Win() { results->AddLevelResult(live::LevelResult::Win, core->currentLevel()); }
    void Lose() { results->AddLevelResult(live::LevelResult::Lose, core->currentLevel()); }
    int64_t Coins() const { return player->consumableData()->operator[]("VirtualCurrency")->amount(); }

    TempDataFolder folder;
    std::shared_ptr<live::WinStreak> record;
    std::shared_ptr<SettableUtcClock> clock;
    int32_t openingLevel = 8;
    std::shared_ptr<live::LevelResultDataModel> results = std::make_shared<live::LevelResultDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 0}});
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();

private:
    std::unique_ptr<live::WinStreakDataProvider> provider_;
    std::shared_ptr<live::WinStreakDataController> schedule_;
    std::shared_ptr<live::WinStreakSystemController> rules_;
};

}  // namespace winstreak

}  // namespace velmora_test
