#pragma once
// The event hub of one board. The field makes one when it is constructed and puts it into its
// context; every content of the board reaches it through its `events`. Raisers call an event
// directly; listeners add a handler and keep the connection for as long as they listen.
//
// The hub names board types it does not need to know: the nested types of the gameplay and of
// the match rules stand here under namespace-level names (`LevelGameplayTask` for the
// gameplay's Task, `LevelGameplayState` for its State flags, `MatchThreeGameplaySolution` for
// a matched solution), which their owners alias inside their classes.
#include <cstdint>
#include <string>

#include "match3/model/level/LevelEvent.h"

namespace ombrix::gameplay::match3 {

class HitContext;
class SlotContent;
class Slot;
class Chip;
class IContentRatingProvider;
class LevelGameplayTask;
class MatchThreeGameplaySolution;
enum class LevelGameplayState : int32_t;

class LevelEvents {
public:
    LevelEvent<HitContext&> onHit;
    LevelEvent<SlotContent&> onSlotContentDestroyed;
    LevelEvent<> onSomeContentDestroyed;
    LevelEvent<IContentRatingProvider&> onContentRatingProviderUpdate;
    // The hit is null for a destruction that no hit caused.
    LevelEvent<SlotContent&, HitContext*> onStartDestroying;
    LevelEvent<SlotContent&> OnDynamicObjectThrowing;
    LevelEvent<const std::string&> OnDynamicObjectAdded;
    LevelEvent<const std::string&> OnDynamicObjectRemoved;
    LevelEvent<Chip&> onGenerate;
    LevelEvent<Chip&, Slot&> onEmitBomb;
    LevelEvent<Chip&, Slot&> onCreateBombWithDiscoMerge;
    LevelEvent<int32_t> OnDiscoHit;
    LevelEvent<> onLevelStart;
    LevelEvent<> onLevelComplete;
    LevelEvent<> onLevelFailed;
    LevelEvent<> onNoPossibleMoves;
    LevelEvent<> onLevelEnd;
    LevelEvent<> onShuffleIsNotPossible;
    LevelEvent<LevelGameplayTask&> onStartTask;
    LevelEvent<> onMatch;
    LevelEvent<> onMoveSuccess;
    LevelEvent<> onStartWaitingNextMove;
    LevelEvent<> onAllGoalsAreReached;
    LevelEvent<MatchThreeGameplaySolution&> onMatchSoultion;
    LevelEvent<> onMatchingEnd;
    LevelEvent<> onFieldGetStable;
    // The old flags, then the new ones.
    LevelEvent<LevelGameplayState, LevelGameplayState> onStateChanged;
};

}  // namespace ombrix::gameplay::match3
