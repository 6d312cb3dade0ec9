// The preferences store: one kind per key, defaults for missing keys and other kinds, and the
// file that carries the values from one run to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "platform/base/Log.h"
#include "platform/files/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using platform::PlayerPrefs;
using platform::PlayerPrefsFile;

TEST(PlayerPrefsTest, KeysHoldOneKindAndDefaultOtherwise) {
    // The store is one static set of values shared by the whole process, so the test clears it at
    // both ends to stay independent of its neighbours.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons", 4), 4);
    PlayerPrefs::SetInt("testButtons", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 1);
    // Asking for another kind gives the caller's default; the number is not turned into the text
    // "1".
    EXPECT_EQ(PlayerPrefs::GetString("testButtons", "none"), "none");
    // Setting another kind replaces the value under the key, so the number is gone afterwards.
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

namespace fs = std::filesystem;

// A run's end and the next run's start: the process forgets every value, then opens the file.
void NextRun(const fs::path& file) {
    // Closed first, so that forgetting the values touches memory and not the file the next run has
    // to read. The tests save before calling this whenever a value must survive.
    PlayerPrefs::Close();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Open(file);
}

// Gives each test a data folder of its own and an empty store. The folder is declared before the
// file because the default path is worked out while the folder is in place. The destructor closes
// the store before the folder member is destroyed.
struct PrefsFile : ::testing::Test {
    velmora_test::TempDataFolder data;
    fs::path file = PlayerPrefs::DefaultFile();

    PrefsFile() { PlayerPrefs::DeleteAll(); }
    ~PrefsFile() override {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
    void writeFile(const std::string& text) const {
        // An empty error text means the write succeeded. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_EQ(platform::files::writeTextFileAtomically(file, text), "");
    }
};

TEST_F(PrefsFile, AValueWrittenInOneRunIsReadInTheNext) {
    EXPECT_EQ(file, data.path() / "prefs.json");
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("testButtons")) << "no file yet";
    PlayerPrefs::SetInt("testButtons", 1);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal either.
    PlayerPrefs::SetInt("lowest", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // JSON has no number for NaN, so this value needs a form of its own in the file.
    PlayerPrefs::SetFloat("odd", NAN);
    PlayerPrefs::SetString("player_sessions", "2");
    // Quotes, a line break and a letter outside ASCII must all survive JSON escaping.
    PlayerPrefs::SetString("quote", "a \"b\"\n\u00e9");
    ASSERT_TRUE(PlayerPrefs::Save());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The temporary file used for the write must not stay behind.
    EXPECT_FALSE(fs::exists(platform::files::temporaryPathFor(file)));

    NextRun(file);
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("lowest"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f) << "a float comes back to the bit";
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("odd")));
    EXPECT_EQ(PlayerPrefs::GetString("player_sessions"), "2");
    EXPECT_EQ(PlayerPrefs::GetString("quote"), "a \"b\"\n\u00e9");
    // The key still holds a number after the reload, so reading it as a text gives the default.
    EXPECT_EQ(PlayerPrefs::GetString("testButtons", "kind kept"), "kind kept");
    PlayerPrefs::DeleteKey("volume");
    ASSERT_TRUE(PlayerPrefs::Save());
    NextRun(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetInt("testButtons"), 1);
}

TEST_F(PrefsFile, WithoutAnOpenedFileNothingIsWritten) {
    // Without a file the store still takes values in memory; only the save reports failure.
    PlayerPrefs::SetInt("testButtons", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsFile, OnlyAChangeSinceTheLastWriteIsWrittenAgain) {
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::SaveIfChanged()) << "nothing changed yet";
    EXPECT_FALSE(fs::exists(file));
    PlayerPrefs::SetInt("sessionCount", 1);
    EXPECT_TRUE(PlayerPrefs::SaveIfChanged());
    EXPECT_FALSE(PlayerPrefs::SaveIfChanged()) << "written once";
    // Change is judged by kind and value, not by the call: 1 over 1 is nothing to write, while the
    // text "1" over the number 1 is.
    PlayerPrefs::SetInt("sessionCount", 1);
    EXPECT_FALSE(PlayerPrefs::SaveIfChanged()) << "the same value is no change";
    PlayerPrefs::SetString("sessionCount", "1");
    EXPECT_TRUE(PlayerPrefs::SaveIfChanged()) << "another kind is";
    // Deleting a key that is not there leaves nothing to write, unlike deleting one that is.
    PlayerPrefs::DeleteKey("missing");
    EXPECT_FALSE(PlayerPrefs::SaveIfChanged());
    PlayerPrefs::DeleteKey("sessionCount");
    EXPECT_TRUE(PlayerPrefs::SaveIfChanged());
    NextRun(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("sessionCount"));
    EXPECT_FALSE(PlayerPrefs::SaveIfChanged()) << "what the file holds is no change";
}

