// The tap-to-continue buttons of a tutorial popup: a step bound twice is called once a tap, and
// closing the popup drops what the run added while the authored listeners stay.
#include <gtest/gtest.h>

#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/scene/Scene.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

using ombrix::map::tutorials::TapToContinueTutorialStepPopupUI;

TEST(TapToContinue, BindingTwiceCallsOnceATapAndClosingKeepsOnlyTheAuthoredListeners) {
    platform::Button first, second;
    int authored = 0, closed = 0, other = 0;
    first.onClick.AddPersistentListener([&] { ++authored; });
    TapToContinueTutorialStepPopupUI ui;
    ui.tapToContinueButtons = {&first, &second};
    const int stepA = 0, stepB = 0;
    ui.BindCloseFunction(&stepA, [&] { ++closed; });
    ui.BindCloseFunction(&stepA, [&] { ++closed; });
    ui.BindCloseFunction(&stepB, [&] { ++other; });
    first.onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(other, 1) << "another step's binding is its own";
    second.onClick.Invoke();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(authored, 1);

    second.onClick.AddListener([&] { ++other; });
    ui.onDisable();
    first.onClick.Invoke();
    second.onClick.Invoke();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(other, 2) << "run-time listeners added by others go too";
    EXPECT_EQ(authored, 2);

    ui.BindCloseFunction(&stepA, [&] { ++closed; });
    first.onClick.Invoke();
    EXPECT_EQ(closed, 3) << "a reopened popup binds afresh";
}

// A step finds the buttons on the popup's content, the window's last child, and nowhere else.
TEST(TapToContinue, AStepFindsTheButtonsOnThePopupsContentInTheSceneOnly) {
    using ombrix::map::tutorials::TutorialStepAbstract;
    platform::Scene scene;
    ombrix::ui::popups::Popup popup("Popup_Tutorial");
    EXPECT_EQ(TutorialStepAbstract::GetTutorialPopupUI(nullptr), nullptr);
    EXPECT_EQ(TutorialStepAbstract::GetTutorialPopupUI(&popup), nullptr) << "no window in the scene";

    auto& window = scene.createGameObject("Window");
    popup.ObjectInScene = &window;
    scene.createGameObject("Background", &window).addComponent<TapToContinueTutorialStepPopupUI>();
    auto& content = scene.createGameObject("Content", &window);
    EXPECT_EQ(TutorialStepAbstract::GetTutorialPopupUI(&popup), nullptr) << "the content carries none";
    auto& buttons = content.addComponent<TapToContinueTutorialStepPopupUI>();
    EXPECT_EQ(TutorialStepAbstract::GetTutorialPopupUI(&popup), &buttons);
}

}  // namespace
}  // namespace velmora_test
