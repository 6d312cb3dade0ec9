// The analytics event record and the three adapters, checked on the lines the recorded SDKs
// write: the analytics adapter's order and level context, its drop before (and without) a started
// SDK, the attribution adapter's first-value text map, the game-analytics adapter that cannot
// send, and the attribution script's once-only deep-link facts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"
#include "foundation/analytics/FirebaseAnalyticsEvent.h"
#include "foundation/analytics/GameAnalyticsEvent.h"
#include "foundation/analytics/IDefaultParameterProvider.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace ae = ombrix::systems::analytics::analyticsevent;
using ae::EventData;
using ae::EventListsData;
using platform::services::RecordedAnalyticsSdk;

// The event record takes its lists as shared pointers, and a null pointer means something
// different from an empty list. These helpers build a list that is present, even with no entries
// in it.
std::shared_ptr<EventListsData::TextList> AdapterTexts(EventListsData::TextList list) {
    return std::make_shared<EventListsData::TextList>(std::move(list));
}
std::shared_ptr<EventListsData::LongList> AdapterLongs(EventListsData::LongList list) {
    return std::make_shared<EventListsData::LongList>(std::move(list));
}
std::shared_ptr<EventListsData::DoubleList> AdapterDoubles(EventListsData::DoubleList list) {
    return std::make_shared<EventListsData::DoubleList>(std::move(list));
}

// The order of the members matters: the scoped clock refers to the fake one, and the main-loop
// scope and the frame tasks refer to the loop. Each comes after what it uses and is therefore
// destroyed before it.
struct AnalyticsAdapters : ::testing::Test {
    platform::LogCapture log;
    platform::FakeClock device;
    platform::ScopedClock ambient{device};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    std::shared_ptr<RecordedAnalyticsSdk> sdk = std::make_shared<RecordedAnalyticsSdk>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::services::FirebaseInitializer> initializer;
    std::shared_ptr<ombanalytics::FirebaseAnalyticsEvent> analytics;

    AnalyticsAdapters() {
        // The main-thread context and the stored preferences are shared by the whole process. Both
        // are set up here and undone in the destructor, so no test sees what another one left.
        ombrix::utilities::common::SyncContextUtil::Initialize(loop.queue());
        platform::PlayerPrefs::DeleteAll();
    }
    ~AnalyticsAdapters() override {
        platform::PlayerPrefs::DeleteAll();
        ombrix::utilities::common::SyncContextUtil::Reset();
    }

    // This is not part of the constructor because tests first set the level in the core data or
    // script how the SDK will behave.
    void StartAnalytics() {
        initializer = std::make_shared<ombrix::services::FirebaseInitializer>(
            sdk, std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(), tasks);
        analytics = std::make_shared<ombanalytics::FirebaseAnalyticsEvent>(
            sdk, initializer, std::make_shared<ombanalytics::AnalyticsEventDefaultParameterMiddleMan>(core), tasks);
        // The task is kept so that a test can look later at how the start ended, which may be long
        // after this call when the check is held back.
        started.push_back(analytics->InitializeAsync());
        Frames();
    }
    void Frames() {
        // A start or a finished check reaches the adapter through the loop, so a few frames are
        // run to let it arrive.
        for (int i = 0; i < 3; ++i) loop.step(1.0f / 60.0f);
    }
    // The parameters of the SDK's event lines, each as "name:type:value".
    std::vector<std::string> Lines(const char* sdkName, const char* call) const {
        std::vector<std::string> lines;
        for (const auto& line : sdk->record().calls(call)) {
            // All the SDKs write to one record, so a call name alone is not enough to pick out the
            // lines of one adapter.
            if (line.at("sdk") != sdkName) continue;
            // An event without parameters comes out as its name and the bar alone, such as "Late
            // |". Values are dumped as JSON, so texts keep their quotes and the text "9" can be
            // told from the number 9.
            std::string text = line.at("name").get<std::string>() + " |";
            for (const auto& triple : line.at("parameters"))
                text += " " + triple.at("name").get<std::string>() + ":" + triple.at("type").get<std::string>() + ":" +
                        triple.at("value").dump();
            lines.push_back(text);
        }
        return lines;
    }
    std::vector<std::string> AnalyticsLines() const { return Lines(RecordedAnalyticsSdk::AnalyticsName, "logEvent"); }
    std::vector<std::string> AttributionLines() const {
        return Lines(RecordedAnalyticsSdk::AttributionName, "sendEvent");
    }

    std::vector<platform::Task<>> started;
};

