/*
 * Keeps two times from scene events and a real-time clock. A load of the level scene sets fresh
 * marks, an unload settles the running stretch into the session total, and the two getters bring
 * their value up to date when read in the level scene. The marks and the pause time are shared
 * with the companion component, which is a friend and points back to the counter.
 */
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"

#include "foundation/common/AdSystemShowPerTimeSubClass.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::common {

GamePlaySessionTimeSpentCounter::GamePlaySessionTimeSpentCounter(platform::GameObject* parent,
                                                                 const std::string& levelSceneName,
                                                                 SceneEvent& sceneLoaded, SceneEvent& sceneUnloaded,
                                                                 const platform::Clock* realTime)
    : GamePlaySessionTimeSpentCounter(parent, sceneLoaded, sceneUnloaded, realTime) {
    // Runs after the delegated constructor has connected the events; the name is static, so this
    // also changes it for counters made earlier.
    _levelSceneName = levelSceneName;
}

GamePlaySessionTimeSpentCounter::GamePlaySessionTimeSpentCounter(platform::GameObject* parent, SceneEvent& sceneLoaded,
                                                                 SceneEvent& sceneUnloaded,
                                                                 const platform::Clock* realTime)
    : realTime_(realTime) {
    // The callbacks capture this, so the connections must not outlive the counter; the destructor
    // drops them through Dispose.
    sceneConnections_ += sceneLoaded.connect([this](const std::string& name) { OnSceneLoaded(name); });
    sceneConnections_ += sceneUnloaded.connect([this](const std::string& name) { OnSceneUnloaded(name); });
    attach(parent);
}

GamePlaySessionTimeSpentCounter::~GamePlaySessionTimeSpentCounter() {
    Dispose();
    // The companion belongs to the parent's object and can outlive the counter, so its back
    // pointer is cleared here.
    if (_subClass) _subClass->counter = nullptr;
}

void GamePlaySessionTimeSpentCounter::attach(platform::GameObject* parent) {
    if (!parent) return;
    auto& subClass = parent->addComponent<AdSystemShowPerTimeSubClass>();
    subClass.counter = this;
    _subClass = platform::Ref<AdSystemShowPerTimeSubClass>(subClass);
}

void GamePlaySessionTimeSpentCounter::Dispose() { sceneConnections_.clear(); }

float GamePlaySessionTimeSpentCounter::RealtimeSinceStartup() const {
    const platform::Clock& clock = realTime_ ? *realTime_ : platform::ambientClock();
    return static_cast<float>(clock.monotonicSeconds());
}

void GamePlaySessionTimeSpentCounter::OnSceneLoaded(const std::string& name) {
    // The name is stored first because IsInLevelScene compares against it.
    _currentSceneName = name;
    if (!IsInLevelScene()) return;
    const float now = RealtimeSinceStartup();
    // Moving the mark without adding to the total leaves the time spent away from the level scene
    // uncounted.
    _timeSpentInLevelSessionLastCache = now;
    _timeSpentInLevel = 0.0f;
    _inLevelPauseTime = 0.0f;
    _levelLoadTime = now;
}

void GamePlaySessionTimeSpentCounter::OnSceneUnloaded(const std::string& name) {
    if (name != levelSceneName()) return;
    const float now = RealtimeSinceStartup();
    _timeSpentInLevelSession += now - _timeSpentInLevelSessionLastCache;
    _timeSpentInLevelSessionLastCache = now;
    _timeSpentInLevel = 0.0f;
}

float GamePlaySessionTimeSpentCounter::TimeSpentInLevelSession() {
    if (!IsInLevelScene()) return _timeSpentInLevelSession;
    const float now = RealtimeSinceStartup();
    // Adds just the stretch since the mark and then moves the mark, so repeated reads count
    // nothing twice: with the mark at 100, reads at 110 and 115 add 10 and then 5.
    _timeSpentInLevelSession += now - _timeSpentInLevelSessionLastCache;
    _timeSpentInLevelSessionLastCache = now;
    return _timeSpentInLevelSession;
}

float GamePlaySessionTimeSpentCounter::TimeSpentInLevel() {
    if (!IsInLevelScene()) return _timeSpentInLevel;
    // Computed afresh from the load time: loaded at 100 and read at 130 with 5 seconds of pause
    // gives 25.
    _timeSpentInLevel = RealtimeSinceStartup() - _levelLoadTime - _inLevelPauseTime;
    return _timeSpentInLevel;
}

}  // namespace ombrix::utilities::common
