#pragma once
// The map's rows of the moves between rooms: the processing screen's dismissable form, the
// new-room button's click, the room preview loaded over the map, and the room list over the map,
// reached by the top bar's rooms button.
#include "app/map/MapRows.h"

namespace velmora::app {

void RoomUnlockRows(MapRows& rows);

}  // namespace velmora::app
