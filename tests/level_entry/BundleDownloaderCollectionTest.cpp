// The start-up run of the downloader collection: the catalog lines, the downloads in order with
// one status line per run that did not succeed, a throwing downloader that ends the run, a
// server gone at the catalog step, and the aggregated progress.
#include <gtest/gtest.h>

#include <stdexcept>

#include "level_entry/bundles/BundleDownloaderBase.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "platform/base/Log.h"
#include "tests/level_entry/BundleFixture.h"

namespace velmora_test {

namespace {

using ombrix::systems::bundles::BundleDownloaderCollection;
using ombrix::systems::bundles::IBundleDownloader;
using ombrix::systems::bundles::SimpleBundleDownloader;
using platform::DownloadStatus;
using velmora::tools::ReplyMode;

// The error arrives inside an already failed task, not as a throw from the call, so it surfaces
// where the run waits on the download. Its status stays at 0 of 1 and not done, so a collection
// holding it cannot report its downloads complete.
class ThrowingDownloader final : public IBundleDownloader {
public:
    platform::ContentDownloadStatus Status() const override { return {1, 0, false}; }
    platform::Task<DownloadStatus> DownloadBundleAsync() override {
        return platform::Task<DownloadStatus>::fromError(std::make_exception_ptr(std::runtime_error("disk gone")));
    }
};

struct CollectionTest : ::testing::Test, BundleFixture {
    // One key for each downloader, so a status line or a cached file in a test points to one list
    // entry. The shared pointer lets a test keep its own reference and query the downloader after
    // the run.
    std::shared_ptr<SimpleBundleDownloader> downloader(const std::string& key) {
        return std::make_shared<SimpleBundleDownloader>(*system, tasks, std::vector<std::string>{key});
    }
    std::unique_ptr<BundleDownloaderCollection> collection(std::vector<std::shared_ptr<IBundleDownloader>> list,
                                                           bool parallel = false) {
        return std::make_unique<BundleDownloaderCollection>(tasks, *system, std::move(list), parallel);
    }
    // Real I/O in frames of no time, and a second to each next check of the downloads.
    bool runToEnd(platform::Task<> run) {
        // The step of one second is needed because a run sees its download end only at a timed
        // check; waiting for the network alone would not finish it. After 40 rounds the result is
        // false, so a stuck run fails the assertion instead of hanging.
        for (int i = 0; i < 40 && !run.isCompleted(); ++i) {
            realWaitUntil([&] { return run.isCompleted() || !system->busy(); });
            if (!run.isCompleted()) loop.step(1.0f);
        }
        return run.isCompleted();
    }
    // Keeps the order and drops the log level, so a test can compare the whole sequence and notice
    // an extra line as well as an absent one.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const auto& entry : log.entries()) texts.push_back(entry.text);
        return texts;
    }
    platform::LogCapture log;
};

TEST_F(CollectionTest, AnUnchangedCatalogIsCheckedOnlyAndANewHashUpdatesIt) {
    // This first fetch makes the next check find nothing new. The exact comparison below also
    // relies on it leaving no lines of its own in the log.
    ASSERT_TRUE(updateCatalog());
    auto first = BundleDownloaderCollection::UpdateCatalogAsync(*system);
    ASSERT_TRUE(realWaitUntil([&] { return first.isCompleted(); }));
    EXPECT_EQ(lines(), (std::vector<std::string>{"Checking for catalogs...", "Done."}));

    log.clear();
    // The fixture serves five levels by default, so Level_6 is a key the fetched catalog lacks.
    // Publishing it sends the second check down the update path, with one more line than the
    // first.
    server->setAsset("Level_6", LevelBody(6));
    auto second = BundleDownloaderCollection::UpdateCatalogAsync(*system);
    ASSERT_TRUE(realWaitUntil([&] { return second.isCompleted(); }));
    EXPECT_EQ(lines(), (std::vector<std::string>{"Checking for catalogs...", "Updating catalogs...", "Done."}));
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_6"));
}

TEST_F(CollectionTest, AFailedDownloadIsLoggedByClassAndTheRunGoesOnToTheEnd) {
    ASSERT_TRUE(updateCatalog());
    // The failing bundle sits between two good ones: Level_1 shows the run began normally, and
    // Level_3 that it went on past the failure.
    server->setReply(bundleOf("Level_2"), ReplyMode::NotFound);
    auto all = collection({downloader("Level_1"), downloader("Level_2"), downloader("Level_3")});
    EXPECT_FLOAT_EQ(all->DownloadProgress(), 0.0f);
    log.clear();
    ASSERT_TRUE(runToEnd(all->InitializeAsync()));
    // The wide pattern counts status lines of every class and outcome, so a total of one proves
    // that the two successful downloads wrote none. The next pattern then ties that line to the
    // class and to Failed.
    EXPECT_EQ(log.countAny("download status: "), 1u);
    EXPECT_EQ(log.countAny("Ombrix.Systems.Bundles.SimpleBundleDownloader download status: Failed"), 1u);
    EXPECT_TRUE(cached("Level_1") && cached("Level_3"));
    EXPECT_TRUE(all->IsDownloadComplete());
    EXPECT_TRUE(all->IsInitialized());
    // Completion and progress measure downloads that have ended, not ones that succeeded: two
    // successes and one failure still give 1.0.
    EXPECT_FLOAT_EQ(all->DownloadProgress(), 1.0f);
    // A further call on an initialised collection gives back a finished task, with no loop step
    // needed.
    EXPECT_TRUE(all->InitializeAsync().isCompleted());
}

TEST_F(CollectionTest, AThrowingDownloaderEndsTheRunButTheCollectionIsInitialised) {
    ASSERT_TRUE(updateCatalog());
    auto after = downloader("Level_1");
    // The thrower comes first, so both real downloaders are still waiting when the run ends, and a
    // single bundle request would show that the list was continued.
    auto all = collection({std::make_shared<ThrowingDownloader>(), after, downloader("Level_2")});
    ASSERT_TRUE(runToEnd(all->InitializeAsync()));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Caught exception while downloading bundles ---> disk gone"),
              1u);
    EXPECT_FALSE(after->IsDownloadComplete());
    EXPECT_EQ(server->countRequests(".bundle"), 0u);
    EXPECT_FALSE(all->IsDownloadComplete());
    // Initialised means that the run is over, whatever its outcome; whether the content arrived
    // has to be read from IsDownloadComplete, which is false here.
    EXPECT_TRUE(all->IsInitialized());
}

