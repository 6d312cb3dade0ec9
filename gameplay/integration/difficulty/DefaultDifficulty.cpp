/*
 * Rewrites a level's move count on load, then shifts a difficulty level during play and turns it
 * into colour weights for new chips. ApplyDifficulty prepares the thresholds and waits for a scene
 * load; OnSceneLoaded then connects to the move changes, and each change starts a short routine
 * that ends in Evaluate. Evaluate moves _modifiedDifficulty, and InstallColorStrategy uses it as
 * an index into the colour table of the threshold in _currentDifficultyData. Both values outlive
 * the judgement, so that OnFieldGameplayStart can fit the same choice to a following board.
 */
#include "gameplay/integration/difficulty/DefaultDifficulty.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/collectors/IDynamicGoal.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/ICollectorGoalColors.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/IDisco.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"
#include "platform/json/Json.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::gameplay::integration {

namespace {

constexpr const char* DefaultDifficultyName = "DefaultDifficulty";
constexpr int32_t FramesBeforeJudging = 3;

// The count variable of the level's move limit, or none.
match3::ContentInfoVariableData* MoveCountVariableOf(match3::ScriptableLevel& level) {
    for (auto& extension : level.ExtensionsData) {
        // The first "Movements" extension decides: if it has no count variable the search ends
        // with null, even when a later extension has one. The pointer returned points into the
        // level passed in, so it is valid only as long as that level's lists are left alone.
        if (extension.referenceID != "Movements") continue;
        for (auto& variable : extension.variablesData)
            if (variable.variableTypeID == match3::dataholders::CountVariableData::VariableTypeID) return &variable;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

DefaultDifficulty::DefaultDifficulty(
    std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
    std::shared_ptr<LevelDifficultyConfig> defaultDifficultyData,
    std::shared_ptr<Match3LevelDifficultyInitializer> initializer, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> firebaseAnalytics,
    std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner,
    std::shared_ptr<systems::SceneLoader> sceneLoader)
    : _levelDifficultyDataModel(std::move(levelDifficultyDataModel)),
      _defaultDifficultyData(std::move(defaultDifficultyData)),
      _initializer(std::move(initializer)),
      _signalBus(std::move(signalBus)),
      _firebaseAnalytics(std::move(firebaseAnalytics)),
      _coroutineRunner(std::move(coroutineRunner)),
      _sceneLoader(std::move(sceneLoader)) {
    // The members are checked, not the parameters, which have been moved from by now. The other
    // four services may be null, and their uses test for that.
    if (!_levelDifficultyDataModel || !_defaultDifficultyData || !_initializer)
        throw std::invalid_argument("DefaultDifficulty needs its model, its colour tables and its record");
}

match3::ScriptableLevel DefaultDifficulty::ApplyDifficulty(const match3::ScriptableLevel& data) {
    match3::ScriptableLevel copy = data.Copy();
    // Set before any early return, because the log lines and the analytics events name this level.
    _currentLevel = copy.LevelNumber;
    const auto& record = _initializer->CurrentData();
    if (!record) {
        platform::Log::error(
            fmt::format("{0}: No difficulty record; level {1} loads unchanged.", DefaultDifficultyName, _currentLevel));
        // Without this the thresholds of the level loaded before would still be matched; with an
        // empty map Evaluate returns at its lookup.
        _difficultyThresholds.clear();
        return copy;
    }
    auto* variable = MoveCountVariableOf(copy);
    match3::dataholders::CountVariableData counts;
    if (variable == nullptr || !platform::fromJsonText(variable->additionalData, counts)) {
        platform::Log::error(fmt::format("{0}: Level {1} has no readable move count; its moves stay.",
                                         DefaultDifficultyName, _currentLevel));
    } else {
        const int32_t before = counts.count;
        // Computed wide: a remote decrement far below zero must not wrap the count.
        const int64_t wanted = static_cast<int64_t>(before) - record->DecrementMove;
        // A count of 20 with a decrement of 3 becomes 17, and 2 with a decrement of 5 would be -3
        // and becomes 1. A negative decrement adds moves, capped at INT32_MAX.
        counts.count = wanted <= 0 ? 1 : static_cast<int32_t>(wanted > INT32_MAX ? INT32_MAX : wanted);
        // Tests the result and not the clamp, so 4 - 3 is logged as well as a count that was
        // raised to 1.
        if (counts.count == 1)
            platform::Log::exception("DefaultDifficulty: MOVE COUNT FOR LEVEL IS 1. THAT IS DEFINITELY A PROBLEM!!!!");
        // The count is stored as JSON text inside the variable, so the changed value has to be
        // written back as text; variable points into the copy that is returned.
        variable->additionalData = platform::toJsonText(counts);
        platform::Log::info(fmt::format("{0}: Decremented move count by '{1}. Before '{2}', after '{3}'. (Level {4})",
                                        DefaultDifficultyName, record->DecrementMove, before, counts.count,
                                        _currentLevel));
    }
    // Done even when the move count could not be read: the thresholds do not depend on it.
    RebuildThresholds(*record);
    // A retune still waiting for a board start belongs to the level before and must not reach this
    // one.
    fieldStart_.unsubscribe();
    if (_sceneLoader)
        sceneLoaded_ = _sceneLoader->OnSceneLoaded.connect(
            [this](const systems::SceneLoadEventArgs& args) { OnSceneLoaded(args); });
    return copy;
}

// The handlers of these four subscriptions capture a bare this, so none of them may stay connected
// once the object goes away.
void DefaultDifficulty::Dispose() {
    moveChange_.disconnect();
    fieldStart_.unsubscribe();
    sceneLoaded_.disconnect();
    gameStateChange_.disconnect();
}

void DefaultDifficulty::SubscribeMoveChange() {
    // OnMoveChange is a static event, not tied to one board, so the connection has to be dropped
    // explicitly when the level no longer needs following.
    moveChange_ = match3::LevelMovements::OnMoveChange.connect([this](int32_t movesLeft) { OnMoveChange(movesLeft); });
}

void DefaultDifficulty::OnSceneLoaded(const systems::SceneLoadEventArgs& args) {
    // Comes before the name test, so leaving for another scene also drops the connection to the
    // old scene's state manager.
    gameStateChange_.disconnect();
    // Matches "Game" anywhere in the scene name, with case respected.
    if (args.NewScene.find("Game") == std::string::npos) return;
    SubscribeMoveChange();
    // The game scene's state lives with the services the puzzle space was made by.
    std::shared_ptr<GameStateManager> state;
    if (const auto space = match3::PuzzleSpace::Current(); space && space->instantiator())
        state = space->instantiator()->tryResolve<GameStateManager>();
    if (state) {
        _gameStateManager = state;
        gameStateChange_ =
            state->OnGameStateChange.connect([this](match3::GameState changed) { OnGameStateChange(changed); });
    }
}

void DefaultDifficulty::OnGameStateChange(match3::GameState state) {
    if (state == match3::GameState::Win) moveChange_.disconnect();
}

void DefaultDifficulty::OnMoveChange(int32_t movesLeft) {
    // Counting up makes every judgement still waiting out of date, as each one compares its own
    // number with this counter.
    const uint64_t change = ++moveChangeCount_;
    if (!_coroutineRunner) {
        platform::Log::error("DefaultDifficulty: no routine runner; the move change is not judged.");
        return;
    }
    // The routine gets a weak pointer, so a waiting judgement does not keep the strategy alive.
    // This needs the object to be owned by a shared_ptr; otherwise the weak pointer is empty and
    // the routine ends without judging.
    _coroutineRunner->TryStartCoroutine(EvaluateAfterFrames(weak_from_this(), change, movesLeft).share());
}

platform::Routine DefaultDifficulty::EvaluateAfterFrames(std::weak_ptr<DefaultDifficulty> self, uint64_t change,
                                                         int32_t movesLeft) {
    // Each yield hands control back to the runner. If the moves go from 11 to 10 while the routine
    // for 11 still waits, that routine finds a newer number and quits, so just 10 is judged and a
    // threshold at 11 is passed over.
    for (int32_t frame = 0; frame < FramesBeforeJudging; ++frame) co_yield nullptr;
    // Locked only after the wait; the strong pointer then keeps the strategy alive until Evaluate
    // returns.
    const auto strategy = self.lock();
    if (!strategy || strategy->moveChangeCount_ != change) co_return;
    strategy->Evaluate(movesLeft);
}

std::optional<DefaultDifficulty::Board> DefaultDifficulty::FindBoard() {
    const auto field = match3::PuzzleSpace::CurrentField();
    // A missing field and a gameplay of another kind both end as null and take the same logged
    // path.
    auto gameplay = field ? std::dynamic_pointer_cast<match3::MatchThreeGameplay>(field->gameplay) : nullptr;
    if (!gameplay) {
        platform::Log::exception("DefaultDifficulty: gameplay is null!");
        return std::nullopt;
    }
    return Board{field, std::move(gameplay)};
}

// Adds what the collection goals still need to the target chips of the dynamic goals on the board:
// goals with 12 and 5 left and a piece with 3 target chips give 20. The sum is kept in 64 bits and
// capped when it is returned.
std::pair<int32_t, int32_t> DefaultDifficulty::CountRemaining(const Board& board) {
    int64_t remaining = 0;
    int32_t discos = 0;
    for (const auto& goal : board.gameplay->CollectionGoals)
        if (const auto collection = std::dynamic_pointer_cast<match3::CollectionGoal>(goal))
            remaining += collection->CountToCollect();
    if (board.field->slots) {
        for (const auto& [coordinate, slot] : board.field->slots->all) {
            if (!slot) continue;
            for (const auto& content : slot->GetAllContent()) {
                // Tested first, so a piece that is both a disco and a dynamic goal counts as a
                // disco only.
                if (std::dynamic_pointer_cast<match3::IDisco>(content)) {
                    ++discos;
                } else if (const auto dynamic = std::dynamic_pointer_cast<match3::IDynamicGoal>(content)) {
                    remaining += static_cast<int64_t>(dynamic->GetTargetChip().size());
                }
            }
        }
    }
    return {static_cast<int32_t>(std::min<int64_t>(remaining, INT32_MAX)), discos};
}

// Takes the list by value because it appends to it; the caller's own parameters come first in the
// event.
void DefaultDifficulty::SendEvent(const std::string& name,
                                  systems::analytics::analyticsevent::EventListsData::LongList own) const {
    if (!_firebaseAnalytics) return;
    // The service's standard parameters of every difficulty event.
    own.emplace_back(platform::services::AnalyticsSdk::ParameterLevelName, 0);
    own.emplace_back(platform::services::AnalyticsSdk::ParameterLevel, _currentLevel);
    using systems::analytics::analyticsevent::EventListsData;
    _firebaseAnalytics->SendEvent(systems::analytics::analyticsevent::EventData(
        name, std::make_shared<EventListsData::TextList>(), std::make_shared<EventListsData::LongList>(std::move(own)),
        nullptr));
}

void DefaultDifficulty::Evaluate(int32_t movesLeft) {
    // Runs before the threshold lookup, so any judged move change cancels a waiting retune, even
    // at a count of moves without a threshold.
    fieldStart_.unsubscribe();
    // Only an exact match counts: with thresholds at 10 and 5, a judgement at 9 does nothing more.
    const auto found = _difficultyThresholds.find(movesLeft);
    if (found == _difficultyThresholds.end()) return;
    _currentDifficultyData = found->second;
    const auto board = FindBoard();
    if (!board) return;
    const auto& threshold = found->second;
    std::string text = fmt::format("{0}: Threshold hit with moves left: '{1}'. (Level {2})", DefaultDifficultyName,
                                   movesLeft, _currentLevel);
    const auto [remaining, discos] = CountRemaining(*board);
    const int32_t base = _levelDifficultyDataModel->DifficultyLevel();
    // The reset precedes the copy into before, so at 10 moves "Harden" or "Easen" is measured
    // against the base level and not against the level before.
    if (movesLeft == 10) _modifiedDifficulty = base;
    const int32_t before = _modifiedDifficulty;
    // Sent before the level is weighed, so the remaining count is reported whichever way the
    // judgement goes.
    SendEvent(fmt::format("RemainingTarget{0}", movesLeft), {{"RemainingTargets", remaining}});
    text += fmt::format("Will apply difficulty for remaining missions: '{0}' and discos: '{1}'. ", remaining, discos);
    // Both comparisons are strict. With a harden threshold of 8 and an easen threshold of 15, 7
    // items raise the level, 8 to 15 keep it and 16 lower it. If both conditions hold, hardening
    // wins.
    if (remaining < threshold.MissionObjectsThresholdToHarden) {
        ++_modifiedDifficulty;
        text += fmt::format("Remaining missions ({0}) is less than harden threshold ", remaining) +
                fmt::format("({0}). Increasing difficulty.", threshold.MissionObjectsThresholdToHarden);
    } else if (remaining > threshold.MissionObjectsThresholdToEasen) {
        --_modifiedDifficulty;
        text += fmt::format(" Remaining missions ({0}) is greater than easen threshold ", remaining) +
                fmt::format("({0}). Decreasing difficulty.", threshold.MissionObjectsThresholdToEasen);
    }
    // Independent of the goal items, so it can cancel an easing: 5 goes to 4 and back to 5,
    // reported as "Stable".
    if (discos > threshold.DiscosThresholdToHarden) {
        ++_modifiedDifficulty;
        text += fmt::format(" Disco count ({0}) is greater than harden threshold ", discos) +
                fmt::format("({0}). Increasing difficulty.", threshold.DiscosThresholdToHarden);
    }
    // Clamped before the change is named below, so a raise at the highest level is reported as
    // "Stable" too.
    _modifiedDifficulty = std::max(LevelDifficultyDataModel::MinDifficultyLevel,
                                   std::min(_modifiedDifficulty, LevelDifficultyDataModel::MaxDifficultyLevel));
    text += movesLeft == 10
                ? fmt::format("Base difficulty was '{0}', modified is '{1}'.", base, _modifiedDifficulty)
                : fmt::format("Difficulty before was '{0}', modified is '{1}'.", before, _modifiedDifficulty);
    platform::Log::info(text);
    const char* change = _modifiedDifficulty > before ? "Harden" : _modifiedDifficulty < before ? "Easen" : "Stable";
    SendEvent(fmt::format("{0}{1}", change, movesLeft), {});
    InstallColorStrategy(*board);
    if (_signalBus) {
        fieldStart_.unsubscribe();
        fieldStart_ = _signalBus->Subscribe<signals::OmbSignalOnFieldGameplayStart>([this] { OnFieldGameplayStart(); });
    }
    // Reached only when a threshold at 5 exists and a board was found.
    if (movesLeft == 5) moveChange_.disconnect();
}

// Applies the level already chosen to the board that has just started, without judging again. If
// no board is found the subscription stays, so the next start tries again; after a success it
// ends.
void DefaultDifficulty::OnFieldGameplayStart() {
    const auto board = FindBoard();
    if (!board) return;
    InstallColorStrategy(*board);
    fieldStart_.unsubscribe();
}

// Picks the weights in two steps: the table by the threshold's moves left, then the row by
// difficulty level, so a threshold at 10 and level 3 use Data[3] of the table for 10. Each early
// return leaves the strategies now in place untouched.
void DefaultDifficulty::InstallColorStrategy(const Board& board) {
    if (!_currentDifficultyData) return;
    const int32_t remainingMove = _currentDifficultyData->RemainingMove;
    const auto* entry = _defaultDifficultyData->ColorStrategyConfigPerMovesLeft.Find(remainingMove);
    if (!entry) {
        platform::Log::error(fmt::format("{0}: No colour table for {1} moves left; the colours stay.",
                                         DefaultDifficultyName, remainingMove));
        return;
    }
    // The clamp in Evaluate keeps the level within the model's bounds, but the table's length
    // comes from the configuration, so it is checked separately.
    if (_modifiedDifficulty < 0 || static_cast<size_t>(_modifiedDifficulty) >= entry->Data.size()) {
        platform::Log::error(fmt::format("{0}: The colour table for {1} moves left has no level {2}; the colours stay.",
                                         DefaultDifficultyName, remainingMove, _modifiedDifficulty));
        return;
    }
    if (!board.field->fieldContext) return;
    // The strategy is built from this board's slots, colour settings and goals, which is why a new
    // board needs a new one.
    auto strategy = std::make_shared<match3::ChipColorStrategyWeightedRandom>(
        entry->Data[static_cast<size_t>(_modifiedDifficulty)], entry->MaxSpawnProbability, board.field->slots,
        match3::LevelColorSettings::Of(*board.field->fieldContext),
        std::make_shared<match3::GameplayCollectorGoalColors>(board.gameplay));
    // The board's gameplay and the static default generator share one strategy object, so both
    // draw by the same weights.
    board.gameplay->ChipColorStrategy = strategy;
    match3::DefaultChipGenerator::ChipColorStrategy = strategy;
}

void DefaultDifficulty::RebuildThresholds(const Match3LevelDifficultyConfig& record) {
    _difficultyThresholds.clear();
    for (const auto& threshold : record.Thresholds) {
        // emplace leaves an existing key alone and returns false in second, so records at 10, 5
        // and 10 give two entries and one error line.
        if (_difficultyThresholds.emplace(threshold.RemainingMove, threshold).second) continue;
        platform::Log::error(fmt::format("{0}: A second threshold at {1} moves left is ignored; the first is kept.",
                                         DefaultDifficultyName, threshold.RemainingMove));
    }
}

}  // namespace ombrix::gameplay::integration
