/*
 * Checks how a level number becomes an asset key and file name, and how the levels directory path
 * ends.
 */
#include <gtest/gtest.h>

#include "match3/rules/level/LevelScriptBase.h"

namespace velmora_test {

namespace {

using ombrix::gameplay::match3::LevelScriptBase;

TEST(LevelAssetKeys, ALevelIsStoredUnderItsPrefixAndNumber) {
    EXPECT_EQ(LevelScriptBase::GetAssetKeyFor(12), "Level_12");
    EXPECT_EQ(LevelScriptBase::GetAssetKeyFor(0), "Level_0");
    // The number is neither checked nor clamped: -3 keeps its sign.
    EXPECT_EQ(LevelScriptBase::GetAssetKeyFor(-3), "Level_-3");
    EXPECT_EQ(LevelScriptBase::GetFileNameFor(7), "Level_7.asset");
    EXPECT_TRUE(LevelScriptBase::LevelFilesDirectory().ends_with("/GamePlay/Match3Gameplay/Levels"));
}

}  // namespace

}  // namespace velmora_test
