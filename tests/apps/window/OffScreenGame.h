#pragma once
// Level 1 with seed 1 in a window drawn off-screen, for the drawing tests: null with the reason
// when the display or the level does not come up.
#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "platform/sdl/Display.h"

namespace velmora_test {

inline std::unique_ptr<platform::sdl::WindowGame> OffScreenGame(platform::sdl::WindowGame::Player player,
                                                                velmora::app::GameOptions options,
                                                                std::string& reason) {
    auto display = platform::sdl::Display::OffScreen(platform::sdl::windowWidth, platform::sdl::windowHeight, reason);
    if (!display) return nullptr;
    options.level = 1;
    options.seed = 1;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    auto game = std::make_unique<platform::sdl::WindowGame>(options, std::move(display), player);
    if (!game->Load()) {
        reason = game->error();
        return nullptr;
    }
    return game;
}

}  // namespace velmora_test