TEST_F(AnalyticsAdapters, TheLevelContextGoesOnlyToIntegerEventsAndOnlyForTheNamesTheyLack) {
    core->SetCurrentLevel(12);
    core->SetCurrentLevelSubLevels(3);
    core->SetCurrentLevelRevision(5);
    StartAnalytics();
    struct Case {
        const char* what;
        EventData event;
        std::string line;
    };
    // The expected lines fix the order as well: texts, decimals, the context names the event
    // lacks, then its own integers. In case D the caller's level of 40 therefore comes last, and
    // RevisionNumber appears twice, since only a name in the integer list holds back the default.
    // level_name is 0 because no test value is set for it.
    const Case cases[] = {
        {"a caller's SubLevel is kept alone", EventData("A", nullptr, AdapterLongs({{"SubLevel", 7}}), nullptr),
         "A | level:long:12 level_name:long:0 RevisionNumber:long:5 SubLevel:long:7"},
        {"no integer list, no context",
         EventData("B", AdapterTexts({{"t", "x"}}), nullptr, AdapterDoubles({{"d", 0.5}})),
         R"(B | t:string:"x" d:double:0.5)"},
        {"an empty integer list gets all four", EventData("C", nullptr, AdapterLongs({}), nullptr),
         "C | level:long:12 level_name:long:0 RevisionNumber:long:5 SubLevel:long:3"},
        {"a text RevisionNumber does not count",
         EventData("D", AdapterTexts({{"RevisionNumber", "9"}}), AdapterLongs({{"level", 40}}), nullptr),
         R"(D | RevisionNumber:string:"9" level_name:long:0 RevisionNumber:long:5 SubLevel:long:3 level:long:40)"},
        {"texts, decimals, missing defaults, integers; repeats kept in order",
         EventData("E", AdapterTexts({{"s", "1"}, {"s", "2"}}), AdapterLongs({{"n", 1}, {"n", 2}, {"level_name", 4}}),
                   AdapterDoubles({{"price", 1.99}})),
         R"(E | s:string:"1" s:string:"2" price:double:1.99 level:long:12 RevisionNumber:long:5 SubLevel:long:3 n:long:1 n:long:2 level_name:long:4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The line is written during the call, with no frame in between, so the last line of the
        // record belongs to this case.
        analytics->SendEvent(c.event);
        ASSERT_FALSE(AnalyticsLines().empty());
        EXPECT_EQ(AnalyticsLines().back(), c.line);
    }

    // The context is read when the event is sent, not when it was built.
    const EventData built("F", nullptr, AdapterLongs({}), nullptr);
    // The event was built while the level was 12. The line must show 13, so the context cannot
    // have been stored in the event.
    core->SetCurrentLevel(13);
    analytics->SendEvent(built);
    EXPECT_EQ(AnalyticsLines().back(), "F | level:long:13 level_name:long:0 RevisionNumber:long:5 SubLevel:long:3");
    // The log entry carries the added context too, not just what the caller passed. The text given
    // here is only the beginning of the entry, as the count looks for a matching part.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "<color=orange>AnalyticsEventLog - F: \nlevel: 13\n"), 1u);
}

TEST_F(AnalyticsAdapters, TheRecordSharesTheSendersListsButTheLineIsWhatWasSent) {
    StartAnalytics();
    const auto texts = AdapterTexts({{"a", "1"}});
    const EventData event("Shared", texts, nullptr, nullptr);
    // The pointers themselves are compared: the record keeps the same list and makes no copy.
    EXPECT_EQ(event.EventListsData()->Parameters(), texts) << "the record holds the sender's list";
    analytics->SendEvent(event);
    // The sender can still change the list after sending, but the recorded line took its values at
    // the time of the call and must not show the late entry.
    texts->emplace_back("late", "2");
    EXPECT_EQ(AnalyticsLines().back(), R"(Shared | a:string:"1")");

    // A token event refers to the shared empty record, which sending leaves empty.
    const EventData token("abc123", 0.99, "EUR");
    EXPECT_EQ(token.EventListsData(), EventListsData::Empty());
    EXPECT_FALSE(token.EventName().has_value());
    // The empty record does have an integer list, so this event qualifies for the level context.
    // If sending wrote the context into the event's own lists, it would stay in the shared record
    // and turn up in every later token event.
    analytics->SendEvent(token);
    EXPECT_TRUE(EventListsData::Empty()->Parameters()->empty());
    EXPECT_TRUE(EventListsData::Empty()->LongParameters()->empty());
    EXPECT_TRUE(EventListsData::Empty()->DoubleParameters()->empty());

    // The integer list is missing here. The clear has to notice that before it empties anything,
    // so the one text survives the exception.
    EventListsData partial(AdapterTexts({{"a", "1"}}), nullptr, AdapterDoubles({}));
    EXPECT_THROW(partial.Clear(), std::invalid_argument);
    EXPECT_EQ(partial.Parameters()->size(), 1u) << "a failed clear empties nothing";
    // An event with no record at all is refused with an exception, unlike one whose record merely
    // lacks some of its lists.
    EXPECT_THROW(analytics->SendEvent(EventData("NoRecord", std::shared_ptr<EventListsData>())), std::invalid_argument);
}

TEST_F(AnalyticsAdapters, EventsBeforeTheSdkStartedAreLoggedAndDroppedForGood) {
    // The dependency check stays open until the test finishes it, which leaves the adapter in the
    // state between being asked to start and being ready.
    sdk->holdCheck = true;
    StartAnalytics();
    EXPECT_FALSE(analytics->IsInitialized());
    analytics->SendEvent(EventData("Early", AdapterTexts({{"a", "1"}}), nullptr, nullptr));
    // The log line is written whether or not the event goes out, so a dropped event can still be
    // seen there.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "<color=orange>AnalyticsEventLog - Early: \na: 1\n</color>"), 1u);
    sdk->FinishCheck();
    Frames();
    ASSERT_TRUE(analytics->IsInitialized());
    ASSERT_TRUE(started.back().isCompletedSuccessfully()) << "the adapter's start is the initialiser's";
    analytics->SendEvent(EventData("Late", AdapterTexts({}), nullptr, nullptr));
    // Only the event sent after the start is in the record. The early one was not queued, and
    // becoming ready does not send it later.
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{"Late |"}));
}

