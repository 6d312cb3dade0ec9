#pragma once
// The piggy bank's row of the map scene: its button below the battle pass's, its popup and info
// screen, and its map step over the button (PiggyBankMapRow.h). The popup's coins fly to the coin
// counter like a won level's.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

class PiggyBankMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
