// The live-event bundle downloader against the content server: the summed status of its held
// downloads, the handles kept until the next run or disposal, failed downloads failing the run,
// keys the catalog lacks, and a schedule fetched from the config server driving what is fetched.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/FirebaseLiveEventProvider.h"
#include "features/live_events/ILiveEventProvider.h"
#include "features/live_events/LiveEventBundleDownloader.h"
#include "features/live_events/LiveEventData.h"
#include "features/live_events/LiveEventInstaller.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/config/FirebaseRemote.h"
#include "foundation/config/PathData.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Resources.h"
#include "tests/level_entry/BundleFixture.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

using ombrix::features::liveevents::ILiveEventData;
using ombrix::features::liveevents::ILiveEventProvider;
using ombrix::features::liveevents::LiveEventBundleDownloader;
using ombrix::features::liveevents::LiveEventData;
using ombrix::features::liveevents::LiveEventDataKeyToAddressDictionary;
using ombrix::features::liveevents::ScheduledLiveEventData;
using platform::DownloadStatus;
using platform::LogLevel;
using velmora::tools::ReplyMode;

// A live event whose current entry names the given asset keys, whatever the time.
class FixedLiveEventProvider final : public ILiveEventProvider {
public:
    // No list at all leaves the data null, a provider without an event; an empty list makes an
    // event whose table has no entries. The downloader meets both cases in these tests. Addresses
    // are filed under content0, content1 and so on, in order.
    explicit FixedLiveEventProvider(std::optional<std::vector<std::string>> addresses) {
        if (!addresses) return;
        LiveEventDataKeyToAddressDictionary table;
        for (size_t i = 0; i < addresses->size(); ++i)
            table.insert_or_assign("content" + std::to_string(i), (*addresses)[i]);
        data_ = std::make_shared<LiveEventData>(std::move(table), "");
    }
    std::shared_ptr<const ILiveEventData> DefaultLiveEvent() const override { return data_; }
    std::shared_ptr<const ILiveEventData> CurrentLiveEventData() const override { return data_; }
    std::optional<platform::DateTime> CurrentLiveEventStartDate() const override { return std::nullopt; }
    std::optional<platform::DateTime> CurrentLiveEventFinishDate() const override { return std::nullopt; }
    std::shared_ptr<const ILiveEventData> GetLiveEventDataOrDefault(const platform::DateTime&) const override {
        return data_;
    }
    std::shared_ptr<const ScheduledLiveEventData> GetScheduledLiveEventData(const platform::DateTime&) const override {
        return nullptr;
    }

private:
    // Null when the constructor got no list; the three getters that return live-event data then
    // return null.
    std::shared_ptr<const LiveEventData> data_;
};

struct LiveEventDownloads : ::testing::Test, BundleFixture {
    // EXPECT rather than ASSERT, since a fatal assertion can not be used in a constructor. The
    // catalog has to be loaded here, because the downloads look up their asset keys in it.
    LiveEventDownloads() { EXPECT_TRUE(updateCatalog()); }

    // Makes one provider per element, so each element becomes a separate event with its own
    // download. The handles read in the tests follow this order.
    std::unique_ptr<LiveEventBundleDownloader> downloader(std::vector<std::optional<std::vector<std::string>>> events) {
        std::vector<std::shared_ptr<ILiveEventProvider>> providers;
        for (auto& addresses : events) providers.push_back(std::make_shared<FixedLiveEventProvider>(addresses));
        return std::make_unique<LiveEventBundleDownloader>(*system, tasks, std::move(providers));
    }
    // The lookup result is dereferenced unchecked, so the key must be one the catalog has.
    int64_t sizeOf(const std::string& key) const { return server->catalog().bundle(bundleOf(key))->size; }
    static void expectStatus(const platform::ContentDownloadStatus& status, int64_t total, int64_t downloaded,
                             bool done) {
        EXPECT_EQ(status.TotalBytes, total);
        EXPECT_EQ(status.DownloadedBytes, downloaded);
        EXPECT_EQ(status.IsDone, done);
    }

