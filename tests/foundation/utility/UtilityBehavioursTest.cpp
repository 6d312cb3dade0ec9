/*
 * Exercises small camera, frame-rate, lifecycle and helper utilities in controlled surroundings.
 * Scoped objects replace the screen, system memory, platform or clock for the length of a block,
 * and LogCapture counts the messages a component writes. Components are added to a Scene and act
 * at different moments: some as they are added, some at the scene's update, others when a signal
 * is raised. The static helpers work on state that outlives a test, such as remembered scene
 * names, stored preferences and environment variables, so their tests clear it around themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/CameraFitting.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "foundation/utility/StaticServices.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/SystemInfo.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

using namespace ombrix::utility;

TEST(CameraAdjuster, WidthDecidesTheSizeBetweenTheBounds) {
    // The size falls in a straight line from 20 at width 320 to 5 at width 1440 and is clamped
    // outside. Width 880 is (880 - 320) / 1120 = 0.5 of the way, so 20 - 0.5 * 15 = 12.5; width
    // 1080 is 0.67857 of the way, giving 9.821428.
    const CameraSizeSettings defaults;
    for (const auto& [width, size] : std::vector<std::pair<float, float>>{
             {1440, 5}, {2000, 5}, {320, 20}, {200, 20}, {880, 12.5f}, {1080, 9.821428f}})
        EXPECT_NEAR(defaults.SizeForWidth(width), size, 1e-4f) << width;
    CameraSizeSettings equal;
    // With equal bounds the range is zero wide, so there is nothing to interpolate over; every
    // width tried, below, at or above 800, must give the size 5 instead of a division by zero.
    equal.minResolutionWidth = equal.maxResolutionWidth = 800;
    for (const float width : {100.0f, 800.0f, 3000.0f}) EXPECT_EQ(equal.SizeForWidth(width), 5.0f);
}

TEST(CameraAdjuster, FitsTheCameraOnItsObjectAtStart) {
    platform::ScopedRecord<platform::ScreenInfo> screen(platform::ScreenInfo{880, 1920});
    platform::Scene scene;
    auto& object = scene.createGameObject("Camera");
    auto& camera = object.addComponent<platform::Camera>();
    auto& adjuster = object.addComponent<CameraAdjuster>();
    // The settings can be assigned after addComponent because the fitting waits for the first
    // update.
    adjuster.cameraSettings = std::make_shared<CameraSizeSettings>();
    scene.update();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 12.5f);
    // The screen is still 880 wide here, yet the result is the size for width 1080, so this call
    // does not take its width from the screen record.
    adjuster.TestAdjustCameraSize();
    EXPECT_NEAR(camera.orthographicSize(), 9.821428f, 1e-4f);
}

TEST(CameraAdjuster, MissingCameraOrSettingsAreReported) {
    platform::LogCapture log;
    platform::Scene scene;
    auto& bare = scene.createGameObject("NoCamera");
    // A missing camera is noticed while the component is being added: the error is logged and the
    // adjuster disabled before any update has run.
    auto& adjuster = bare.addComponent<CameraAdjuster>();
    EXPECT_FALSE(adjuster.enabled());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Camera component is missing."), 1u);
    auto& object = scene.createGameObject("Camera");
    auto& camera = object.addComponent<platform::Camera>();
    object.addComponent<CameraAdjuster>();
    scene.update();
    // Missing settings are found only at the update. The count of one also shows that the disabled
    // adjuster, which has no settings either, stays silent.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "CameraAdjuster is missing required references."), 1u);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5.0f) << "the camera keeps its size";
}

TEST(CameraSizeValidator, UiCameraFollowsTheWorldCamera) {
    platform::Scene scene;
    auto& world = scene.createGameObject("World").addComponent<platform::Camera>();
    auto& ui = scene.createGameObject("UI").addComponent<platform::Camera>();
    auto& validator = scene.createGameObject("Validator").addComponent<CameraSizeValidator>();
    validator._mainCamera = &world;
    validator._uiCamera = &ui;
    // The size is changed before the update, which is when the validator copies it to the UI
    // camera.
    world.setOrthographicSize(11.0f);
    scene.update();
    EXPECT_FLOAT_EQ(ui.orthographicSize(), 11.0f);
}

TEST(TargetFramerateSetter, LessThan3000MegabytesGetsTheLowRate) {
    for (const auto& [memory, rate] : std::vector<std::pair<int64_t, int>>{{2999, 30}, {3000, 60}, {8000, 60}}) {
        platform::ScopedSystemMemory fixed(memory);
        platform::Scene scene;
        // No update runs in this test, so the rate is chosen while the component is being added.
        // The two rates therefore travel in a prototype; setting them on the returned component
        // would come too late.
        auto prototype = TargetFramerateSetter();
        prototype.targetFramerate = 60;
        prototype.lowMemoryTargetFramerate = 30;
        scene.createGameObject("Rate").addComponent<TargetFramerateSetter>(prototype);
        EXPECT_EQ(platform::SystemInfo::targetFrameRate(), rate) << memory;
    }
}

TEST(LowMemoryHandler, WarningLowersTheRateByPlatform) {
    platform::LogCapture log;
    platform::Scene scene;
    auto& object = scene.createGameObject("Memory");
    object.addComponent<LowMemoryHandler>();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Initializing LowMemoryListener"), 1u);
    {
        // The Android platform lasts only for this block, where the warning gives 45. The second
        // warning is raised after it ends and gives 60.
        platform::ScopedApplication android(platform::ApplicationInfo{platform::RuntimePlatform::Android});
        platform::SystemInfo::lowMemory().raise();
        EXPECT_EQ(platform::SystemInfo::targetFrameRate(), 45);
    }
    platform::SystemInfo::lowMemory().raise();
    EXPECT_EQ(platform::SystemInfo::targetFrameRate(), 60);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Memory is low, begin clean up..."), 2u);
    scene.destroyImmediate(object);
    // The warning signal belongs to the process, not to the scene, so a destroyed handler has to
    // stop listening. The count staying at 2 proves that it did.
    platform::SystemInfo::lowMemory().raise();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Memory is low, begin clean up..."), 2u);
}

TEST(LowMemoryHandler, SurvivesASceneChangeAndStillHearsTheWarning) {
    platform::FrameLoop loop;
    platform::SceneManager scenes(loop);
    scenes.registerScene("Main");
    scenes.registerScene("Map");
    scenes.setActiveScene("Main");
    LowMemoryHandler prototype;
    // Off Android this field supplies the rate, so 24 replaces the 60 seen in the test above.
    prototype._defaultFpsOnLowMemory = 24;
    const platform::Ref<LowMemoryHandler> handler(
        scenes.activeScene()->createGameObject("Memory").addComponent<LowMemoryHandler>(prototype));
    scenes.loadSceneAsync("Map");
    // The load is asynchronous and needs frames to finish; the assertion below confirms that four
    // were enough.
    for (int i = 0; i < 4; ++i) loop.step(0.1f);
    ASSERT_EQ(scenes.activeSceneName(), "Map");
    ASSERT_TRUE(handler);
    // A known rate is set first, so the 24 read afterwards can only come from the warning.
    platform::SystemInfo::setTargetFrameRate(60);
    platform::SystemInfo::lowMemory().raise();
    EXPECT_EQ(platform::SystemInfo::targetFrameRate(), 24);
}

TEST(OnApplicationPauseListener, PauseAndResumeFireTwoSignals) {
    platform::SignalBus bus;
    bus.DeclareSignal<SignalApplicationPause>();
    std::vector<bool> seen;
    auto subscription =
        bus.Subscribe<SignalApplicationPause>([&](const SignalApplicationPause& s) { seen.push_back(s.PauseStatus); });
    platform::Scene scene;
    scene.createGameObject("Pause").addComponent<OnApplicationPauseListener>().Construct(bus);
    scene.update();
    scene.applicationPause(true);
    scene.applicationPause(false);
    // Comparing the whole list also rules out an extra signal fired by the update before the first
    // pause.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(SceneListener, RemembersTheActiveAndPreviousScenes) {
    // Both classes keep static state, so they are reset before the test and again after it, lest
    // remembered names or subscriptions reach another test.
    SceneListener::Reset();
    SceneManagerEvents::Reset();
    SceneListener::SubscribeToSceneManager();
    SceneManagerEvents::LoadedAndActivated("Main");
    EXPECT_EQ(SceneListener::ActiveSceneName(), "Main");
    // Each activation moves the active name into the previous one: Main becomes the previous scene
    // as Map takes over, then Map does so for Game.
    SceneManagerEvents::LoadedAndActivated("Map");
    EXPECT_EQ(SceneListener::PreviousSceneName(), "Main");
    EXPECT_TRUE(SceneListener::IsActiveSceneMap());
    SceneManagerEvents::LoadedAndActivated("Game");
    EXPECT_TRUE(SceneListener::IsActiveSceneGame());
    EXPECT_EQ(SceneListener::PreviousSceneName(), "Map");
    SceneListener::Reset();
    SceneManagerEvents::Reset();
}

TEST(VersionHelper, FirstStartUpdateAndRestart) {
    // Without a stored version the next Init counts as a first start, which is not reported as a
    // change.
    platform::PlayerPrefs::DeleteKey("appVersion");
    setenv("VELMORA_BUILD_VERSION", "1.2", 1);
    VersionHelper::Init();
    EXPECT_TRUE(VersionHelper::IsVersionSetFirstTime());
    EXPECT_FALSE(VersionHelper::IsVersionChanged());
    EXPECT_EQ(VersionHelper::PreviousVersion(), "");

    setenv("VELMORA_BUILD_VERSION", "1.3", 1);
    VersionHelper::Init();
    EXPECT_TRUE(VersionHelper::IsVersionChanged());
    EXPECT_EQ(VersionHelper::PreviousVersion(), "1.2");

    // The Init before this one stored 1.3, so running again with the same version clears both
    // flags.
    VersionHelper::Init();
    EXPECT_FALSE(VersionHelper::IsVersionChanged());
    EXPECT_FALSE(VersionHelper::IsVersionSetFirstTime());
    unsetenv("VELMORA_BUILD_VERSION");
    platform::PlayerPrefs::DeleteKey("appVersion");
}

TEST(AppVariables, MarketLinkByPlatform) {
    platform::LogCapture log;
    // A platform without a market yields an empty link and an Info message, not an error.
    EXPECT_EQ(AppVariables::MarketUri(), "");
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Market URI not set for platform: LinuxPlayer"), 1u);
    setenv("VELMORA_BUILD_APPLICATIONIDENTIFIER", "com.example.velmora", 1);
    platform::ScopedApplication android(platform::ApplicationInfo{platform::RuntimePlatform::Android});
    EXPECT_EQ(AppVariables::MarketUri(), "market://details?id=com.example.velmora");
    unsetenv("VELMORA_BUILD_APPLICATIONIDENTIFIER");
}

TEST(FileLastModifiedDateFinder, MissingFileGivesTheUnixEpoch) {
    // A date other than the epoch is put in first, to prove that a failed lookup overwrites the
    // output as well as returning false.
    platform::DateTime when(2020, 1, 1);
    EXPECT_FALSE(FileLastModifiedDateFinder::TryGetFileLastModifiedTimeUtc("/nonexistent/velmora/file", when));
    EXPECT_EQ(when, platform::DateTime(1970, 1, 1));
    const auto path = std::filesystem::temp_directory_path() / "velmora_last_modified_test";
    { std::ofstream(path) << "x"; }
    // The stream above closes at the end of its own block, so its write is finished before the
    // time is set and cannot move it afterwards.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    EXPECT_TRUE(FileLastModifiedDateFinder::TryGetFileLastModifiedTimeUtc(path, when));
    EXPECT_EQ(when.kind(), platform::DateTimeKind::Utc);
    EXPECT_GT(when, platform::DateTime(2020, 1, 1));
    std::filesystem::remove(path);
}

TEST(PerformanceUtility, EachActionRunsOnceMoreThanTheIterations) {
    int a = 0, b = 0;
    PerformanceUtility::Profile(
        "p", 3, {PerformanceUtility::MethodData([&] { ++a; }, "a"), PerformanceUtility::MethodData([&] { ++b; })});
    // Three iterations give four runs of each action, so an action with side effects must allow
    // for the extra one.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    // An empty action is refused when the MethodData is built, before any profiling starts.
    EXPECT_THROW(PerformanceUtility::MethodData(nullptr), std::invalid_argument);
}

TEST(Timed, MeasuresByTheWallClockAndKeepsTheResult) {
    platform::FakeClock clock;
    platform::ScopedClock scoped(clock);
    // The fake clock moves only when the action advances it, so the measured times can be compared
    // exactly.
    const auto timed = Timed::Create([&] { clock.advanceMicros(1500); });
    EXPECT_EQ(timed.ElapsedTime, platform::TimeSpan::FromMilliseconds(1.5));
    const auto value = TimedValue<int>::Create([&] {
        clock.advanceMicros(20);
        return 42;
    });
    EXPECT_EQ(value.Value, 42);
    // A tick is 100 nanoseconds, so 20 microseconds make 200 ticks.
    EXPECT_EQ(value.ElapsedTime.ticks(), 200);
    EXPECT_EQ(TimedValue<int>::CreateAccurate([] { return 7; }).Value, 7);
}
