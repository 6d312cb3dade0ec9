#pragma once
// Level 1 with seed 1 in a window drawn off-screen, for the drawing tests: null with the reason
// when the display or the level does not come up.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/View.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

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

// A test over a person's off-screen game: skipped without SDL, a failure when the game does not
// come up; a frame steps the game and draws it.
class OffScreenGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        game = OffScreenGame(platform::sdl::WindowGame::Player::Person, {}, reason);
        ASSERT_TRUE(game) << reason;
    }
    void TearDown() override {
        game.reset();
        session.reset();
    }
    void Frame() {
        game->Step();
        game->Render();
    }
    // A left-button press and release at a renderer pixel (top-left origin), a frame each, as a
    // person clicks.
    void ClickAt(platform::Vector2 pixel) {
        for (const Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(std::lround(pixel.x));
            event.button.y = static_cast<Sint32>(std::lround(pixel.y));
            SDL_PushEvent(&event);
            game->PollEvents();
            Frame();
        }
    }

    // A canvas object's rectangle's centre in renderer pixels (top-left origin).
    platform::Vector2 CentreOf(platform::GameObject& object) {
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const float height = static_cast<float>(game->display().height());
        return {(corners[0].x + corners[2].x) * 0.5f, height - (corners[0].y + corners[1].y) * 0.5f};
    }
    // Where a world point seen by the scene's main camera is drawn, in renderer pixels.
    platform::Vector2 PixelOfWorld(platform::Vector3 world) {
        const auto camera =
            game->game().composition().root->SceneContainer()->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
        const platform::sdl::View seen{camera->GetMainCamera(), game->display().width(), game->display().height(),
                                       platform::Vector2::zero()};
        return seen.ToPixel(world);
    }

    std::unique_ptr<platform::sdl::SdlSession> session;
    std::unique_ptr<platform::sdl::WindowGame> game;
};

}  // namespace velmora_test
