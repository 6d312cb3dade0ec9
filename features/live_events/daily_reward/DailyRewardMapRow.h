#pragma once
// The daily reward's row of the map scene: its popup and its step of the list "Session", bound
// before the map's steps are.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::liveevents {

class DailyRewardMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::liveevents
