#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "match3/runtime/ExtensionsUnityEngine.h"
#include "match3/runtime/UnityUtils.h"
#include "platform/base/Log.h"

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
