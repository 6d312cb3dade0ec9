// The developer console as a developer reaches it in the window: in a development build F6 opens
// it over the level, drawn with its hints; a line typed and sent with Return is answered there,
// and its "set vsync" reaches the window's renderer; F6 again closes it. A player who is no test
// user in a player's settings gets nothing from F6.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>

#include "devtools/console/QConsole.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/ScopedSetting.h"

namespace velmora_test {
namespace {

using velmora::window::WindowGame;

class ConsoleWindow : public OffScreenGameTest {
protected:
    static void PushKey(int sym) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        SDL_PushEvent(&key);
    }
    static void PushText(const std::string& text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::strncpy(typed.text.text, text.c_str(), sizeof typed.text.text - 1);
        SDL_PushEvent(&typed);
    }
    void PollFrame() {
        game->PollEvents();
        Frame();
    }
    // Whether the canvas the window draws shows a text holding the fragment.
    bool Drawn(const std::string& fragment) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.kind == platform::CanvasDrawKind::Text && item.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ConsoleWindow, F6DoesNothingForAPlayerOutsideADevelopmentBuild) {
    const ScopedSetting player{"VELMORA_BUILD_DEVELOPMENTBUILD", "false"};
    PushKey(WindowGame::consoleKey);
    PollFrame();
    EXPECT_EQ(game->ConsoleShown(), nullptr);
    EXPECT_EQ(ombrix::devtools::QConsole::Current(), nullptr) << "no console was even made";
    EXPECT_FALSE(Drawn("Write 'help' to see the command list."));
}

TEST_F(ConsoleWindow, F6OpensTheConsoleAndATypedLineIsAnsweredThere) {
    const ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    EXPECT_EQ(game->ConsoleShown(), nullptr);
    // A point of the console's dark panel at the right end of the lower half, clear of its text.
    const platform::Vector2 panel{game->display().width() * 0.99f, game->display().height() * 0.75f};
    const auto before = PixelAt(panel);
    PushKey(WindowGame::consoleKey);
    PollFrame();
    ombrix::devtools::QConsole* console = game->ConsoleShown();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(Drawn("Write 'help' to see the command list."));
    // The panel's colour (0.05, 0.06, 0.09) at 0.92 over whatever the level shows there.
    const auto shown = PixelAt(panel);
    const auto near = [](int value, int wanted) { return value >= wanted - 4 && value <= wanted + 4; };
    EXPECT_TRUE(near(shown.r, 13) && near(shown.g, 15) && near(shown.b, 24))
        << "the panel is not drawn: " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b) << " (was "
        << int(before.r) << "," << int(before.g) << "," << int(before.b) << ")";

    PushText("set vsync 0");
    PollFrame();
    EXPECT_EQ(console->input->text(), "set vsync 0");
    EXPECT_TRUE(Drawn("set vsync 0")) << "the field shows what was typed";
    PushKey(SDLK_RETURN);
    PollFrame();
    PollFrame();
    EXPECT_EQ(console->input->text(), "");
    EXPECT_NE(console->buffer().find("VSync is set to 0"), std::string::npos);
    EXPECT_TRUE(Drawn("VSync is set to 0"));
    EXPECT_EQ(game->display().swapInterval(), 0) << "the swap interval reached the renderer";

    PushKey(WindowGame::consoleKey);
    PollFrame();
    EXPECT_EQ(game->ConsoleShown(), nullptr);
    EXPECT_FALSE(Drawn("VSync is set to 0"));
}

}  // namespace
}  // namespace velmora_test
