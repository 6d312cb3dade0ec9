// The game as the command line asks for it with the SDL backend: a screenshot is drawn
// off-screen and written as a PNG that shows the board, a screenshot that cannot be written ends
// with status 1 and the reason, and a headless line still plays headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "economy/lives/LifeController.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlSession.h"
#include "tests/support/TempDataFolder.h"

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

// The window plays the seeded run of levels through the headless run's own loop and players:
// the same line prints the same lines and ends with the same status, drawn or not.
TEST(GameRunner, TheWindowPlaysTheSeededRunOfLevelsAsTheHeadlessRunDoes) {
    if (!velmora::window::HasDisplay()) GTEST_SKIP() << "no display to open the window on";
    const std::vector<std::string> run = {"--player",  "moves",
                                          "--seed",    "3",
                                          "--levels",  "2",
                                          "--utc-now", "2027-01-06T12:00:00Z",
                                          "--assets",  shippedAssets.string()};
    std::vector<std::string> line = {"--headless"};
    line.insert(line.end(), run.begin(), run.end());
    const auto headless = RunLine(line);
    ASSERT_EQ(headless.status, velmora::app::PlayedToEnd) << headless.err;
    StartAsNewPlayer();
    line = {"--window", "--window-size", "240x300"};
    line.insert(line.end(), run.begin(), run.end());
    const auto window = RunLine(line);
    EXPECT_EQ(window.status, headless.status) << window.err;
    EXPECT_EQ(window.out, headless.out);
    EXPECT_NE(window.out.find("game scenes: 2 built, 2 disposed"), std::string::npos) << window.out;
}

// A window closed during the seeded run ends the run at the next level's start, with its line and
// status 0: the level in play is played to its end and kept, nothing after it is played.
TEST(GameRunner, ClosingTheWindowEndsTheSeededRunBeforeTheNextLevel) {
    const auto line = CommandLine::Parse(
        {"--window", "--player", "moves", "--seed", "1", "--levels", "3", "--assets", shippedAssets.string()});
    ASSERT_EQ(line.error, "");
    platform::LogCapture quiet;
    const platform::sdl::SdlSession session(false);
    ASSERT_TRUE(session.ok()) << session.error();
    std::string reason;
    auto display = platform::sdl::Display::OffScreen(240, 300, reason);
    ASSERT_NE(display, nullptr) << reason;
    velmora::window::WindowGame game(velmora::app::SeededRunOptions(line), std::move(display),
                                     velmora::window::WindowGame::Player::Seeded);
    platform::sdl::WindowEvent closed;
    closed.kind = platform::sdl::WindowEvent::Kind::Closed;
    game.Handle(closed);
    std::ostringstream out, err;
    EXPECT_EQ(game.PlaySeededRun(line, out, err), velmora::app::PlayedToEnd) << err.str();
    EXPECT_NE(out.str().find("level 1: won, "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("the game quit: the run ends before level 2\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("level 2, seed 1"), std::string::npos) << out.str();
}

}  // namespace

}  // namespace velmora_test

namespace velmora_test {

namespace {

// The "lives: ..." line's two times: the wait in seconds and the time the next life comes at.
struct Refill {
    int64_t waitSeconds = -1;
    std::string at;
};

Refill RefillOf(const std::optional<std::string>& line) {
    Refill refill;
    if (!line) return refill;
    const auto in = line->find("the next in ");
    const auto at = line->rfind(" at ");
    if (in == std::string::npos || at == std::string::npos) return refill;
    const std::string wait = line->substr(in + 12, at - in - 12);
    refill.waitSeconds = std::stoll(wait.substr(0, wait.find(':'))) * 60 + std::stoll(wait.substr(wait.find(':') + 1));
    refill.at = line->substr(at + 4);
    return refill;
}

}  // namespace

// The window plays on the device's clock: a player who quits with a life's refill under way and
// comes back a minute later finds the refill due at the same time, a minute nearer. A clock the
// line sets stays the run's own.
TEST(GameRunner, TheWindowPlaysOnTheDevicesClock) {
    using namespace std::chrono;
    const sys_seconds quit = sys_days{year{2027} / 1 / 1} + hours{12};
    velmora::app::GameOptions shipped;
    shipped.assets = shippedAssets;
    const auto options = velmora::window::WindowOptions(shipped, quit);
    ASSERT_TRUE(options.clockStartUnixSeconds.has_value());
    EXPECT_EQ(*options.clockStartUnixSeconds, quit.time_since_epoch().count());
    EXPECT_FALSE(options.utcNowUnixSeconds.has_value()) << "a time server may still correct the device";
    velmora::app::GameOptions set;
    set.utcNowUnixSeconds = 1'800'000'000;
    EXPECT_EQ(velmora::window::WindowOptions(set, quit).utcNowUnixSeconds, set.utcNowUnixSeconds);

    platform::LogCapture quiet;
    Refill before;
    {
        velmora::app::HeadlessGame game(options);
        ASSERT_TRUE(game.LoadToMap()) << game.error();
        const auto lives = game.composition().root->Project().resolve<ombrix::economy::lives::LifeController>();
        ASSERT_TRUE(lives->TrySpendLife(true));
        before = RefillOf(game.LivesRefillLine());
    }
    ASSERT_GT(before.waitSeconds, 60);
    EXPECT_EQ(before.at.rfind("2027-01-01T12:", 0), 0u) << before.at;
    velmora::app::HeadlessGame back(velmora::window::WindowOptions(shipped, quit + minutes{1}));
    ASSERT_TRUE(back.LoadToMap()) << back.error();
    const Refill after = RefillOf(back.LivesRefillLine());
    EXPECT_EQ(after.at, before.at);
    // A minute nearer, less the seconds the boot took on the game clock.
    EXPECT_LE(after.waitSeconds, before.waitSeconds - 60);
    EXPECT_GE(after.waitSeconds, before.waitSeconds - 60 - 30);
}

}  // namespace velmora_test
