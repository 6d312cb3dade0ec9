#include "app/composition/LevelUnlockerInstaller.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "level_entry/bundles/LevelNumberValidator.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

namespace {

namespace integration = ombrix::gameplay::integration;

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

}  // namespace

void LevelUnlockerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstanceIfAbsent(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &tasks_));
    ombrix::config::BindConfigRecord<integration::LevelUnlockConfigInitializer>(
        container, ombrix::config::ConfigRecordRows::LevelUnlockConfig);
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
    // The one validator of the process; it knows nothing until it is refreshed.
    container.bindFactory<ombrix::systems::bundles::LevelNumberValidator>([](platform::DiContainer&) {
        return std::shared_ptr<ombrix::systems::bundles::LevelNumberValidator>(
            std::shared_ptr<void>{}, &ombrix::systems::bundles::LevelNumberValidator::Instance());
    });
}

}  // namespace velmora::app
