#include "apps/window/GameRunner.h"

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>

#include "apps/window/WindowGame.h"
#include "platform/sdl/SdlSession.h"

namespace velmora::window {

using velmora::app::CommandLine;

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

int Screenshot(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) {
        err << "velmora: " << session.error() << '\n';
        return velmora::app::CannotPlay;
    }
    std::string reason;
    auto display = platform::sdl::Display::OffScreen(windowWidth, windowHeight, reason);
    if (!display) {
        err << "velmora: " << reason << '\n';
        return velmora::app::CannotPlay;
    }
    WindowGame game(line.options, std::move(display), WindowGame::Player::Seeded);
    if (!game.Load()) {
        err << "velmora: level " << game.game().level() << ": " << game.error() << '\n';
        return velmora::app::CannotPlay;
    }
    for (int64_t i = 0; i < line.frames; ++i) {
        game.Step();
        game.Render();
    }
    if (!game.display().ReadBack().SavePng(line.screenshot)) {
        err << "velmora: the screenshot could not be written to " << line.screenshot.string() << '\n';
        return velmora::app::CannotPlay;
    }
    out << "screenshot of level " << game.game().level() << " after " << line.frames
        << " frames: " << line.screenshot.string() << '\n';
    return velmora::app::PlayedToEnd;
}

// Opened tells whether there was a window at all; without one nothing was played.
int Window(const CommandLine& line, std::ostream& out, std::ostream& err, bool& opened) {
    opened = false;
    const platform::sdl::SdlSession session(true);
    std::string reason = session.error();
    std::unique_ptr<platform::sdl::Display> display;
    const bool sized = line.windowWidth > 0;
    if (session.ok())
        display = platform::sdl::Display::OpenWindow("Velmora", sized ? line.windowWidth : windowWidth,
                                                     sized ? line.windowHeight : windowHeight, reason);
    if (!display) {
        err << "velmora: " << reason << '\n';
        return velmora::app::CannotPlay;
    }
    opened = true;
    if (line.seededRun) {
        // The seeded player's run, as the headless game plays it, drawn in the window.
        WindowGame game(velmora::app::SeededRunOptions(line), std::move(display), WindowGame::Player::Seeded);
        return game.PlaySeededRun(line, out, err);
    }
    WindowGame game(WindowOptions(line.options, std::chrono::system_clock::now()), std::move(display),
                    WindowGame::Player::Person);
    // The window opens on the map, whose level button offers the level.
    if (!game.LoadToMap()) {
        err << "velmora: level " << game.game().level() << ": " << game.error() << '\n';
        return velmora::app::CannotPlay;
    }
    out << "the map at level " << game.game().level() << ", seed " << line.options.seed << " in the window\n";
    game.RunInRealTime();
    out << "window closed\n";
    return velmora::app::PlayedToEnd;
}

}  // namespace

velmora::app::GameOptions WindowOptions(velmora::app::GameOptions options,
                                        std::chrono::system_clock::time_point deviceNow) {
    // A person plays on the device's own clock (a time server may still correct it), unless the
    // line sets the clock; the headless runs after it go on from where it left the game clock.
    if (!options.utcNowUnixSeconds)
        options.clockStartUnixSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(deviceNow.time_since_epoch()).count();
    options.keepClockRecord = true;
    return options;
}

bool HasDisplay() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

int RunGame(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.help || !line.error.empty()) return velmora::app::Run(line, out, err);
    if (!line.screenshot.empty()) return Screenshot(line, out, err);
    if (!velmora::app::WantsWindow(line, HasDisplay())) return velmora::app::Run(line, out, err);
    bool opened = false;
    const int status = Window(line, out, err, opened);
    if (opened || line.window) return status;
    // The window was only the default: without one the game plays headless, as it always could.
    err << "velmora: playing headless instead\n";
    CommandLine headless = line;
    headless.headless = true;
    return velmora::app::Run(headless, out, err);
}

}  // namespace velmora::window
