#pragma once
// Turns the loaded level record into a running level. The game scene's bridge hands the record
// in before the scene starts; when the scene starts the initializer, in this order:
//   1. announces the record to the per-level services that listen (once; a later listener misses
//      it);
//   2. has the game-loop manager choose and build the template of its loop type (the normal
//      scene's initializer asks for Default, the light scene's for GameLite); a failure there is
//      logged once and does not stop the start;
//   3. has the manager prepare the ticks of the main-loop and first-time lists;
//   4. starts the first-time list, which leads on to the field creation and the main loop.
// Without a record it logs one error and starts nothing.
#include <functional>
#include <memory>

#include "gameplay/integration/ports/IGameLooperManager.h"
#include "match3/model/level/ScriptableLevel.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::integration {

// What the per-level services listen to, over the record type of the level.
template <class T>
class ILevelInitializer {
public:
    virtual ~ILevelInitializer() = default;
    // The handler lives as long as the connection.
    virtual platform::Connection AddOnLevelDataLoaded(std::function<void(const T&)> handler) = 0;
    virtual void RemoveOnLevelDataLoaded(platform::Connection& connection) = 0;
};

class Match3LevelInitializer : public ILevelInitializer<match3::ScriptableLevel> {
public:
    virtual ~Match3LevelInitializer() = default;

    void Construct(std::shared_ptr<IGameLooperManager> gameLooperManager);

    // The bridge's way in: a callable that stores the record it is given (a second record
    // replaces the first).
    std::function<void(std::shared_ptr<const match3::ScriptableLevel>)> ScriptableLevel();

    platform::Connection AddOnLevelDataLoaded(std::function<void(const match3::ScriptableLevel&)> handler) override;
    void RemoveOnLevelDataLoaded(platform::Connection& connection) override;

    // What the start writes, and all it does, when no record was handed in.
    static constexpr const char* NoLevelRecordLine =
        "Match3LevelInitializer: no level record was handed in (the \"ScriptableLevel\" carrier is empty); the level "
        "cannot start";

    // The four steps of the level's start; runs once, later calls do nothing.
    void Start();
    // Chooses and builds the loop of this scene's type; false when that threw.
    virtual bool SetGameLooperType();

    const std::shared_ptr<const match3::ScriptableLevel>& scriptableLevel() const { return _scriptableLevel; }

protected:
    bool BuildLoop(LevelLoopType type);

    std::shared_ptr<IGameLooperManager> GameLooperManager;

private:
    platform::Event<const match3::ScriptableLevel&> OnLevelDataLoaded;
    std::shared_ptr<const match3::ScriptableLevel> _scriptableLevel;
    bool started_ = false;
};

// The light game scene's initializer: the same start with the GameLite loop.
class Match3GameLiteLevelInitializer final : public Match3LevelInitializer {
public:
    bool SetGameLooperType() override;
};

}  // namespace ombrix::gameplay::integration