TEST_F(AnalyticsAdapters, AnSdkThatCannotResolveItsDependenciesDropsEveryEventOfTheRun) {
    sdk->scriptedStatus = platform::services::DependencyStatus::UnavailableMissing;
    StartAnalytics();
    // The start still ends as a success when the dependencies are unavailable. A caller cannot
    // tell from the task alone that events will be dropped.
    EXPECT_TRUE(started.back().isCompletedSuccessfully());
    for (int i = 0; i < 3; ++i) analytics->SendEvent(EventData("Lost", AdapterTexts({}), AdapterLongs({}), nullptr));
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_EQ(log.countAny("AnalyticsEventLog - Lost"), 3u);
}

TEST_F(AnalyticsAdapters, TheAttributionAdapterSendsEachTextNameOnceWithItsFirstValueEvenBeforeItsStart) {
    // Holding the start back lets the test send while the adapter is still not initialised. Unlike
    // the analytics adapter, this one sends anyway.
    sdk->attributionStart = RecordedAnalyticsSdk::Start::Held;
    const auto script = std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks);
    const auto attribution = std::make_shared<ombanalytics::AppsFlyerAnalyticsEvent>(script, tasks);
    const platform::Task<> start = attribution->InitializeAsync();
    EXPECT_FALSE(attribution->IsInitialized());

    // The name k comes twice and the map keeps "first". The integer n and the decimal d are left
    // out, because this adapter passes on texts only.
    attribution->SendEvent(EventData("RateUs", AdapterTexts({{"k", "first"}, {"o", "x"}, {"k", "second"}}),
                                     AdapterLongs({{"n", 1}}), AdapterDoubles({{"d", 2.0}})));
    EXPECT_EQ(AttributionLines(), (std::vector<std::string>{R"(RateUs | k:string:"first" o:string:"x")"}));
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "<color=pink>AppsFlyer AnalyticsEventLog - RateUs: \nk: first\no: x\n</color>"),
              1u);
    // This adapter needs the text list to be there, if only empty. The exception comes before
    // anything is sent, so the record still has its one line.
    EXPECT_THROW(attribution->SendEvent(EventData("NoTexts", nullptr, AdapterLongs({}), nullptr)),
                 std::invalid_argument);
    EXPECT_EQ(AttributionLines().size(), 1u);

    sdk->FinishAttributionStart(true);
    // The end of the script's start reaches the adapter's task over the loop, so it is checked
    // after some frames and not directly after the call.
    Frames();
    EXPECT_TRUE(start.isCompletedSuccessfully());
    EXPECT_TRUE(attribution->IsInitialized());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "AppsFlyerAnalyticsEvent is initialized."), 1u);
    EXPECT_EQ(attribution->TokenCollection(), nullptr);
}

