/*
 * Keeps the level's move count and announces it. Setup, turns and direct setting all end in
 * AnnounceMoves, which goes through the base's UpdateCounters to UpdateCounter, where the event is
 * raised. A UI refresh enters the same path at UpdateCounters, so with a counter body present
 * listeners can hear an unchanged count again.
 */
#include "match3/rules/level/LevelMovements.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/rules/ports/FirstMovePort.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

void LevelMovements::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<LevelMovements, LevelContent, LevelLimitation>();
}

void LevelMovements::Construct(std::shared_ptr<GameInputManager> gameInputManager) {
    _gameInputManager = std::move(gameInputManager);
}

std::shared_ptr<LevelMovements> LevelMovements::GetInstance() {
    const auto space = PuzzleSpace::Current();
    const auto owner = space ? space->context() : nullptr;
    return owner ? owner->Get<LevelMovements>() : nullptr;
}

std::vector<VariableType> LevelMovements::GetVariblesTypes() const {
    auto types = LevelLimitation::GetVariblesTypes();
    types.push_back(VariableType::Of<CountVariable>());
    return types;
}

void LevelMovements::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    LevelLimitation::SetupVariable(variable);
    const auto moves = std::dynamic_pointer_cast<CountVariable>(variable);
    // Variables of other types also arrive here and are left to the base call above.
    if (!moves || moves->value < 2) return;
    movesLeft = moves->value;
    AnnounceMoves();
}

void LevelMovements::OnAddToSpace(Space& space) {
    LevelLimitation::OnAddToSpace(space);
    AnnounceMoves();
}

void LevelMovements::OnMove() {
    // Stops at 0: 1 gives 0, 0 stays 0, and a count of -3 put in by SetMovesLeft becomes 0 as
    // well.
    movesLeft = movesLeft - 1 < 0 ? 0 : movesLeft - 1;
    AnnounceMoves();
    // The flag turns true with the first move, a created bonus included, and stays so even without
    // an input manager; later moves end here.
    if (isFirstInput) return;
    if (_gameInputManager) _gameInputManager->OnFirstInputReceived();
    isFirstInput = true;
}

void LevelMovements::SetMovesLeft(int32_t moves) {
    movesLeft = moves;
    AnnounceMoves();
}

void LevelMovements::AnnounceMoves() {
    if (UpdateCounters() > 0) return;
    // A board played without a top bar (the headless game) has no counter to announce through, and
    // the items that change every few moves must still hear each move.
    if (!OnMoveChange.empty()) OnMoveChange.raise(movesLeft);
}

void LevelMovements::UpdateCounter(LevelLimitationBody&) {
    // The body is not written to; it only sets how often the event is raised.
    if (!OnMoveChange.empty()) OnMoveChange.raise(movesLeft);
}

}  // namespace ombrix::gameplay::match3
