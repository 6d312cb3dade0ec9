#include "app/composition/LevelProgressionInstaller.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Resources.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

namespace {

namespace integration = ombrix::gameplay::integration;

// The designer's colour tables. Active: a harder level makes goal colours rarer (a smaller
// modifier), at both judged points, with at most half of the new chips in a goal colour.
// Inactive: every level draws colours evenly.
std::shared_ptr<integration::LevelDifficultyConfig> ColourTables(bool active) {
    auto config = std::make_shared<integration::LevelDifficultyConfig>();
    const ombrix::gameplay::match3::WeightedChipColorStrategyData table =
        active ? ombrix::gameplay::match3::WeightedChipColorStrategyData{{1.6f, 1.3f, 1.0f, 0.8f, 0.6f}, 0.5f}
               : ombrix::gameplay::match3::WeightedChipColorStrategyData{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 1.0f};
    config->ColorStrategyConfigPerMovesLeft.keys = {10, 5};
    config->ColorStrategyConfigPerMovesLeft.values = {table, table};
    return config;
}

// The device clock for a game without a network clock: it never counts as network time, so the
// schedule opens its initial levels only and moving the device clock forward opens nothing.
class DeviceClockWithoutNetworkTime final : public ombrix::utilities::common::INetworkTimeManager {
public:
    std::optional<platform::DateTime> mockUtcNow() const override { return device_.mockUtcNow(); }
    void SetMockUtcNow(std::optional<platform::DateTime> value) override { device_.SetMockUtcNow(value); }
    int64_t actualUtcNowTimestamp() const override { return device_.actualUtcNowTimestamp(); }
    platform::DateTime actualUtcNow() const override { return device_.actualUtcNow(); }
    platform::DateTime actualNow() const override { return device_.actualNow(); }
    const std::function<bool()>& isTestUser() const override { return device_.isTestUser(); }
    void SetIsTestUser(std::function<bool()> value) override { device_.SetIsTestUser(std::move(value)); }
    int64_t utcNowTimestamp() const override { return device_.utcNowTimestamp(); }
    platform::DateTime utcNow() const override { return device_.utcNow(); }
    platform::DateTime now() const override { return device_.now(); }
    platform::DateTime today() const override { return device_.today(); }
    bool isUsingNetworkTime() const override { return false; }
    ombrix::utilities::common::TestUserTimeOption testUserTimeOption() const override {
        return device_.testUserTimeOption();
    }
    void SetTestUserTimeOption(ombrix::utilities::common::TestUserTimeOption value) override {
        device_.SetTestUserTimeOption(value);
    }
    double timeout() const override { return device_.timeout(); }

private:
    ombrix::utilities::common::DefaultDateTimeNowProvider device_;
};

// The main analytics service's user properties, as the difficulty system sets them.
class AnalyticsSdkUserProperty final : public integration::AnalyticsUserProperty {
public:
    explicit AnalyticsSdkUserProperty(std::shared_ptr<platform::services::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}
    void SetUserProperty(const std::string& name, const std::string& value) override {
        sdk_->SetUserProperty(name, value);
    }

private:
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
};

// The activation's own context, kept for the run: its installer listens for the settled record.
struct DifficultyActivation {
    std::unique_ptr<platform::DiContainer> context;
    std::unique_ptr<integration::LevelDifficultyMatch3Installer> installer;
};

}  // namespace

void LevelProgressionInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstanceIfAbsent(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &tasks_));
    integration::LevelDifficultyInstaller levels;
    levels.InstallBindings(container);
    // The player's user properties (the difficulty level among them) reach the analytics service
    // once it is bound; the application's middle men write them.
    if (const auto sdk = container.tryResolve<platform::services::AnalyticsSdk>())
        container.bindInstanceIfAbsent<integration::AnalyticsUserProperty>(
            std::make_shared<AnalyticsSdkUserProperty>(sdk));
    ombrix::config::BindConfigRecord<integration::LevelUnlockConfigInitializer>(
        container, ombrix::config::ConfigRecordRows::LevelUnlockConfig);
    // Made now, while the shipped records can be read: the game scene's resource store comes
    // later, and the strategy must be chosen before the first level loads.
    {
        const platform::ScopedResources shipped(
            platform::ContentResources::loaderFor(platform::ContentStore::shipped()));
        container.resolve<integration::LevelUnlockConfigInitializer>();
        auto activation = std::make_shared<DifficultyActivation>();
        activation->context = container.createSubContainer();
        activation->installer =
            std::make_unique<integration::LevelDifficultyMatch3Installer>(ColourTables(false), ColourTables(true));
        activation->installer->InstallBindings(*activation->context);
        container.bindInstance(activation);
    }
    // Made when first asked for, on the game clock the network systems bound (the device clock,
    // never network time, without one). It is the level gate level entry asks.
    auto deviceClock = std::make_shared<DeviceClockWithoutNetworkTime>();
    container.bindFactory<integration::LevelUnlockManager>([deviceClock](platform::DiContainer& owner) {
        ombrix::utilities::common::INetworkTimeManager* clock =
            owner.tryResolve<ombrix::utilities::common::NetworkTimeManager>().get();
        if (!clock) clock = ombrix::utilities::common::NetworkTimeManager::Instance();
        if (!clock) clock = deviceClock.get();
        return std::make_shared<integration::LevelUnlockManager>(
            owner.resolve<integration::LevelUnlockConfigInitializer>(), owner.resolve<ombrix::data::CoreDataModel>(),
            clock);
    });
    container.bindFactory<integration::ILevelUnlockManager>([](platform::DiContainer& owner) {
        return std::make_shared<integration::WeeklyLevelUnlock>(owner.resolve<integration::LevelUnlockManager>());
    });
}

}  // namespace velmora::app
