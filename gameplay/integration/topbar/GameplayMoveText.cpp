/*
 * Two independent listeners on the class-wide move event: one writes each count as text, the other
 * watches for the step from two moves to one.
 */
#include "gameplay/integration/topbar/GameplayMoveText.h"

#include <string>

#include "match3/rules/level/LevelMovements.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::gameplay::integration {

GameplayMoveText::GameplayMoveText(const GameplayMoveText& other) : platform::Component(other), text(other.text) {}

void GameplayMoveText::onCloned(const platform::CloneMap& map) { text = map.map(text); }

void GameplayMoveText::Construct(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelCarrier) {
    // The event only reports changes, so the starting number has to come from the level data
    // below; a level without a move limit leaves the text as it was.
    _moveChange =
        match3::LevelMovements::OnMoveChange.connect([this](int32_t moveCount) { UpdateMoveText(moveCount); });
    if (levelCarrier && levelCarrier->Data) {
        if (const auto moves = levelCarrier->Data->GetMoves()) UpdateMoveText(*moves);
    }
}

void GameplayMoveText::UpdateMoveText(int32_t moveCount) {
    if (text) text->text = std::to_string(moveCount);
}

LastMoveController::LastMoveController(platform::Ref<platform::Transform> windows,
                                       std::shared_ptr<ui::texts::FlyTextProvider> flyTextProvider,
                                       std::shared_ptr<GameStateManager> gameStateManager)
    : _windows(std::move(windows)),
      _flyTextProvider(std::move(flyTextProvider)),
      _gameStateManager(std::move(gameStateManager)) {
    // The handler holds a bare pointer to this object, which is why the class cannot be copied and
    // disconnects when destroyed.
    _moveChange =
        match3::LevelMovements::OnMoveChange.connect([this](int32_t moveCount) { UpdateMoveText(moveCount); });
}

void LastMoveController::UpdateMoveText(int32_t moveCount) {
    // Leaves before the cache is touched, so counts that arrive after the end neither show nor arm
    // the warning.
    if (_gameStateManager) {
        const auto state = _gameStateManager->GetGameState();
        if (state == GameState::Win || state == GameState::Lose) return;
    }
    // Counts 3, 2, 1 take the cache through 0, 2, 1 and show the text once; a repeated 1 finds the
    // cache at 1 and does nothing. Other counts leave the cache alone.
    if (moveCount == 1 && _cachedMoveCount == 2) {
        if (_flyTextProvider && _windows)
            _flyTextProvider->InstantiateAnimationText(*_windows, LastMoveKey, 0.8f, 0.5f, 1.5f);
        _cachedMoveCount = 1;
    } else if (moveCount == 2) {
        _cachedMoveCount = 2;
    }
}

}  // namespace ombrix::gameplay::integration
