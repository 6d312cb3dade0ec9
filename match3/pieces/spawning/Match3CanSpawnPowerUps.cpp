/*
 * Answers whether power-ups can be placed on the current board, now or later, and for which
 * source. The queries combine three checks: IsIdle for the board's state, FreeTargets for the
 * cells, and IsHardTutorialDue for the tutorial. CheckForSource then shares the cells out between
 * the sources, using the willSpawn flags and the count stored by SetSpawnTargetsMaxCount, which
 * must be refreshed before a MenuPlay query.
 */
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"

#include <algorithm>
#include <stdexcept>

#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/ports/TutorialControllerAbstract.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"

namespace ombrix::gameplay::match3 {

Match3CanSpawnPowerUps::Match3CanSpawnPowerUps(std::shared_ptr<TutorialControllerAbstract> tutorialControllerBase,
                                               std::shared_ptr<PowerUpSpawner> powerUpSpawner,
                                               std::shared_ptr<ICrown> crownDataModel)
    : tutorialControllerBase(std::move(tutorialControllerBase)),
      _powerUpSpawner(std::move(powerUpSpawner)),
      _crownDataModel(std::move(crownDataModel)) {}

// A mode other than MatchThreeGameplay, or one with no collection goals, counts as not idle.
bool Match3CanSpawnPowerUps::IsIdle() const {
    const auto board = PowerUpSpawner::CurrentField();
    if (!board || !board->gameplay || board->IsFieldChanging()) return false;
    if (board->gameplay->IsAnyBoosterActive()) return false;
    const auto* mode = dynamic_cast<const MatchThreeGameplay*>(board->gameplay.get());
    return mode && !mode->CollectionGoals.empty();
}

bool Match3CanSpawnPowerUps::IsHardTutorialDue() const {
    return tutorialControllerBase && tutorialControllerBase->WillShowTutorial() &&
           tutorialControllerBase->IsCurrentTutorialHard();
}

// One marked slot rejects the whole list: three slots with one marked give nullopt, not the other
// two. An empty list becomes nullopt as well, so callers need to test only the optional. The
// list's size is not compared with count.
std::optional<PowerUpSpawner::SlotList> Match3CanSpawnPowerUps::FreeTargets(int32_t count) {
    if (!_powerUpSpawner) return std::nullopt;
    auto slots = _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(count, true, true, true);
    if (!slots || slots->empty()) return std::nullopt;
    const bool promised = std::any_of(slots->begin(), slots->end(),
                                      [](const auto& slot) { return slot->IsMarkedForPowerUpOrItemSpawn(); });
    if (promised) return std::nullopt;
    return slots;
}

bool Match3CanSpawnPowerUps::CanSpawnPowerUps(int32_t count) {
    return IsIdle() && FreeTargets(count) && !IsHardTutorialDue();
}

// Leaves marking to the spawner through checkIfMarked, and does not ask about the tutorial.
bool Match3CanSpawnPowerUps::AnySpawnTargetFound(bool checkIfMarked, bool considerPossibleMoves) {
    if (!IsIdle() || !_powerUpSpawner) return false;
    const auto slots = _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(1, checkIfMarked, considerPossibleMoves, true);
    return slots && !slots->empty();
}

bool Match3CanSpawnPowerUps::WillSpawn(MPPowerUpSource source) {
    if (!IsIdle()) return false;
    const auto slots = FreeTargets(MaxTargetCount);
    if (!slots || IsHardTutorialDue()) return false;
    return CheckForSource(source, *slots);
}

// Skips the idle and tutorial checks, so it can say yes while the board is still moving.
bool Match3CanSpawnPowerUps::WillEverSpawn(MPPowerUpSource source) {
    const auto slots = FreeTargets(MaxTargetCount);
    return slots && CheckForSource(source, *slots);
}

// Counts the spawner's list as it comes, without the marked-slot test of FreeTargets; no spawner
// or no list gives 0.
void Match3CanSpawnPowerUps::SetSpawnTargetsMaxCount() {
    const auto slots = _powerUpSpawner
                           ? _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(MaxTargetCount, true, true, true)
                           : std::nullopt;
    SpawnTargetsMaxCount = slots ? static_cast<int32_t>(slots->size()) : 0;
}

bool Match3CanSpawnPowerUps::CheckForSource(MPPowerUpSource source, const PowerUpSpawner::SlotList& slots) const {
    switch (source) {
        case MPPowerUpSource::RewardedVideo: return true;
        // A pending rewarded power-up takes one cell, so the crown then needs at least two.
        case MPPowerUpSource::Crown: return !willSpawnRewarded || slots.size() > 1;
        case MPPowerUpSource::MenuPlay: {
            int32_t promised = willSpawnRewarded ? 1 : 0;
            // The crown takes its stage plus one cells. With a rewarded power-up pending and the
            // crown at stage 2, promised is 1 + 3 = 4, so at least five targets are needed to
            // leave one for the menu's choice.
            if (willSpawnCrown) promised += (_crownDataModel ? _crownDataModel->Stage() : 0) + 1;
            return promised < SpawnTargetsMaxCount;
        }
        default: throw std::out_of_range("source");
    }
}

}  // namespace ombrix::gameplay::match3
