/*
 * Registers the level-reach record's loader and a factory for the controller that works on it.
 */
#include "features/challenges/level_reach/LevelReachSystemInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::challenges {

namespace {

namespace integration = gameplay::integration;

constexpr config::ConfigRecordRow LevelReachRecordRow{"lr", "LevelReach", "LevelReach"};

}  // namespace

void LevelReachSystemInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<integration::LevelReachInitializer>(container, LevelReachRecordRow);
    // The factory body runs only when the controller is asked for, so the core data model may be
    // bound after this installer, but it must be resolvable by then, as must the initializer bound
    // above.
    container.bindFactory<integration::LevelReachController>([](platform::DiContainer& owner) {
        return std::make_shared<integration::LevelReachController>(owner.resolve<data::CoreDataModel>(),
                                                                   owner.resolve<integration::LevelReachInitializer>());
    });
}

}  // namespace ombrix::features::challenges
