#include "app/LevelProgressionInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Resources.h"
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
    // Made when first asked for, on the game clock the network systems bound.
    container.bindFactory<integration::LevelUnlockManager>([](platform::DiContainer& owner) {
        return std::make_shared<integration::LevelUnlockManager>(
            owner.resolve<integration::LevelUnlockConfigInitializer>(), owner.resolve<ombrix::data::CoreDataModel>(),
            owner.tryResolve<ombrix::utilities::common::NetworkTimeManager>().get());
    });
}

}  // namespace velmora::app
