// Configuration records on a temporary data folder: which of cache, shipped default and remote
// record wins, what the cache holds afterwards, and that the start always ends, whatever is
// missing or fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/FirebaseRemote.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {
namespace {

using ombrix::config::IRemoteConfig;
using ombrix::config::PathData;
using ombrix::config::RemoteServiceDataInitializer;
using platform::LogLevel;

// The initializer's log lines carry this name, which it gets from the record's FullName; the
// expected lines below are put together from the same constant.
constexpr const char* RecordName = "Ombrix.Tests.PacingRecord";

// Version decides which record wins. Seconds takes no part in that, so tests give each source its
// own value and can tell from it where the current record came from.
struct PacingRecord final : ombrix::data::IHasVersion {
    static constexpr const char* FullName = RecordName;
    int Version = 0;
    int Seconds = 0;
    int version() const override { return Version; }

    // The table is built once, at the first call. Its order, Version before Seconds, is also the
    // order in the written text, which recordJson() has to match.
    static const platform::JsonFields<PacingRecord>& jsonFields() {
        static const auto table = platform::JsonFields<PacingRecord>()
                                      .field("Version", &PacingRecord::Version)
                                      .field("Seconds", &PacingRecord::Seconds);
        return table;
    }
};

// Spells a record exactly as it is written to the cache, without blanks and in the table's field
// order: recordJson(5, 50) gives {"Version":5,"Seconds":50}. Tests compare whole cache texts with
// it, so a change in either spelling breaks them.
std::string recordJson(int version, int seconds) {
    return "{\"Version\":" + std::to_string(version) + ",\"Seconds\":" + std::to_string(seconds) + "}";
}

// Stands for a feature's own initializer. The two switches steer what the base class meets when it
// asks for validation, so they must be set before the start, which may validate at once if the
// fetch has already ended.
class PacingInitializer final : public RemoteServiceDataInitializer<PacingRecord> {
public:
    PacingInitializer(platform::FrameTasks& timers, PathData path, std::shared_ptr<IRemoteConfig> remote)
        : RemoteServiceDataInitializer(timers, std::move(path), std::move(remote)) {}
    bool refuseRemote = false;
    bool failInValidation = false;

protected:
    bool ValidateRemoteData(const PacingRecord&) override {
        // Throwing goes before refusing, so with both switches on the exception wins.
        if (failInValidation) throw std::runtime_error("schedule out of range");
        return !refuseRemote;
    }
};

// The fixture puts three sources side by side: the cache file in a temporary folder, the shipped
// record served by the resource lookup, and a fake remote whose fetch ends when a test calls
// finish(). No network or loop step is needed, except in the test with the real server.
struct ConfigRecords : ::testing::Test {
    TempDataFolder folder;
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    // Version 3 with 30 seconds marks the shipped record throughout; caches and remote records use
    // other pairs.
    std::optional<std::string> shipped = recordJson(3, 30);
    // The lookup reads the shipped member each time it is called, so a test can take the record
    // away with shipped.reset() after the fixture is built. Paths other than the record's own give
    // null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        return path == "AdsPerTimeData" && shipped ? std::make_shared<platform::TextAsset>(*shipped) : nullptr;
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    PathData path{"intscon", "AdsPerTimeData", "AdsPerTimeData"};
    // Made from the same key setting as the data layer's, so a cache enciphered here can be read
    // by the initializer, and what the initializer writes can be read back here.
    const ombrix::data::OmbEncryptor cipher{ombrix::data::DataCipherSettings::key()};

    std::filesystem::path cacheFile() const { return folder.path() / "intscon"; }
    // The write answers with an error text, empty on success. A failed ASSERT leaves only this
    // helper, and the test that called it goes on.
    void writeCache(const std::string& text) const {
        ASSERT_EQ(platform::files::writeTextFileAtomically(cacheFile(), text), "");
    }
    // A missing or unreadable file gives an empty text, and at most 1 MiB is read.
    std::string cacheText() const { return platform::files::readTextFile(cacheFile(), 1 << 20).text.value_or(""); }
    std::string decipheredCache() const { return cipher.DecryptString(cacheText()); }

