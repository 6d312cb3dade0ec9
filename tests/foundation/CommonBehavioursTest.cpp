// The small common pieces: the routine runner for services, delayed creation in both variants,
// the test-user and logging switches, the curve point and the commit identifier.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/common/BezierHelper.h"
#include "foundation/common/CommitHashLoader.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/common/DelayedInstantiator.h"
#include "foundation/common/OmbException.h"
#include "foundation/common/OmbUtil.h"
#include "foundation/common/ScriptsDelayedInstantiator.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace {

namespace common = ombrix::utilities::common;
namespace scripts = ombrix::utilities::scripts;
using platform::LogLevel;

// Drives scene components frame by frame and checks when their routines run, create objects or
// stop; plain tests without a scene cover the static helpers and small classes. The fixture ties a
// scene to a frame loop that moves only when a test calls step, so each expectation belongs to a
// known frame and elapsed time. Components are configured before the first step, because that is
// when they start. Log output is read through a capture that must exist before the call under
// test.
class BehaviourSceneFixture : public ::testing::Test {
protected:
    BehaviourSceneFixture() { scene.attach(loop); }

    // The loop is declared first because the main-loop scope and the scene both use it; members
    // are destroyed in reverse order, so it goes last.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
};

// The routine keeps a reference to the caller's counter, so the counter must outlive it. Each
// resume adds one and then waits for the next frame.
platform::Routine countFrames(int& frames) {
    while (true) {
        ++frames;
        co_yield nullptr;
    }
}

platform::Routine failing() {
    throw std::runtime_error("broken");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself, before the runner had anything to start.
    co_return;
}

using CoroutineRunnerTest = BehaviourSceneFixture;

TEST_F(CoroutineRunnerTest, RunsRoutinesUntilItsObjectIsDestroyed) {
    platform::GameObject& holder = scene.createGameObject("runner");
    auto& runner = holder.addComponent<common::CoroutineRunner>();
    int frames = 0;
    ASSERT_NE(runner.TryStartCoroutine(countFrames(frames)), nullptr);
    EXPECT_EQ(frames, 1);  // the first step runs inside the start
    loop.step(0.1f);
    loop.step(0.1f);
    // One run inside the start plus one for each of the two steps.
    EXPECT_EQ(frames, 3);
    scene.destroy(holder);
    loop.step(0.1f);
    loop.step(0.1f);
    // Two more steps leave the count at 3, so the routine ended with the object that carried its
    // runner.
    EXPECT_EQ(frames, 3);
}

TEST_F(CoroutineRunnerTest, FailedStartIsLoggedAndGivesNone) {
    platform::LogCapture log;
    auto& runner = scene.createGameObject("runner").addComponent<common::CoroutineRunner>();
    // A missing routine is a failed start: logged as information and answered with null. The
    // failing body below did start, so it returns a handle that is already done and logs an error.
    EXPECT_EQ(runner.TryStartCoroutine(nullptr), nullptr);
    EXPECT_EQ(log.count(LogLevel::Info, "Coroutine Start Exception "), 1u);
    // A body that fails in its first step ends there, logged.
    auto handle = runner.TryStartCoroutine(failing());
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->done());
    EXPECT_EQ(log.count(LogLevel::Error, "broken"), 1u);
}

using DelayedInstantiatorTest = BehaviourSceneFixture;

TEST_F(DelayedInstantiatorTest, CommonVariantWaitsAFrameEvenWithoutDelay) {
    auto prefab = platform::GameObject::createDetached("Spark");
    auto& creator = scene.createGameObject("creator").addComponent<common::DelayedInstantiator>();
    creator._template = platform::Ref<platform::GameObject>(*prefab);
    creator._destroyLater = true;
    loop.step(0.1f);  // starts
    EXPECT_EQ(scene.find("Spark(Clone)"), nullptr);
    loop.step(0.1f);
    // The copy appears in the second step under the prefab's name with "(Clone)" added, which is
    // what the searches rely on.
    EXPECT_NE(scene.find("Spark(Clone)"), nullptr);
    EXPECT_EQ(scene.find("creator"), nullptr);  // destroyed itself
}

TEST_F(DelayedInstantiatorTest, CommonVariantWaitsItsDelay) {
    auto prefab = platform::GameObject::createDetached("Spark");
    auto& creator = scene.createGameObject("creator").addComponent<common::DelayedInstantiator>();
    creator._template = platform::Ref<platform::GameObject>(*prefab);
    creator._delay = 1.0f;
    loop.step(0.5f);
    loop.step(0.4f);
    EXPECT_EQ(scene.find("Spark(Clone)"), nullptr);
    // The first step counts towards the delay: 0.5 + 0.4 is 0.9, still short of 1.0, and this step
    // brings it to 1.1. Counted from the end of the first step, only 0.6 would have passed.
    loop.step(0.2f);
    EXPECT_NE(scene.find("Spark(Clone)"), nullptr);
    EXPECT_NE(scene.find("creator"), nullptr);
}

