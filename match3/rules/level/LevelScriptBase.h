#pragma once
// The names level records are stored under. The level loader finds level 12 under the key
// "Level_12". The level script graph that could also hang here is never built by any board, so
// only the naming lives in this game.
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::gameplay::match3 {

class LevelScriptBase {
public:
    static constexpr std::string_view LevelFilePrefix = "Level_";
    static constexpr std::string_view LevelFileExtension = ".asset";
    static constexpr std::string_view fileNameFormat = "Level_{0}.json";

    static std::string GetAssetKeyFor(int32_t levelNumber);
    static std::string GetFileNameFor(int32_t levelNumber);
    // The game's data folder and "/GamePlay/Match3Gameplay/Levels".
    static std::string LevelFilesDirectory();
};

}  // namespace ombrix::gameplay::match3
