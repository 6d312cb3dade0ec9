#pragma once
// The endless treasure's row of the map scene: its button below the piggy bank's, its two chain
// popups, and its two map steps under their names (EndlessTreasureMapRow.h). A rewarded step shows
// its ads through the shared watch-ad button.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

class EndlessTreasureMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
