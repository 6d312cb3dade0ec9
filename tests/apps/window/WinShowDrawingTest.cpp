// A won board's end as the window draws it, off-screen: the moves' particles and the win's coins
// fly over the board's sketch, where a player sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"

namespace velmora_test {
namespace {

using velmora::window::WindowGame;

struct WinShowDrawing : ::testing::Test {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        velmora::app::GameOptions options;
        options.player = velmora::devtools::PlayerKind::Moves;
        game = OffScreenGame(WindowGame::Player::Seeded, options, reason);
        ASSERT_TRUE(game) << reason;
    }
    void TearDown() override {
        game.reset();
        session.reset();
    }
    // Plays and draws frames until an object of the name flies; it is drawn in the last frame.
    const platform::GameObject* PlayUntilFlying(const std::string& name, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            game->Step();
            game->Render();
            if (const auto* found = FindActiveNamedObject(*game->game().composition().scene, name)) return found;
        }
        return nullptr;
    }
    // The drawn colour under the object's place.
    platform::sdl::Rgba DrawnAt(const platform::GameObject& object) {
        const auto at = game->view().ToPixel(object.transform().position());
        const auto frame = game->display().ReadBack();
        return frame.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static bool Golden(platform::sdl::Rgba c) { return c.r > 180 && c.g > 140 && c.b < 120; }

    platform::LogCapture quiet;
    std::unique_ptr<platform::sdl::SdlSession> session;
    std::unique_ptr<WindowGame> game;
};

TEST_F(WinShowDrawing, TheMovesParticlesAndTheCoinsAreDrawnOverTheBoard) {
    const auto* particle = PlayUntilFlying("MovesParticle(Clone)");
    ASSERT_NE(particle, nullptr) << "no particle flew after the win";
    ASSERT_TRUE(game->game().Won());
    EXPECT_TRUE(Golden(DrawnAt(*particle))) << "the star is not drawn where it flies";
    const auto* coin = PlayUntilFlying("Coin");
    ASSERT_NE(coin, nullptr) << "no coin flew";
    EXPECT_TRUE(Golden(DrawnAt(*coin))) << "the coin is not drawn where it flies";
}

}  // namespace
}  // namespace velmora_test
