#pragma once
// The kinds of game loop a scene can ask for: the game scene plays `Default`, the light game
// scene `GameLite`. Logs show a value by its name.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ombrix::gameplay::loop {

enum class GameLoopType : int32_t { None = -1, Default = 100, GameLite = 101 };

const char* ToString(GameLoopType type);
// The type a template file names; none for an unknown name.
std::optional<GameLoopType> GameLoopTypeFromName(std::string_view name);

}  // namespace ombrix::gameplay::loop
