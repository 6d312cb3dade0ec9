// The value navigator's two modes, exclusive UI groups, and conversions between the world and
// UI cameras through their shared viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Camera.h"
#include "tests/ui/UiScene.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/groups/UiGroup.h"
#include "ui/groups/ValueNavigatorUi.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui;
using platform::Vector3;

class ValueNavigatorTest : public ::testing::Test {
protected:
    ValueNavigatorUi& Navigator(NavigationMode mode) {
        platform::GameObject& object = ui.Rect("Navigator");
        // The object stays inactive until the buttons, mode and values are set, so the navigator
        // first becomes active with everything in place and shows "EN" without a step.
        object.setActive(false);
        auto& navigator = object.addComponent<ValueNavigatorUi>();
        navigator.prevBtn = ui.Rect("Prev", &object).addComponent<platform::Button>();
        navigator.nextBtn = ui.Rect("Next", &object).addComponent<platform::Button>();
        navigator.text = ui.Rect("Value", &object).addComponent<platform::UIText>();
        navigator.mode = mode;
        navigator.values = {"EN", "TR", "DE"};
        object.setActive(true);
        return navigator;
    }
    static const std::string& Shown(const ValueNavigatorUi& navigator) { return navigator.text->text; }

    UiScene ui;
};

TEST_F(ValueNavigatorTest, ClampStopsAtBothEndsWithTheBlockedButtonOff) {
    ValueNavigatorUi& navigator = Navigator(NavigationMode::Clamp);
    EXPECT_EQ(Shown(navigator), "EN");
    EXPECT_FALSE(navigator.prevBtn->interactable);
    EXPECT_TRUE(navigator.nextBtn->interactable);
    // Already at index 0, so clamping leaves it there.
    navigator.SelectPrev();
    EXPECT_EQ(navigator.Index, 0);
    // Three steps from index 0 go to 1, then 2, and the third is held at 2, the last of three
    // values.
    navigator.SelectNext();
    navigator.SelectNext();
    navigator.SelectNext();
    EXPECT_EQ(navigator.Index, 2);
    EXPECT_EQ(Shown(navigator), "DE");
    EXPECT_FALSE(navigator.nextBtn->interactable);
    EXPECT_TRUE(navigator.prevBtn->interactable);
}

TEST_F(ValueNavigatorTest, LoopWrapsBothWaysAndSelectFindsOnlyExactTexts) {
    ValueNavigatorUi& navigator = Navigator(NavigationMode::Loop);
    // From index 0 the step back wraps to index 2, "DE", and the next step forward wraps to 0
    // again.
    navigator.SelectPrev();
    EXPECT_EQ(navigator.Value(), "DE");
    navigator.SelectNext();
    EXPECT_EQ(navigator.Value(), "EN");
    // At index 0 clamping would switch this button off; looping keeps it on, because there is
    // always a previous value.
    EXPECT_TRUE(navigator.prevBtn->interactable);

    navigator.Select("TR");
    EXPECT_EQ(navigator.Index, 1);
    EXPECT_EQ(Shown(navigator), "EN");  // Select does not refresh the label
    // The comparison is case-sensitive, and a text that is not found leaves the index where it
    // was.
    navigator.Select("tr");
    EXPECT_EQ(navigator.Index, 1);

    // Rewrites the values in place: the index stays 1 and the label is refreshed, so it catches up
    // with the earlier Select. SetValues below starts over at index 0 instead.
    navigator.UpdateValues([](const std::string& value) { return value + "!"; });
    EXPECT_EQ(Shown(navigator), "TR!");
    navigator.SetValues({"one", "two"});
    EXPECT_EQ(navigator.Index, 0);
    EXPECT_EQ(Shown(navigator), "one");
}

enum class Tab { Shop, Map, Team };

// Concrete types for the member and group templates, tied together by the same key type.
class TabMember final : public platform::Cloneable<TabMember, UiMember<Tab>> {};
class Tabs final : public platform::Cloneable<Tabs, UiGroup<Tab>> {};