    // Starts the record after the fetch ended with the remote record (none: the fetch failed).
    std::unique_ptr<PacingInitializer> startAfterFetch(std::optional<std::string> remoteJson) {
        if (remoteJson) remote->strings["AdsPerTimeData"] = *remoteJson;
        // The fetch is over before the record starts, so the start can settle inside
        // InitializeAsync and tests check its task right away. A finished fake keeps its state and
        // its strings, which is why a test that goes from offline to online makes a new one.
        remote->finish(remoteJson.has_value());
        auto record = std::make_unique<PacingInitializer>(timers, path, remote);
        started = record->InitializeAsync();
        return record;
    }
    platform::Task<> started;
};

TEST_F(ConfigRecords, ACachedRecordYieldsToAStrictlyHigherRemoteVersionOnly) {
    struct Case {
        int remoteVersion;
        int seconds;
        const char* line;
    };
    // The remote record has 60 seconds in both turns, so 50 can only come from the cache. At 5
    // against 5 the cached record stays, at 6 against 5 the remote one replaces it.
    for (const Case c : {Case{5, 50, " (local is up to date)."}, Case{6, 60, " (remote)."}}) {
        SCOPED_TRACE(c.remoteVersion);
        // Written again in each turn, so every comparison starts from version 5 whatever the turn
        // before left behind.
        writeCache(cipher.EncryptString(recordJson(5, 50)));
        log.clear();
        auto record = startAfterFetch(recordJson(c.remoteVersion, 60));
        ASSERT_TRUE(started.isCompletedSuccessfully());
        EXPECT_TRUE(record->IsInitialized());
        EXPECT_EQ(record->CurrentData()->Version, c.remoteVersion == 6 ? 6 : 5);
        EXPECT_EQ(record->CurrentData()->Seconds, c.seconds);
        EXPECT_EQ(log.count(LogLevel::Info, std::string("Initialized ") + RecordName + c.line), 1u);
        // The file is checked as well as the record in memory: on a tie it still holds 50 seconds,
        // after an adoption it holds the remote record.
        EXPECT_EQ(decipheredCache(), recordJson(c.remoteVersion == 6 ? 6 : 5, c.seconds));
    }
}

TEST_F(ConfigRecords, WithoutACacheALowerRemoteVersionIsAdoptedAndCached) {
    // Remote version 2 is below the shipped version 3 and is taken all the same: only a cached
    // record can hold off a remote one by its version.
    auto record = startAfterFetch(recordJson(2, 20));
    ASSERT_TRUE(started.isCompletedSuccessfully());
    EXPECT_EQ(record->CurrentData()->Version, 2);
    // Both lines are expected, as 3 is not below 2 and yet the remote record is adopted for want
    // of a cache.
    EXPECT_EQ(log.count(LogLevel::Info, std::string("Initialized ") + RecordName + " (local is up to date)."), 1u);
    EXPECT_EQ(log.count(LogLevel::Info, std::string("Initialized ") + RecordName + " (remote)."), 1u);
    EXPECT_EQ(decipheredCache(), recordJson(2, 20));
}

TEST_F(ConfigRecords, APlainJsonCacheIsReadAndRewrittenEncipheredAtTheNextAdoption) {
    writeCache(recordJson(5, 55));
    {
        auto offline = startAfterFetch(std::nullopt);
        EXPECT_EQ(offline->CurrentData()->Seconds, 55);  // the cache, not the shipped default
        EXPECT_EQ(log.count(LogLevel::Info, std::string("Initialized ") + RecordName + " (local)."), 1u);
        // Reading a plain cache does not rewrite it; the file changes only when a remote record is
        // adopted.
        EXPECT_EQ(cacheText(), recordJson(5, 55));
    }
    remote = std::make_shared<FakeRemoteConfig>();
    // Both versions are 5, and the remote record is still adopted. An enciphered cache would win
    // this tie, as the test with versions 5 and 6 shows; a plain one does not.
    auto online = startAfterFetch(recordJson(5, 56));
    EXPECT_EQ(online->CurrentData()->Seconds, 56);
    // The file must no longer be the plain text, while the line below shows that it deciphers to
    // the same record.
    EXPECT_NE(cacheText(), recordJson(5, 56));
    EXPECT_EQ(decipheredCache(), recordJson(5, 56));
}

TEST_F(ConfigRecords, WithoutCacheTheShippedRecordServesAndAnUnreadableCacheIsPassedOver) {
    // The turn without a cache has to come first, since the other one leaves its file behind.
    for (const auto& cache : {std::optional<std::string>{}, std::optional<std::string>("#~")}) {
        if (cache) writeCache(*cache);
        log.clear();
        auto record = startAfterFetch(std::nullopt);
        ASSERT_TRUE(started.isCompletedSuccessfully());
        EXPECT_EQ(record->CurrentData()->Seconds, 30);
        // Exactly one line is allowed, so passing over the unreadable cache is not reported.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].text, std::string("Initialized ") + RecordName + " (local).");
    }
}

TEST_F(ConfigRecords, NeitherCacheNorShippedRecordStillEndsTheStartAndTakesAValidRemoteRecord) {
    // From here on the resource lookup answers null, as it reads this member at each call.
    shipped.reset();
    const std::string missing = std::string("Failed to parse local data: '") + RecordName + "'";
    {
        auto offline = startAfterFetch(std::nullopt);
        ASSERT_TRUE(started.isCompletedSuccessfully());
        EXPECT_TRUE(offline->IsInitialized());
        // Initialized does not mean that there is a record: code that waits for the start must
        // still check CurrentData() for null.
        EXPECT_EQ(offline->CurrentData(), nullptr);
        EXPECT_EQ(log.count(LogLevel::Exception, missing), 1u);
        // With no record to save the call answers false and leaves no file, which the next line
        // checks.
        EXPECT_FALSE(offline->SaveToPersistent());
        EXPECT_FALSE(std::filesystem::exists(cacheFile()));
    }
    remote = std::make_shared<FakeRemoteConfig>();
    // With nothing local to compare against, even version 1 is taken and cached.
    auto online = startAfterFetch(recordJson(1, 10));
    ASSERT_TRUE(started.isCompletedSuccessfully());
    ASSERT_NE(online->CurrentData(), nullptr);
    EXPECT_EQ(online->CurrentData()->Version, 1);
    EXPECT_EQ(decipheredCache(), recordJson(1, 10));
}

TEST_F(ConfigRecords, ACacheThatCannotBeWrittenKeepsTheRemoteRecordAndEndsTheStart) {
    // A folder where the cache file should be: nothing can be read from it or renamed over it.
    std::filesystem::create_directories(cacheFile() / "blocked");
    int raised = 0;
    remote->strings["AdsPerTimeData"] = recordJson(7, 70);
    auto record = std::make_unique<PacingInitializer>(timers, path, remote);
    platform::Connection counted = record->OnInitialized.connect([&] { ++raised; });
    started = record->InitializeAsync();
    // Here the fetch ends after the start was asked for, so the record settles inside this call,
    // with the listener already connected.
    remote->finish(true);
    ASSERT_TRUE(started.isCompletedSuccessfully());
    EXPECT_EQ(raised, 1);
    // The adopted record stays in use although it could not be stored. The failed write costs one
    // Error line, and the usual line for a remote record still follows.
    EXPECT_EQ(record->CurrentData()->Version, 7);
    EXPECT_EQ(log.count(LogLevel::Error, std::string(RecordName) + " | Could not write the cache intscon: "), 1u);
    EXPECT_EQ(log.count(LogLevel::Info, std::string("Initialized ") + RecordName + " (remote)."), 1u);
}

TEST_F(ConfigRecords, RemoteFailuresKeepTheLocalRecordWithTheirLines) {
    struct Case {
        const char* name;
        std::optional<std::string> remoteJson;
        bool refuse;
        // Fragments that must each appear once in the log. One that begins with a quote mark is a
        // piece of the message before it, not a line of its own.
        std::vector<std::string> lines;
    };
    const std::string local = std::string("Initialized ") + RecordName + " (local).";
    // A reply that cannot be parsed is followed by this line, a refused record is not. The refused
    // case also spells out the initializer's type with its namespaces, so renaming the class or
    // moving it changes the expected text.
    const std::vector<Case> cases{
        {"key absent", std::string(), false, {}},
        {"not JSON", std::string("{oops"), false, {"Failed to parse remote data (", "'{oops'", local}},
        {"not an object", std::string("[9]"), false, {"Failed to parse remote data (", local}},
        {"refused",
         recordJson(9, 90),
         true,
         {"Failed to validate remote data (Velmora_test.(anonymous namespace).PacingInitializer): '" +
          recordJson(9, 90) + "'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        remote = std::make_shared<FakeRemoteConfig>();
        remote->strings["AdsPerTimeData"] = *c.remoteJson;
        remote->finish(true);
        PacingInitializer record(timers, path, remote);
        record.refuseRemote = c.refuse;
        ASSERT_TRUE(record.InitializeAsync().isCompletedSuccessfully());
        EXPECT_EQ(record.CurrentData()->Version, 3);
        // Falling back on the shipped record does not write it to the cache; otherwise it would
        // count as a cached version at the next start.
        EXPECT_FALSE(std::filesystem::exists(cacheFile()));
        size_t expectedLines = 0;
        for (const std::string& line : c.lines) {
            EXPECT_EQ(log.countAny(line), 1u) << line;
            // For "{oops" the three fragments make two lines, because the quoted piece is part of
            // the first. Comparing with the size of the whole log shows that nothing else was
            // said.
            expectedLines += line.starts_with("'") ? 0 : 1;
        }
        EXPECT_EQ(log.entries().size(), expectedLines);
    }
}

TEST_F(ConfigRecords, AFeatureThatFailsOnTheRemoteRecordStillSettlesOnTheLocalOne) {
    int raised = 0;
    remote->strings["AdsPerTimeData"] = recordJson(8, 80);
    PacingInitializer record(timers, path, remote);
    record.failInValidation = true;
    platform::Connection counted = record.OnInitialized.connect([&] { ++raised; });
    platform::Task<> wait = record.InitializeAsync();
    // Validation throws during this call. The initializer catches it, logs it and settles on the
    // shipped record, so the exception reaches neither finish() nor the waiting task.
    remote->finish(true);
    ASSERT_TRUE(wait.isCompletedSuccessfully());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(record.CurrentData()->Version, 3);
    EXPECT_EQ(
        log.count(LogLevel::Exception, std::string(RecordName) + " | Remote record not applied: schedule out of range"),
        1u);
}

TEST_F(ConfigRecords, TheStartWaitsForTheFetchAndSettlesOnce) {
    int raised = 0;
    remote->strings["AdsPerTimeData"] = recordJson(4, 40);
    PacingInitializer record(timers, path, remote);
    platform::Connection counted = record.OnInitialized.connect([&] { ++raised; });
    platform::Task<> first = record.InitializeAsync();
    // A second call gives back the same task and does not begin another start, so any number of
    // callers can wait on one record.
    EXPECT_TRUE(record.InitializeAsync() == first);
    EXPECT_FALSE(first.isCompleted());
    EXPECT_FALSE(record.IsInitialized());
    EXPECT_EQ(record.CurrentData()->Version, 3);  // the shipped record, before the fetch ends
    remote->finish(true);
    EXPECT_TRUE(first.isCompletedSuccessfully());
    EXPECT_EQ(record.CurrentData()->Version, 4);
    // The record drops its subscription once it has settled. The second finish() below therefore
    // finds nobody to tell, and the count of raised events stays at 1.
    EXPECT_EQ(remote->listeners(), 0u);
    remote->finish(true);
    EXPECT_EQ(raised, 1);
}

TEST(IHasVersionExtensions, MaxKeepsDataOnATieAndTakesWhicheverIsPresent) {
    using ombrix::data::IHasVersionExtensions;
    auto v = [](int version) {
        auto record = std::make_shared<PacingRecord>();
        record->Version = version;
        return record;
    };
    // Two records of version 5 are made on purpose: the checks compare pointers, so they tell
    // which object was returned and not just which version.
    const auto five = v(5), otherFive = v(5), six = v(6);
    const std::shared_ptr<PacingRecord> none;
    EXPECT_EQ(IHasVersionExtensions::Max(five, six), six);
    EXPECT_EQ(IHasVersionExtensions::Max(six, five), six);
    // On a tie the first argument is kept, so a newcomer has to be strictly higher to replace it.
    EXPECT_EQ(IHasVersionExtensions::Max(five, otherFive), five);
    EXPECT_EQ(IHasVersionExtensions::Max(none, five), five);
    EXPECT_EQ(IHasVersionExtensions::Max(five, none), five);
    EXPECT_EQ(IHasVersionExtensions::Max(none, none), nullptr);
    // A null in the middle is passed over and does not end the comparison.
    EXPECT_EQ(IHasVersionExtensions::Max(five, none, six), six);
    EXPECT_EQ(IHasVersionExtensions::Max(six, otherFive, five), six);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// A remote value read as a record: a new record each time (a field the text leaves out keeps the
// record's default, not what the output held), and every text that gives none answers false with
// the default, a malformed one with a warning instead of a failure thrown at the reader.
TEST(RemoteConfigObject, ReadsANewRecordOrAnswersFalseWithTheDefault) {
    struct Case {
        const char* name;
        bool fetched;
        std::optional<std::string> text;
        bool read;
        int version, seconds;
        // Counts only the warning about a text that is there but cannot be read as a record; a
        // failed fetch or an unknown key gives none of these.
        size_t warnings;
    };
    const std::vector<Case> cases = {
        {"whole record", true, recordJson(3, 40), true, 3, 40, 0},
        {"field left out", true, std::string("{\"Version\":3}"), true, 3, 0, 0},
        {"fetch failed", false, recordJson(3, 40), false, 0, 0, 0},
        {"unknown key", true, std::nullopt, false, 0, 0, 0},
        {"empty text", true, std::string(), false, 0, 0, 0},
        {"not JSON", true, std::string("{\"Version\":"), false, 0, 0, 1},
        {"not a record", true, std::string("[1,2]"), false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        FakeRemoteConfig remote;
        // An empty optional leaves the key out altogether.
        if (c.text) remote.strings["PacingRecord"] = *c.text;
        remote.finish(c.fetched);
        PacingRecord record;
        // Both fields start at 9, a value no case expects. With "Version" alone in the text,
        // Seconds must come out as 0, which shows that the output was replaced and not filled in.
        record.Version = 9;
        record.Seconds = 9;
        EXPECT_EQ(remote.TryGetObject("PacingRecord", record), c.read) << c.name;
        EXPECT_EQ(record.Version, c.version) << c.name;
        EXPECT_EQ(record.Seconds, c.seconds) << c.name;
        EXPECT_EQ(log.count(LogLevel::Warning, "Remote key PacingRecord holds no readable record: "), c.warnings)
            << c.name;
    }
}

// The analytics SDK's start, up at once.
class ReadySdkStart final : public ombrix::utilities::common::IInitializeAsync {
public:
    // False until InitializeAsync has run, so a fetch that did not start the SDK first would find
    // it not up.
    bool IsInitialized() const override { return started_; }
    platform::Task<> InitializeAsync() override {
        started_ = true;
        return platform::completedTask();
    }

private:
    bool started_ = false;
};

// The same rules with the real remote over HTTP in place of the fake. The cache begins at version
// 5 and the server offers 6, so the first start adopts and stores the server's record; the later
// starts run with the server stopped.
TEST_F(ConfigRecords, RecordsFollowTheConfigServerAndKeepTheirCopyWhenItIsGone) {
    platform::ScopedMainLoop main{loop};
    ombrix::utilities::common::SyncContextUtil::Initialize(loop.queue());
    platform::net::HttpClient http(loop.queue());
    ReadySdkStart sdk;
    velmora::tools::ContentServer server("Android", "1.4.0");
    ASSERT_NE(server.start(), 0);
    server.setConfig({{"AdsPerTimeData", recordJson(6, 60)}});
    const std::string url = server.configUrl();
    writeCache(cipher.EncryptString(recordJson(5, 50)));

    // Plays one start of the game: the fetch is begun first, then the record that waits on it, and
    // the loop is stepped until the record has settled. The client, the timers and the cache
    // folder are shared by all the starts.
    const auto startWithServer = [&](const std::string& configUrl) {
        auto fetched = std::make_shared<ombrix::config::FirebaseRemote>(sdk, http, timers, configUrl, 5000, false);
        platform::Task<> fetch = fetched->InitializeAsync();
        auto record = std::make_unique<PacingInitializer>(timers, path, fetched);
        started = record->InitializeAsync();
        EXPECT_TRUE(stepUntilNetwork(loop, [&] { return started.isCompleted(); }));
        // Holds for the starts without a server too: a failed fetch still ends its task well.
        EXPECT_TRUE(fetch.isCompletedSuccessfully());
        return record;
    };
    {
        auto record = startWithServer(url);
        ASSERT_NE(record->CurrentData(), nullptr);
        EXPECT_EQ(record->CurrentData()->Version, 6);
        EXPECT_EQ(record->CurrentData()->Seconds, 60);
        EXPECT_EQ(decipheredCache(), recordJson(6, 60));
    }
    server.stop();
    // The turn with the cache comes first because the other one deletes the file. The first then
    // finds version 6 stored by the start above, the second only the shipped version 3.
    for (const bool withCache : {true, false}) {
        SCOPED_TRACE(withCache);
        if (!withCache) std::filesystem::remove(cacheFile());
        auto record = startWithServer(url);
        ASSERT_NE(record->CurrentData(), nullptr);
        // The cached copy, else the shipped one; the cache is left as it was.
        EXPECT_EQ(record->CurrentData()->Version, withCache ? 6 : 3);
        EXPECT_EQ(std::filesystem::exists(cacheFile()), withCache);
    }
    // The context was given this fixture's loop queue, so it is cleared before the loop goes.
    ombrix::utilities::common::SyncContextUtil::Reset();
}

TEST_F(ConfigRecords, TheRecipeMakesOneInitializerThatStartsLoadingWhenTheContainerStarts) {
    platform::DiContainer container;
    // A shared pointer built on an empty owner: it points at the fixture's timers without owning
    // them, so the container never deletes them. They must outlive the container, which holds as
    // it is local to the test.
    container.bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
    container.bindInstance<IRemoteConfig>(remote);
    ombrix::config::BindConfigRecord<PacingInitializer>(container,
                                                        ombrix::config::ConfigRecordRows::InterstitialShowPer);
    // Binding alone creates no initializer. The listener appears only with container.start(),
    // which makes the record and begins its loading.
    EXPECT_EQ(remote->listeners(), 0u);
    container.start();
    // Loading began before anybody asked: the record waits on the fetch.
    EXPECT_EQ(remote->listeners(), 1u);
    const auto first = container.resolve<PacingInitializer>();
    const auto second = container.resolve<PacingInitializer>();
    // Both resolves give the one object that the container's start created, so there is one load
    // and one cache writer for the record.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->IsInitialized());
    // The row has to lead to this key, the one the fixture's own path uses; under another key the
    // record would stay on the shipped 30 seconds.
    remote->strings["AdsPerTimeData"] = recordJson(4, 40);
    remote->finish(true);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(first->CurrentData()->Seconds, 40);
    EXPECT_EQ(decipheredCache(), recordJson(4, 40));  // cached under the row's file name, "intscon"
    container.dispose();
}

TEST(ConfigRecordRows, NamesAreSetFileKeyResourceAndTheLevelUnlockResourceIsLowerCase) {
    const auto path = ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::LevelUnlockConfig);
    EXPECT_EQ(path.PersistentFileName, "lvlck");
    EXPECT_EQ(path.RemoteConfigKey, "LevelUnlockConfig");
    // Differs from the key above only in its first letter. A resource lookup that compares exact
    // names, as this fixture's does, would miss the file under the key's spelling.
    EXPECT_EQ(path.ResourcesFilePath, "levelUnlockConfig");
    const auto crown = ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::Crown);
    // The three names are joined with slashes so that one comparison checks them all, in the order
    // file, key, resource.
    EXPECT_EQ(crown.PersistentFileName + "/" + crown.RemoteConfigKey + "/" + crown.ResourcesFilePath, "cr/Crown/Crown");
}

}  // namespace
}  // namespace velmora_test
