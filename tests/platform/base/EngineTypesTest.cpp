#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Color.h"
#include "platform/base/Gradient.h"
#include "platform/base/Rect.h"
#include "platform/base/Settings.h"
#include "platform/base/Vector.h"

namespace velmora_test {

using namespace platform;

TEST(Mathf, EngineEdgeBehaviour) {
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.25f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.25f, 1.0f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Vector, NormalizedAndEquality) {
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_FLOAT_EQ(Vector2(3.0f, 4.0f).normalized().x, 0.6f);
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f + 1e-7f, 1.0f));
    EXPECT_FALSE(Vector2(1.0f, 1.0f) == Vector2(1.001f, 1.0f));
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
}

TEST(Quaternion, EulerAboutZRotatesCounterClockwise) {
    const Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    EXPECT_NEAR(Quaternion::Euler(0, 0, 270).zAngle(), 270.0f, 1e-3f);
    // z first, then x, then y: rotating (1,0,0) by z 90 gives up, then x 90 turns up into forward.
    const Vector3 zx = Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0);
    EXPECT_NEAR(zx.z, 1.0f, 1e-6f);
}

TEST(Color, Color32RoundsAndClamps) {
    EXPECT_EQ(Color32::FromColor({1.0f, 0.5f, -1.0f, 2.0f}), Color32(255, 128, 0, 255));
}

TEST(Rect, MaxEdgeIsOutside) {
    const Rect r(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({2, 0.5f}));
    EXPECT_EQ(Rect(2, 1, -2, -1).xMin(), 0.0f);
}

TEST(Gradient, BlendAndFixed) {
    Gradient g;
    g.SetKeys({{Color::red(), 1.0f}, {Color::black(), 0.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    const Color mid = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.25f);
    g.mode = GradientMode::Fixed;
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).r, 1.0f);
    EXPECT_EQ(g.Evaluate(-1.0f), Color(0, 0, 0, 0));
}

TEST(Settings, FileValuesAndEnvironmentOverride) {
    setenv("VELMORA_ASSETS", VELMORA_SOURCE_DIR "/tests/platform/base/fixtures", 1);
    Settings::reload();
    EXPECT_EQ(Settings::get("sample.name"), "text");
    EXPECT_EQ(Settings::get("sample.count"), "3");
    EXPECT_FALSE(Settings::get("sample.missing"));
    EXPECT_FALSE(Settings::get("absent.name"));
    EXPECT_EQ(Settings::getOr("absent.name", "fallback"), "fallback");
    setenv("VELMORA_SAMPLE_NAME", "from env", 1);
    EXPECT_EQ(Settings::get("sample.name"), "from env");
    unsetenv("VELMORA_SAMPLE_NAME");
    unsetenv("VELMORA_ASSETS");
    Settings::reload();
}

// A player's copy of the designer data (VELMORA_ASSETS), with a digest and a press sequence of its
// own and the development switch on, and the same values in the environment: outside a
// development build the test panel's keys are the shipped ones, while every other setting still
// follows the copy and the environment. A tester's build lets the environment switch the
// development build on, and then the environment's digest counts; a player's build does not.
TEST(Settings, TheTestPanelsKeysAreTheShippedOnesOutsideADevelopmentBuild) {
    const std::string copied = "Jbdb2IoVsLy0xvnxBwJ8Mw==";
    setenv("VELMORA_ASSETS", VELMORA_SOURCE_DIR "/tests/platform/base/fixtures", 1);
    setenv("VELMORA_DEVTOOLS_PASSWORDTESTHASH", copied.c_str(), 1);
    setenv("VELMORA_DEVTOOLS_BUTTONSEQUENCE", "1,1,1,1,1,1,1,1,1,1,1,1", 1);
    unsetenv("VELMORA_BUILD_DEVELOPMENTBUILD");
    Settings::reload();
    ASSERT_TRUE(Settings::testerSwitchesBuiltIn()) << "the tests run on a tester's build";
    EXPECT_FALSE(Settings::developmentBuild()) << "the copy's switch is not the shipped one";
    EXPECT_EQ(Settings::get("devtools.PasswordTestHash"), "");
    EXPECT_EQ(Settings::get("devtools.buttonSequence"), "1,1,2,2,1,2,1,1,2,2,1,2");
    EXPECT_EQ(Settings::get("build.version"), "9.9.9") << "other settings follow the copy";
    EXPECT_EQ(Settings::get("sample.name"), "text");

    setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
    EXPECT_TRUE(Settings::developmentBuild());
    EXPECT_EQ(Settings::get("devtools.PasswordTestHash"), copied);
    EXPECT_EQ(Settings::get("devtools.buttonSequence"), "1,1,1,1,1,1,1,1,1,1,1,1");

    Settings::setTesterSwitchesForTests(false);
    EXPECT_FALSE(Settings::developmentBuild()) << "a player's build takes no switch from the environment";
    EXPECT_EQ(Settings::get("devtools.PasswordTestHash"), "");
    Settings::setTesterSwitchesForTests(true);

    for (const char* name : {"VELMORA_BUILD_DEVELOPMENTBUILD", "VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                             "VELMORA_DEVTOOLS_BUTTONSEQUENCE", "VELMORA_ASSETS"})
        unsetenv(name);
    Settings::reload();
}

// What the game ships: no development build, and a test panel digest no password matches.
TEST(ShippedSettings, NoDevelopmentBuildAndAnEmptyTestPanelDigest) {
    const auto read = [](const char* file) {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR "/assets/settings/") + file);
        EXPECT_TRUE(in) << file;
        return nlohmann::json::parse(in, nullptr, false);
    };
    const auto devtools = read("devtools.json");
    ASSERT_TRUE(devtools.is_object());
    ASSERT_TRUE(devtools.contains("PasswordTestHash"));
    EXPECT_EQ(devtools["PasswordTestHash"], "") << "a shipped digest would let anyone who finds the password in";
    const auto build = read("build.json");
    ASSERT_TRUE(build.is_object());
    EXPECT_EQ(build["developmentBuild"], false);
    // Test users play against a server apart from the players'.
    const auto server = read("gameserver.json");
    ASSERT_TRUE(server.is_object());
    EXPECT_TRUE(server["testHost"] != server["productionHost"] || server["testPort"] != server["productionPort"]);
}

}  // namespace velmora_test
