#pragma once
// Watches how many objects the board's pools create: once a threshold is set (0 or more), every
// frame in which the level-content pools together created more objects than the threshold is
// written to the log as an error, with each pool's count, largest first. It lives only for test
// users: for anyone else its object is gone as soon as the scene starts. The console's quick
// command "pools N" sets the threshold of the active scene's monitor.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::gameplay::match3 {
class GenericObjectPool;
}

namespace ombrix::gameplay::integration {
class LevelContentObjectPoolContainers;
class ObjectPoolingDebugger;
class SceneBodyPool;
}  // namespace ombrix::gameplay::integration

namespace ombrix::devtools {

class ObjectPoolingDebugger final : public platform::Cloneable<ObjectPoolingDebugger> {
public:
    static constexpr const char* ObjectName = "ObjectPoolingDebugger";

    // The registry of the scene's pools, and the holder whose IsTestUser the scene's bridge set
    // from the player's progress.
    void Construct(std::shared_ptr<gameplay::integration::LevelContentObjectPoolContainers> pools,
                   std::shared_ptr<const gameplay::integration::ObjectPoolingDebugger> testUser);

    // Negative: off.
    void SetMinCount(int count) { _minCount = count; }
    int minCount() const { return _minCount; }
    // Writes the creations of the frame whatever their number.
    void LogState(int frame);

    // (template name, count) of the pools that created objects in the frame, largest first
    // (equal counts in the registry's order).
    std::vector<std::pair<std::string, int>> CreationsAt(int frame);
    // The per-frame report of the frame; none when the pools created no more than the threshold.
    std::optional<std::string> Report(int frame);

    // The monitor of the active scene, or none; looked for when a command asks, not per frame.
    static ObjectPoolingDebugger* OfActiveScene();
    // The quick command "pools N".
    static std::string SetPoolsThreshold(int count);

protected:
    void start() override;

private:
    void update() override;
    const gameplay::integration::SceneBodyPool* BodyPool(
        const std::shared_ptr<gameplay::match3::GenericObjectPool>& pool);

    std::shared_ptr<gameplay::integration::LevelContentObjectPoolContainers> _levelContentObjectPoolContainers;
    std::shared_ptr<const gameplay::integration::ObjectPoolingDebugger> testUser_;
    int _minCount = -1;
    // Which registered pools count their creations, found once per pool rather than each frame.
    struct Counted {
        std::weak_ptr<gameplay::match3::GenericObjectPool> pool;
        const gameplay::integration::SceneBodyPool* body = nullptr;
    };
    std::map<const gameplay::match3::GenericObjectPool*, Counted> counted_;
};

// Puts the monitor on its own object of a level scene (the scene the testers' panel stands in),
// with the scene's pool registry and the holder its bridge told whether the player is a test user.
ObjectPoolingDebugger& InstallObjectPoolingDebugger(platform::Scene& scene, platform::DiContainer& sceneContainer);

}  // namespace ombrix::devtools
