#pragma once
// How long the player really stays in the level scene: the time in the current visit
// (TimeSpentInLevel) and the total over every visit since the counter was made
// (TimeSpentInLevelSession), both without the time the application spent paused in the
// background. Times are seconds as floats on the real-time clock, which runs on while the
// application is paused; the companion AdSystemShowPerTimeSubClass, added to the parent's
// object, measures the pauses.
//
// The counter hears scene loads and unloads through the two events it is given (the scene
// loader's); the scene loaded last is the current one, so a scene loaded on top of the level
// scene stops the counting until the level scene loads again.
//
// This is the common variant: the level scene's name is given to the constructor and kept in
// one static, so every counter uses the name given last.
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace ombrix::utilities::common {

class AdSystemShowPerTimeSubClass;

class GamePlaySessionTimeSpentCounter {
public:
    using SceneEvent = platform::Event<const std::string&>;

    // `realTime` null: the ambient clock. A null parent gets no companion, so pauses are not
    // taken out.
    GamePlaySessionTimeSpentCounter(platform::GameObject* parent, const std::string& levelSceneName,
                                    SceneEvent& sceneLoaded, SceneEvent& sceneUnloaded,
                                    const platform::Clock* realTime = nullptr);
    virtual ~GamePlaySessionTimeSpentCounter();
    GamePlaySessionTimeSpentCounter(const GamePlaySessionTimeSpentCounter&) = delete;
    GamePlaySessionTimeSpentCounter& operator=(const GamePlaySessionTimeSpentCounter&) = delete;

    float TimeSpentInLevelSession();
    float TimeSpentInLevel();
    // Sets the total; the last-counted mark stays, so the next read in the level scene adds the
    // time since the previous read to the new total.
    void SetTimeSpentLevel(int seconds) { _timeSpentInLevelSession = static_cast<float>(seconds); }
    // Stops listening to the scene events.
    void Dispose();

    bool IsInLevelScene() const { return _currentSceneName == levelSceneName(); }
    // Seconds on the real-time clock since the counter's clock began.
    float RealtimeSinceStartup() const;
    AdSystemShowPerTimeSubClass* subClass() const { return _subClass.get(); }

protected:
    // For the utility scripts' variant, whose level scene is fixed.
    GamePlaySessionTimeSpentCounter(platform::GameObject* parent, SceneEvent& sceneLoaded, SceneEvent& sceneUnloaded,
                                    const platform::Clock* realTime);
    virtual const std::string& levelSceneName() const { return _levelSceneName; }

private:
    friend class AdSystemShowPerTimeSubClass;

    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void attach(platform::GameObject* parent);

    static inline std::string _levelSceneName;

    const platform::Clock* realTime_;
    platform::Ref<AdSystemShowPerTimeSubClass> _subClass;
    platform::ConnectionList sceneConnections_;
    std::string _currentSceneName;
    float _levelLoadTime = 0.0f;
    float _timeSpentInLevelSessionLastCache = 0.0f;
    float _inLevelPauseTime = 0.0f;
    float _timeSpentInLevelSession = 0.0f;
    float _timeSpentInLevel = 0.0f;
};

}  // namespace ombrix::utilities::common
