/*
 * Rebuilds the scene's container and bus when the active scene changes and drops them when a scene
 * unloads. Both signals end in Close, which also accepts that nothing is open. Open looks the
 * installer up by scene name, so it must be set before that scene becomes active.
 */
#include "foundation/scenes/SceneContexts.h"

#include "platform/scene/SceneManager.h"

namespace ombrix::systems {

SceneContexts::SceneContexts(platform::SceneManager& scenes, platform::DiContainer& project,
                             platform::SignalBus& projectBus, platform::FrameLoop& loop)
    : project_(project), projectBus_(projectBus), loop_(loop) {
    unloading_ = scenes.sceneUnloading.connect([this](const std::string&) { Close(); });
    activated_ = scenes.activeSceneChanged.connect([this](const std::string& name) { Open(name); });
}

SceneContexts::~SceneContexts() { Close(); }

void SceneContexts::SetInstaller(const std::string& sceneName, Installer installer) {
    installers_[sceneName] = std::move(installer);
}

void SceneContexts::Open(const std::string& sceneName) {
    Close();
    bus_ = std::make_unique<platform::SignalBus>(&projectBus_);
    container_ = project_.createSubContainer();
    // The empty deleter only lends the bus to the container: bus_ remains the owner, and a normal
    // deleter would free it twice.
    container_->bindInstance(std::shared_ptr<platform::SignalBus>(bus_.get(), [](platform::SignalBus*) {}));
    // A scene without an installer still gets a started container, holding just the bus.
    const auto found = installers_.find(sceneName);
    if (found != installers_.end() && found->second) found->second(*container_, *bus_);
    container_->attach(loop_);
    container_->start();
}

// The container goes first: its services may still unsubscribe through the bus as they end.
void SceneContexts::Close() {
    container_.reset();
    bus_.reset();
}

}  // namespace ombrix::systems
