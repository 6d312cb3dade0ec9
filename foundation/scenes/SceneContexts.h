#pragma once
// One container and one signal bus per scene, under the application's. When a scene becomes
// active its container and bus are made, the scene's installer binds into them, and the
// container starts (its eager objects exist before the scene's first frame) and ticks with the
// loop; when the scene goes, its container is disposed and its bus ends, so the scene's services
// and subscriptions end with it while the application's live on.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace platform {
class FrameLoop;
class SceneManager;
}  // namespace platform

namespace ombrix::systems {

class SceneContexts {
public:
    using Installer = std::function<void(platform::DiContainer&, platform::SignalBus&)>;

    SceneContexts(platform::SceneManager& scenes, platform::DiContainer& project, platform::SignalBus& projectBus,
                  platform::FrameLoop& loop);
    SceneContexts(const SceneContexts&) = delete;
    SceneContexts& operator=(const SceneContexts&) = delete;
    ~SceneContexts();

    void SetInstaller(const std::string& sceneName, Installer installer);

    // The active scene's container and bus; null before the first scene made by a load or
    // after its scene went.
    platform::DiContainer* Container() const { return container_.get(); }
    platform::SignalBus* Bus() const { return bus_.get(); }

private:
    void Open(const std::string& sceneName);
    void Close();

    platform::DiContainer& project_;
    platform::SignalBus& projectBus_;
    platform::FrameLoop& loop_;
    std::unordered_map<std::string, Installer> installers_;
    std::unique_ptr<platform::SignalBus> bus_;
    std::unique_ptr<platform::DiContainer> container_;
    platform::Connection unloading_;
    platform::Connection activated_;
};

}  // namespace ombrix::systems
