// The preferences store: one kind per key, defaults for missing keys and other kinds.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"

namespace velmora_test {

namespace {

using platform::PlayerPrefs;

TEST(PlayerPrefsTest, KeysHoldOneKindAndDefaultOtherwise) {
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons", 4), 4);
    PlayerPrefs::SetInt("testButtons", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("testButtons", "none"), "none");
    PlayerPrefs::SetString("testButtons", "1");
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 0);  // now a text
    PlayerPrefs::SetFloat("volume", 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("testButtons"));
}

}  // namespace

}  // namespace velmora_test
