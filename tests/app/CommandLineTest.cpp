// The command line of the game: what it accepts, and that every bad line, bad level and bad
// record ends in a message on the error stream and a non-zero status rather than a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;
namespace fs = std::filesystem;

const fs::path shippedAssets = fs::path(VELMORA_SOURCE_DIR) / "assets";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunLine(std::vector<std::string> arguments) {
    platform::LogCapture quiet;
    std::ostringstream out, err;
    const int status = Run(CommandLine::Parse(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, ReadsEveryOption) {
    const auto line = CommandLine::Parse(
        {"--headless", "--level", "7", "--seed", "-42", "--moves-log", "--max-frames", "900", "--assets", "/tmp/a"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.movesLog);
    EXPECT_EQ(line.options.level, 7);
    EXPECT_EQ(line.options.seed, -42);
    EXPECT_EQ(line.options.maxFrames, 900);
    EXPECT_EQ(line.options.assets, fs::path("/tmp/a"));
}

TEST(CommandLine, BadLinesAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--headless"}, "--level is required"},
        {{"--headless", "--level"}, "--level needs a value"},
        {{"--headless", "--level", "one"}, "--level takes a whole number of at least 1, not \"one\""},
        {{"--headless", "--level", "0"}, "--level takes a whole number of at least 1, not \"0\""},
        {{"--headless", "--level", "-3"}, "--level takes a whole number of at least 1, not \"-3\""},
        {{"--headless", "--level", "2x"}, "--level takes a whole number of at least 1, not \"2x\""},
        {{"--headless", "--level", "99999999999"}, "--level takes a whole number of at least 1, not \"99999999999\""},
        {{"--headless", "--level", "1", "--seed", ""}, "--seed takes a whole number"},
        {{"--headless", "--level", "1", "--max-frames", "0"}, "--max-frames takes a whole number of at least 1"},
        {{"--headless", "--level", "1", "--fast"}, "unknown argument \"--fast\""},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.arguments) joined += a + " ";
        SCOPED_TRACE(joined);
        const auto outcome = RunLine(c.arguments);
        EXPECT_EQ(outcome.status, BadCommandLine);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("usage: velmora"), std::string::npos);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLine, WithoutHeadlessItSaysThereIsNoWindow) {
    const auto outcome = RunLine({"--level", "1"});
    EXPECT_EQ(outcome.status, BadCommandLine);
    EXPECT_NE(outcome.err.find("there is no window yet"), std::string::npos) << outcome.err;
}

TEST(CommandLine, ALevelTheAssetsDoNotHoldCannotBePlayed) {
    const auto outcome = RunLine({"--headless", "--level", "999", "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, CannotPlay);
    EXPECT_NE(outcome.err.find("level 999: Failed to load Level_999."), std::string::npos) << outcome.err;
}

// An assets folder holding the shipped templates and one level record of the test's making.
struct OwnAssets : ::testing::Test {
    OwnAssets() {
        fs::remove_all(root);
        fs::create_directories(root / "levels");
        fs::copy(shippedAssets / "content", root / "content", fs::copy_options::recursive);
    }
    ~OwnAssets() override { fs::remove_all(root); }
    void WriteLevel(const std::string& text) const { std::ofstream(root / "levels" / "Level_1.json") << text; }
    Outcome Play() const { return RunLine({"--headless", "--level", "1", "--assets", root.string()}); }

    // One folder a test: ctest runs the tests of this binary side by side.
    const fs::path root = fs::path(::testing::TempDir()) /
                          (std::string("velmora_assets_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(OwnAssets, AMalformedOrUnplayableRecordIsRefusedWithTheReason) {
    const struct {
        const char* record;
        const char* reason;
    } cases[] = {
        {"{ \"LevelNumber\": 1, \"FieldsData\": [", "Failed to load Level_1."},
        {"[1, 2, 3]", "Level_1 is not a level record"},
        {R"({"LevelNumber": 1, "VersionNumber": 1, "ExtensionsData": [], "FieldsData": []})", "Level_1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLevel(c.record);
        const auto outcome = Play();
        EXPECT_EQ(outcome.status, CannotPlay);
        EXPECT_NE(outcome.err.find(std::string("velmora: level 1: ") + c.reason), std::string::npos) << outcome.err;
    }
}

TEST_F(OwnAssets, AssetsWithoutTemplatesCannotBePlayed) {
    fs::remove_all(root / "content");
    WriteLevel("{}");
    const auto outcome = Play();
    EXPECT_EQ(outcome.status, CannotPlay);
    EXPECT_NE(outcome.err.find("hold no readable gameplay templates"), std::string::npos) << outcome.err;
}

}  // namespace