TEST(UiGroupTest, ShowsExactlyTheMembersOfOneKeyAndIgnoresAnUnknownKey) {
    UiScene ui;
    platform::GameObject& root = ui.Rect("Tabs");
    auto& group = root.addComponent<Tabs>();
    auto member = [&](const std::string& name, Tab key, platform::GameObject* parent) -> platform::GameObject& {
        platform::GameObject& object = ui.Rect(name, parent);
        object.addComponent<TabMember>().option = key;
        return object;
    };
    platform::GameObject& shop = member("Shop", Tab::Shop, &root);
    platform::GameObject& map = member("Map", Tab::Map, &root);
    // It sits under the shop object, which gets hidden. The checks read activeSelf, the object's
    // own flag, so the badge counts as on although its parent is off.
    platform::GameObject& mapBadge = member("MapBadge", Tab::Map, &shop);  // deeper, found too
    // Starts off, so the group has to switch it on and find it even while it is inactive.
    map.setActive(false);
    ui.Step();

    group.EnableSingleMember(Tab::Map);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_TRUE(map.activeSelf());
    EXPECT_TRUE(mapBadge.activeSelf());
    ASSERT_TRUE(group.ActiveMember);
    EXPECT_EQ(group.ActiveMember.get(), &map);  // the last match in depth-first order

    // No member has this key. The members shown so far are still hidden, but ActiveMember keeps
    // pointing at the map.
    group.EnableSingleMember(Tab::Team);
    EXPECT_FALSE(map.activeSelf());
    EXPECT_EQ(group.ActiveMember.get(), &map);

    // Enabling a member directly also reports it to its group, which then takes it as the active
    // one.
    shop.getComponent<TabMember>()->Enable();
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(group.ActiveMember.get(), &shop);
    group.DisableAllMembers();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(group.ActiveMember);
}

TEST(CameraPosExchangerTest, TheWorldViewportCentreIsTheUiViewportCentreWithZeroDepth) {
    UiScene ui;
    auto& world = ui.scene.createGameObject("Main").addComponent<platform::Camera>();
    world.transform().setPosition({3.0f, -2.0f, -10.0f});
    auto& uiCamera = ui.scene.createGameObject("UI").addComponent<platform::Camera>();
    uiCamera.transform().setPosition({400.0f, 300.0f, -10.0f});
    // Half the view's height is 300, so with the camera at y 300 the view covers y from 0 to 600.
    uiCamera.setOrthographicSize(300.0f);
    UIAndWorldCameraPosExchanger exchanger(&world, &uiCamera);

    // Straight ahead of the world camera, so it falls on the centre of the viewport, which for the
    // UI camera is (400, 300).
    const Vector3 board{3.0f, -2.0f, 0.0f};
    EXPECT_EQ(exchanger.ConvertWorldToUIWorldCameraPos(board), Vector3(400.0f, 300.0f, 0.0f));
    EXPECT_EQ(exchanger.ConvertWorldToUICameraPos(board), Vector3(400.0f, 300.0f, 0.0f));
    EXPECT_EQ(exchanger.ConvertUIWorldToWorldCameraPos({400.0f, 300.0f, 0.0f}), board);
    // A quarter of the screen up and right of the UI centre is a quarter of the world view.
    const Vector3 corner = exchanger.ConvertUIToWorldCameraPos({600.0f, 450.0f, 0.0f});
    EXPECT_NEAR(corner.x, 3.0f + 5.0f * world.aspect() * 0.5f, 1e-4f);
    // 450 is 150 above the UI centre, half of the half-height 300. The same share of the world's
    // half-height 5 is 2.5, giving y = 0.5.
    EXPECT_NEAR(corner.y, -2.0f + 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(corner.z, 0.0f);
    // Unlike the conversions, which return depth zero, this keeps the camera's own z of -10.
    EXPECT_EQ(UIAndWorldCameraPosExchanger::FindCenterOfScreen(world), Vector3(3.0f, -2.0f, -10.0f));
}

}  // namespace
}  // namespace velmora_test
