/*
 * Sums what the scene's pools created in the frame just past and logs an error when the sum passes
 * a threshold. Installing the monitor hands it the pool registry and the test-user holder, and its
 * start then decides whether its object stays. The per-frame update asks for a report, which is
 * built from the sorted creation counts; the console path finds the monitor through the active
 * scene and changes only the threshold. Pool lookups go through a cache that outlives the frame.
 */
#include "devtools/pool_monitor/ObjectPoolingDebugger.h"

#include <algorithm>

#include "gameplay/integration/LevelContentObjectPools.h"
#include "gameplay/integration/bodies/SceneBodyPools.h"
#include "gameplay/integration/ports/PoolDebugPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace ombrix::devtools {

// Has to run before start, which takes a missing holder for "not a test user" and destroys the
// object. A missing registry is tolerated: there are then no creations to list.
void ObjectPoolingDebugger::Construct(std::shared_ptr<gameplay::integration::LevelContentObjectPoolContainers> pools,
                                      std::shared_ptr<const gameplay::integration::ObjectPoolingDebugger> testUser) {
    _levelContentObjectPoolContainers = std::move(pools);
    testUser_ = std::move(testUser);
}

void ObjectPoolingDebugger::start() {
    // The game never runs inside an editor here, so only a test user keeps the monitor.
    if (!testUser_ || !testUser_->IsTestUser) gameObject().destroy();
}

const gameplay::integration::SceneBodyPool* ObjectPoolingDebugger::BodyPool(
    const std::shared_ptr<gameplay::match3::GenericObjectPool>& pool) {
    // A first lookup inserts an empty entry whose weak pointer locks to null, so it takes the same
    // branch as a reused address. A failed cast is remembered as null too, and that pool is not
    // cast again.
    Counted& counted = counted_[pool.get()];
    // A pool made where a forgotten one stood is another pool.
    if (counted.pool.lock() != pool) {
        counted.pool = pool;
        counted.body = dynamic_cast<const gameplay::integration::SceneBodyPool*>(pool.get());
    }
    return counted.body;
}

std::vector<std::pair<std::string, int>> ObjectPoolingDebugger::CreationsAt(int frame) {
    std::vector<std::pair<std::string, int>> creations;
    if (!_levelContentObjectPoolContainers) return creations;
    for (const auto& [id, entry] : _levelContentObjectPoolContainers->poolContainers()) {
        if (!entry.pool) continue;
        const auto* pool = BodyPool(entry.pool);
        // Pools of another kind keep no per-frame counts, so they add nothing to the list or the
        // total.
        if (!pool) continue;
        const auto& counts = pool->ObjectsCreatedByFrameDict();
        if (const auto at = counts.find(frame); at != counts.end()) creations.emplace_back(pool->name(), at->second);
    }
    std::stable_sort(creations.begin(), creations.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return creations;
}

std::optional<std::string> ObjectPoolingDebugger::Report(int frame) {
    const auto creations = CreationsAt(frame);
    int total = 0;
    for (const auto& [name, count] : creations) total += count;
    // The total must exceed the threshold: with 5 set, pools creating 3 and 2 give no report,
    // while 4 and 2 do. The off state is not tested here, so at -1 even a total of 0 would be
    // reported.
    if (total <= _minCount) return std::nullopt;
    std::string report =
        "Created objects at frame " + std::to_string(frame) + ":\n Total Count: " + std::to_string(total) + "\n";
    for (const auto& [name, count] : creations) report += name + " : " + std::to_string(count) + "\n";
    return report;
}

void ObjectPoolingDebugger::LogState(int frame) {
    std::string report = "Created objects at frame " + std::to_string(frame) + ":\n";
    for (const auto& [name, count] : CreationsAt(frame)) report += name + " : " + std::to_string(count) + "\n";
    platform::Log::error(report);
}

void ObjectPoolingDebugger::update() {
    // This is where a negative threshold turns the monitor off, before any pool is walked.
    if (_minCount < 0) return;
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    if (!loop) return;
    // Asks for the frame before the current count, as the current frame may still create objects
    // after this update.
    if (const auto report = Report(static_cast<int>(loop->time().frameCount() - 1))) platform::Log::error(*report);
}

ObjectPoolingDebugger* ObjectPoolingDebugger::OfActiveScene() {
    platform::SceneManager* scenes = platform::SceneManager::main();
    const platform::Scene* scene = scenes ? scenes->activeScene() : nullptr;
    if (!scene) return nullptr;
    for (size_t index = 0; index < scene->rootCount(); ++index) {
        // Roots are searched in scene order and the first monitor found wins; a root already being
        // destroyed is passed over, so a command does not reach a monitor on its way out.
        platform::GameObject& root = scene->root(index);
        if (root.isDestroying()) continue;
        if (auto* found = root.getComponentInChildren<ObjectPoolingDebugger>(true)) return found;
    }
    return nullptr;
}

std::string ObjectPoolingDebugger::SetPoolsThreshold(int count) {
    ObjectPoolingDebugger* monitor = OfActiveScene();
    if (!monitor) return "This scene has no pool monitor (it is kept for test users only)";
    monitor->SetMinCount(count);
    return "Pool monitor threshold is set to " + std::to_string(count);
}

ObjectPoolingDebugger& InstallObjectPoolingDebugger(platform::Scene& scene, platform::DiContainer& sceneContainer) {
    auto& monitor = scene.createGameObject(ObjectPoolingDebugger::ObjectName).addComponent<ObjectPoolingDebugger>();
    monitor.Construct(sceneContainer.tryResolve<gameplay::integration::LevelContentObjectPoolContainers>(),
                      sceneContainer.tryResolve<gameplay::integration::ObjectPoolingDebugger>());
    return monitor;
}

}  // namespace ombrix::devtools
