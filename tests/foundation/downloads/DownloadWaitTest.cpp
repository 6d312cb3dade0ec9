// The soft time-out of a download wait against a loopback server, and the availability of
// assets taken together.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "foundation/downloads/AssetAvailability.h"
#include "foundation/downloads/AssetDownloadTaskUtil.h"
#include "foundation/downloads/AssetDownloadUtil.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetTestSupport.h"

namespace {

using ombrix::utilities::assets::AssetAvailability;
using ombrix::utilities::assets::AssetAvailabilityExtensions;
using ombrix::utilities::assets::AssetDownloadTaskUtil;
using ombrix::utilities::assets::AssetDownloadUtil;
using platform::DownloadStatus;

// A test steps game time by hand while real bytes arrive from the loopback server. The members are
// declared in the order they depend on each other: the main loop scope and the tasks take the
// loop, so they come after it.
struct SoftTimeout : ::testing::Test {
    // The process id keeps parallel runs apart and the test's name keeps the tests of one run
    // apart, as the destructor deletes the whole folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora_soft_timeout_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    velmora_test::LoopbackServer server;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};  // behaviours run their routines on the main loop
    platform::FrameTasks tasks{loop};
    platform::LogCapture log;
    std::unique_ptr<platform::HttpDownloader> downloader;

