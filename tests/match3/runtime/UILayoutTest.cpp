/*
 * Runs layout components in a small scene and checks the transforms and sorting they leave behind.
 * The locks and the sorting need a frame step to act, while the safe area acts as soon as it is
 * added and again on each resize event it hears.
 */
#include <gtest/gtest.h>

#include "match3/runtime/behaviours/SetSortingLayer.h"
#include "match3/runtime/behaviours/TransformLocks.h"
#include "match3/runtime/ui/App.h"
#include "match3/runtime/ui/UISafeArea.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector3;

struct LayoutScene : ::testing::Test {
    LayoutScene() { scene.attach(loop); }

    // The loop is declared before the scene attached to it, so it is destroyed after the scene.
    platform::FrameLoop loop;
    platform::Scene scene;
};

void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(LayoutScene, LocksHoldTheWorldScaleAndRotationUnderAChangingParent) {
    auto& parent = scene.createGameObject("Board");
    auto& chip = scene.createGameObject("Chip", &parent);
    // Set before the lock is added, while the parent is still unscaled, so (2, 2, 1) is the world
    // scale to hold. Under the parent's later (0.5, 4, 1) this takes a local scale of (4, 0.5, 1).
    chip.transform().setLocalScale({2, 2, 1});
    chip.addComponent<LockScale>();
    auto& spinner = scene.createGameObject("Spinner");
    auto& label = scene.createGameObject("Label", &spinner);
    label.addComponent<LockRotation>();
    parent.transform().setLocalScale({0.5f, 4.0f, 1.0f});
    spinner.transform().setLocalEulerAngles({0, 0, 30});
    loop.step(0.02f);
    ExpectNear(chip.transform().lossyScale(), {2, 2, 1});
    const platform::Quaternion r = label.transform().rotation();
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 when there is no
    // turn.
    EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-5f);

    auto& root = scene.createGameObject("Root");
    auto& held = root.addComponent<LockScale>();
    // Without a parent the world scale is the local scale, so the locked value shows up there
    // unchanged.
    held.scale = {3, 3, 3};
    loop.step(0.02f);
    ExpectNear(root.transform().localScale(), {3, 3, 3});
}

TEST_F(LayoutScene, SortingIsAppliedWhenTheComponentStarts) {
    auto& sprite = scene.createGameObject("Sprite");
    auto& renderer = sprite.addComponent<platform::SpriteRenderer>();
    // Sorting is filled in after the component is added but before the step in which it starts.
    sprite.addComponent<SetSortingLayer>().sorting = {4, 12};
    loop.step(0.02f);
    EXPECT_EQ(renderer.sortingLayerID, 4);
    EXPECT_EQ(renderer.sortingOrder, 12);
}

TEST_F(LayoutScene, TheSafeAreaFollowsEveryScreenChangeWhileEnabled) {
    platform::ScopedScreen screen(platform::ScreenInfo{1000, 2000});
    auto& panel = scene.createGameObject("Panel");
    auto& rect = panel.addComponent<platform::RectTransform>();
    rect.sizeDelta = {50, 50};
    // The offsets are static and outlive a test, so they are set before the component reads them.
    App::safeOffset = {};
    auto& area = panel.addComponent<UISafeArea>();
    EXPECT_EQ(rect.anchorMin, platform::Vector2(0, 0));
    EXPECT_EQ(rect.anchorMax, platform::Vector2(1, 1));
    EXPECT_EQ(rect.offsetMin(), platform::Vector2(0, 0));
    EXPECT_EQ(rect.offsetMax(), platform::Vector2(0, 0));

    App::safeOffset = {100.0f, 50.0f, 200.0f, 40.0f};  // left, right, top, bottom
    App::onScreenResize.raise();
    // Anchors are fractions of the 1000 by 2000 screen: 100 / 1000, 40 / 2000, 1 - 50 / 1000 and 1
    // - 200 / 2000.
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.02f);
    EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.9f);

    area.setEnabled(false);
    App::safeOffset = {};
    App::onScreenResize.raise();
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.1f) << "a disabled safe area no longer listens";
}

}  // namespace
}  // namespace velmora_test
