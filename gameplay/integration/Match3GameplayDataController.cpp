/*
 * Keeps one model for the announced level, holding its move limit, coins, skip flag and play
 * times, while the moves left live in the board's LevelMovements and are only read and set through
 * here. Construct has to run before the initializer announces its record, because that
 * announcement creates the model. Until then, setting the coins or the skip flag does nothing.
 * Play time is not counted up but worked out from clock readings.
 */
#include "gameplay/integration/Match3GameplayDataController.h"

#include <utility>

#include "foundation/signals/GameSignals.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::integration {

namespace {

// Without a main loop the clock reads 0, so a model made and read then shows a play time of 0.
double GameClock() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

}  // namespace

// Runs on while no stop is recorded, then stays fixed: started at 12.5 and stopped at 40.0, it
// keeps answering 27.5.
float GameplayDataModel::GameplayTime() const {
    return static_cast<float>(PlayStoppedAt.value_or(GameClock()) - PlayStartedAt);
}

Match3GameplayDataController::~Match3GameplayDataController() { OnDestroy(); }

void Match3GameplayDataController::Construct(
    std::shared_ptr<ILevelInitializer<match3::ScriptableLevel>> levelInitializer,
    std::shared_ptr<match3::GameStateManager> gameStateManager, std::shared_ptr<platform::SignalBus> signalBus) {
    _levelInitializer = std::move(levelInitializer);
    _gameStateManager = std::move(gameStateManager);
    _signalBus = std::move(signalBus);
    // Both handlers capture this, so OnDestroy must end the subscriptions before the object goes;
    // the destructor calls it for that reason.
    if (_levelInitializer)
        levelLoaded_ = _levelInitializer->AddOnLevelDataLoaded(
            [this](const match3::ScriptableLevel& level) { OnLevelDataLoaded(level); });
    if (_signalBus)
        tapToSkip_ = _signalBus->Subscribe<signals::OmbSignalTapToSkipActivated>([this] { OnTapToSkipActivated(); });
}

void Match3GameplayDataController::OnDestroy() {
    levelLoaded_.disconnect();
    tapToSkip_.unsubscribe();
    StopPlayTime();
}

void Match3GameplayDataController::OnLevelDataLoaded(const match3::ScriptableLevel& level) {
    StopPlayTime();
    // A stored limit of 0 is kept; only an absent one falls back to the default.
    _gameplayDataModel = std::make_shared<GameplayDataModel>(level.GetMoves().value_or(DefaultMoveCount));
    _gameplayDataModel->PlayStartedAt = GameClock();
}

// A model replaced by a later announcement stops where it was replaced, as its counter would.
void Match3GameplayDataController::StopPlayTime() {
    // The first stop stands, so OnDestroy followed by the destructor does not lengthen the time.
    if (_gameplayDataModel && !_gameplayDataModel->PlayStoppedAt) _gameplayDataModel->PlayStoppedAt = GameClock();
}

int32_t Match3GameplayDataController::GetTotalMoveCount() const {
    return _gameplayDataModel ? _gameplayDataModel->MaxMoveCount : 0;
}

int32_t Match3GameplayDataController::GetRemainingMoveCount() const {
    const auto movements = match3::LevelMovements::GetInstance();
    return movements ? movements->movesLeft : 0;
}

void Match3GameplayDataController::SetRemainingMoveCount(int32_t amount) {
    // Raised ahead of the win check, so listeners get the amount even when a won level keeps its
    // limit.
    OnMoveAmountChanged.raise(amount);
    if (_gameStateManager && _gameStateManager->CurrentGameState() == match3::GameState::Win) return;
    if (const auto movements = match3::LevelMovements::GetInstance()) movements->SetMovesLeft(amount);
}

void Match3GameplayDataController::SetCoinWon(int32_t coins) {
    if (_gameplayDataModel) _gameplayDataModel->CoinWon = coins;
}

bool Match3GameplayDataController::GetTapToSkipActivated() const {
    return _gameplayDataModel && _gameplayDataModel->TapToSkipActive;
}

void Match3GameplayDataController::SetTapToSkipActivated(bool value) {
    if (_gameplayDataModel) _gameplayDataModel->TapToSkipActive = value;
}

bool Match3GameplayDataController::CanUseBooster() const {
    const auto field = match3::PuzzleSpace::CurrentField();
    if (!field) return false;
    // Without a state manager the win and lose check is skipped, and the field's stability alone
    // decides.
    if (_gameStateManager) {
        const auto state = _gameStateManager->CurrentGameState();
        if (state == match3::GameState::Win || state == match3::GameState::Lose) return false;
    }
    if (!field->gameplay) return false;
    return field->gameplay->IsStable();
}

}  // namespace ombrix::gameplay::integration
