#pragma once
// What the level-end and win-screen ticks ask of the features above the game loop: the
// per-level gameplay counters and the tap-to-skip flag, the play-on counters, the crown's stage
// and the refund of a level without moves. Each feature implements its interface; the scene's
// container hands them to the ticks.
#include <cstdint>
#include <optional>

#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

class Match3GameplayDataController {
public:
    virtual ~Match3GameplayDataController() = default;
    // The level's move limit.
    virtual int32_t GetTotalMoveCount() const = 0;
    // Moves left on the board.
    virtual int32_t GetRemainingMoveCount() const = 0;
    // Adds one to this level's fail count.
    virtual void TryIncreaseGameFailCountForLevel() = 0;
    // The player asked to cut the win sequence short (one flag per level).
    virtual bool GetTapToSkipActivated() const = 0;
    virtual void SetTapToSkipActivated(bool value) = 0;
};

class Match3PlayOnExtraMoveController {
public:
    virtual ~Match3PlayOnExtraMoveController() = default;
    // The persisted play-on fail count.
    virtual int32_t GetFailCountForExtraMove() const = 0;
    virtual void TryIncreaseGameFailCountForExtraMove() = 0;
    virtual void TryIncreaseGameFailCountForLevel() = 0;
};

class PlayOnCommonDataModel {
public:
    virtual ~PlayOnCommonDataModel() = default;
    // The free play-on was taken.
    virtual bool HasPlayerGetFreePlayOn() const = 0;
};

class CrownStageModel {
public:
    virtual ~CrownStageModel() = default;
    virtual int32_t Stage() const = 0;
};

class CrownStageManager {
public:
    virtual ~CrownStageManager() = default;
    // The stage cached when the level began, if one was.
    virtual std::optional<int32_t> CachedCrownStage() const = 0;
    // From the crown's opening level on, one stage up (from the cached stage when there is one)
    // within the stage bounds; OnStageChanged is raised only when the stage changes.
    virtual void TryIncreaseCrownStage() = 0;
    platform::Event<int32_t> OnStageChanged;
};

class NoPossibleMovesController {
public:
    virtual ~NoPossibleMovesController() = default;
    // Gives back what the level without moves took.
    virtual void Refund() = 0;
};

// The refund's memory of the crown stage the level began with, which a refund puts back; the
// refund's controller keeps it.
class NoPossibleMovesCrownStageCache {
public:
    virtual ~NoPossibleMovesCrownStageCache() = default;
    virtual void CacheCrownStage(int32_t stage) = 0;
};

}  // namespace ombrix::gameplay::loop
