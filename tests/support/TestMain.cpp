// The tests' main: each test runs with a data folder of its own (VELMORA_DATA pointed at a fresh
// temporary folder, removed after the test), so that what one test's game saves (the settings,
// the play-on counters, the preferences) never reaches the next test or the developer's own files.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

class DataFolderPerTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { folder_ = std::make_unique<TempDataFolder>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

private:
    std::unique_ptr<TempDataFolder> folder_;
};

}  // namespace

}  // namespace velmora_test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velmora_test::DataFolderPerTest);
    return RUN_ALL_TESTS();
}