    // Captures for the whole test, so the counts cover all messages logged since the fixture was
    // built.
    platform::LogCapture log;
};

TEST_F(LiveEventDownloads, StatusSumsTheHeldDownloadsUntilAllAreDoneAndKeepsThemUntilTheNextRunOrDisposal) {
    // The reply sends 2 bytes and then waits for release(), which freezes the second download at a
    // known position.
    server->setReply(bundleOf("Level_2"), ReplyMode::Hold, 2);
    auto live = downloader({std::vector<std::string>{"Level_1"}, std::vector<std::string>{"Level_2"}});
    // Before the first run no handle is held and the status is a fixed record: 1 byte in total,
    // none downloaded, not done.
    expectStatus(live->Status(), 1, 0, false);
    auto run = live->DownloadBundleAsync();
    const int64_t total = sizeOf("Level_1") + sizeOf("Level_2");
    // The bytes may all have arrived before the handle reports its end, so the test waits for the
    // byte sum first and for the first handle second. Without the second wait the next checks
    // would depend on timing.
    ASSERT_TRUE(realWaitUntil([&] { return live->Status().DownloadedBytes == sizeOf("Level_1") + 2; }));
    ASSERT_TRUE(realWaitUntil([&] { return live->DownloadHandles()[0]->isDone(); }));
    // One download has ended and one is held, so the total already covers both bundles while the
    // sum stands at the first bundle plus 2 bytes.
    expectStatus(live->Status(), total, sizeOf("Level_1") + 2, false);
    EXPECT_FALSE(run.isCompleted());
    EXPECT_FALSE(live->IsDownloadComplete());

    server->release();
    ASSERT_TRUE(realWaitUntil([&] { return run.isCompleted(); }));
    EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
    EXPECT_TRUE(live->IsDownloadComplete());
    EXPECT_TRUE(cached("Level_1") && cached("Level_2"));
    // The ended run's handles are still held: Status is theirs, not the constant record.
    expectStatus(live->Status(), total, total, true);

    // Copies the list, which keeps the old handles reachable after the downloader has dropped
    // them; the same is done with the second list before disposal.
    const auto first = live->DownloadHandles();
    auto again = live->DownloadBundleAsync();
    // Checked before any waiting: starting a new run gives back the earlier handles at once,
    // during the call.
    for (const auto& handle : first) EXPECT_FALSE(handle->isValid());
    ASSERT_TRUE(realWaitUntil([&] { return again.isCompleted(); }));
    EXPECT_EQ(again.result(), DownloadStatus::Succeeded);
    // Everything is cached now, so the new handles have nothing to fetch.
    expectStatus(live->Status(), 0, 0, true);
    const auto second = live->DownloadHandles();
    live->Dispose();
    for (const auto& handle : second) EXPECT_FALSE(handle->isValid());
    EXPECT_TRUE(live->DownloadHandles().empty());
    // With no handles left the status falls back to a fixed record again, now 1 of 1 and done,
    // because a run has ended.
    expectStatus(live->Status(), 1, 1, true);
}

TEST_F(LiveEventDownloads, TwoFailedDownloadsFailTheRunWhileStatusStillSumsBoth) {
    // The two downloads fail in different ways: the first is refused by the server at once, the
    // second breaks off after 3 bytes when the server stops.
    server->setReply(bundleOf("Level_1"), ReplyMode::NotFound);
    server->setReply(bundleOf("Level_2"), ReplyMode::Hold, 3);
    auto live = downloader({std::vector<std::string>{"Level_1"}, std::vector<std::string>{"Level_2"}});
    auto run = live->DownloadBundleAsync();
    ASSERT_TRUE(realWaitUntil([&] { return live->DownloadHandles()[0]->isDone(); }));
    ASSERT_TRUE(realWaitUntil([&] { return live->DownloadHandles()[1]->bytesReceived() == 3; }));
    // One failure does not end the run early; it waits until every download has ended and then
    // reports the joint result.
    EXPECT_FALSE(run.isCompleted());

    server->stop();
    ASSERT_TRUE(realWaitUntil([&] { return run.isCompleted(); }));
    EXPECT_EQ(run.result(), DownloadStatus::Failed);
    // Complete means that the run has ended, not that it succeeded. The same holds for IsDone
    // below, so success has to be read from the run's result.
    EXPECT_TRUE(live->IsDownloadComplete());
    const auto status = live->Status();
    EXPECT_EQ(status.TotalBytes, sizeOf("Level_1") + sizeOf("Level_2"));
    EXPECT_TRUE(status.IsDone);
    // One error for each failed download, two in all.
    EXPECT_EQ(log.count(LogLevel::Error, "LiveEventBundleDownloader | the content system raised an exception"), 2u);
    EXPECT_FALSE(cached("Level_1") || cached("Level_2"));
}