    SoftTimeout() {
        std::filesystem::create_directories(folder);
        // Made in the body and not as a member initialiser, because the folder has to exist first.
        downloader = std::make_unique<platform::HttpDownloader>(folder, loop.queue());
    }
    ~SoftTimeout() override {
        // The server lets its held connections go first, then the downloader ends while the loop
        // whose queue it was given is still alive. The folder is removed last, when no download
        // can write into it.
        server.release();
        downloader.reset();
        std::filesystem::remove_all(folder);
    }
    // Real network I/O ends when it ends: wait for it, bounded, with frames of no time.
    bool realWaitUntil(const std::function<bool()>& done) {
        // Steps of zero seconds deliver network results without moving game time, so the seconds a
        // time-out counts come only from the explicit steps in the tests.
        loop.step(0.0f);
        return velmora_test::stepUntilNetwork(loop, done);
    }
};

TEST_F(SoftTimeout, ADownloadFrozenAtFortyPercentTimesOutAfterNSeconds) {
    // Of 1000 bytes the server sends 400 and then holds the rest back, which is where the 0.4
    // below comes from.
    server.setBody(std::string(1000, 'x'), 400);
    auto operation = downloader->download(server.url("/frozen"), "packs/frozen.bundle");
    ASSERT_TRUE(realWaitUntil([&] { return operation->percentComplete() >= 0.4f; }));
    // The wait starts once the 400 bytes are in, so it sees no progress at all. With a bound of 3,
    // the steps to seconds 1 and 2 leave it pending and the step to second 3 ends it.
    auto wait = AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(operation, 3, tasks);
    loop.step(1.0f);
    loop.step(1.0f);
    EXPECT_FALSE(wait.isCompleted());
    loop.step(1.0f);
    ASSERT_TRUE(wait.isCompleted());
    EXPECT_EQ(wait.result(), DownloadStatus::Failed);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Download timed out."), 1u);
    // The time-out is soft: the wait reports Failed, but the download itself is neither finished
    // nor cancelled by it.
    EXPECT_FALSE(operation->isDone());
}

// An empty behaviour, needed because a routine has to be started on some component.
class Runner final : public platform::Cloneable<Runner, platform::RoutineBehaviour> {};

TEST_F(SoftTimeout, TheRoutineFormEndsAfterNSecondsWithoutProgress) {
    platform::Scene scene("Map");
    // Attached to the loop so that its steps advance the routine.
    scene.attach(loop);
    auto& runner = scene.createGameObject("Downloader").addComponent<Runner>();
    server.setBody(std::string(1000, 'x'), 400);
    auto operation = downloader->download(server.url("/frozen"), "packs/frozen.bundle");
    ASSERT_TRUE(realWaitUntil([&] { return operation->percentComplete() >= 0.4f; }));
    // The routine form is handed its clock and has a bound of 1 second: after 0.5 it still runs,
    // and after 0.5 + 0.5 it ends and logs the same line as the task form.
    auto routine = runner.StartCoroutine(AssetDownloadUtil::DownloadSoftTimeout(operation, 1, loop.time()));
    loop.step(0.5f);
    EXPECT_FALSE(routine->done());
    loop.step(0.5f);
    EXPECT_TRUE(routine->done());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Download timed out."), 1u);
    // A null operation ends the routine inside StartCoroutine, with no frame stepped.
    auto invalid = runner.StartCoroutine(AssetDownloadUtil::DownloadSoftTimeout(nullptr, 1, loop.time()));
    EXPECT_TRUE(invalid->done());
}

// A sized body's progress is its completed fraction; one sent without a size has no fraction, so
// there the bytes received are its progress.
TEST_F(SoftTimeout, ADownloadThatMovesALittleEverySecondNeverTimesOutSizedOrNot) {
    for (const bool sized : {true, false}) {
        // A capture for each round, so that the second round does not count lines of the first.
        platform::LogCapture lines;
        velmora_test::LoopbackServer dripping;  // a drip count of its own
        dripping.setBody(std::string(1000, 'x'), 400);
        auto operation = downloader->download(dripping.url(sized ? "/drip" : "/chunked-drip"),
                                              sized ? "packs/drip.bundle" : "packs/unsized.bundle");
        ASSERT_TRUE(realWaitUntil([&] { return operation->bytesReceived() >= 400; })) << sized;
        // A total of 0 means the size is unknown. A fraction cannot be worked out from it, which
        // is why the wait has to look at the received bytes in that round.
        EXPECT_EQ(operation->totalBytes(), sized ? 1000 : 0) << sized;
        auto wait = AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(operation, 2, tasks);
        // Six seconds are three times the bound of 2. In each of them one byte arrives, taking the
        // count from 401 to 406, and the wait has to start counting anew each time.
        for (int second = 1; second <= 6; ++second) {
            dripping.drip();
            // The byte has to be in before the second passes. Otherwise the check could run first
            // and count a second without progress, making the result depend on network speed.
            ASSERT_TRUE(realWaitUntil([&] { return operation->bytesReceived() >= 400 + second; })) << sized;
            loop.step(1.0f);
        }
        EXPECT_FALSE(wait.isCompleted()) << sized;
        EXPECT_EQ(lines.countAny("Download timed out."), 0u) << sized;
        // The connection is cut: the download ends before its server goes.
        dripping.release();
        ASSERT_TRUE(realWaitUntil([&] { return operation->isDone(); })) << sized;
    }
}

// Slower than a byte a second is a stall for a wait of two checks: it ends at the second check
// that saw nothing come.
TEST_F(SoftTimeout, AnUnsizedDownloadSlowerThanItsChecksEndsAtItsBound) {
    server.setBody(std::string(1000, 'x'), 400);
    auto operation = downloader->download(server.url("/chunked-drip"), "packs/slow.bundle");
    ASSERT_TRUE(realWaitUntil([&] { return operation->bytesReceived() >= 400; }));
    auto wait = AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(operation, 2, tasks);
    // The byte comes after the wait has begun at 400. The first check sees 401 and counts as
    // progress, the second sees nothing new, and the third is the second one in a row without a
    // byte, which reaches the bound of 2.
    server.drip();
    ASSERT_TRUE(realWaitUntil([&] { return operation->bytesReceived() >= 401; }));
    loop.step(1.0f);
    loop.step(1.0f);
    EXPECT_FALSE(wait.isCompleted()) << "one check without a byte is within the bound";
    loop.step(1.0f);
    ASSERT_TRUE(wait.isCompleted());
    EXPECT_EQ(wait.result(), DownloadStatus::Failed);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Download timed out."), 1u);
    EXPECT_FALSE(operation->isDone());
}

TEST_F(SoftTimeout, AFinishedDownloadGivesItsOwnStatusAndAnInvalidHandleNone) {
    server.setBody("bytes", 0);
    auto operation = downloader->download(server.url("/file"), "packs/file.bundle");
    ASSERT_TRUE(realWaitUntil([&] { return operation->isDone(); }));
    // The operation is done before the wait is asked for, so the wait completes in the call and
    // passes on the operation's status without a frame.
    auto wait = AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(operation, 1, tasks);
    ASSERT_TRUE(wait.isCompleted());
    EXPECT_EQ(wait.result(), DownloadStatus::Succeeded);
    // An invalid handle has no status to pass on. None keeps it apart from Failed, which a
    // time-out gives.
    auto none = AssetDownloadTaskUtil::DownloadSoftTimeoutAsync(platform::DownloadOperation::invalid(), 1, tasks);
    EXPECT_EQ(none.result(), DownloadStatus::None);
}

TEST(AssetAvailability, TheCommonAvailabilityIsTheLeastAvailableOne) {
    using A = AssetAvailability;
    struct Case {
        A a1, a2, expected;
    };
    // From most to least available the order is local, remote, not available. In each row the
    // second value is no more available than the first, so the result equals the second.
    for (const Case& c : {Case{A::LocallyAvailable, A::RemotelyAvailable, A::RemotelyAvailable},
                          Case{A::LocallyAvailable, A::NotAvailable, A::NotAvailable},
                          Case{A::RemotelyAvailable, A::NotAvailable, A::NotAvailable},
                          Case{A::LocallyAvailable, A::LocallyAvailable, A::LocallyAvailable}})
        EXPECT_EQ(AssetAvailabilityExtensions::GetCommon(c.a1, c.a2), c.expected);
    // With three values the last one alone lowers the result: local and local stay local, and
    // taken with remote they become remote.
    EXPECT_EQ(AssetAvailabilityExtensions::GetCommon(A::LocallyAvailable, A::LocallyAvailable, A::RemotelyAvailable),
              A::RemotelyAvailable);
    // A number outside the enumeration is refused with an exception and not ranked as if it were
    // some availability.
    EXPECT_THROW(AssetAvailabilityExtensions::GetCommon(static_cast<A>(7), A::LocallyAvailable), std::out_of_range);
    EXPECT_FALSE(AssetAvailabilityExtensions::IsAvailableLocallyOrRemotely(A::NotAvailable));
    EXPECT_TRUE(AssetAvailabilityExtensions::IsAvailableLocallyOrRemotely(A::RemotelyAvailable));
}

}  // namespace
