// The debug panel of a development build in the window: made at start-up over every scene, drawn
// locked at half alpha with its unlock button, shown and hidden by F7, and taken by the pointer:
// a click unlocks it, a click on its settings group lists the group's editors, and a click on the
// text editor gives it what is typed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <string>

#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "foundation/common/OmbUtil.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

using ombrix::gameplay::match3::DebugPanel;
using ombrix::gameplay::match3::DebugPanelEntryUI;
using ombrix::gameplay::match3::DebugPanelUI;

class DebugPanelWindow : public OffScreenGameTest {
protected:
    static void SetUpTestSuite() {
        // A development build: the switch is read once per process.
        setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
    }
    void Key(SDL_Keycode code) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        SDL_PushEvent(&key);
        game->PollEvents();
        Frame();
    }
    void Type(const char* text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", text);
        SDL_PushEvent(&typed);
        game->PollEvents();
        Frame();
    }
    // Whether the last drawing showed the object: a drawn item of it in the run's own canvas.
    bool Drawn(const platform::GameObject& object) {
        platform::CanvasRegistry drawn(Root().Persistent());
        for (const auto& item : drawn.BuildDrawList())
            if (item.object == &object) return item.color.a > 0.0f;
        return false;
    }
    DebugPanelEntryUI* Row(DebugPanelUI& panel, const std::string& name) {
        for (auto& info : panel.virtualizedScroll->infos) {
            auto* row = static_cast<DebugPanelEntryUI*>(info.body.get());
            if (info.visible && row && row->title && row->title->text == name) return row;
        }
        return nullptr;
    }
};

TEST_F(DebugPanelWindow, F7ShowsAndHidesThePanelWhichThePointerUnlocksAndEdits) {
    ASSERT_TRUE(ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild());
    DebugPanelUI* panel = DebugPanelUI::Instance();
    ASSERT_NE(panel, nullptr) << "made at start-up";
    Seconds(0.2f);
    platform::GameObject& unlock = panel->unlockButton->gameObject();
    ASSERT_TRUE(panel->isLocked());
    EXPECT_TRUE(Drawn(unlock));
    // The unlock button's colour, away from its label: the lock's half alpha does not reach it.
    const platform::Vector2 centre = CentreOf(unlock);
    const auto corners = unlock.getComponent<platform::RectTransform>()->GetWorldCorners();
    const platform::sdl::Rgba seen = PixelAt({corners[0].x + 3.0f, centre.y});
    EXPECT_NEAR(seen.r, 64, 2);
    EXPECT_NEAR(seen.g, 82, 2);
    EXPECT_NEAR(seen.b, 117, 2);

    Key(velmora::window::WindowGame::debugPanelKey);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(Drawn(unlock));
    Key(velmora::window::WindowGame::debugPanelKey);
    EXPECT_TRUE(panel->visible());

    ClickAt(CentreOf(unlock));
    ASSERT_FALSE(panel->isLocked());
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1.0f);
    auto* settings = panel->GroupButton(DebugPanelUI::SettingsGroup);
    ASSERT_NE(settings, nullptr);
    ClickAt(CentreOf(settings->gameObject()));
    Frame();
    DebugPanelEntryUI* text = Row(*panel, "Text");
    ASSERT_NE(text, nullptr) << "the settings' editors are listed";
    ASSERT_NE(text->messageUI, nullptr);
    EXPECT_TRUE(Drawn(text->title->gameObject()));
    ASSERT_NE(text->messageUI->input, nullptr);
    EXPECT_EQ(text->messageUI->input->text(), "Hello");

    ClickAt(CentreOf(text->messageUI->gameObject()));
    EXPECT_TRUE(text->messageUI->input->isFocused());
    Type("!");
    EXPECT_EQ(text->messageUI->input->text(), "Hello!");
}

}  // namespace
}  // namespace velmora_test
