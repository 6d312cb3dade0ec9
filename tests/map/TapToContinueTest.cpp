// The tap-to-continue buttons of a tutorial popup: a step bound twice is called once a tap, and
// closing the popup drops what the run added while the authored listeners stay.
#include <gtest/gtest.h>

#include "map/tutorials/TapToContinueTutorialStepPopupUI.h"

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

}  // namespace
}  // namespace velmora_test
