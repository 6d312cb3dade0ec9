#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "match3/runtime/ExtensionsUnityEngine.h"
#include "match3/runtime/UnityUtils.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

using namespace ombrix::gameplay::match3;
using platform::Vector2;
using platform::Vector3;
using E = ExtensionsUnityEngine;

namespace {
void expectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}
}  // namespace

TEST(EngineUtilities, MagnitudeTestsCountTheLimitAsLess) {
    EXPECT_TRUE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), 5.0f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), 4.99f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(3, 4), -1.0f));
    EXPECT_TRUE(UnityUtils::MagnitudeIsGreaterThan(Vector2(0, 0), 0.0f));
    EXPECT_FALSE(UnityUtils::MagnitudeIsLessThan(Vector2(2, 0), Vector2(0, 3)));
}

TEST(EngineUtilities, ClampMagnitudeAndAngle) {
    expectNear(E::ClampMagnitude(Vector2(0.5f, 0), 1, 2), Vector2(1, 0));
    expectNear(E::ClampMagnitude(Vector2(3, 0), 1, 2), Vector2(2, 0));
    expectNear(E::ClampMagnitude(Vector2(1.5f, 0), 2, 1), Vector2(1.5f, 0));
    EXPECT_NEAR(E::Angle(Vector2(0, -1), true), 270.0f, 1e-4f);
    EXPECT_NEAR(E::Angle(Vector2(0, -1), false), 90.0f, 1e-4f);
    EXPECT_EQ(E::Angle(Vector2(0, 0), true), 0.0f);
    expectNear(E::Rotate(Vector2(1, 0), 90), Vector2(0, 1));
    expectNear(E::Perpendicular(Vector2(1, 0), Vector2(0, 1)), Vector2(0, 1));
    expectNear(E::Perpendicular(Vector2(1, 0), Vector2(0, -1)), Vector2(0, -1));
}

TEST(EngineUtilities, PlaneConversionsRoundTrip) {
    const Vector2 v(1.5f, -2.0f);
    for (const auto plane : {Asix3D::XY, Asix3D::XZ, Asix3D::YZ})
        for (const bool inverse : {false, true}) {
            const Vector2 back = E::To2D(E::To3D(v, 7.0f, plane, inverse), plane, inverse);
            EXPECT_EQ(back.x, v.x);
            EXPECT_EQ(back.y, v.y);
        }
    const Vector3 xz = E::To3D(v, 7.0f, Asix3D::XZ);
    EXPECT_EQ(xz.y, 7.0f);
    EXPECT_EQ(xz.z, -2.0f);
}

TEST(EngineUtilities, MoveByPathSpendsTheReserve) {
    float reserve = 2.0f;
    expectNear(UnityMath::MoveByPath(Vector2(0, 0), Vector2(3, 4), reserve), Vector2(1.2f, 1.6f));
    EXPECT_EQ(reserve, 0.0f);
    reserve = 7.0f;
    expectNear(UnityMath::MoveByPath(Vector2(0, 0), Vector2(3, 4), reserve), Vector2(3, 4));
    EXPECT_NEAR(reserve, 2.0f, 1e-6f);
}

