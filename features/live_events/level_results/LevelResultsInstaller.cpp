/*
 * Registers the history's provider and model as single instances, with the model drawn from the
 * provider.
 */
#include "features/live_events/level_results/LevelResultsInstaller.h"

#include <memory>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::liveevents {

void LevelResultsInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<LevelResultDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<LevelResultDataProvider>(); },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
    // Resolving the model resolves the provider first and returns the instance it holds, so no
    // second history is built here. The alias below leads to that same object.
    container.bindFactory<LevelResultDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<LevelResultDataProvider>()->Model; },
        platform::BindOptions{{}, platform::BindLifetime::Single, false});
    container.bindAlias<gameplay::loop::LevelResultDataModel, LevelResultDataModel>();
}

}  // namespace ombrix::features::liveevents