// Every rule the file breaks sets it aside with one line; the run starts empty and saves anew.
TEST_F(PrefsFile, ADamagedFileIsSetAsideWithOneLine) {
    const std::string longKey(PlayerPrefsFile::MaxKeyBytes + 1, 'k');
    // Each case pairs the broken rule with a file that breaks it. The numbers sit just outside
    // their types: 2147483648 is one more than the largest 32-bit int, and 1e39 is above the
    // largest float, about 3.4e38. The long key and the large file are each one byte over their
    // limit.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"a\":"},
        {"not an object", "[1]"},
        {"a bare value", R"({"a":1})"},
        {"two kinds", R"({"a":{"int":1,"float":2}})"},
        {"an unknown kind", R"({"a":{"bool":true}})"},
        {"an int past 32 bits", R"({"a":{"int":2147483648}})"},
        {"an int with a fraction", R"({"a":{"int":1.5}})"},
        {"a float past the float range", R"({"a":{"float":1e39}})"},
        {"a float given as other text", R"({"a":{"float":"1.5"}})"},
        {"a text given as a number", R"({"a":{"string":5}})"},
        {"an empty key", R"({"":{"int":1}})"},
        {"a key too long", "{\"" + longKey + "\":{\"int\":1}}"},
        {"too large", std::string(PlayerPrefsFile::MaxFileBytes + 1, ' ')},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        writeFile(text);
        platform::LogCapture log;
        // Left in memory on purpose: it must not show up in the run that finds the damaged file.
        PlayerPrefs::SetInt("before", 1);
        NextRun(file);
        EXPECT_FALSE(PlayerPrefs::HasKey("before"));
        // One error in all, and one with this opening, together show that the damage is told once
        // and nothing else is logged as an error.
        EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
        EXPECT_EQ(log.count(platform::LogLevel::Error, "The preferences file prefs.json is damaged ("), 1u);
        EXPECT_EQ(log.countAny("it was kept as prefs.json.damaged"), 1u);
        // The damaged file was moved aside, so its name is free for the save below.
        EXPECT_FALSE(fs::exists(file));
        PlayerPrefs::SetInt("after", 2);
        EXPECT_TRUE(PlayerPrefs::Save());
        NextRun(file);
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
        // Takes the kept copy away so that the next case starts without one.
        fs::remove(fs::path(file.string() + ".damaged"));
    }
}

TEST_F(PrefsFile, ReadAndWriteAgreeAndTheBoundsHold) {
    PlayerPrefsFile::Values values{{"a", 1}, {"b", 2.5f}, {"c", std::string("x")}};
    const auto back = PlayerPrefsFile::Read(PlayerPrefsFile::Write(values));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
    std::string many = "{";
    // Builds {"0":{"int":1},"1":{"int":1},...}; each member is valid, so only their number can be
    // the reason for the refusal.
    for (size_t i = 0; i < 5'000; ++i) many += (i ? ",\"" : "\"") + std::to_string(i) + "\":{\"int\":1}";
    many += "}";
    std::string error;
    EXPECT_FALSE(PlayerPrefsFile::Read(many, &error));
    EXPECT_NE(error.find("members"), std::string::npos) << error;
    const std::string longText(PlayerPrefsFile::MaxTextBytes + 1, 't');
    EXPECT_FALSE(PlayerPrefsFile::Read("{\"a\":{\"string\":\"" + longText + "\"}}"));
    // Dropping one character brings the text to exactly MaxTextBytes, which is still accepted; one
    // more, as above, is not.
    EXPECT_TRUE(PlayerPrefsFile::Read("{\"a\":{\"string\":\"" + longText.substr(1) + "\"}}"));
}

}  // namespace

}  // namespace velmora_test
