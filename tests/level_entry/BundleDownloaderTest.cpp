// A downloader's runs against the content server: the empty key list, the soft time-out of a
// held bundle at its seventh check, a dripping bundle that never times out, a time-out of one
// check, bad replies, and two runs on one downloader that each give back only their own handle.
#include <gtest/gtest.h>

#include <optional>

#include "level_entry/bundles/BundleDownloaderBase.h"
#include "platform/base/Log.h"
#include "tests/level_entry/BundleFixture.h"

namespace velmora_test {

namespace {

using ombrix::systems::bundles::SimpleBundleDownloader;
using platform::DownloadStatus;
using velmora::tools::ReplyMode;

struct BundleDownloaderTest : ::testing::Test, BundleFixture {
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    BundleDownloaderTest() { EXPECT_TRUE(updateCatalog()); }

    // The callback captures the fixture, so a downloader made here must not outlive it. Outcomes
    // of all downloaders in one test land in the same list, in the order in which they are
    // reported.
    std::unique_ptr<SimpleBundleDownloader> downloader(std::vector<std::string> keys) {
        return std::make_unique<SimpleBundleDownloader>(*system, tasks, std::move(keys),
                                                        [this](DownloadStatus outcome) { heard.push_back(outcome); });
    }
    static void expectStatus(const platform::ContentDownloadStatus& status, int64_t total, int64_t downloaded,
                             bool done) {
        EXPECT_EQ(status.TotalBytes, total);
        EXPECT_EQ(status.DownloadedBytes, downloaded);
        EXPECT_EQ(status.IsDone, done);
    }

