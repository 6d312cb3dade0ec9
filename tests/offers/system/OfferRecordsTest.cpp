// The offer kinds' shared parts: the own copy of a remote record and which version it adopts,
// the clock guard, the date-range test and the level gate, the source texts and the countdown.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/config/ConfigRecordFiles.h"
#include "offers/system/OffersSourceHelpers.h"
#include "offers/system/OffersSystemTimerBase.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "tests/offers/OfferWorld.h"

namespace velmora_test {

namespace {

using ombrix::offers::OffersSourceHelpers;
using ombrix::offers::TraditionalCurrentDataProvider;

// Opened as binary so that the two readings of a file can be compared byte for byte. A file that
// is not there gives an empty text.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns void because ASSERT_EQ needs that. A failed write ends only this helper, and the calling
// test goes on with the failure already noted.
void WriteEnciphered(const std::filesystem::path& path, const std::string& json) {
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    ASSERT_EQ(ombrix::config::ConfigRecordFiles::WriteEnciphered(path, json, cipher), "");
}

// A filled result also serves the tests as proof that the file on disk is enciphered and not plain
// JSON.
std::optional<std::string> Deciphered(const std::filesystem::path& path) {
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    return ombrix::config::ConfigRecordFiles::ReadEnciphered(path, cipher);
}

// The dates are the same for each version, so the version number alone can decide which record is
// taken.
std::string Record(int version) { return TraditionalRecordText(version, "2026-12-01 00:00:00", "2027-01-31 00:00:00"); }

// The versions found in the three places a record can come from: the remote record's cache, the
// offer's own copy and the shipped text.
struct CopyCase {
    int cache;
    int own;
    int shipped;
    // The version current after SaveToJson, and whether the own copy was written.
    int chosen;
    bool written;
};

class OwnCopyVersions : public ::testing::TestWithParam<CopyCase> {};

// Lays out all three sources first and then calls SaveToJson once. The provider is made before the
// own copy is written because it is the provider that knows the path.
TEST_P(OwnCopyVersions, HighestWinsTiesGoToTheCache) {
    const auto& c = GetParam();
    OfferWorld world;
    world.shipped["TraditionalData"] = Record(c.shipped);
    const auto path = ombrix::config::MakePathData(ombrix::offers::TraditionalRecordRow);
    WriteEnciphered(path.PersistentFilePath(), Record(c.cache));
    TraditionalCurrentDataProvider provider(path);
    WriteEnciphered(provider.OwnCopyPath(), Record(c.own));
    // The bytes are kept because the version alone cannot show a write: with 5 in both the cache
    // and the own copy, it reads 5 before and after.
    const auto before = FileText(provider.OwnCopyPath());
    provider.SaveToJson();
    ASSERT_TRUE(provider.GetCurrentData());
    if (c.written) {
        EXPECT_EQ(provider.GetCurrentData()->version(), c.chosen);
        EXPECT_NE(FileText(provider.OwnCopyPath()), before);
        EXPECT_EQ(platform::parseJson(*Deciphered(provider.OwnCopyPath()))->at("version"), c.chosen);
    } else {
        // When the own copy is not beaten, the file must be left alone and not written again with
        // the same record.
        EXPECT_EQ(FileText(provider.OwnCopyPath()), before) << "the own copy's bytes stay";
    }
}

// For 5, 5, 3 the cache ties with the own copy and wins, so it is written. For 4, 6, 6 the own
// copy beats the cache and the tie with the shipped record changes nothing. For 4, 6, 7 the
// shipped record is the highest and replaces the own copy.
INSTANTIATE_TEST_SUITE_P(Cases, OwnCopyVersions,
                         ::testing::Values(CopyCase{5, 5, 3, 5, true}, CopyCase{4, 6, 6, 6, false},
                                           CopyCase{4, 6, 7, 7, true}));

// There is neither a cache nor an own copy here, so the provider falls back to the shipped version
// 1 and writes it out without a call to SaveToJson.
TEST(OwnCopy, FirstRunWritesTheShippedRecordEnciphered) {
    OfferWorld world;
    TraditionalCurrentDataProvider provider(ombrix::config::MakePathData(ombrix::offers::TraditionalRecordRow));
    ASSERT_TRUE(provider.GetCurrentData());
    EXPECT_EQ(provider.GetCurrentData()->version(), 1);
    // The own copy is named after the cache file with an x added, which keeps the two side by side
    // in one folder.
    EXPECT_EQ(provider.OwnCopyPath().filename(), "tradjx");
    const auto text = Deciphered(provider.OwnCopyPath());
    ASSERT_TRUE(text);
    EXPECT_EQ(platform::parseJson(*text)->at("version"), 1);
}

TEST(OwnCopy, PlainJsonCopyIsReadAndTheNextWriteIsEnciphered) {
    OfferWorld world;
    const auto path = ombrix::config::MakePathData(ombrix::offers::TraditionalRecordRow);
    // Nothing has written to the data folder yet, and an ofstream does not create missing folders.
    std::filesystem::create_directories(world.folder.path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the provider reads it.
    std::ofstream(path.PersistentFilePath().string() + "x") << Record(4);
    TraditionalCurrentDataProvider provider(path);
    ASSERT_TRUE(provider.GetCurrentData());
    EXPECT_EQ(provider.GetCurrentData()->version(), 4);
    // Version 9 in the cache beats the plain copy's 4 and so forces the write; the file can be
    // deciphered only after that.
    WriteEnciphered(path.PersistentFilePath(), Record(9));
    provider.SaveToJson();
    EXPECT_EQ(provider.GetCurrentData()->version(), 9);
    EXPECT_TRUE(Deciphered(provider.OwnCopyPath()));
}

// Keeps the initializer's record and the running offer's record apart. A player must not see
// products or dates change in the middle of an offer, so the new version waits until the running
// period is over.
TEST(OwnCopy, RemoteVersionReachesARunningOfferOnlyAtTheNextScan) {
    OfferWorld world;
    world.remote->strings["TraditionalData"] = TraditionalRecordText(7, "2026-12-01 00:00:00", "2027-03-01 00:00:00");
    auto& run = world.Start();
    ombrix::offers::TraditionalInitializer initializer(
        world.timers, ombrix::config::MakePathData(ombrix::offers::TraditionalRecordRow), world.remote);
    (void)initializer.InitializeAsync();
    // Ends the fetch with success. From here the initializer holds version 7 while the offer goes
    // on with version 1.
    world.remote->finish(true);
    ASSERT_EQ(initializer.CurrentData()->version(), 7);
    EXPECT_EQ(run.traditionalData->GetCurrentData()->version(), 1) << "the running offer keeps its record";
    // The product ID goes with the record version, given as the second argument, so it shows which
    // record the offer really sells from.
    EXPECT_EQ(run.traditional->converter()->GetOfferProduct(1)->ProductID, TierProduct(1, 1));

    // On 1 February version 1 has ended, on 31 January, while version 7 runs until 1 March. The
    // scan therefore finds the same kind active again, now with the new record.
    world.clock->present = OfferUtc(2027, 2, 1);
    run.system->OnTimerFinished();
    EXPECT_EQ(run.traditionalData->GetCurrentData()->version(), 7);
    EXPECT_EQ(run.traditional->converter()->GetOfferProduct(1)->ProductID, TierProduct(1, 7));
    EXPECT_EQ(world.ActiveKey(), "TraditionalController");
}

// Listens to the log for as long as it lives. Taking itself out in the destructor matters, as the
// log would otherwise keep a pointer to an object that is gone.
struct LogLines final : platform::LogSink {
    LogLines() { platform::Log::addSink(this); }
    ~LogLines() override { platform::Log::removeSink(this); }
    // The text is copied, because a string_view need not stay valid after the call.
    void write(platform::LogLevel, std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// The range is half open: midnight of 1 December 2026 counts as inside, midnight of 31 January
// 2027 as outside. A period that starts at the moment another ends therefore does not overlap it.
TEST(OfferClock, RangeStartIsInsideItsEndOutside) {
    OfferWorld world;
    auto& run = world.Start();
    world.clock->present = OfferUtc(2026, 12, 1);
    EXPECT_TRUE(run.traditional->IsActiveInDateRange());
    world.clock->present = OfferUtc(2027, 1, 31);
    EXPECT_FALSE(run.traditional->IsActiveInDateRange());
    EXPECT_EQ(run.traditional->FinishDate(), OfferUtc(2027, 1, 31)) << "a miss leaves the period";
}

// The record's range covers both times tested, so only the clock guard can make the difference
// between them.
TEST(OfferClock, LastAcceptedSecondIsTheStartOf2077) {
    OfferWorld world;
    world.shipped["TraditionalData"] = TraditionalRecordText(1, "2076-12-01 00:00:00", "2077-02-01 00:00:00");
    world.clock->present = OfferUtc(2077, 1, 1);
    // Well above the offer's level, so the level gate cannot be the reason for a false below.
    world.core->SetCurrentLevel(30);
    auto& run = world.Start();
    // Created after the start, so lines logged while the world came up are not counted.
    LogLines log;
    EXPECT_TRUE(run.traditional->IsActiveInDateRange());
    EXPECT_TRUE(run.traditional->IsActive());
    EXPECT_TRUE(log.lines.empty());
    world.clock->present = OfferUtc(2077, 1, 1).AddSeconds(1);
    EXPECT_TRUE(run.traditional->IsActiveInDateRange()) << "the value read is still used";
    EXPECT_FALSE(run.traditional->IsActive());
    EXPECT_FALSE(run.traditional->IsAvailable());
    // The three checks above leave one line between them, not one each.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("_dateTimeNowProvider.UtcNow Exception"), std::string::npos);
}

// A buyer is let in at level 5, while others are refused at 19 and let in at 20. The last change
// is made with no new session, so the gate reads the level on each call.
TEST(OfferLevelGate, BuyersPassAtTheMinLevelOthersAtTheOffersLevel) {
    OfferWorld world;
    world.core->SetIsBuyer(true);
    world.core->SetCurrentLevel(5);
    auto& buyer = world.Start();
    EXPECT_TRUE(buyer.traditional->IsAvailable());

    world.core->SetIsBuyer(false);
    world.core->SetCurrentLevel(19);
    auto& other = world.Start();
    EXPECT_FALSE(other.traditional->IsAvailable());
    world.core->SetCurrentLevel(20);
    EXPECT_TRUE(other.traditional->IsAvailable());
}

// The controller's name is turned into a section, and "start" and "TraditionalController" give
// "traditional_start". An unknown name gives an empty section but keeps the underscore.
// ChooseOneController reports under the traditional section too, and in a banner's source Life
// becomes life.
TEST(OfferSources, SectionsJoinedAsTheAnalyticsExpect) {
    EXPECT_EQ(OffersSourceHelpers::GetOffersSource("start", "TraditionalController"), "traditional_start");
    EXPECT_EQ(OffersSourceHelpers::GetOffersSource("lose", "GrowingController"), "growingoffer_lose");
    EXPECT_EQ(OffersSourceHelpers::GetOffersSource("start", "NoSuchController"), "_start");
    EXPECT_EQ(OffersSourceHelpers::GetBannersSource("traditional", "Life"), "traditional_banner_life");
    EXPECT_EQ(OffersSourceHelpers::GetOffersSource("playon", "ChooseOneController", "hard"), "traditional_playon_hard");
}

// A countdown that records what it showed and when it finished.
class NotedCountdown final : public platform::Cloneable<NotedCountdown, ombrix::offers::OffersSystemTimerBase> {
public:
    int64_t start = 0;
    std::vector<int64_t> shown;
    int finishes = 0;
    // One tick stands for one slow update, so the tests count steps and need no real time.
    void Tick() { SlowLateUpdate(); }
    // Coming back from a pause makes the countdown read its values again, so start has to be set
    // before this is called.
    void Resume() { onApplicationPause(false); }

protected:
    void GetValues() override { RemainingTime = start; }
    void UpdateText(int64_t remaining) override { shown.push_back(remaining); }
    void OnTimerFinishActions() override { ++finishes; }
};

// From 0 the first tick shows 0 and finishes, and the second does nothing. From 2 the ticks show
// 2, 1 and 0, the third finishes and the fourth is ignored. From -5 nothing is shown and nothing
// finishes, so a negative value means no countdown, not one that is over.
TEST(OfferCountdown, FromZeroFinishesAtOnceNegativeNeverRuns) {
    platform::Scene scene;
    auto& zero = scene.createGameObject("Zero").addComponent<NotedCountdown>();
    zero.start = 0;
    zero.Resume();
    zero.Tick();
    zero.Tick();
    EXPECT_EQ(zero.shown, std::vector<int64_t>{0});
    EXPECT_EQ(zero.finishes, 1);

    auto& two = scene.createGameObject("Two").addComponent<NotedCountdown>();
    two.start = 2;
    two.Resume();
    for (int i = 0; i < 4; ++i) two.Tick();
    EXPECT_EQ(two.shown, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(two.finishes, 1);

    auto& negative = scene.createGameObject("Negative").addComponent<NotedCountdown>();
    negative.start = -5;
    negative.Resume();
    for (int i = 0; i < 3; ++i) negative.Tick();
    EXPECT_TRUE(negative.shown.empty());
    EXPECT_EQ(negative.finishes, 0);
}

}  // namespace

}  // namespace velmora_test
