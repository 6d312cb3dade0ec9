#pragma once
// The win streak's row of the map scene: its button on the map's canvas, its screens in the map's
// catalogue, and its two steps of the button group under their step names (WinStreakMapRow.h).
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

class WinStreakMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
