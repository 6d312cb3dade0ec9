#pragma once
// The map's top bar, built in code above the map and below its popups, in four rows the map
// scene builds in this order:
// - MapTopBarRow: the bar's own canvas and the bar along the screen's top edge;
// - MapFlightTargetsRow: the holder of the reward flights' targets over the whole screen, above
//   the bar so its items draw over the counters, with the start point of the post-level flights
//   in the middle of the map; bound in the scene's container;
// - MapCountersRow: the stars on the left, the lives in the middle (with the refill's timer), the
//   coins on the right, each showing the interface's copy of the inventory; each counter's icon
//   is where its flying items land;
// - MapFlightReferencesRow: the map's one bundle of flight references, flying on the holder's
//   own runner; bound in the scene's container.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::map::menu {

struct MapTopBarNames {
    static constexpr const char* LivesTimerName = "LivesTimer";
    static constexpr const char* TargetHolderName = "InOutTargetHolder";
    static constexpr const char* CurrencyStartName = "MapCurrencyInOutStartPosition";
    // The top bar's share of the screen's height, from its top edge.
    static constexpr float TopBarShare = 0.1f;
};

class MapTopBarRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapFlightTargetsRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapCountersRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapFlightReferencesRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

}  // namespace ombrix::map::menu
