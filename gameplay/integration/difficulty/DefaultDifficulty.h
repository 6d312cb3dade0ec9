#pragma once
// The strategy of the active system. Every level it is handed loads as a copy with the remote
// record's DecrementMove moves taken off (never fewer than one move), and the record's
// moves-left thresholds are kept for the level that is about to be played.
//
// In the game scene it then follows the moves left. A change is judged three frames after it
// (a later change within them replaces it); at a threshold's moves left it weighs the goal
// items still to collect and the colour-clearing pieces on the board:
//   1. at 10 moves left the level starts again from the persisted one, else from the last one;
//   2. fewer items than the harden threshold raise it by one, else more than the easen
//      threshold lower it by one; more discos than the disco threshold raise it by one more;
//   3. the level is clamped into the bounds and retunes the colours of new chips on this board,
//      on the default generator and on the next board that starts before another judgement.
// Following ends at the win, after the threshold at 5 moves left, or at Dispose.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/analytics/EventData.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "match3/model/level/ScriptableLevel.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}  // namespace ombrix::systems::analytics::analyticsevent
namespace ombrix::systems {
class SceneLoader;
struct SceneLoadEventArgs;
}  // namespace ombrix::systems
namespace ombrix::utilities::common {
class CoroutineRunner;
}
namespace ombrix::gameplay::match3 {
class Field;
class MatchThreeGameplay;
enum class GameState : int32_t;
class GameStateManager;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::integration {

class LevelDifficultyDataModel;

class DefaultDifficulty final : public ILevelDifficultyStrategy<match3::ScriptableLevel>,
                                public std::enable_shared_from_this<DefaultDifficulty> {
public:
    // The services after the record follow the game scene; without them the strategy only
    // takes the moves off.
    DefaultDifficulty(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
                      std::shared_ptr<LevelDifficultyConfig> defaultDifficultyData,
                      std::shared_ptr<Match3LevelDifficultyInitializer> initializer,
                      std::shared_ptr<platform::SignalBus> signalBus = nullptr,
                      std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> firebaseAnalytics = nullptr,
                      std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner = nullptr,
                      std::shared_ptr<systems::SceneLoader> sceneLoader = nullptr);

    // Ends every subscription; the next load subscribes again.
    void Dispose();
    // The difficulty level in force in the running level.
    int32_t ModifiedDifficulty() const { return _modifiedDifficulty; }

    // A record without a readable move limit, or a missing remote record, loads as an unchanged
    // copy with an error line.
    match3::ScriptableLevel ApplyDifficulty(const match3::ScriptableLevel& data) override;

    // The thresholds of the level last loaded, by moves left.
    const std::map<int32_t, Match3LevelDifficultyThresholdData>& DifficultyThresholds() const {
        return _difficultyThresholds;
    }
    int32_t CurrentLevel() const { return _currentLevel; }

private:
    struct Board {
        std::shared_ptr<match3::Field> field;
        std::shared_ptr<match3::MatchThreeGameplay> gameplay;
    };

    void RebuildThresholds(const Match3LevelDifficultyConfig& record);
    void OnSceneLoaded(const systems::SceneLoadEventArgs& args);
    void OnGameStateChange(match3::GameState state);
    void OnMoveChange(int32_t movesLeft);
    void OnFieldGameplayStart();
    static platform::Routine EvaluateAfterFrames(std::weak_ptr<DefaultDifficulty> self, uint64_t change,
                                                 int32_t movesLeft);
    void Evaluate(int32_t movesLeft);
    // The board in play; none (logged) when there is no match-three board.
    static std::optional<Board> FindBoard();
    // (remaining goal items, colour-clearing pieces).
    static std::pair<int32_t, int32_t> CountRemaining(const Board& board);
    void InstallColorStrategy(const Board& board);
    void SendEvent(const std::string& name, systems::analytics::analyticsevent::EventListsData::LongList own) const;
    void SubscribeMoveChange();

    std::shared_ptr<LevelDifficultyDataModel> _levelDifficultyDataModel;
    std::shared_ptr<LevelDifficultyConfig> _defaultDifficultyData;
    std::shared_ptr<Match3LevelDifficultyInitializer> _initializer;
    std::map<int32_t, Match3LevelDifficultyThresholdData> _difficultyThresholds;
    std::optional<Match3LevelDifficultyThresholdData> _currentDifficultyData;
    int32_t _modifiedDifficulty = 0;
    int32_t _currentLevel = 0;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<utilities::common::CoroutineRunner> _coroutineRunner;
    std::shared_ptr<systems::SceneLoader> _sceneLoader;
    std::weak_ptr<match3::GameStateManager> _gameStateManager;
    platform::Connection moveChange_;
    platform::Connection sceneLoaded_;
    platform::Connection gameStateChange_;
    platform::SignalSubscription fieldStart_;
    // Counts move changes: a pending judgement runs only while it is the latest change's.
    uint64_t moveChangeCount_ = 0;
};

}  // namespace ombrix::gameplay::integration
