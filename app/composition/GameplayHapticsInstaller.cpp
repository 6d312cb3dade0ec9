/*
 * Builds the haptic controller for one scene and returns it in a struct that shares its ownership.
 * The controller takes the pattern store when made, then the settings and a coroutine runner
 * through Construct.
 */
#include "app/composition/GameplayHapticsInstaller.h"

#include <utility>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora::app {

GameplayHapticControllerInstaller GameplayHapticControllerInstaller::Install(
    platform::Scene& scene, platform::DiContainer& project, std::shared_ptr<const platform::ContentStore> patterns) {
    namespace integration = ombrix::gameplay::integration;
    GameplayHapticControllerInstaller installed;
    auto settings = project.tryResolve<ombrix::data::SettingsDataModel>();
    // With no settings bound, the controller reads a fresh model that is not bound in the
    // container.
    if (!settings) settings = std::make_shared<ombrix::data::SettingsDataModel>();
    // The controller gets a plain pointer to this runner, which sits on a new object of the scene.
    auto& runner = scene.createGameObject("GameplayHaptics").addComponent<ombrix::utilities::common::CoroutineRunner>();
    installed.controller = std::make_shared<integration::GameplayHapticController>(std::move(patterns));
    installed.controller->Construct(std::move(settings), &runner);
    return installed;
}

}  // namespace velmora::app
