#pragma once
// The engine's scene changes: one active scene at a time, loaded in the background over frames
// by name. A load whose activation is held back stops at a progress of 0.9 once the scene is
// ready; allowing activation lets it finish in a later frame, when the new scene replaces the
// old one (whose objects are destroyed with it, but for the roots marked dontDestroyOnLoad,
// which move into the new scene before it is built). Scenes are known by their bare name; a load
// may name one by its path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Event.h"
#include "platform/routine/IEnumerator.h"
#include "platform/scene/Scene.h"

namespace platform {

class FrameLoop;

// The bare name of a scene given by its path: folders in front and an extension behind are
// dropped ("Assets/Scenes/Map.unity" -> "Map").
std::string sceneNameFromPath(std::string_view path);

class SceneLoadOperation final : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
};

class SceneManager {
public:
    // The loading progress a held-back load stops at, as the engine reports it.
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneManager(FrameLoop& loop);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // The latest scene manager made that still lives: the game's, whose active scene the
    // developer tools look into. None while there is none.
    static SceneManager* main();

    // Makes a scene loadable; `build` fills a new instance of it when it activates.
    void registerScene(const std::string& name, std::function<void(Scene&)> build = {});
    // Frames a load takes before it is ready (at least 1).
    void setLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // The active scene (a first scene is made active without a load).
    void setActiveScene(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }

    // Starts loading the scene, replacing the active one when it activates. A scene that was
    // never registered is an argument error.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view nameOrPath);

    // Raised before the active scene is destroyed to make way for a new one, with its name.
    Event<const std::string&> sceneUnloading;
    // Raised after a new scene became active and was built, before its first frame, with its name.
    Event<const std::string&> activeSceneChanged;

private:
    void update();
    void activate(const std::string& name);

    FrameLoop& loop_;
    std::unordered_map<std::string, std::function<void(Scene&)>> scenes_;
    std::unique_ptr<Scene> active_;
    std::vector<std::shared_ptr<SceneLoadOperation>> loading_;
    int loadFrames_ = 2;
    Connection step_;
};

}  // namespace platform
