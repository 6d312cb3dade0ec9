// The testers' panel as a tester reaches it in the window: clicks on the hidden ends of the map's
// top bar in the configured order draw the "Show Ombrix Test" button, and a click on it opens the
// panel locked behind its password.
#include <gtest/gtest.h>

#include "apps/window/TestPanelOverlay.h"
#include "devtools/test_panel/TestPanelInstaller.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

using ombrix::devtools::TestPopupManager;
using velmora::window::TestPanelOverlay;

class TestPanelWindow : public OffScreenGameTest {};

TEST_F(TestPanelWindow, TheTopBarsHiddenEndsShowTheOpenButtonWhichOpensTheLockedPanel) {
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    platform::Scene& scene = *Root().Scenes().activeScene();
    platform::GameObject* left = scene.find(ombrix::devtools::LeftTestButtonName);
    platform::GameObject* right = scene.find(ombrix::devtools::RightTestButtonName);
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(game->testPanel());
    EXPECT_FALSE(game->testPanel()->openButtonDrawn());
    TestPopupManager* panel = TestPopupManager::Instance();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->buttonSequenceExpected().size(), TestPopupManager::SequenceLength);
    for (const int press : panel->buttonSequenceExpected()) ClickAt(CentreOf(press == 1 ? *left : *right));
    // The GUI fits a new window to its button before it takes clicks.
    Seconds(0.1f);
    ASSERT_TRUE(game->testPanel()->openButtonDrawn());
    EXPECT_FALSE(panel->mainPanelShown);

    // The button stands inside its window's padding.
    const float padding = 8.0f;
    ClickAt({TestPanelOverlay::OpenButtonX + padding + TestPopupManager::OpenButtonWidth * 0.5f,
             TestPanelOverlay::OpenButtonY + padding + TestPopupManager::OpenButtonHeight * 0.5f});
    Seconds(0.1f);
    EXPECT_TRUE(panel->mainPanelShown);
    EXPECT_TRUE(panel->lockPasswordShown);
    EXPECT_FALSE(panel->testPanelShown);
    EXPECT_TRUE(game->testPanel()->panelDrawn());
}

}  // namespace
}  // namespace velmora_test