TEST_F(LiveEventDownloads, AKeyTheCatalogLacksFailsOnlyItsOwnEventsDownload) {
    // The first event mixes a known key with an unknown one, the second event is sound. An address
    // is looked up as a catalog key, even one that is written like a web address.
    auto live = downloader(
        {std::vector<std::string>{"Level_1", "http://elsewhere.example/payload"}, std::vector<std::string>{"Level_3"}});
    // Forgets the requests the fixture made while loading the catalog, so the count below belongs
    // to this run.
    server->clearRequests();
    auto run = live->DownloadBundleAsync();
    ASSERT_TRUE(realWaitUntil([&] { return run.isCompleted(); }));
    EXPECT_EQ(run.result(), DownloadStatus::Failed);
    EXPECT_EQ(log.count(LogLevel::Error, "'http://elsewhere.example/payload' is no asset key of the content catalog"),
              1u);
    // The first event got no handle at all: one unknown key drops its whole download, so its known
    // Level_1 is not requested either. The second event is fetched, yet the run as a whole fails.
    EXPECT_EQ(live->DownloadHandles().size(), 1u);
    EXPECT_EQ(server->countRequests(bundleOf("Level_1")), 0u);
    EXPECT_FALSE(cached("Level_1"));
    EXPECT_TRUE(cached("Level_3"));
}

TEST_F(LiveEventDownloads, EventsWithNothingToFetchSucceedAtOnceWithoutARequest) {
    // Covers three kinds of nothing: no providers, an event without keys, and a provider without
    // an event. The trace shows the number of providers, 0 or 2, to tell the rounds apart.
    for (auto events :
         {std::vector<std::optional<std::vector<std::string>>>{},
          std::vector<std::optional<std::vector<std::string>>>{std::vector<std::string>{}, std::nullopt}}) {
        SCOPED_TRACE(events.size());
        auto live = downloader(events);
        server->clearRequests();
        auto run = live->DownloadBundleAsync();
        // Asserted without waiting: with no download to wait for, the task is already complete
        // when the call returns.
        ASSERT_TRUE(run.isCompleted());
        EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
        expectStatus(live->Status(), 1, 1, true);
        EXPECT_TRUE(server->requests().empty());
    }
}

TEST_F(LiveEventDownloads, ARunOvertakenByANewerOneFailsAndLeavesTheFlagToTheNewerRun) {
    server->setReply(bundleOf("Level_1"), ReplyMode::Hold, 0);
    auto live = downloader({std::vector<std::string>{"Level_1"}});
    auto first = live->DownloadBundleAsync();
    // The request has to reach the server first, so that the second run really overtakes a
    // download in progress.
    ASSERT_TRUE(asked("Level_1"));
    auto second = live->DownloadBundleAsync();
    ASSERT_TRUE(realWaitUntil([&] { return first.isCompleted(); }));
    // The second run gave back the handle that the first was waiting on, so the first ends as
    // failed instead of waiting for ever.
    EXPECT_EQ(first.result(), DownloadStatus::Failed);
    EXPECT_EQ(log.count(LogLevel::Error, "was given back before it ended."), 1u);
    // The first run has ended, but the flag follows the newest run, which is still held. An older
    // run that ends late must not report completion for it.
    EXPECT_FALSE(live->IsDownloadComplete());
    EXPECT_FALSE(second.isCompleted());

    server->release();
    ASSERT_TRUE(realWaitUntil([&] { return second.isCompleted(); }));
    EXPECT_EQ(second.result(), DownloadStatus::Succeeded);
    EXPECT_TRUE(live->IsDownloadComplete());
    EXPECT_TRUE(cached("Level_1"));
}

