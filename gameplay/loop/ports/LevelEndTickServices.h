#pragma once
// What the level-end and win-screen ticks ask of the level's services: the per-level gameplay
// counters, the tap-to-skip flag, the refund of a level without moves and the play-on counters
// (the game integration's own, below the loop), and the crown through its one port. The scene's
// container hands them to the ticks.
#include <cstdint>
#include <optional>

#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "match3/pieces/ports/ICrown.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

using Match3GameplayDataController = integration::Match3GameplayDataController;
using NoPossibleMovesController = integration::NoPossibleMovesController;

using Match3PlayOnExtraMoveController = integration::Match3PlayOnExtraMoveController;
using PlayOnCommonDataModel = integration::PlayOnCommonDataModel;

}  // namespace ombrix::gameplay::loop
