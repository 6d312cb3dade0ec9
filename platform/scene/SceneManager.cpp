/*
 * Steps queued scene loads once per Update phase and swaps the active scene when one finishes. A
 * request only queues an operation; update() raises its progress by counted frames and, once
 * activation is allowed, calls activate(), the same path setActiveScene() takes at once.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/loop/FrameLoop.h"

namespace platform {

std::string sceneNameFromPath(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.find_last_of('.');
    // A leading dot is kept, so ".map" stays whole, and only the last extension goes:
    // "Map.v2.unity" gives "Map.v2".
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

namespace {

std::vector<SceneManager*>& LiveManagers() {
    static std::vector<SceneManager*> live;
    return live;
}

}  // namespace

SceneManager::SceneManager(FrameLoop& loop) : loop_(loop) {
    step_ = loop_.insertStep(
        LoopPhase::Update, [this] { update(); }, -2000);
    LiveManagers().push_back(this);
}

SceneManager::~SceneManager() {
    step_.disconnect();
    // Erased by value, so managers may die in any order and main() falls back to the latest one
    // left.
    std::erase(LiveManagers(), this);
}

SceneManager* SceneManager::main() { return LiveManagers().empty() ? nullptr : LiveManagers().back(); }

void SceneManager::registerScene(const std::string& name, std::function<void(Scene&)> build) {
    scenes_[name] = std::move(build);
}

void SceneManager::setActiveScene(const std::string& name) { activate(sceneNameFromPath(name)); }

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view nameOrPath) {
    const std::string name = sceneNameFromPath(nameOrPath);
    if (!scenes_.count(name)) throw std::invalid_argument("Scene '" + name + "' couldn't be loaded: it is not known");
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName_ = name;
    loading_.push_back(operation);
    return operation;
}

void SceneManager::update() {
    // Walks a copy because build functions and event handlers may call loadSceneAsync(), which
    // would invalidate iterators into loading_.
    const auto loading = loading_;
    for (const auto& operation : loading) {
        if (operation->progress_ < ReadyProgress) {
            ++operation->framesLoaded_;
            // With two load frames progress goes 0.45, then 0.9, and the third update is the first
            // that can activate. The cap at 1 makes it land exactly on ReadyProgress.
            operation->progress_ = ReadyProgress * std::min(1.0f, static_cast<float>(operation->framesLoaded_) /
                                                                      static_cast<float>(loadFrames_));
            continue;
        }
        if (!operation->allowActivation_) continue;
        activate(operation->sceneName_);
        operation->progress_ = 1.0f;
        operation->done_ = true;
        operation->completed.raise();
    }
    std::erase_if(loading_, [](const auto& operation) { return operation->done_; });
}

void SceneManager::activate(const std::string& name) {
    if (active_) sceneUnloading.raise(active_->name());
    auto scene = std::make_unique<Scene>(name);
    // Kept roots must leave before the reset below destroys the old scene with whatever it still
    // holds.
    if (active_) active_->moveKeptRootsTo(*scene);
    active_.reset();
    scene->attach(loop_);
    active_ = std::move(scene);
    const auto found = scenes_.find(name);
    if (found != scenes_.end() && found->second) found->second(*active_);
    activeSceneChanged.raise(name);
}

}  // namespace platform
