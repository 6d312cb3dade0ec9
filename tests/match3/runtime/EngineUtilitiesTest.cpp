/*
 * Checks the helpers that board and UI code use on top of the platform layer: vector and rectangle
 * arithmetic, device class, worker threads, hierarchy walks, component lookup, animation poses,
 * layout rectangles, events and attribute scans. Most tests build a small scene of their own and
 * compare results with values worked out by hand. Two fixtures are shared by type, not by
 * instance: a named object tree and a scaled canvas with a panel. Deferred destruction takes
 * effect only when the scene's frame is ended, so those tests end frames themselves. Null
 * arguments are checked per helper, as some throw and others accept them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "match3/runtime/behaviours/UnityUtils.h"
#include "match3/runtime/ui/UIBehaviour.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/base/UnityEvent.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Application.h"
#include "platform/scene/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using platform::Vector2;
using platform::Vector3;
using E = ExtensionsUnityEngine;

namespace {
// Compares by component with a small tolerance, since lengths and rotations go through roots and
// trigonometry and need not come out exact.
void expectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}
}  // namespace

TEST(EngineUtilities, MagnitudeTestsCountTheLimitAsLess) {
    // The length of (3, 4) is exactly 5, so this passes only if the limit itself is counted in.
    EXPECT_TRUE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), 5.0f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), 4.99f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), -1.0f));
    // The opposite test counts its limit in too: length 0 against limit 0 is true. At the limit
    // the two tests therefore don't exclude each other.
    EXPECT_TRUE(UnityUtils::MagnitudeIsGreaterThan(Vector2(0, 0), 0.0f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(2, 0), Vector2(0, 3)));
}

TEST(EngineUtilities, ClampMagnitudeAndAngle) {
    // A vector that is too short is stretched to the minimum, 0.5 to 1, and one that is too long
    // is cut to the maximum, 3 to 2. The direction stays.
    expectNear(E::ClampMagnitude(Vector2(0.5f, 0), 1, 2), Vector2(1, 0));
    expectNear(E::ClampMagnitude(Vector2(3, 0), 1, 2), Vector2(2, 0));
    // The limits are given in reverse order. 1.5 lies between them and must stay; a plain clamp
    // with minimum 2 and maximum 1 would move it.
    expectNear(E::ClampMagnitude(Vector2(1.5f, 0), 2, 1), Vector2(1.5f, 0));
    // With true the angle runs the full circle from the x axis, so straight down is 270; with
    // false it is the smaller angle to that axis, 90.
    EXPECT_NEAR(E::Angle(Vector2(0, -1), true), 270.0f, 1e-4f);
    EXPECT_NEAR(E::Angle(Vector2(0, -1), false), 90.0f, 1e-4f);
    // A zero vector has no direction; the answer is defined as 0 and not NaN.
    EXPECT_EQ(E::Angle(Vector2(0, 0), true), 0.0f);
    expectNear(E::Rotate(Vector2(1, 0), 90), Vector2(0, 1));
    // A vector has two perpendiculars. The second argument picks the one that points to its side,
    // as the pair of calls with (0, 1) and (0, -1) shows.
    expectNear(E::Perpendicular(Vector2(1, 0), Vector2(0, 1)), Vector2(0, 1));
    expectNear(E::Perpendicular(Vector2(1, 0), Vector2(0, -1)), Vector2(0, -1));
}

TEST(EngineUtilities, PlaneConversionsRoundTrip) {
    const Vector2 v(1.5f, -2.0f);
    for (const auto plane : {Asix3D::XY, Asix3D::XZ, Asix3D::YZ})
        for (const bool inverse : {false, true}) {
            // The way back needs the same plane and the same inverse flag. Exact equality is right
            // here, as components only change places and no arithmetic touches them.
            const Vector2 back = E::To2D(E::To3D(v, 7.0f, plane, inverse), plane, inverse);
            EXPECT_EQ(back.x, v.x);
            EXPECT_EQ(back.y, v.y);
        }
    // In the XZ plane the extra coordinate 7 becomes y, and the vector's second component goes to
    // z.
    const Vector3 xz = E::To3D(v, 7.0f, Asix3D::XZ);
    EXPECT_EQ(xz.y, 7.0f);
    EXPECT_EQ(xz.z, -2.0f);
}

TEST(EngineUtilities, MoveByPathSpendsTheReserve) {
    float reserve = 2.0f;
    // The reserve is both input and output. The path is 5 long and the reserve 2, so the move
    // covers 2/5 of it, (1.2, 1.6), and uses the reserve up.
    expectNear(UnityMath::MoveByPath(Vector2(0, 0), Vector2(3, 4), reserve), Vector2(1.2f, 1.6f));
    EXPECT_EQ(reserve, 0.0f);
    reserve = 7.0f;
    // With 7 to spend on a path of 5 the move stops at the target and hands back 2, which a caller
    // can spend on the next stretch.
    expectNear(UnityMath::MoveByPath(Vector2(0, 0), Vector2(3, 4), reserve), Vector2(3, 4));
    EXPECT_NEAR(reserve, 2.0f, 1e-6f);
}

TEST(EngineUtilities, IsNaNDetectsNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(E::IsNaN(nan));
    EXPECT_FALSE(E::IsNaN(1.0f));
    // Infinity is not a number to play with either, but it must not be reported as NaN. For
    // vectors a single NaN component is enough.
    EXPECT_FALSE(E::IsNaN(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(E::IsNaN(Vector2(0, nan)));
    EXPECT_FALSE(E::IsNaN(Vector2(0, 1)));
    EXPECT_TRUE(E::IsNaN(Vector3(0, 0, nan)));
}

TEST(EngineUtilities, DeviceClassFromScreen) {
    // The pixel diagonals of the two screens are close, 2560 and about 2577, so pixel count alone
    // could not tell tablet from phone.
    EXPECT_EQ(UnityUtils::GetDeviceType({true, 2048, 1536, 264}), DeviceType::Tablet);
    EXPECT_EQ(UnityUtils::GetDeviceType({true, 2340, 1080, 400}), DeviceType::Phone);
    // The same screen as the tablet above: with the first field false the size no longer matters.
    EXPECT_EQ(UnityUtils::GetDeviceType({false, 2048, 1536, 264}), DeviceType::Desktop);

    platform::ScopedScreen screen(platform::ScreenInfo{2048, 1536, 264.0f});
    // The call without arguments reads the current screen and application. The tablet-sized screen
    // gives Desktop until a phone platform is set below.
    EXPECT_EQ(UnityUtils::GetDeviceType(), DeviceType::Desktop);
    platform::ScopedApplication app(platform::ApplicationInfo{platform::RuntimePlatform::IPhonePlayer});
    EXPECT_EQ(UnityUtils::GetDeviceType(), DeviceType::Tablet);
}

TEST(EngineUtilities, RectanglesKeepTheirCentreAndMoveTogether) {
    // The width goes from 2 to 4, one unit on each side, so x drops to -1 and the centre stays at
    // 1.
    const platform::Rect grown = E::GrowSize(platform::Rect(0, 0, 2, 2), 2.0f);
    EXPECT_EQ(grown.x, -1.0f);
    EXPECT_EQ(grown.width, 4.0f);
    // The corner has 4 to go and the step is 2, which makes a fraction of 0.5. The size uses that
    // same fraction, so width goes from 1 to 2 and both arrive together.
    const platform::Rect moved = UnityUtils::MoveTowards(platform::Rect(0, 0, 1, 1), platform::Rect(4, 0, 3, 1), 2.0f);
    EXPECT_NEAR(moved.x, 2.0f, 1e-6f);
    EXPECT_NEAR(moved.width, 2.0f, 1e-6f);  // half the way in both
    // Start and target are equal, so the distance is 0. A fraction taken from it without a check
    // would be 0 / 0 and turn the rectangle into NaN.
    const platform::Rect still = UnityUtils::MoveTowards(platform::Rect(1, 1, 1, 1), platform::Rect(1, 1, 1, 1), 2.0f);
    EXPECT_FALSE(std::isnan(still.width));
    // The fraction is clamped: -1 counts as 0 and gives the start, where plain interpolation would
    // give x = -2.
    EXPECT_EQ(UnityUtils::Lerp(platform::Rect(0, 0, 1, 1), platform::Rect(2, 2, 3, 3), -1.0f).x, 0.0f);
}

TEST(EngineUtilities, FlagNamesAndNumericKinds) {
    enum class Flags : int { A = 1, B = 2, C = 4 };
    // 5 is 1 + 4, so the names of A and C are joined in table order and B is left out.
    EXPECT_EQ(UnityUtils::ToText(static_cast<Flags>(5), {{Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"}}), "A|C");
    static_assert(UnityUtils::IsNumericType<int>() && UnityUtils::IsNumericType<double>());
    // C++ itself counts bool and char as arithmetic types, so this query must exclude them
    // explicitly.
    static_assert(!UnityUtils::IsNumericType<bool>() && !UnityUtils::IsNumericType<char>());
}

TEST(EngineUtilities, ExecuteAsyncRunsOnAWorkerAndLogsItsFailure) {
    platform::LogCapture log;
    // Atomic because the jobs that raise it run on worker threads.
    std::atomic<int> done = 0;
    // The middle job throws. Its exception has to be caught on the worker and logged; the jobs
    // beside it must still run.
    platform::Routine all = UnityUtils::ExecuteAsync(std::vector<std::function<void()>>{
        [&] { ++done; }, [&] { throw std::runtime_error("worker broke"); }, [&] { ++done; }});
    // The jobs hold references to locals of this test, so the routine must be driven to its end
    // before the test returns.
    while (all.MoveNext()) {
    }  // ends once every worker has finished
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "worker broke"), 1u);
}

namespace {

// An empty component that serves as the thing to search for, add and destroy.
class Tag : public platform::Cloneable<Tag> {};

// root { a { a1 { x } }, b { x }, c }
struct Tree {
    // Members are built in the order they are declared, so the scene must come first and each
    // parent before its children. Two objects share the name "x" to make lookups by name
    // ambiguous.
    platform::Scene scene;
    platform::GameObject& root = scene.createGameObject("root");
    platform::GameObject& a = root.createChild("a");
    platform::GameObject& a1 = a.createChild("a1");
    platform::GameObject& ax = a1.createChild("x");
    platform::GameObject& b = root.createChild("b");
    platform::GameObject& bx = b.createChild("x");
    platform::GameObject& c = root.createChild("c");
};

std::vector<std::string> names(const std::vector<platform::Transform*>& transforms) {
    std::vector<std::string> out;
    for (auto* t : transforms) out.push_back(t->gameObject().name());
    return out;
}

}  // namespace

TEST(EngineUtilities, HierarchyWalksAndLookups) {
    Tree t;
    auto* root = &t.root.transform();
    EXPECT_EQ(names(E::AllChild(root)), (std::vector<std::string>{"a", "b", "c"}));
    // The deep walk lists a parent before its children and finishes one branch before it starts
    // the next. The start object is not in the list unless AndAllChild is used.
    EXPECT_EQ(names(E::AllChild(root, true)), (std::vector<std::string>{"a", "a1", "x", "b", "x", "c"}));
    EXPECT_EQ(names(E::AndAllChild(root)), (std::vector<std::string>{"root", "a", "b", "c"}));

    EXPECT_EQ(E::GetChildByName(root, "x"), &t.ax.transform()) << "a child's descendants come before its next sibling";
    // The search looks below the start object and doesn't match the start object itself.
    EXPECT_EQ(E::GetChildByName(root, "root"), nullptr);
    EXPECT_EQ(E::GetChildByPath(root, "b/x"), &t.bx.transform());
    // Both slash directions separate parts, and empty parts from a leading, double or trailing
    // slash are skipped.
    EXPECT_EQ(E::GetChildByPath(root, "\\a//a1\\x/"), &t.ax.transform());
    EXPECT_EQ(E::GetChildByPath(root, "a/x"), nullptr) << "each part names a direct child";
    EXPECT_EQ(E::GetChildByPath(root, ""), root);
    EXPECT_THROW(E::AllChild(nullptr), brintel::NullReferenceError);
    EXPECT_THROW(E::GetChildByName(nullptr, "x"), brintel::NullReferenceError);
}

TEST(EngineUtilities, DestroyingChildrenObjectsAndComponents) {
    Tree t;
    // These references turn false once their object is destroyed, so they can be asked afterwards
    // where a plain reference would dangle.
    platform::Ref<platform::GameObject> a(t.a), b(t.b), bx(t.bx);
    E::DestroyChilds(&t.a1.transform(), true);
    EXPECT_EQ(t.a1.childCount(), 0u) << "torn down at once";

    // Without the flag the children are only marked; the objects remain until endFrame carries the
    // destruction out.
    E::DestroyChilds(&t.root.transform());
    EXPECT_TRUE(a) << "deferred to the end of the frame";
    t.scene.endFrame();
    EXPECT_FALSE(a);
    // This object was not named in the call: it goes because its parent b does.
    EXPECT_FALSE(bx);

    platform::GameObject& d = t.root.createChild("d");
    Tag& tag = d.addComponent<Tag>();
    platform::Ref<Tag> tagRef(tag);
    E::Destroy(&tag);
    // Null is accepted here and does nothing, unlike in the hierarchy walks, which throw.
    E::Destroy(nullptr);
    t.scene.endFrame();
    EXPECT_FALSE(tagRef);
    platform::Ref<platform::GameObject> dRef(d);
    // A transform can't be removed by itself, so this call destroys the object, whereas destroying
    // the tag above left its object alive.
    E::Destroy(&d.transform());
    t.scene.endFrame();
    EXPECT_FALSE(dRef) << "a transform takes its whole object";
}

TEST(EngineUtilities, ComponentSetupSearchesSelfChildrenAndParents) {
    Tree t;
    Tag& deep = t.ax.addComponent<Tag>();
    t.a.setActive(false);
    // Starts out filled, so the null check below proves that a failed search clears the output and
    // doesn't leave an old pointer in it.
    Tag* found = &deep;
    EXPECT_FALSE(E::SetupComponent(&t.root, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(E::SetupChildComponent(&t.root.transform(), found)) << "inactive children are searched";
    EXPECT_EQ(found, &deep);
    // A tag exists in the tree, but on another branch. The search upwards passes only through b
    // and root, and root has no tag yet.
    EXPECT_FALSE(E::SetupParentComponent(&t.bx, found));
    Tag& top = t.root.addComponent<Tag>();
    EXPECT_TRUE(E::SetupParentComponent(&t.bx.transform(), found));
    EXPECT_EQ(found, &top);
    // The cast picks the overload for game objects, since the function also takes transforms. A
    // null object is a failed search, not an error.
    EXPECT_FALSE(E::SetupComponent(static_cast<const platform::GameObject*>(nullptr), found));

    Tag& added = E::GetOrAddComponent<Tag>(&t.c);
    // A second request, this time through the transform, must return the component added before
    // and not add another.
    EXPECT_EQ(&E::GetOrAddComponent<Tag>(&t.c.transform()), &added);
    EXPECT_EQ(t.c.getComponents<Tag>().size(), 1u);

    t.c.transform().setLocalPosition({1, 2, 3});
    t.c.transform().setLocalScale({2, 2, 2});
    t.c.transform().setLocalEulerAngles({0, 0, 90});
    E::Reset(&t.c.transform());
    EXPECT_EQ(t.c.transform().localPosition(), Vector3());
    EXPECT_EQ(t.c.transform().localScale(), Vector3::one());
    // w = 1 in a unit quaternion means no rotation.
    EXPECT_FLOAT_EQ(t.c.transform().localRotation().w, 1.0f);
}

TEST(EngineUtilities, BreakHoldsTheStartPoseAndSampleShowsAFraction) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main(loop);
    platform::Scene scene;
    // The scene has to be attached to the loop, or the later step would not reach the animation
    // and the last check would prove nothing.
    scene.attach(loop);
    platform::GameObject& object = scene.createGameObject("chip");
    auto& animation = object.addComponent<platform::Animation>();
    EXPECT_THROW(E::Break(&animation), brintel::NullReferenceError) << "no default clip";
    EXPECT_THROW(E::Sample(nullptr, 0.5f), brintel::NullReferenceError);

    auto clip = std::make_shared<platform::AnimationClip>("Idle", 2.0f, platform::WrapMode::Loop);
    std::vector<float> shown;
    // Stands in for the clip's curves: it records each time at which the clip is shown.
    clip->sampler = [&](platform::GameObject* target, float t) {
        EXPECT_EQ(target, &object);
        shown.push_back(t);
    };
    animation.setClip(clip);
    // The fraction is scaled by the clip's length: 0.25 of 2 seconds shows time 0.5.
    E::Sample(&animation, 0.25f);
    EXPECT_EQ(shown, (std::vector<float>{0.5f}));
    // Sampling must not leave the state running, otherwise the next frame would move on from the
    // sampled pose.
    EXPECT_FALSE(animation.state("Idle")->enabled);

    E::Break(&animation);
    EXPECT_FALSE(animation.enabled());
    EXPECT_FALSE(animation.isPlaying());
    // Half a second passes with the component disabled, so the sampler must not be called again
    // after the pose at 0.
    loop.step(0.5f);
    EXPECT_EQ(shown, (std::vector<float>{0.5f, 0.0f})) << "the start pose, and no frame after it";
}

namespace {

// An 800 x 600 canvas at (10, 20) drawn at half scale, with a 100 x 50 panel in it and an object
// outside UI.
struct Canvas {
    platform::Scene scene;
    platform::GameObject& canvas = scene.createGameObject("Canvas");
    platform::RectTransform& canvasRect = canvas.addComponent<platform::RectTransform>();
    platform::GameObject& panel = canvas.createChild("Panel");
    platform::RectTransform& panelRect = panel.addComponent<platform::RectTransform>();
    platform::GameObject& plain = scene.createGameObject("Plain");
    platform::GameObject& plainChild = plain.createChild("Child");

    // Runs after all members exist. The offset and the half scale make local and world values
    // differ, so a mix-up of the two shows in the tests.
    Canvas() {
        canvasRect.sizeDelta = Vector2(800, 600);
        canvas.transform().setLocalPosition(Vector3(10, 20, 0));
        canvas.transform().setLocalScale(Vector3(0.5f, 0.5f, 1));
        panelRect.sizeDelta = Vector2(100, 50);
    }
};

void expectRect(platform::Rect actual, platform::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

}  // namespace

TEST(EngineUtilities, RelativePositionIsAPointOfTheParentsRectangle) {
    Canvas c;
    c.panel.transform().setLocalPosition(Vector3(5, 5, 2));
    // The parent rectangle runs from -400 to 400 and from -300 to 300. So x is -400 + 0.25 * 800 =
    // -200 and y is -300 + 1 * 600 = 300. The canvas scale plays no part, as the position is
    // local.
    E::SetRelPosition(&c.panel.transform(), 0.25f, 1.0f);
    EXPECT_EQ(c.panel.transform().localPosition(), Vector3(-200, 300, 2)) << "the depth stays";
    E::SetRelPosition(&c.panel.transform(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(c.panel.transform().localPosition(), Vector3(0, 0, 2));

    c.plainChild.transform().setLocalPosition(Vector3(1, 2, 3));
    E::SetRelPosition(&c.plainChild.transform(), 0.5f, 0.5f);
    EXPECT_EQ(c.plainChild.transform().localPosition(), Vector3(1, 2, 3)) << "a parent outside UI: nothing";
    E::SetRelPosition(&c.canvas.transform(), 1.0f, 1.0f);
    EXPECT_EQ(c.canvas.transform().localPosition(), Vector3(10, 20, 0)) << "no parent: nothing";

    EXPECT_EQ(UnityUtils::rect(&c.panel.transform()), &c.panelRect);
    EXPECT_EQ(UnityUtils::rect(&c.plain.transform()), nullptr);
    EXPECT_EQ(UnityUtils::rect(nullptr), nullptr);
    EXPECT_THROW(E::SetRelPosition(nullptr, 0.5f, 0.5f), brintel::NullReferenceError);
}

TEST(EngineUtilities, MaximizeStretchesOverTheParent) {
    Canvas c;
    // Each value starts away from its final one, so every reset made by Maximize is visible.
    c.panelRect.anchoredPosition = Vector2(30, -10);
    c.panel.transform().setLocalPosition(Vector3(7, 8, 9));
    c.panel.transform().setLocalScale(Vector3(2, 2, 2));
    c.panel.transform().setLocalEulerAngles(Vector3(0, 0, 45));
    E::Maximize(&c.panelRect);
    EXPECT_EQ(c.panelRect.anchorMin, Vector2(0, 0));
    EXPECT_EQ(c.panelRect.anchorMax, Vector2(1, 1));
    EXPECT_EQ(c.panelRect.offsetMin(), Vector2(0, 0));
    EXPECT_EQ(c.panelRect.offsetMax(), Vector2(0, 0));
    // Anchors at the parent's corners with zero offsets give the parent's full size, measured from
    // a pivot in the centre.
    EXPECT_EQ(c.panelRect.rect(), platform::Rect(-400, -300, 800, 600));
    EXPECT_EQ(c.panel.transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(c.panel.transform().localScale(), Vector3(1, 1, 1));
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(c.panel.transform().localRotation().w), 1.0f, 1e-6f);
    EXPECT_THROW(E::Maximize(nullptr), brintel::NullReferenceError);
}

TEST(EngineUtilities, WorldAndViewportRectanglesOfALayoutRectangle) {
    Canvas c;
    c.panel.transform().setLocalPosition(Vector3(100, -40, 0));
    // Panel corners (-50, -25) and (50, 25) around (100, -40), halved and moved by the canvas.
    expectRect(E::GetWorldRect(&c.panelRect), platform::Rect(35, -12.5f, 50, 25));
    const auto corners = c.panelRect.GetWorldCorners();
    EXPECT_EQ(corners[1], Vector3(35, 12.5f, 0)) << "upper-left comes second";
    EXPECT_EQ(corners[3], Vector3(85, -12.5f, 0)) << "lower-right comes last";

    E::Maximize(&c.panelRect);
    // The canvas corner (-400, -300) halved and moved by (10, 20) is (-190, -130), and 800 x 600
    // halves to 400 x 300.
    expectRect(E::GetWorldRect(&c.panelRect), platform::Rect(-190, -130, 400, 300));

    platform::ScopedScreen screen(platform::ScreenInfo{800, 600});
    auto& eye = c.scene.createGameObject("Camera");
    eye.transform().setLocalPosition(Vector3(10, 20, -10));
    auto& camera = eye.addComponent<platform::Camera>();
    camera.setOrthographicSize(300);  // 800 x 600 world units in view: the canvas fills half
    // The view is centred on (10, 20), so its left edge is at -390 and its bottom at -280. The
    // corner lies at (-190 + 390) / 800 = 0.25 and (-130 + 280) / 600 = 0.25.
    expectRect(E::GetViewportRect(&c.panelRect, &camera), platform::Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_THROW(E::GetWorldRect(nullptr), brintel::NullReferenceError);
    EXPECT_THROW(E::GetViewportRect(&c.panelRect, nullptr), brintel::NullReferenceError);
}

TEST(EngineUtilities, SetSingleListnerLeavesOnlyTheNewAction) {
    platform::UnityEvent<int> clicked;
    std::vector<std::string> calls;
    clicked.AddListener([&](int n) { calls.push_back("old" + std::to_string(n)); });
    const auto other = clicked.AddListener([&](int n) { calls.push_back("other" + std::to_string(n)); });
    clicked.Invoke(1);
    clicked.RemoveListener(other);
    clicked.Invoke(2);
    // Clears the listeners still present, here "old", before it adds the new one.
    E::SetSingleListner(&clicked, [&](int n) { calls.push_back("new" + std::to_string(n)); });
    clicked.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"old1", "other1", "old2", "new3"}));
    EXPECT_EQ(clicked.ListenerCount(), 1u);
    // A typed pointer is needed so that the template can deduce the event's argument type; a bare
    // nullptr would not compile.
    platform::UnityEvent<int>* missing = nullptr;
    EXPECT_THROW(E::SetSingleListner(missing, [](int) {}), brintel::NullReferenceError);
}

TEST(EngineUtilities, UIEventCallsTheListenersPresentWhenItBegan) {
    platform::UnityEvent<> changed;
    int first = 0, late = 0;
    changed.AddListener([&] {
        // This listener empties and refills the list while the event is being raised. The event
        // must walk the list as it was at the start, or the second listener would be lost.
        ++first;
        changed.RemoveAllListeners();
        changed.AddListener([&] { ++late; });
    });
    changed.AddListener([&] { ++first; });
    changed.Invoke();
    EXPECT_EQ(first, 2) << "a listener removed during the call is still called in it";
    EXPECT_EQ(late, 0);
    changed.Invoke();
    EXPECT_EQ(late, 1);
    // An empty listener is ignored, so the count stays at the one added during the first call.
    changed.AddListener(nullptr);
    EXPECT_EQ(changed.ListenerCount(), 1u);
}

namespace {

struct CheatAttribute : brintel::utilities::Attribute {
    explicit CheatAttribute(std::string n = {}) : name(std::move(n)) {}
    std::string name;
};
struct OtherAttribute : brintel::utilities::Attribute {};
struct DebugConsole {};
struct Unrelated {};
struct Quiet {};

// A module declaring the cheat attribute, one that uses it and declares marked methods, and one
// that does not use it but marks a method anyway (a scan never looks there).
void RegisterCheats() {
    // The registry is shared by the whole process. The static initialiser runs once, so further
    // calls don't register the modules a second time.
    static const bool registered = [] {
        using brintel::utilities::MethodInfo;
        auto& registry = brintel::utilities::TypeRegistry::Instance();
        auto& cheats = registry.AddModule("Tests.Cheats");
        cheats.Add<CheatAttribute>("Tests.Cheats.CheatAttribute");
        cheats.Add<OtherAttribute>("Tests.Cheats.OtherAttribute");
        cheats.Add<Quiet>("Tests.Cheats.Quiet");
        // The second argument lists the modules this one uses. That link is what lets a scan for
        // the cheat attribute look in here.
        auto& console = registry.AddModule("Tests.Console", {"Tests.Cheats"});
        auto cheat = [](std::string name) { return std::make_shared<const CheatAttribute>(std::move(name)); };
        // AddCoins carries another attribute before the cheat one, so a scan that looked just at
        // the first would miss it. Help has none and must not turn up.
        console.Add<DebugConsole>("Tests.Console.DebugConsole")
            .Method(MethodInfo{"AddCoins", true, true, {std::make_shared<const OtherAttribute>(), cheat("coins")}})
            .Method(MethodInfo{"Help", true, true, {}})
            .Method(MethodInfo{"ResetLevel", false, false, {cheat("reset")}});
        auto& elsewhere = registry.AddModule("Tests.Elsewhere");
        elsewhere.Add<Unrelated>("Tests.Elsewhere.Unrelated")
            .Method(MethodInfo{"Hidden", true, true, {cheat("hidden")}});
        return true;
    }();
    (void)registered;
}

// Turns each match into one line of text, so that type, method and the attribute's own data can be
// compared together.
template <class A>
std::vector<std::string> marked(brintel::utilities::BindingFlags flags) {
    std::vector<std::string> out;
    for (const auto& found : UnityUtils::GetAllMethodsWithAttribute<A>(flags)) {
        std::string text = found.type->FullName() + "." + found.method->name;
        // Must be decided at compile time, as the other types used here have no name member.
        if constexpr (std::is_same_v<A, CheatAttribute>) text += "=" + found.attribute->name;
        out.push_back(text);
    }
    return out;
}

}  // namespace

TEST(EngineUtilities, MethodsWithAnAttributeByLookupFlags) {
    RegisterCheats();
    using F = brintel::utilities::BindingFlags;
    EXPECT_EQ(marked<CheatAttribute>(F::Static | F::Public),
              (std::vector<std::string>{"Tests.Console.DebugConsole.AddCoins=coins"}));
    EXPECT_EQ(marked<CheatAttribute>(F::Instance | F::NonPublic),
              (std::vector<std::string>{"Tests.Console.DebugConsole.ResetLevel=reset"}));
    // With all four flags both methods match and come in the order they were declared.
    EXPECT_EQ(marked<CheatAttribute>(F::Static | F::Instance | F::Public | F::NonPublic),
              (std::vector<std::string>{"Tests.Console.DebugConsole.AddCoins=coins",
                                        "Tests.Console.DebugConsole.ResetLevel=reset"}));
    EXPECT_TRUE(marked<CheatAttribute>(F::Public).empty()) << "neither static nor instance asked";
    // Quiet is registered as a type, but no method is marked with it, so the scan ends empty and
    // doesn't fail.
    EXPECT_TRUE(marked<Quiet>(F::Static | F::Public).empty());
}

namespace {
// Adds nothing to its base; it makes a concrete component that can be put on an object.
class AreaRect : public platform::Cloneable<AreaRect, UIBehaviour> {};
}  // namespace

TEST(UIBehaviour, FindsItsLayoutRectangleOnceItIsThere) {
    platform::Scene scene;
    auto& object = scene.createGameObject("Area");
    auto& area = object.addComponent<AreaRect>();
    // Asking too early gives null. That answer must not be remembered, or the rectangle added next
    // would stay hidden.
    EXPECT_EQ(area.rectTransform(), nullptr);
    auto& rect = object.addComponent<platform::RectTransform>();
    EXPECT_EQ(area.rectTransform(), &rect);
    EXPECT_EQ(area.rectTransform(), &rect);
}

}  // namespace velmora_test