TEST_F(AnalyticsAdapters, AFailedScriptStartFailsTheAttributionAdaptersOwn) {
    sdk->attributionStart = RecordedAnalyticsSdk::Start::Held;
    const auto attribution = std::make_shared<ombanalytics::AppsFlyerAnalyticsEvent>(
        std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks), tasks);
    // The adapter's start waits for the script's. When that fails, the error passes into this
    // task, the ready flag stays down and the line announcing the start is not logged.
    const platform::Task<> start = attribution->InitializeAsync();
    sdk->FinishAttributionStart(false);
    Frames();
    EXPECT_TRUE(start.isFaulted());
    EXPECT_FALSE(attribution->IsInitialized());
    EXPECT_EQ(log.countAny("AppsFlyerAnalyticsEvent is initialized."), 0u);
}

TEST_F(AnalyticsAdapters, TheGameAnalyticsAdapterStartsWithItsSdkButCannotSend) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        // Each pass builds a new script object and adapter, and the start is held again so that
        // the test itself decides how it ends.
        sdk->gameAnalyticsStart = RecordedAnalyticsSdk::Start::Held;
        const auto adapter = std::make_shared<GameAnalyticsEvent>(
            std::make_shared<ombrix::services::GameAnalyticsSdkObject>(sdk, tasks), tasks);
        const platform::Task<> start = adapter->InitializeAsync();
        sdk->FinishGameAnalyticsStart(succeeds);
        Frames();
        EXPECT_EQ(start.isCompletedSuccessfully(), succeeds);
        EXPECT_EQ(adapter->IsInitialized(), succeeds);
        // The start may have written lines of its own, so the count is taken just before the
        // attempt to send.
        const size_t lines = sdk->record().lines().size();
        // The exception comes after a good start as well as after a failed one, so being
        // initialised does not mean this adapter can send.
        EXPECT_THROW(adapter->SendEvent(EventData("X", AdapterTexts({}), nullptr, nullptr)), std::logic_error);
        EXPECT_EQ(sdk->record().lines().size(), lines) << "nothing is recorded";
    }
}

TEST_F(AnalyticsAdapters, ConversionDataStoreTheDeepLinkFactsOnceAndTellTheirListeners) {
    const auto script = std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks);
    int told = 0;
    const auto connection = script->OnDeepLinkValuesSet.connect([&] { ++told; });
    sdk->DeliverConversionData({{"usersegment", "whales"}, {"campaignsource", "spring"}, {"other", "x"}});
    EXPECT_EQ(platform::PlayerPrefs::GetString("DeepLinkUserSegment"), "whales");
    EXPECT_EQ(platform::PlayerPrefs::GetString("DeepLinkCampaignSource"), "spring");
    // Two values were stored but the listener was called once: it is told once for each delivery
    // that sets something, not once for each value.
    EXPECT_EQ(told, 1);

    sdk->DeliverConversionData({{"usersegment", "minnows"}, {"campaignsource", "autumn"}});
    EXPECT_EQ(platform::PlayerPrefs::GetString("DeepLinkUserSegment"), "whales") << "set once";
    // A delivery that changes nothing tells nobody.
    EXPECT_EQ(told, 1);

    // With the stored values gone, nothing but the length can keep the next one out. Otherwise the
    // rule that a value is set once would hide the check.
    platform::PlayerPrefs::DeleteAll();
    sdk->DeliverConversionData({{"usersegment", std::string(300, 'a')}});
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("DeepLinkUserSegment"));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "is 300 bytes long; it is not stored."), 1u);
    // A value that is refused for its length does not count as set, so the listener is not called.
    EXPECT_EQ(told, 1);
}

TEST_F(AnalyticsAdapters, TheRecordIsReadableFromMemoryAndFromItsFile) {
    TempDataFolder folder;
    StartAnalytics();
    analytics->SendEvent(EventData("Before", AdapterTexts({}), nullptr, nullptr));
    ASSERT_TRUE(sdk->writeRecordTo(folder.path() / "analytics.jsonl"));
    // This goes straight to the SDK after the file was opened. It must still reach the file, so
    // the record goes on writing there and does not just save what it held at the time.
    sdk->SendEvent("After", {{"a", "b"}});
    std::ifstream in(folder.path() / "analytics.jsonl");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file also has to hold the event sent before it was opened, since it is compared byte for
    // byte with the whole record in memory.
    EXPECT_EQ(file, sdk->record().JsonLines());
    EXPECT_NE(
        file.find(
            R"({"sdk":"AppsFlyer","call":"sendEvent","name":"After","parameters":[{"name":"a","type":"string","value":"b"}]})"),
        std::string::npos);
}

}  // namespace
}  // namespace velmora_test