    std::vector<DownloadStatus> heard;
    platform::LogCapture log;
};

TEST_F(BundleDownloaderTest, AnEmptyKeyListSucceedsAtOnceWithoutARequest) {
    auto empty = downloader({});
    // Before a run the total is 1, not 0, so a progress computed from it has a divisor. Success
    // then moves the status to 1 of 1, although no content was fetched.
    expectStatus(empty->Status(), 1, 0, false);
    // The constructor's catalog fetch has already asked the server; without this the count of zero
    // below would include those requests.
    server->clearRequests();
    auto run = empty->DownloadBundleAsync();
    ASSERT_TRUE(run.isCompleted());
    EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
    EXPECT_EQ(heard, std::vector{DownloadStatus::Succeeded});
    expectStatus(empty->Status(), 1, 1, true);
    EXPECT_TRUE(empty->IsDownloadComplete());
    EXPECT_EQ(server->requests().size(), 0u);
}

TEST_F(BundleDownloaderTest, ABundleHeldFromTheStartFailsAtTheSeventhCheck) {
    server->setReply(bundleOf("Level_1"), ReplyMode::Hold, 0);
    auto held = downloader({"Level_1"});
    auto run = held->DownloadBundleAsync();
    // Waits until the request has reached the server, in frames of no time, so none of the checks
    // counted below is used up by connecting.
    ASSERT_TRUE(asked("Level_1"));
    EXPECT_TRUE(held->DownloadHandle()->isValid());
    EXPECT_FALSE(held->Status().IsDone);
    // Six seconds without a byte leave the run open and the callback silent; the seventh step ends
    // it. Change the default time-out and both numbers here have to move.
    for (int check = 1; check <= 6; ++check) loop.step(1.0f);
    EXPECT_FALSE(run.isCompleted());
    EXPECT_TRUE(heard.empty());
    loop.step(1.0f);
    ASSERT_TRUE(run.isCompleted());
    EXPECT_EQ(run.result(), DownloadStatus::Failed);
    EXPECT_EQ(heard, std::vector{DownloadStatus::Failed});
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Download timed out."), 1u);
    // A timed-out run also reports 1 of 1 and done, so the status cannot tell success from
    // failure; the result or the callback can.
    expectStatus(held->Status(), 1, 1, true);
    // The downloader still returns the handle object, but the run has given the handle back, which
    // leaves it invalid.
    EXPECT_FALSE(held->DownloadHandle()->isValid());
}

TEST_F(BundleDownloaderTest, AByteDrippedPerCheckNeverTimesOutButOneCheckFailsEvenAMovingDownload) {
    server->setReply(bundleOf("Level_2"), ReplyMode::Drip, 0);
    auto dripping = downloader({"Level_2"});
    auto run = dripping->DownloadBundleAsync();
    ASSERT_TRUE(asked("Level_2"));
    for (int check = 1; check <= 10; ++check) {
        server->drip();
        // The byte must be counted before the step. Otherwise the check could come first, see no
        // progress and count towards the time-out. Ten checks are more than the seven that end a
        // silent download.
        ASSERT_TRUE(realWaitUntil([&] { return dripping->Status().DownloadedBytes >= check; }));
        loop.step(1.0f);
    }
    EXPECT_FALSE(run.isCompleted());
    EXPECT_EQ(log.countAny("Download timed out."), 0u);
    server->release();
    ASSERT_TRUE(endAtNextCheck(dripping->DownloadHandle()));
    ASSERT_TRUE(run.isCompleted());
    EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
    EXPECT_TRUE(cached("Level_2"));

    server->setReply(bundleOf("Level_3"), ReplyMode::Drip, 0);
    auto impatient = downloader({"Level_3"});
    // Set after construction and before the run. With a limit of one second the first check ends
    // the run, even though a byte has arrived by then.
    impatient->SoftTimeoutSeconds = 1;
    auto once = impatient->DownloadBundleAsync();
    ASSERT_TRUE(asked("Level_3"));
    server->drip();
    ASSERT_TRUE(realWaitUntil([&] { return impatient->Status().DownloadedBytes >= 1; }));
    loop.step(1.0f);
    ASSERT_TRUE(once.isCompleted());
    EXPECT_EQ(once.result(), DownloadStatus::Failed);
}

TEST_F(BundleDownloaderTest, AMissingOrDamagedBundleFailsItsRunAndTheKeyStaysRemote) {
    // One reply has no bundle at all, the other delivers one with damaged content; both must end
    // as Failed and leave no file in the cache.
    for (auto mode : {ReplyMode::NotFound, ReplyMode::Corrupt}) {
        server->setReply(bundleOf("Level_4"), mode, 0);
        auto failing = downloader({"Level_4"});
        auto run = failing->DownloadBundleAsync();
        ASSERT_TRUE(endAtNextCheck(failing->DownloadHandle()));
        ASSERT_TRUE(run.isCompleted());
        EXPECT_EQ(run.result(), DownloadStatus::Failed);
        EXPECT_FALSE(cached("Level_4"));
        // A size above zero means the key still counts as not downloaded, so a later run would
        // fetch it again.
        EXPECT_GT(system->GetDownloadSizeAsync("Level_4")->result(), 0);
    }
    EXPECT_EQ(heard, (std::vector{DownloadStatus::Failed, DownloadStatus::Failed}));
}

TEST_F(BundleDownloaderTest, TwoRunsOnOneDownloaderEachReleaseOnlyTheirOwnHandle) {
    server->setReply(bundleOf("Level_1"), ReplyMode::Hold, 0);
    // The downloader has no keys of its own; each run gets them through its call, first as a
    // single key and then as a list.
    auto shared = downloader({});
    auto slow = shared->DownloadBundleAsync("Level_1");
    // Copied now because DownloadHandle follows the latest run: once the second run starts, it
    // returns the handle for Level_5.
    const auto slowHandle = shared->DownloadHandle();
    ASSERT_TRUE(asked("Level_1"));
    auto fast = shared->DownloadBundleAsync(std::vector<std::string>{"Level_5"});
    // This step is also a check for the held run, its first without a byte, well short of the
    // seventh that would end it.
    ASSERT_TRUE(endAtNextCheck(shared->DownloadHandle()));
    ASSERT_TRUE(fast.isCompleted());
    EXPECT_EQ(fast.result(), DownloadStatus::Succeeded);
    EXPECT_TRUE(slowHandle->isValid()) << "the fast run gave back the slow run's handle";
    EXPECT_FALSE(shared->IsDownloadComplete()) << "a run is still going";
    server->release();
    ASSERT_TRUE(endAtNextCheck(slowHandle));
    ASSERT_TRUE(slow.isCompleted());
    EXPECT_EQ(slow.result(), DownloadStatus::Succeeded);
    EXPECT_FALSE(slowHandle->isValid());
    EXPECT_TRUE(shared->IsDownloadComplete());
}

}  // namespace

}  // namespace velmora_test
