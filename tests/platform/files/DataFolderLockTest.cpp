// The hold on a data folder: one holder at a time, the next one answered at once, and the folder
// free again as soon as the holder lets go.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/DataFolderLock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using platform::files::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeWhenItLetsGo) {
    TempDataFolder data;
    const auto folder = data.path() / "player";
    auto first = DataFolderLock::Acquire(folder);
    ASSERT_EQ(first.outcome, DataFolderLock::Outcome::Held) << first.reason;
    EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::FileName)) << "a missing folder is made";
    const auto second = DataFolderLock::Acquire(folder);
    EXPECT_EQ(second.outcome, DataFolderLock::Outcome::InUse);
    EXPECT_EQ(second.lock, nullptr);
    first.lock.reset();
    EXPECT_EQ(DataFolderLock::Acquire(folder).outcome, DataFolderLock::Outcome::Held);
    EXPECT_EQ(DataFolderLock::InUseLine(folder),
              "the data folder " + folder.string() + " is in use by another running game");
}

}  // namespace
}  // namespace velmora_test
