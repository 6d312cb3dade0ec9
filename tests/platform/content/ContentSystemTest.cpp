// The content system against the project's content server: the catalog check and update, the
// dependency download of keys into the bundle cache with its byte progress, download sizes, and
// the replies a server can get wrong (a damaged bundle, a cut or stopped reply, a catalog that is
// not JSON), each refused without a partial file or a half-used catalog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSystem.h"
#include "platform/files/TextFile.h"
#include "tests/support/ContentServerFixture.h"

namespace velmora_test {

namespace {

using platform::DownloadStatus;
using velmora::tools::ReplyMode;

struct ContentSystemTest : ::testing::Test, ContentServerFixture {
    // Reads the server's catalog, not the system's, so it works whatever the system has fetched.
    // The key must be in that catalog with at least one bundle, because the result is dereferenced
    // unchecked.
    std::string bundleOf(const std::string& key) const { return server->catalog().bundlesOf(key)->front(); }
    // Looks for the file on disk instead of asking the system, which keeps the check independent
    // of the system's own account of its cache.
    bool cached(const std::string& key) const {
        return std::filesystem::exists(system->bundleFolder() / bundleOf(key));
    }
    // Returns the download even if the wait runs out, which is recorded as a test failure; callers
    // still check the status. EXPECT is required here, as ASSERT can only be used in functions
    // returning void.
    std::shared_ptr<platform::ContentDownload> downloadToEnd(const std::vector<std::string>& keys) {
        auto download = system->DownloadDependenciesAsync(keys);
        EXPECT_TRUE(realWaitUntil([&] { return download->isDone(); }));
        return download;
    }
};

TEST_F(ContentSystemTest, AChangedHashIsTheOnlyCatalogUpdateAndTheNewCatalogIsUsed) {
    auto first = system->CheckForCatalogUpdates();
    ASSERT_TRUE(realWaitUntil([&] { return first.isCompleted(); }));
    // The result lists the catalogs that have an update, and an empty list means up to date. The
    // check alone fetches no new catalog; updateCatalog does that.
    EXPECT_EQ(first.result(), std::vector<std::string>{"catalog_velmora"});
    ASSERT_TRUE(updateCatalog());
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_5"));

    auto unchanged = system->CheckForCatalogUpdates();
    ASSERT_TRUE(realWaitUntil([&] { return unchanged.isCompleted(); }));
    EXPECT_TRUE(unchanged.result().empty());

    // Changing an asset changes the server's catalog and with it the hash, which is what the next
    // check notices.
    server->setAsset("Level_6", LevelBody(6));
    auto changed = system->CheckForCatalogUpdates();
    ASSERT_TRUE(realWaitUntil([&] { return changed.isCompleted(); }));
    ASSERT_EQ(changed.result().size(), 1u);
    ASSERT_TRUE(updateCatalog());
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_6"));

    // The catalog and its hash are kept: the next start finds the catalog up to date.
    makeSystem();
    // The rebuilt system knows Level_6 before any check has run, so the catalog must have come
    // from disk.
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_6"));
    auto next = system->CheckForCatalogUpdates();
    ASSERT_TRUE(realWaitUntil([&] { return next.isCompleted(); }));
    EXPECT_TRUE(next.result().empty());
}

TEST_F(ContentSystemTest, WithoutARemoteLocationNothingIsAskedAndShippedKeysAreOnTheDevice) {
    remote.clear();
    auto check = system->CheckForCatalogUpdates();
    // No wait is needed: with no location to ask, the check is complete when the call returns.
    ASSERT_TRUE(check.isCompleted());
    EXPECT_TRUE(check.result().empty());
    EXPECT_EQ(server->requests().size(), 0u);

    std::filesystem::create_directories(shippedFolder() / "levels");
    platform::files::writeTextFileAtomically(shippedFolder() / "levels/Level_1.json", LevelBody(1));
    // The system is rebuilt after the shipped file is written, so that it starts with Level_1
    // already in place.
    makeSystem();
    remote.clear();
    auto size = system->GetDownloadSizeAsync("Level_1");
    EXPECT_EQ(size->status(), DownloadStatus::Succeeded);
    EXPECT_EQ(size->result(), 0);
    auto download = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_1"});
    EXPECT_TRUE(download->isDone());
    EXPECT_EQ(download->status(), DownloadStatus::Succeeded);
    // Nothing had to be fetched, so there are no bytes to divide by; a finished download must
    // still report 1 and not the result of 0/0.
    EXPECT_FLOAT_EQ(download->GetDownloadStatus().Percent(), 1.0f);
}

TEST_F(ContentSystemTest, ADownloadBringsTheBundlesOfItsKnownKeysIntoTheCache) {
    ASSERT_TRUE(updateCatalog());
    const int64_t bytes = server->catalog().bundle(bundleOf("Level_2"))->size;
    auto before = system->GetDownloadSizeAsync("Level_2");
    EXPECT_EQ(before->result(), bytes);

    // Level_404 is in no catalog. Beside known keys it is passed over and the download succeeds;
    // asked for alone, further down, it fails.
    auto download = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_2", "Level_3", "Level_404"});
    EXPECT_FALSE(download->isDone());
    EXPECT_EQ(download->GetDownloadStatus().DownloadedBytes, 0);
    ASSERT_TRUE(realWaitUntil([&] { return download->isDone(); }));
    EXPECT_EQ(download->status(), DownloadStatus::Succeeded) << download->error();
    const auto status = download->GetDownloadStatus();
    EXPECT_EQ(status.TotalBytes, status.DownloadedBytes);
    // The total covers Level_3's bundle as well, so it must exceed the size of Level_2's alone.
    EXPECT_GT(status.TotalBytes, bytes);
    EXPECT_TRUE(cached("Level_2") && cached("Level_3"));
    // The download size counts only what is still to be fetched, so it falls to 0 once the bundle
    // is cached.
    EXPECT_EQ(system->GetDownloadSizeAsync("Level_2")->result(), 0);

    // What is cached is not fetched again.
    server->clearRequests();
    auto again = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_2"});
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(server->requests().size(), 0u);

    auto unknown = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_404"});
    EXPECT_EQ(unknown->status(), DownloadStatus::Failed);
    EXPECT_EQ(system->GetDownloadSizeAsync("Level_404")->status(), DownloadStatus::Failed);
}

TEST_F(ContentSystemTest, BadBundleRepliesFailTheirDownloadAndLeaveNoFile) {
    ASSERT_TRUE(updateCatalog());
    platform::LogCapture log;
    struct Case {
        const char* key;
        ReplyMode mode;
    };
    for (const Case& c :
         {Case{"Level_1", ReplyMode::Corrupt}, Case{"Level_2", ReplyMode::Cut}, Case{"Level_3", ReplyMode::NotFound}}) {
        server->setReply(bundleOf(c.key), c.mode, 3);
        auto download = downloadToEnd({c.key});
        EXPECT_EQ(download->status(), DownloadStatus::Failed) << c.key;
        EXPECT_FALSE(cached(c.key)) << c.key;
        // A failed bundle still counts as missing, so its size stays above 0 and a later download
        // would fetch it.
        EXPECT_GT(system->GetDownloadSizeAsync(c.key)->result(), 0) << c.key;
    }
    // Only the corrupt reply arrives complete and gets as far as the hash comparison; the cut and
    // the missing one fail before it, hence exactly one such message.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "does not match its hash and was deleted"), 1u);
    EXPECT_EQ(incomingFiles(), 0u);
}

TEST_F(ContentSystemTest, AServerStoppedMidBundleFailsThatDownloadWithoutAPartialFile) {
    ASSERT_TRUE(updateCatalog());
    server->setReply(bundleOf("Level_4"), ReplyMode::Hold, 4);
    auto download = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_4"});
    // Waits for the same 4 bytes that the held reply was given, so the server stops after the
    // transfer has begun and before it can end.
    ASSERT_TRUE(realWaitUntil([&] { return download->GetDownloadStatus().DownloadedBytes >= 4; }));
    EXPECT_FALSE(download->isDone());
    server->stop();
    ASSERT_TRUE(realWaitUntil([&] { return download->isDone(); }));
    EXPECT_EQ(download->status(), DownloadStatus::Failed);
    EXPECT_FALSE(cached("Level_4"));
    EXPECT_EQ(incomingFiles(), 0u);
}

TEST_F(ContentSystemTest, ACatalogThatIsNotJsonFailsTheUpdateAndTheOldOneStays) {
    ASSERT_TRUE(updateCatalog());
    server->setCatalogText("<html>maintenance</html>");
    EXPECT_FALSE(updateCatalog());
    // The refused text replaces neither copy of the catalog: this line checks the one in memory,
    // and the same check after makeSystem the one on disk.
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_1"));
    makeSystem();
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_1"));

    server->stop();
    auto check = system->CheckForCatalogUpdates();
    ASSERT_TRUE(realWaitUntil([&] { return check.isCompleted(); }));
    // An unreachable server ends the check as faulted, which keeps it distinct from the empty
    // result that means no update.
    EXPECT_TRUE(check.isFaulted());
}

TEST_F(ContentSystemTest, ClearsEmptyTheBundleCacheOrTheBundlesOfSomeKeys) {
    ASSERT_TRUE(updateCatalog());
    downloadToEnd({"Level_1", "Level_2", "Level_3"});
    // Clearing by key removes only the bundles that key needs, so Level_2's file stays. The result
    // can be read straight away, without a wait.
    auto cleared = system->ClearDependencyCacheAsync({"Level_1"});
    EXPECT_TRUE(cleared.result());
    EXPECT_FALSE(cached("Level_1"));
    EXPECT_TRUE(cached("Level_2"));
    EXPECT_TRUE(system->ClearBundleCache());
    EXPECT_FALSE(cached("Level_2") || cached("Level_3"));
    // With the cache emptied the bundle has to be fetched again, so its size is counted once more.
    EXPECT_GT(system->GetDownloadSizeAsync("Level_3")->result(), 0);
}

using platform::ContentCatalog;

// Starts from one catalog that parses and then varies it, so that each refusal can be traced to
// the rule it breaks. One bad entry refuses the whole catalog: parse returns no catalog at all,
// never the good part of one.
TEST(ContentCatalog, ACatalogBreakingAnyRuleIsRefusedWhole) {
    const std::string hash(64, 'a');
    auto catalogWith = [&](const std::string& bundle, const std::string& assets) {
        return "{\"bundles\":[" + bundle + "],\"assets\":[" + assets + "]}";
    };
    // The size is passed as text, so that a case can write numbers such as 1e400 that no double
    // holds. An empty digest stands for the valid 64-character hash.
    auto bundle = [&](const std::string& name, const std::string& size = "10", const std::string& digest = "") {
        return "{\"name\":\"" + name + "\",\"size\":" + size + ",\"hash\":\"" + (digest.empty() ? hash : digest) +
               "\",\"loadPath\":\"x\"}";
    };
    const std::string asset = "{\"key\":\"Level_1\",\"bundles\":[\"a.bundle\"]}";
    const auto good = ContentCatalog::parse(catalogWith(bundle("a.bundle"), asset));
    ASSERT_TRUE(good.catalog) << good.error;
    EXPECT_EQ(good.catalog->bundlesOf("Level_1")->front(), "a.bundle");
    // Compares the output of toJson with itself after another parse, so spacing and field order in
    // the input do not matter.
    EXPECT_EQ(ContentCatalog::parse(good.catalog->toJson()).catalog->toJson(), good.catalog->toJson());

    // Bundle names become file names in the bundle folder, so "..", a leading dot and a slash are
    // refused. The other cases are a bad size or hash, a bundle or key listed twice, an asset
    // naming an unlisted bundle, text that is not a JSON object, and a text one byte over the
    // limit. The failure message is cut to 120 characters because that last text is long.
    for (const std::string& text :
         {catalogWith(bundle("../a.bundle"), asset), catalogWith(bundle(".a.bundle"), asset),
          catalogWith(bundle("a/b.bundle"), asset), catalogWith(bundle("a.bundle", "-1"), asset),
          catalogWith(bundle("a.bundle", "1e400"), asset), catalogWith(bundle("a.bundle", "10", "zz"), asset),
          catalogWith(bundle("a.bundle") + "," + bundle("a.bundle"), asset),
          catalogWith(bundle("a.bundle"), "{\"key\":\"Level_1\",\"bundles\":[\"b.bundle\"]}"),
          catalogWith(bundle("a.bundle"), asset + "," + asset), std::string("not json"), std::string("[]"),
          std::string(ContentCatalog::MaxCatalogBytes + 1, ' ')})
        EXPECT_FALSE(ContentCatalog::parse(text).catalog) << text.substr(0, 120);
}

TEST_F(ContentSystemTest, AnAutoReleasedDownloadIsToldItsEndWhileValidAndThenReleasesItself) {
    ASSERT_TRUE(updateCatalog());
    auto running = system->DownloadDependenciesAsync("Level_2", true);
    bool validWhenTold = false;
    int told = 0;
    // The handler runs before the automatic release, so it can still read the handle it is given.
    // By the time the wait below returns, the release has taken place.
    auto connection = running->onCompleted([&](platform::ContentOperation& ended) {
        ++told;
        validWhenTold = ended.isValid();
    });
    ASSERT_TRUE(realWaitUntil([&] { return running->isDone(); }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(validWhenTold);
    EXPECT_FALSE(running->isValid());

    // Cached now: it ends inside the call, stays readable for the caller until the next update,
    // and a handler added to an ended handle runs at once.
    auto cachedDownload = system->DownloadDependenciesAsync("Level_2", true);
    ASSERT_TRUE(cachedDownload->isDone());
    EXPECT_TRUE(cachedDownload->isValid());
    int toldAtOnce = 0;
    auto late = cachedDownload->onCompleted([&](platform::ContentOperation&) { ++toldAtOnce; });
    EXPECT_EQ(toldAtOnce, 1);
    // The late handler has already had its one call, so there is nothing left to stay connected
    // to.
    EXPECT_FALSE(late.connected());
    // A step of zero time is enough: the release waits for the next update, not for time to pass.
    loop.step(0.0f);
    EXPECT_FALSE(cachedDownload->isValid());

    // Without auto-release the holder keeps it.
    auto kept = system->DownloadDependenciesAsync("Level_2", false);
    loop.step(0.0f);
    EXPECT_TRUE(kept->isValid());
}

TEST_F(ContentSystemTest, AnAssetIsReadFromItsCachedBundleOrTheShippedContent) {
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before makeSystem runs.
        std::ofstream(shippedFolder() / "Level_1.json") << R"({"LevelNumber":100})";
        std::ofstream(shippedFolder() / "OnlyShipped.json") << R"({"Shipped":true})";
    }
    makeSystem();
    ASSERT_TRUE(updateCatalog());
    // The shipped Level_1 says 100 and the server's says 1, so the number shows which copy was
    // read. The catalog already lists the bundle here, but until it is cached the shipped file
    // answers.
    EXPECT_EQ(system->LoadAssetJson("Level_1", *shipped).json.at("LevelNumber"), 100)
        << "the shipped copy until the bundle has come";
    EXPECT_FALSE(system->LoadAssetJson("Level_3", *shipped).ok()) << "neither on the device nor shipped";
    EXPECT_TRUE(system->LoadAssetJson("OnlyShipped", *shipped).json.at("Shipped").get<bool>());
    EXPECT_FALSE(system->LoadAssetJson("Nowhere", *shipped).ok());
    downloadToEnd({"Level_1", "Level_3"});
    // Once cached, the bundle takes precedence over the shipped file of the same key.
    EXPECT_EQ(system->LoadAssetJson("Level_1", *shipped).json.at("LevelNumber"), 1);
    EXPECT_EQ(system->LoadAssetJson("Level_3", *shipped).json.at("LevelNumber"), 3);
}

}  // namespace

}  // namespace velmora_test