TEST(EngineUtilities, IsNaNDetectsNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(E::IsNaN(nan));
    EXPECT_FALSE(E::IsNaN(1.0f));
    EXPECT_FALSE(E::IsNaN(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(E::IsNaN(Vector2(0, nan)));
    EXPECT_FALSE(E::IsNaN(Vector2(0, 1)));
    EXPECT_TRUE(E::IsNaN(Vector3(0, 0, nan)));
}

TEST(EngineUtilities, DeviceClassFromScreen) {
    EXPECT_EQ(UnityUtils::GetDeviceType({true, 2048, 1536, 264}), DeviceType::Tablet);
    EXPECT_EQ(UnityUtils::GetDeviceType({true, 2340, 1080, 400}), DeviceType::Phone);
    EXPECT_EQ(UnityUtils::GetDeviceType({false, 2048, 1536, 264}), DeviceType::Desktop);

    platform::ScopedScreen screen(platform::ScreenInfo{2048, 1536, 264.0f});
    EXPECT_EQ(UnityUtils::GetDeviceType(), DeviceType::Desktop);
    platform::ScopedApplication app(platform::ApplicationInfo{platform::RuntimePlatform::IPhonePlayer});
    EXPECT_EQ(UnityUtils::GetDeviceType(), DeviceType::Tablet);
}

TEST(EngineUtilities, RectanglesKeepTheirCentreAndMoveTogether) {
    const platform::Rect grown = E::GrowSize(platform::Rect(0, 0, 2, 2), 2.0f);
    EXPECT_EQ(grown.x, -1.0f);
    EXPECT_EQ(grown.width, 4.0f);
    const platform::Rect moved = UnityUtils::MoveTowards(platform::Rect(0, 0, 1, 1), platform::Rect(4, 0, 3, 1), 2.0f);
    EXPECT_NEAR(moved.x, 2.0f, 1e-6f);
    EXPECT_NEAR(moved.width, 2.0f, 1e-6f);  // half the way in both
    const platform::Rect still = UnityUtils::MoveTowards(platform::Rect(1, 1, 1, 1), platform::Rect(1, 1, 1, 1), 2.0f);
    EXPECT_FALSE(std::isnan(still.width));
    EXPECT_EQ(UnityUtils::Lerp(platform::Rect(0, 0, 1, 1), platform::Rect(2, 2, 3, 3), -1.0f).x, 0.0f);
}

TEST(EngineUtilities, FlagNamesAndNumericKinds) {
    enum class Flags : int { A = 1, B = 2, C = 4 };
    EXPECT_EQ(UnityUtils::ToText(static_cast<Flags>(5), {{Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"}}), "A|C");
    static_assert(UnityUtils::IsNumericType<int>() && UnityUtils::IsNumericType<double>());
    static_assert(!UnityUtils::IsNumericType<bool>() && !UnityUtils::IsNumericType<char>());
}

TEST(EngineUtilities, ExecuteAsyncRunsOnAWorkerAndLogsItsFailure) {
    platform::LogCapture log;
    std::atomic<int> done = 0;
    platform::Routine all = UnityUtils::ExecuteAsync(std::vector<std::function<void()>>{
        [&] { ++done; }, [&] { throw std::runtime_error("worker broke"); }, [&] { ++done; }});
    while (all.MoveNext()) {
    }  // ends once every worker has finished
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "worker broke"), 1u);
}

namespace {

class Tag : public platform::Cloneable<Tag> {};

// root { a { a1 { x } }, b { x }, c }
struct Tree {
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
    EXPECT_EQ(names(E::AllChild(root, true)), (std::vector<std::string>{"a", "a1", "x", "b", "x", "c"}));
    EXPECT_EQ(names(E::AndAllChild(root)), (std::vector<std::string>{"root", "a", "b", "c"}));

    EXPECT_EQ(E::GetChildByName(root, "x"), &t.ax.transform()) << "a child's descendants come before its next sibling";
    EXPECT_EQ(E::GetChildByName(root, "root"), nullptr);
    EXPECT_EQ(E::GetChildByPath(root, "b/x"), &t.bx.transform());
    EXPECT_EQ(E::GetChildByPath(root, "\\a//a1\\x/"), &t.ax.transform());
    EXPECT_EQ(E::GetChildByPath(root, "a/x"), nullptr) << "each part names a direct child";
    EXPECT_EQ(E::GetChildByPath(root, ""), root);
    EXPECT_THROW(E::AllChild(nullptr), brintel::NullReferenceError);
    EXPECT_THROW(E::GetChildByName(nullptr, "x"), brintel::NullReferenceError);
}

TEST(EngineUtilities, DestroyingChildrenObjectsAndComponents) {
    Tree t;
    platform::Ref<platform::GameObject> a(t.a), b(t.b), bx(t.bx);
    E::DestroyChilds(&t.a1.transform(), true);
    EXPECT_EQ(t.a1.childCount(), 0u) << "torn down at once";

    E::DestroyChilds(&t.root.transform());
    EXPECT_TRUE(a) << "deferred to the end of the frame";
    t.scene.endFrame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(bx);

    platform::GameObject& d = t.root.createChild("d");
    Tag& tag = d.addComponent<Tag>();
    platform::Ref<Tag> tagRef(tag);
    E::Destroy(&tag);
    E::Destroy(nullptr);
    t.scene.endFrame();
    EXPECT_FALSE(tagRef);
    platform::Ref<platform::GameObject> dRef(d);
    E::Destroy(&d.transform());
    t.scene.endFrame();
    EXPECT_FALSE(dRef) << "a transform takes its whole object";
}

TEST(EngineUtilities, ComponentSetupSearchesSelfChildrenAndParents) {
    Tree t;
    Tag& deep = t.ax.addComponent<Tag>();
    t.a.setActive(false);
    Tag* found = &deep;
    EXPECT_FALSE(E::SetupComponent(&t.root, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(E::SetupChildComponent(&t.root.transform(), found)) << "inactive children are searched";
    EXPECT_EQ(found, &deep);
    EXPECT_FALSE(E::SetupParentComponent(&t.bx, found));
    Tag& top = t.root.addComponent<Tag>();
    EXPECT_TRUE(E::SetupParentComponent(&t.bx.transform(), found));
    EXPECT_EQ(found, &top);
    EXPECT_FALSE(E::SetupComponent(static_cast<const platform::GameObject*>(nullptr), found));

    Tag& added = E::GetOrAddComponent<Tag>(&t.c);
    EXPECT_EQ(&E::GetOrAddComponent<Tag>(&t.c.transform()), &added);
    EXPECT_EQ(t.c.getComponents<Tag>().size(), 1u);

    t.c.transform().setLocalPosition({1, 2, 3});
    t.c.transform().setLocalScale({2, 2, 2});
    t.c.transform().setLocalEulerAngles({0, 0, 90});
    E::Reset(&t.c.transform());
    EXPECT_EQ(t.c.transform().localPosition(), Vector3());
    EXPECT_EQ(t.c.transform().localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(t.c.transform().localRotation().w, 1.0f);
}

TEST(EngineUtilities, BreakHoldsTheStartPoseAndSampleShowsAFraction) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main(loop);
    platform::Scene scene;
    scene.attach(loop);
    platform::GameObject& object = scene.createGameObject("chip");
    auto& animation = object.addComponent<platform::Animation>();
    EXPECT_THROW(E::Break(&animation), brintel::NullReferenceError) << "no default clip";
    EXPECT_THROW(E::Sample(nullptr, 0.5f), brintel::NullReferenceError);

    auto clip = std::make_shared<platform::AnimationClip>("Idle", 2.0f, platform::WrapMode::Loop);
    std::vector<float> shown;
    clip->sampler = [&](platform::GameObject* target, float t) {
        EXPECT_EQ(target, &object);
        shown.push_back(t);
    };
    animation.setClip(clip);
    E::Sample(&animation, 0.25f);
    EXPECT_EQ(shown, (std::vector<float>{0.5f}));
    EXPECT_FALSE(animation.state("Idle")->enabled);

    E::Break(&animation);
    EXPECT_FALSE(animation.enabled());
    EXPECT_FALSE(animation.isPlaying());
    loop.step(0.5f);
    EXPECT_EQ(shown, (std::vector<float>{0.5f, 0.0f})) << "the start pose, and no frame after it";
}
