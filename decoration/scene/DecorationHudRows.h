#pragma once
// The decoration view in the map: the brush button, the touch layer that passes a tap on to the
// room, the item bar with its strip and buttons, the top bar with the room's progress, the
// new-room button and the not-enough-stars popup.
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"

namespace ombrix::map {
struct MapRows;
}  // namespace ombrix::map

namespace ombrix::decoration {

struct DecorationHud {
    static constexpr const char* CanvasName = "DecorationHudCanvas";
    static constexpr const char* ButtonName = "DecorationButton";
    static constexpr const char* TouchName = "DecorationCallRaycastButton";
    static constexpr const char* TopBarName = "DecorationTopBar";
    static constexpr const char* ItemBarName = "DecorationItemBar";
    static constexpr const char* ConfirmName = "ConfirmButton";
    static constexpr const char* PlayName = "LevelPlayButton";
    // The item bar stands above the map's bottom menu, which takes the lowest 7 % of the screen.
    static constexpr float ItemBarBottom = 0.085f;
    // The room unlock gives it its click.
    static constexpr const char* NewRoomButtonName =
        ombrix::decoration::DecorationUnlockNewRoomButtonListener::ObjectName;
};

void DecorationHudRows(map::MapRows& rows);

}  // namespace ombrix::decoration
