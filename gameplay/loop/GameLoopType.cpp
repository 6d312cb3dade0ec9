/*
 * Converts loop types to their names and back, with ToString as the single source of the spelling.
 */
#include "gameplay/loop/GameLoopType.h"

namespace ombrix::gameplay::loop {

const char* ToString(GameLoopType type) {
    switch (type) {
        case GameLoopType::None: return "None";
        case GameLoopType::Default: return "Default";
        case GameLoopType::GameLite: return "GameLite";
    }
    return "None";
}

std::optional<GameLoopType> GameLoopTypeFromName(std::string_view name) {
    // The match is exact, so "default" finds nothing; a new type must join this list as well as
    // the switch.
    for (const auto type : {GameLoopType::None, GameLoopType::Default, GameLoopType::GameLite})
        if (name == ToString(type)) return type;
    return std::nullopt;
}

}  // namespace ombrix::gameplay::loop