TEST_F(LiveEventDownloads, DisposalOrTheDownloadersEndFailsARunStillWaiting) {
    server->setReply(bundleOf("Level_1"), ReplyMode::Hold, 0);
    // Two downloaders share one held bundle, so the test can end one by Dispose() and the other by
    // destruction while both runs are waiting.
    auto disposed = downloader({std::vector<std::string>{"Level_1"}});
    auto gone = downloader({std::vector<std::string>{"Level_1"}});
    auto first = disposed->DownloadBundleAsync();
    auto second = gone->DownloadBundleAsync();
    ASSERT_TRUE(asked("Level_1"));
    // Taken before the downloader is destroyed, since afterwards the handle can be examined just
    // through this copy.
    const auto held = gone->DownloadHandles();
    disposed->Dispose();
    // The run outlives its downloader here: its task has to finish with a failure without relying
    // on the destroyed object.
    gone.reset();
    EXPECT_FALSE(held[0]->isValid());
    ASSERT_TRUE(realWaitUntil([&] { return first.isCompleted() && second.isCompleted(); }));
    EXPECT_EQ(first.result(), DownloadStatus::Failed);
    EXPECT_EQ(second.result(), DownloadStatus::Failed);
    // A disposed run still ended, whatever its outcome.
    EXPECT_TRUE(disposed->IsDownloadComplete());
    // Lets the held reply go before the fixture shuts down.
    server->release();
}

TEST_F(LiveEventDownloads, TheInstallerMakesOneDownloaderForTheNamedProvidersAndItsContainerGivesBackTheHandles) {
    platform::DiContainer container;
    // The fixture owns the content system. The empty deleter lets the container share it without
    // destroying it when the container ends.
    container.bindInstance<platform::ContentSystem>(
        std::shared_ptr<platform::ContentSystem>(system.get(), [](auto*) {}));
    container.bindInstance<ILiveEventProvider>(
        std::make_shared<FixedLiveEventProvider>(std::vector<std::string>{"Level_2"}), "TreasureProvider");
    container.bindInstance<ILiveEventProvider>(
        std::make_shared<FixedLiveEventProvider>(std::vector<std::string>{"Level_3"}), "OtherProvider");
    // The installer gets one of the two bound names, so the downloader must take Level_2's
    // provider and leave the other alone.
    ombrix::features::liveevents::LiveEventInstaller(tasks, {"TreasureProvider"}).InstallBindings(container);
    container.start();
    const auto live = container.resolve<LiveEventBundleDownloader>();
    // Resolving twice gives the same object, so every user of the container shares one set of
    // handles and one status. It is not offered as an IBundleDownloader, so code that collects
    // those does not find it.
    EXPECT_EQ(container.resolve<LiveEventBundleDownloader>(), live);
    EXPECT_TRUE(container.resolveAll<ombrix::systems::bundles::IBundleDownloader>().empty());

    auto run = live->DownloadBundleAsync();
    ASSERT_TRUE(realWaitUntil([&] { return run.isCompleted(); }));
    EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
    EXPECT_TRUE(cached("Level_2"));
    EXPECT_FALSE(cached("Level_3"));
    const auto held = live->DownloadHandles();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held[0]->isValid());
    // The container's disposal has to reach the downloader and give back its handles; the copied
    // list keeps the handle objects alive but not valid.
    container.dispose();
    EXPECT_FALSE(held[0]->isValid());
}

