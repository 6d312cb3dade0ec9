#pragma once
// The map's rows of the moves between rooms: the processing screen's dismissable form, the
// new-room button's click, the room preview loaded over the map, and the room list over the map,
// reached by the top bar's rooms button.
#include "map/scene/MapRows.h"

namespace ombrix::decoration {

void RoomUnlockRows(map::MapRows& rows);

}  // namespace ombrix::decoration
