/*
 * Builds the running application around one frame loop: the constructor fills the project context
 * from the installer list, sets up the per-scene contexts on top of it and registers the boot,
 * game and map scenes. Nothing loads until StartBoot asks for the boot scene, whose builder
 * creates an initialization checker and hands it the project container along with the game scene's
 * name. The scene manager, frame tasks, persistent scene and sound members are shared by reference
 * with the installers.
 */
#include "app/GameRoot.h"

#include "foundation/boot/InitializationChecker.h"
#include "foundation/composition/ProjectInstallers.h"
#include "foundation/composition/ServiceInstallers.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/GameplayDataCarriersInstaller.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace velmora::app {

namespace {

namespace installers = ombrix::installers;
namespace m3 = ombrix::gameplay::match3;

// The application context's installers in the order they run: the bus before anything that
// subscribes, the loader before the scenes.
installers::OmbProjectContext::Installers ProjectInstallers(platform::SceneManager& scenes, platform::FrameTasks& tasks,
                                                            platform::Scene& persistent, GameRoot::Sound& sound) {
    // The elements are unique_ptrs, which cannot be moved out of a braced initialiser list, so
    // they are pushed one at a time.
    installers::OmbProjectContext::Installers list;
    list.push_back(std::make_unique<installers::SignalBusMonoInstaller>());
    list.push_back(std::make_unique<installers::SceneLoaderInstaller>(scenes, tasks));
    list.push_back(std::make_unique<installers::DataCarriersInstaller>());
    list.push_back(std::make_unique<installers::GameplayDataCarriersInstaller>());
    list.push_back(std::make_unique<installers::AudioManagerInstaller>(sound.gameAudio, sound.engine, sound.volumes));
    list.push_back(std::make_unique<installers::NetworkSystemsInstaller>());
    list.push_back(std::make_unique<installers::DayChangeListenerUtcInstaller>(persistent));
    list.push_back(std::make_unique<installers::GameTimeSpentInstaller>(persistent, scenes, GameRoot::GameSceneName));
    list.push_back(std::make_unique<installers::CoroutineRunnerInstaller>(persistent));
    list.push_back(std::make_unique<installers::UACustomEventsInstaller>(persistent));
    list.push_back(std::make_unique<installers::OnApplicationPauseListenerInstaller>(persistent));
    list.push_back(std::make_unique<installers::QALoggerInstaller>());
    return list;
}

}  // namespace

GameRoot::GameRoot(platform::FrameLoop& loop) : tasks_(loop), scenes_(loop) {
    // Attached first, because several installers below are handed this scene.
    persistent_.attach(loop);
    project_ =
        std::make_unique<installers::OmbProjectContext>(loop, ProjectInstallers(scenes_, tasks_, persistent_, sound_));
    // Needs the project context to exist already, since it takes that context's container and bus.
    contexts_ = std::make_unique<ombrix::systems::SceneContexts>(scenes_, project_->Container(), project_->Bus(), loop);
    // The builder captures this and reads project_ when the scene is built, so the root must stay
    // at the same address and project_ must be set before a boot load.
    scenes_.registerScene(BootSceneName, [this](platform::Scene& scene) { BuildBootScene(scene); });
    scenes_.registerScene(GameSceneName);
    scenes_.registerScene(MapSceneName, &GameRoot::BuildMapScene);
}

GameRoot::~GameRoot() {
    // The scene contexts were given the project's container and bus, so they are released before
    // the project that owns those.
    contexts_.reset();
    project_.reset();
}

std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> GameRoot::LevelCarrier() {
    return Project().resolve<m3::DataCarrier<m3::ScriptableLevel>>(ombrix::signals::DataCarrierIds::ScriptableLevelId);
}

void GameRoot::StartBoot() { scenes_.loadSceneAsync(BootSceneName); }

// The boot scene binds no start-up service of its own: the checker waits for the application's.
void GameRoot::BuildBootScene(platform::Scene& scene) {
    auto& checker = scene.createGameObject("InitializationChecker")
                        .addComponent<ombrix::utilities::common::InitializationChecker>(tasks_, scenes_, GameSceneName);
    checker.Construct(project_->Container());
}

void GameRoot::BuildMapScene(platform::Scene& scene) {
    scene.createGameObject("MapPlaceholder");
    platform::Log::info(MapPlaceholderLine);
}

}  // namespace velmora::app
