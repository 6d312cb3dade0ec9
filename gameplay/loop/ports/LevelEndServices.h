#pragma once
// What the level-end and win-screen ticks ask of the level's services: the per-level gameplay
// counters and the tap-to-skip flag and the refund of a level without moves (the game
// integration's own, below the loop), and of the features above the loop, through the
// interfaces here: the play-on counters and the crown's stage. The scene's container hands them
// to the ticks.
#include <cstdint>
#include <optional>

#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

using Match3GameplayDataController = integration::Match3GameplayDataController;
using NoPossibleMovesController = integration::NoPossibleMovesController;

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

}  // namespace ombrix::gameplay::loop
