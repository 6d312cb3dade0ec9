/*
 * Joins the level number, without padding, to fixed name parts: 12 gives "Level_12" and
 * "Level_12.asset". The directory comes without a trailing slash, so a caller must add one before
 * the file name.
 */
#include "match3/rules/level/LevelScriptBase.h"

#include <fmt/format.h>

#include "platform/base/Settings.h"

namespace ombrix::gameplay::match3 {

std::string LevelScriptBase::GetAssetKeyFor(int32_t levelNumber) {
    return fmt::format("{0}{1}", LevelFilePrefix, levelNumber);
}

std::string LevelScriptBase::GetFileNameFor(int32_t levelNumber) {
    return fmt::format("{0}{1}{2}", LevelFilePrefix, levelNumber, LevelFileExtension);
}

std::string LevelScriptBase::LevelFilesDirectory() {
    return platform::assetRoot().string() + "/GamePlay/Match3Gameplay/Levels";
}

}  // namespace ombrix::gameplay::match3
