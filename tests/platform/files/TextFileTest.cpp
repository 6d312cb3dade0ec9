/*
 * Checks where persistent data is kept and how text files are written, read back and set aside,
 * with files going into a TempDataFolder made by the test itself. Writing reports an error text
 * that is empty on success, while reading gives optional text plus an error. New content goes to
 * the path from temporaryPathFor first and is renamed over the target afterwards, which is what
 * the crash test relies on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "tests/support/TempDataFolder.h"

namespace fs = std::filesystem;
namespace velmora_test {

using namespace platform::files;

namespace {

// A refused read turns into a marker string, so a comparison fails with a visible mismatch. The
// limit of 1 << 20 is 1048576 bytes, far above what these tests write.
std::string contentOf(const fs::path& path) { return readTextFile(path, 1 << 20).text.value_or("<unreadable>"); }

}  // namespace

TEST(DataFolder, FollowsVelmoraDataAndCreatesAMissingFolder) {
    velmora_test::TempDataFolder data;
    const fs::path nested = data.path() / "a" / "b";
    ::setenv("VELMORA_DATA", nested.c_str(), 1);
    EXPECT_EQ(persistentDataPath(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST(DataFolder, WithoutVelmoraDataIsTheUsersDataDirectory) {
    velmora_test::TempDataFolder data;
    ::unsetenv("VELMORA_DATA");
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The value is copied because the setenv below may invalidate the pointer getenv returned.
    // Whether it was null is asked again at the end, so that an unset variable is unset again and
    // not left empty.
    const std::string kept = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    EXPECT_EQ(persistentDataPath(), data.path() / "velmora");
    if (previous) {
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(TextFile, WritesReplaceTheWholeFileAndLeaveNoTemporary) {
    velmora_test::TempDataFolder data;
    const fs::path file = data.path() / "model.json";
    EXPECT_EQ(writeTextFileAtomically(file, "a much longer first text"), "");
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // the tail of the first one.
    EXPECT_EQ(writeTextFileAtomically(file, "short"), "");
    EXPECT_EQ(contentOf(file), "short");
    EXPECT_FALSE(fs::exists(temporaryPathFor(file)));
}

TEST(TextFile, ACrashBeforeTheRenameLeavesThePreviousFileWhole) {
    velmora_test::TempDataFolder data;
    const fs::path file = data.path() / "model.json";
    ASSERT_EQ(writeTextFileAtomically(file, "previous"), "");
    // The hook runs once the temporary file is written but before the rename, so throwing here
    // stops the write between the two.
    const auto crash = [](const fs::path&) { throw std::runtime_error("power cut"); };
    EXPECT_THROW(writeTextFileAtomically(file, "next", crash), std::runtime_error);
    EXPECT_EQ(contentOf(file), "previous");
    EXPECT_EQ(contentOf(temporaryPathFor(file)), "next");
    // The next write starts over the left temporary file.
    EXPECT_EQ(writeTextFileAtomically(file, "after"), "");
    EXPECT_EQ(contentOf(file), "after");
}

TEST(TextFile, AFolderThatCannotBeWrittenIsAnErrorNotAFile) {
    velmora_test::TempDataFolder data;
    const fs::path file = data.path() / "missing-folder" / "model.json";
    EXPECT_NE(writeTextFileAtomically(file, "x"), "");
    EXPECT_FALSE(fs::exists(file));
}

TEST(TextFile, ReadsAreBoundedAndMissingFilesSayWhy) {
    velmora_test::TempDataFolder data;
    const fs::path file = data.path() / "big.json";
    ASSERT_EQ(writeTextFileAtomically(file, std::string(100, 'x')), "");
    // The bound is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
    EXPECT_EQ(readTextFile(file, 100).text, std::string(100, 'x'));
    const auto refused = readTextFile(file, 99);
    EXPECT_FALSE(refused.text);
    EXPECT_NE(refused.error.find("more than the 99"), std::string::npos);
    EXPECT_FALSE(readTextFile(data.path() / "none.json", 100).text);
}

TEST(TextFile, SetAsideKeepsEveryDamagedCopyUnderItsOwnName) {
    velmora_test::TempDataFolder data;
    const fs::path file = data.path() / "crd.json";
    ASSERT_EQ(writeTextFileAtomically(file, "first damage"), "");
    EXPECT_EQ(setAside(file), fs::path(file.string() + ".damaged"));
    ASSERT_EQ(writeTextFileAtomically(file, "second damage"), "");
    // The name ending in .damaged is taken by now, so the second copy gets a number, starting at
    // 2.
    EXPECT_EQ(setAside(file), fs::path(file.string() + ".damaged-2"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(contentOf(file.string() + ".damaged"), "first damage");
    EXPECT_EQ(contentOf(file.string() + ".damaged-2"), "second damage");
}

}  // namespace velmora_test