// The analytics SDK's start as the remote fetch waits for it: up at once.
class LiveEventSdkStart final : public ombrix::utilities::common::IInitializeAsync {
public:
    bool IsInitialized() const override { return true; }
    platform::Task<> InitializeAsync() override { return platform::completedTask(); }
};

TEST_F(LiveEventDownloads, AScheduleFromTheConfigServerChoosesWhatIsFetched) {
    using platform::Json;
    // The table is stored as two parallel lists, keys and values, paired by position; here the key
    // board maps to the given address.
    const auto entry = [](const std::string& address) {
        return Json{{"_keyToAddress", {{"keyData", Json::array({"board"})}, {"valueData", Json::array({address})}}},
                    {"_dataJson", ""}};
    };
    const std::string key = "ETScheduledLiveEventDataListWithDefault";
    // The config server holds plain strings, so the schedule is dumped to text first. Its one
    // entry runs from 1 to 8 March, 08:00 each, and version 3 is above the shipped version 1.
    server->setConfig(
        {{key, platform::dumpJson(Json{{"_scheduledLiveEvents", Json::array({{{"startDate", "01/03/2026 08:00"},
                                                                              {"finishDate", "08/03/2026 08:00"},
                                                                              {"_data", entry("Level_4")}}})},
                                       {"_defaultLiveEvent", entry("Level_5")},
                                       {"_version", 3}})}});
    // The shipped schedule is older and names only the default's content.
    const std::string shippedText = platform::dumpJson(
        Json{{"_scheduledLiveEvents", Json::array()}, {"_defaultLiveEvent", entry("Level_5")}, {"_version", 1}});
    // Answers for this one resource name and gives null for others. The lambda refers to key and
    // shippedText, which are declared earlier and so outlive it.
    platform::ScopedResources shippedSchedule{platform::ResourcesInfo{[&](const std::string& resource) {
        return resource == key ? std::make_shared<platform::TextAsset>(shippedText) : nullptr;
    }}};
    // Has to be set before the remote and the provider are started, and is shared static state,
    // which is why the test resets it at the end.
    ombrix::utilities::common::SyncContextUtil::Initialize(loop.queue());
    platform::net::HttpClient http(loop.queue());
    LiveEventSdkStart sdk;
    auto remote = std::make_shared<ombrix::config::FirebaseRemote>(sdk, http, tasks, server->configUrl(), 60000, false);
    ombrix::config::PathData path;
    path.PersistentFileName = "etle";
    path.RemoteConfigKey = key;
    path.ResourcesFilePath = key;
    auto provider = std::make_shared<ombrix::features::liveevents::FirebaseLiveEventProvider>(
        tasks, path,
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 4, 12, 0, 0, platform::DateTimeKind::Utc)),
        remote);
    // The provider starts first and the remote fetch second, so the provider is already waiting
    // when the answer arrives. The test waits for the provider to settle, since the downloader
    // reads its schedule.
    auto settled = provider->InitializeAsync();
    auto fetched = remote->InitializeAsync();
    ASSERT_TRUE(realWaitUntil([&] { return settled.isCompleted(); }));
    // Version 3 can come just from the server, as the shipped text has version 1.
    EXPECT_EQ(provider->CurrentData()->Version(), 3);
    EXPECT_EQ(log.count(LogLevel::Info, "ScheduledLiveEventDataListWithDefault (remote)."), 1u);

    LiveEventBundleDownloader live(*system, tasks, {provider});
    auto run = live.DownloadBundleAsync();
    ASSERT_TRUE(realWaitUntil([&] { return run.isCompleted(); }));
    EXPECT_EQ(run.result(), DownloadStatus::Succeeded);
    // The clock stands at 4 March 12:00, inside the scheduled entry, so its Level_4 is fetched and
    // the default's Level_5 is not.
    EXPECT_TRUE(cached("Level_4"));
    EXPECT_FALSE(cached("Level_5"));
    live.Dispose();
    ombrix::utilities::common::SyncContextUtil::Reset();
}

}  // namespace
}  // namespace velmora_test
