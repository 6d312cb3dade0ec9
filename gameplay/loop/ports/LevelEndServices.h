#pragma once
// What the level-end and win-screen ticks ask of the level's services: the per-level gameplay
// counters, the tap-to-skip flag, the refund of a level without moves and the play-on counters
// (the game integration's own, below the loop), and of the crown above the loop, through the
// interfaces here. The scene's container hands them to the ticks.
#include <cstdint>
#include <optional>

#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

using Match3GameplayDataController = integration::Match3GameplayDataController;
using NoPossibleMovesController = integration::NoPossibleMovesController;

using Match3PlayOnExtraMoveController = integration::Match3PlayOnExtraMoveController;
using PlayOnCommonDataModel = integration::PlayOnCommonDataModel;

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