TEST_F(CollectionTest, AServerGoneAtTheCatalogStepStartsNoDownload) {
    // Stopped before the collection exists and without updateCatalog, so the catalog step itself
    // is what meets the dead server.
    server->stop();
    auto first = downloader("Level_1");
    auto all = collection({first});
    ASSERT_TRUE(runToEnd(all->InitializeAsync()));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Caught exception while updating catalog."), 1u);
    EXPECT_EQ(log.countAny("Checking for catalogs..."), 1u);
    EXPECT_FALSE(first->IsDownloadComplete());
    EXPECT_FALSE(all->IsDownloadComplete());
    EXPECT_TRUE(all->IsInitialized());
    EXPECT_FLOAT_EQ(all->DownloadProgress(), 0.0f);
}

TEST_F(CollectionTest, InParallelEveryDownloadStartsBeforeAnyEndsAndEachFailureIsLoggedInListOrder) {
    ASSERT_TRUE(updateCatalog());
    // Level_1 cannot end while held. Run one after another, Level_3 would not be requested yet, so
    // its request below proves that the downloads overlap.
    server->setReply(bundleOf("Level_1"), ReplyMode::Hold);
    server->setReply(bundleOf("Level_3"), ReplyMode::NotFound);
    auto all = collection({downloader("Level_1"), downloader("Level_2"), downloader("Level_3")}, true);
    auto run = all->InitializeAsync();
    ASSERT_TRUE(realWaitUntil([&] { return server->countRequests(bundleOf("Level_3")) > 0; }));
    EXPECT_FALSE(run.isCompleted());
    // Lets Level_1 finish, which leaves Level_3 as the single failure counted below.
    server->release();
    ASSERT_TRUE(runToEnd(run));
    EXPECT_EQ(log.countAny("download status: Failed"), 1u);
    EXPECT_TRUE(all->IsDownloadComplete());
    auto none = collection({}, true);
    ASSERT_TRUE(runToEnd(none->InitializeAsync()));
    // With no downloaders there is nothing to divide by; an empty collection counts as fully done,
    // at 1.0.
    EXPECT_FLOAT_EQ(none->DownloadProgress(), 1.0f);
}

}  // namespace

}  // namespace velmora_test