TEST_F(DelayedInstantiatorTest, ScriptsVariantCreatesInItsStartFrameWithoutDelay) {
    auto prefab = platform::GameObject::createDetached("Spark");
    auto& creator = scene.createGameObject("creator").addComponent<scripts::DelayedInstantiator>();
    creator.prefab = platform::Ref<platform::GameObject>(*prefab);
    // One step is enough here, where the common variant needs two, and the creator stays because
    // nothing asked it to go.
    loop.step(0.1f);
    EXPECT_NE(scene.find("Spark(Clone)"), nullptr);
    EXPECT_NE(scene.find("creator"), nullptr);
}

TEST(OmbUtilTest, TestUserIsReadFromThePreference) {
    // Preferences are shared by the whole process, so they are cleared before the first reading
    // and again after the last write.
    platform::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(common::OmbUtil::IsTestUser());
    platform::PlayerPrefs::SetInt("testButtons", 2);
    // Only the value 1 marks a test user; another non-zero number such as 2 does not.
    EXPECT_FALSE(common::OmbUtil::IsTestUser());
    platform::PlayerPrefs::SetInt("testButtons", 1);
    EXPECT_TRUE(common::OmbUtil::IsTestUser());
    platform::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(common::OmbUtil::IsEditor());
}

TEST(OmbUtilTest, LogShortcuts) {
    platform::LogCapture log;
    bool logged = false;
    // The caller owns the flag. The first call logs and sets it, and the second sees it set and
    // stays silent, hence the count of one.
    common::OmbUtil::LogOnce(logged, "first run");
    common::OmbUtil::LogOnce(logged, "first run");
    EXPECT_TRUE(logged);
    EXPECT_EQ(log.count(LogLevel::Info, "first run"), 1u);
    // The flag picks the level: true logs an error, false plain information.
    common::OmbUtil::LogOrError("bad", true);
    common::OmbUtil::LogOrError("fine", false);
    EXPECT_EQ(log.count(LogLevel::Error, "bad"), 1u);
    EXPECT_EQ(log.count(LogLevel::Info, "fine"), 1u);
    common::OmbUtil::ShowHiddenObjects();
    EXPECT_EQ(
        log.count(LogLevel::Warning, "ShowHiddenObjects is an editor function. It is being called on LinuxPlayer."),
        1u);
    // The helper returns a callable, and the second pair of brackets runs it to show that it is
    // not empty.
    common::OmbUtil::DoNothing()();
}

TEST(BezierHelperTest, QuadraticPoints) {
    const platform::Vector2 p0(0.0f, 0.0f), p1(2.0f, 4.0f), p2(4.0f, 0.0f);
    const auto start = common::BezierHelper::QuadraticBezier(p0, p1, p2, 0.0f);
    const auto middle = common::BezierHelper::QuadraticBezier(p0, p1, p2, 0.5f);
    const auto end = common::BezierHelper::QuadraticBezier(p0, p1, p2, 1.0f);
    EXPECT_FLOAT_EQ(start.x, 0.0f);
    EXPECT_FLOAT_EQ(middle.x, 2.0f);
    EXPECT_FLOAT_EQ(middle.y, 2.0f);  // 0.25 * 0 + 0.5 * 4 + 0.25 * 0
    EXPECT_FLOAT_EQ(end.x, 4.0f);
    // At t = 2 the middle weight is 2 * (1 - 2) * 2 = -4, and times the height 4 that gives -16.
    // Callers that need a point between the ends must keep t within 0 to 1.
    EXPECT_FLOAT_EQ(common::BezierHelper::QuadraticBezier(p0, p1, p2, 2.0f).y, -16.0f);  // not clamped
}

TEST(CommitHashLoaderTest, ReadsTheShippedTextOrLogsItsAbsence) {
    platform::LogCapture log;
    {
        // The inner block ends this empty resource set before the next one is installed. A new
        // loader is built for each case.
        platform::ScopedResources none(platform::ResourcesInfo{});
        EXPECT_EQ(common::CommitHashLoader().commitHash(), "");
        EXPECT_EQ(log.count(LogLevel::Error, "Failed to find commit hash."), 1u);
    }
    platform::ScopedResources shipped(
        platform::ResourcesInfo{[](const std::string& path) -> std::shared_ptr<platform::Object> {
            // Other paths yield nothing, so getting the text back also proves which resource name
            // the loader asks for.
            if (path != "commit-hash") return nullptr;
            return std::make_shared<platform::TextAsset>("0f3c2ab");
        }});
    EXPECT_EQ(common::CommitHashLoader().commitHash(), "0f3c2ab");
}

TEST(OmbExceptionTest, KeepsItsInnerFailure) {
    const common::OmbException wrapped("download failed", std::make_exception_ptr(std::runtime_error("timeout")));
    EXPECT_STREQ(wrapped.what(), "download failed");
    // Rethrowing the stored pointer shows that the inner failure keeps its own type, while what()
    // gives only the outer message.
    EXPECT_THROW(std::rethrow_exception(wrapped.innerException()), std::runtime_error);
}

}  // namespace
