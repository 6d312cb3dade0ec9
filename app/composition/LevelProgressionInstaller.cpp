#include "app/composition/LevelProgressionInstaller.h"

#include <memory>
#include <string>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "gameplay/integration/unlock/LevelUnlockConfig.h"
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
}

}  // namespace velmora::app
