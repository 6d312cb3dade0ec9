// The game as the command line asks for it with the SDL backend: a screenshot is drawn
// off-screen and written as a PNG that shows the board, a screenshot that cannot be written ends
// with status 1 and the reason, and a headless line still plays headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/window/GameRunner.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

namespace fs = std::filesystem;
using velmora::app::CommandLine;

const fs::path shippedAssets = fs::path(VELMORA_SOURCE_DIR) / "assets";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunLine(const std::vector<std::string>& arguments) {
    platform::LogCapture quiet;
    std::ostringstream out, err;
    const int status = velmora::window::RunGame(CommandLine::Parse(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(GameRunner, AScreenshotIsAPngOfTheWindowsSizeShowingTheBoard) {
    const fs::path file = fs::temp_directory_path() / ("velmora_shot_" + std::to_string(::getpid()) + ".png");
    const auto outcome =
        RunLine({"--level", "1", "--screenshot", file.string(), "--frames", "60", "--assets", shippedAssets.string()});
    ASSERT_EQ(outcome.status, velmora::app::PlayedToEnd) << outcome.err;
    EXPECT_NE(outcome.out.find("screenshot of level 1 after 60 frames"), std::string::npos) << outcome.out;

    SDL_Surface* read = IMG_Load(file.string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, velmora::window::windowWidth);
    EXPECT_EQ(shot->h, velmora::window::windowHeight);
    // The middle of the window is board, not backdrop: more than one colour along the middle row.
    const auto* pixels = static_cast<const uint32_t*>(shot->pixels);
    const int row = shot->h / 2;
    std::set<uint32_t> colours;
    for (int x = 0; x < shot->w; x += 4) colours.insert(pixels[row * (shot->pitch / 4) + x]);
    EXPECT_GT(colours.size(), 4u);
    SDL_FreeSurface(shot);
    fs::remove(file);
}

TEST(GameRunner, AScreenshotThatCannotBeWrittenEndsWithStatusOneAndTheReason) {
    const auto outcome = RunLine({"--level", "1", "--screenshot", "/nonexistent-folder/shot.png", "--frames", "1",
                                  "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, velmora::app::CannotPlay);
    EXPECT_NE(outcome.err.find("the screenshot could not be written to /nonexistent-folder/shot.png"),
              std::string::npos)
        << outcome.err;
}

TEST(GameRunner, AHeadlessLinePlaysHeadlessAndABadLineIsRefused) {
    const auto played =
        RunLine({"--headless", "--level", "1", "--max-frames", "1", "--assets", shippedAssets.string()});
    EXPECT_EQ(played.status, velmora::app::Unfinished);
    EXPECT_NE(played.out.find("result: unfinished"), std::string::npos) << played.out;
    const auto refused = RunLine({"--level", "1", "--window", "--headless"});
    EXPECT_EQ(refused.status, velmora::app::BadCommandLine);
    EXPECT_NE(refused.err.find("--window and --headless exclude each other"), std::string::npos);
}

}  // namespace

}  // namespace velmora_test
