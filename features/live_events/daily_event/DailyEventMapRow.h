#pragma once
// The daily event's row of the map scene: its step, popups and bar (DailyEventMapInstaller),
// before the map's buttons are gathered and its lists built.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

class DailyEventMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
