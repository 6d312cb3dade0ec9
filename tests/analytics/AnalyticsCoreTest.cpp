// The analytics library's core: the app-open event after both starts (and none after a failed
// one), the staged purchase parameters, and the attribution token tables read from their settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AppOpenAndAdIDHandler.h"
#include "analytics/EventAnalyticAdditionalParameters.h"
#include "analytics/tokens/AdjustEventTokenCollections.h"
#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"
#include "foundation/analytics/FirebaseAnalyticsEvent.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {
namespace {

namespace ae = ombrix::systems::analytics::analyticsevent;
using ae::EventListsData;
using ombanalytics::EventAnalyticAdditionalParameters;
using platform::services::RecordedAnalyticsSdk;

// Tests three parts of the analytics core over a recording SDK, with no real services. The launch
// tests hold both SDK starts open, finish them by hand and step a fake clock, then count the
// events the SDK recorded. The staging tests work on static state, so their fixture clears it
// after each test. The token tests compare the constant tables of three stores with one another.
// In this fixture member order matters: the clock and the loop come before the objects that use
// them, and the services come last, so they are destroyed first.
struct AppOpenEvent : ::testing::Test {
    platform::LogCapture log;
    platform::FakeClock device;
    platform::ScopedClock ambient{device};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    std::shared_ptr<RecordedAnalyticsSdk> sdk = std::make_shared<RecordedAnalyticsSdk>();

    // Saved preferences are wiped here and again in the destructor, so neither an earlier test nor
    // this one leaves a stored value that could change a later start.
    AppOpenEvent() {
        ombrix::utilities::common::SyncContextUtil::Initialize(loop.queue());
        platform::PlayerPrefs::DeleteAll();
        // Both starts are held: the analytics check ends only with FinishCheck and the attribution
        // start only with FinishAttributionStart. Each test thus chooses the order and the outcome
        // of the two.
        sdk->holdCheck = true;
        sdk->attributionStart = RecordedAnalyticsSdk::Start::Held;
    }
    ~AppOpenEvent() override {
        platform::PlayerPrefs::DeleteAll();
        ombrix::utilities::common::SyncContextUtil::Reset();
    }

    // Builds the services from the SDK outwards, begins both adapters' starts and only then makes
    // the handler, so the handler meets starts that are under way but not finished. The services
    // stay in the fixture's members, which lets a test drop the handler, or make a second one,
    // while they live on.
    std::unique_ptr<ombanalytics::AppOpenAndAdIDHandler> MakeHandler() {
        initializer = std::make_shared<ombrix::services::FirebaseInitializer>(
            sdk, std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(), tasks);
        script = std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks);
        attribution = std::make_shared<ombanalytics::AppsFlyerAnalyticsEvent>(script, tasks);
        analytics = std::make_shared<ombanalytics::FirebaseAnalyticsEvent>(sdk, initializer, nullptr, tasks);
        // As the composition does: the adapters' starts begin with them, and so the SDKs' starts.
        starts.push_back(analytics->InitializeAsync());
        // The returned tasks are kept in the fixture, so they outlive this call and are still
        // there when a test finishes the held starts.
        starts.push_back(attribution->InitializeAsync());
        return std::make_unique<ombanalytics::AppOpenAndAdIDHandler>(analytics, initializer, script, attribution);
    }
    // Counts by event name, so other events the SDK was sent do not disturb the result. The record
    // is never cleared, so the count covers the whole test.
    size_t AppLaunchLines() const {
        size_t count = 0;
        for (const auto& line : sdk->record().calls("sendEvent"))
            if (line.at("name") == "AppLaunch") ++count;
        return count;
    }
    // Steps whole seconds of the fake clock, running the scheduled finishes.
    void Seconds(int count) {
        // Ten steps of 0.1 s make a second, so Seconds(2) runs 20 frames. The clock moves before
        // the loop steps, so a frame already sees the time it stands for.
        for (int i = 0; i < count * 10; ++i) {
            device.advanceSeconds(0.1);
            loop.step(0.1f);
        }
    }

    std::shared_ptr<ombrix::services::FirebaseInitializer> initializer;
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> script;
    std::shared_ptr<ombanalytics::AppsFlyerAnalyticsEvent> attribution;
    std::shared_ptr<ombanalytics::FirebaseAnalyticsEvent> analytics;
    std::vector<platform::Task<>> starts;
};

// The script ends its start at 1 s and the analytics check at 3 s. At 2 s only the script is ready
// and nothing is sent; at 4 s both are ready and one event is out; at 6 s there is still one.
// Finishing them in this order shows that the script alone is not enough.
TEST_F(AppOpenEvent, AppLaunchWaitsForTheAnalyticsStartThenTheScriptsAndIsSentOnce) {
    const auto handler = MakeHandler();
    const auto checkDone = tasks.schedule(3.0, platform::DelayType::Realtime, [this] { sdk->FinishCheck(); });
    const auto scriptDone =
        tasks.schedule(1.0, platform::DelayType::Realtime, [this] { sdk->FinishAttributionStart(true); });
    Seconds(2);
    EXPECT_TRUE(script->IsInitialized());
    EXPECT_EQ(AppLaunchLines(), 0u) << "the analytics SDK has not started yet";
    Seconds(2);
    ASSERT_EQ(AppLaunchLines(), 1u);
    // Index 0 is the first event of any name, so this also requires that nothing was sent ahead of
    // the launch event. The value is the text "1", not a number.
    const auto line = sdk->record().calls("sendEvent").at(0);
    EXPECT_EQ(line.at("parameters").dump(), R"([{"name":"DefaultValue","type":"string","value":"1"}])");
    Seconds(2);
    EXPECT_EQ(AppLaunchLines(), 1u);

    // Another handler (the next container) sends its own, at once over the started services.
    const auto next =
        std::make_unique<ombanalytics::AppOpenAndAdIDHandler>(analytics, initializer, script, attribution);
    // Both starts ended long ago, so a single frame is enough. The expected 2 is the first
    // handler's event plus this one's.
    loop.step(0.1f);
    EXPECT_EQ(AppLaunchLines(), 2u);
}

// The analytics check succeeds first and gets a frame to be noticed, so the failed attribution
// start is the only thing left that can hold the event back.
TEST_F(AppOpenEvent, AFailedScriptStartSendsNothingAndIsLogged) {
    const auto handler = MakeHandler();
    sdk->FinishCheck();
    loop.step(0.1f);
    sdk->FinishAttributionStart(false);
    Seconds(1);
    EXPECT_EQ(AppLaunchLines(), 0u);
    // The failure does not reach the test as an exception; it shows as exactly one error line in
    // the log.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Fire & Forget task was unsuccessful (Faulted)"), 1u);
}

// Both starts succeed here, and the services are still held by the fixture. The missing event can
// therefore only come from the handler being gone: its pending wait must neither send nor touch
// the destroyed object.
TEST_F(AppOpenEvent, AHandlerGoneBeforeTheStartsEndSendsNothing) {
    auto handler = MakeHandler();
    handler.reset();
    sdk->FinishCheck();
    sdk->FinishAttributionStart(true);
    Seconds(1);
    EXPECT_EQ(AppLaunchLines(), 0u);
}

// The staging is static and would outlive a test, so the destructor stages the empty record. It
// runs after a failed assertion too, which keeps one failure from spreading to the next test.
struct StagedParameters : ::testing::Test {
    ~StagedParameters() override {
        EventAnalyticAdditionalParameters::SetAdditionalParameters(*EventListsData::Empty());
    }

    // The list of doubles is empty rather than null, because a record with a null list is refused
    // with an exception.
    static std::shared_ptr<EventListsData> StagedRecord(EventListsData::TextList texts,
                                                        EventListsData::LongList longs) {
        return std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(std::move(texts)),
                                                std::make_shared<EventListsData::LongList>(std::move(longs)),
                                                std::make_shared<EventListsData::DoubleList>());
    }
};

// The second staging replaces the first whole: popup_name is gone, not merged. The event's own
// product pair stays in front, the two staged texts follow, step 3 lands in the empty list of
// longs, and the doubles keep their single price.
TEST_F(StagedParameters, OnlyTheLastStagingIsAppendedAfterTheEventsOwnPairsAndOnlyOnce) {
    EventAnalyticAdditionalParameters::SetAdditionalParameters(*StagedRecord({{"popup_name", "WelcomePack"}}, {}));
    const auto second = StagedRecord({{"popup_source", "Map"}, {"FeatureType", "Default"}}, {{"step", 3}});
    EventAnalyticAdditionalParameters::SetAdditionalParameters(*second);
    // Changes the record after it was staged. The pair "late" is missing from the result below, so
    // staging takes a copy of the pairs and does not follow the caller's list.
    second->Parameters()->emplace_back("late", "x");

    auto texts = std::make_shared<EventListsData::TextList>(EventListsData::TextList{{"product", "gems"}});
    auto longs = std::make_shared<EventListsData::LongList>();
    auto doubles = std::make_shared<EventListsData::DoubleList>(EventListsData::DoubleList{{"price", 1.5}});
    EventAnalyticAdditionalParameters::SetAnalyticParameters(texts, longs, doubles);
    EXPECT_EQ(*texts,
              (EventListsData::TextList{{"product", "gems"}, {"popup_source", "Map"}, {"FeatureType", "Default"}}));
    EXPECT_EQ(*longs, (EventListsData::LongList{{"step", 3}}));
    EXPECT_EQ(doubles->size(), 1u);

    const auto again = std::make_shared<EventListsData::TextList>();
    // Fresh lists receive nothing, because the successful call above used the staging up.
    EventAnalyticAdditionalParameters::SetAnalyticParameters(again, std::make_shared<EventListsData::LongList>(),
                                                             std::make_shared<EventListsData::DoubleList>());
    EXPECT_TRUE(again->empty()) << "a staging is used once";
}

TEST_F(StagedParameters, StagingTheEmptyRecordDiscardsAndAnIncompleteRecordKeepsThePreviousStaging) {
    EventAnalyticAdditionalParameters::SetAdditionalParameters(*StagedRecord({{"popup_source", "Shop"}}, {}));
    EventAnalyticAdditionalParameters::SetAdditionalParameters(*EventListsData::Empty());
    EXPECT_TRUE(EventAnalyticAdditionalParameters::Staged().Parameters()->empty());

    EventAnalyticAdditionalParameters::SetAdditionalParameters(
        *StagedRecord({{"popup_source", "Shop"}}, {{"step", 1}}));
    // Only the list of longs is null. That is enough to refuse the whole record, and the check
    // comes before the old staging is replaced, so its one text pair is still there.
    const EventListsData incomplete(std::make_shared<EventListsData::TextList>(), nullptr,
                                    std::make_shared<EventListsData::DoubleList>());
    EXPECT_THROW(EventAnalyticAdditionalParameters::SetAdditionalParameters(incomplete), std::invalid_argument);
    ASSERT_EQ(EventAnalyticAdditionalParameters::Staged().Parameters()->size(), 1u);

    // An absent list for staged pairs stops the use after the earlier kinds; the staging stays.
    const auto texts = std::make_shared<EventListsData::TextList>();
    // Texts are appended before longs, so popup_source is already in the caller's list when the
    // null list of longs stops the call. The staging is cleared only after a complete use, which
    // is why its long pair remains.
    EXPECT_THROW(EventAnalyticAdditionalParameters::SetAnalyticParameters(texts, nullptr, nullptr),
                 std::invalid_argument);
    EXPECT_EQ(texts->size(), 1u);
    EXPECT_EQ(EventAnalyticAdditionalParameters::Staged().LongParameters()->size(), 1u);
    // Empty() is used as the reset value, so no staging or append may have leaked pairs into it.
    EXPECT_TRUE(EventListsData::Empty()->Parameters()->empty());
}

TEST(AttributionTokens, TheStoreTablesHoldTheirTokensAndCampaignsMatchExactly) {
    const ombanalytics::AdjustEventAndroidTokenCollection android;
    const ombanalytics::AdjustEventIosTokenCollection ios;
    const ombanalytics::AdjustEventAmazonTokenCollection amazon;
    const std::vector<ae::EventTokenCollection::Token> androidTexts = {android.RewardedShow(),
                                                                       android.AdsShow(),
                                                                       android.AppLaunch(),
                                                                       android.UniqueBuyer(),
                                                                       android.InAppCount(),
                                                                       android.Rewarded_Show_PlayOn(),
                                                                       android.Rewarded_Show_CampaignAfternoon(),
                                                                       android.Rewarded_Show_CampaignMondayNight(),
                                                                       android.Rewarded_Show_CampaignMorning(),
                                                                       android.Rewarded_Show_CampaignNewWeek(),
                                                                       android.Rewarded_Show_CampaignMondayAfternoon(),
                                                                       android.Rewarded_Show_CampaignNight(),
                                                                       android.Rewarded_Show_OutLives(),
                                                                       android.Rewarded_Show_LevelWin(),
                                                                       android.Rewarded_Show_PrePlay(),
                                                                       android.RateUs(),
                                                                       android.Rewarded_Show_EndlessTreasure(),
                                                                       android.LevelCount(),
                                                                       android.Rewarded_Show_PlayOnStep1(),
                                                                       android.Rewarded_Show_PlayOnStep2(),
                                                                       android.Rewarded_Show_ShopRewards()};
    std::set<std::string> distinct;
    for (const auto& token : androidTexts) {
        // Must be an ASSERT: the next lines dereference the token, which is undefined for an empty
        // optional.
        ASSERT_TRUE(token.has_value());
        EXPECT_EQ(token->size(), 6u);
        distinct.insert(*token);
    }
    // The list above has 21 tokens, so a token entered under two events would leave 20 or fewer in
    // the set.
    EXPECT_EQ(distinct.size(), 21u);
    EXPECT_EQ(ios.RewardedShow(), android.RewardedShow());
    EXPECT_EQ(ios.Rewarded_Show_ShopRewards(), android.Rewarded_Show_ShopRewards());
    EXPECT_EQ(ios.LevelTokens(), android.LevelTokens());
    // The casts give the three tables one pointer type, which the braced list needs for the loop.
    for (const ae::EventTokenCollection* table :
         {static_cast<const ae::EventTokenCollection*>(&android), static_cast<const ae::EventTokenCollection*>(&ios),
          static_cast<const ae::EventTokenCollection*>(&amazon)})
        EXPECT_FALSE(table->Banner_Show().has_value());

    std::vector<int32_t> levels;
    for (const auto& [level, token] : android.LevelTokens()) levels.push_back(level);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 10, 20, 30, 50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800,
                                            900, 1000}));
    // Sixty entries running from 1 to 60 leave no room for a missing room when the keys are
    // sorted, unique whole numbers.
    ASSERT_EQ(android.RoomComplete().size(), 60u);
    EXPECT_EQ(android.RoomComplete().begin()->first, 1);
    EXPECT_EQ(android.RoomComplete().rbegin()->first, 60);

    EXPECT_FALSE(amazon.RewardedShow().has_value());
    EXPECT_FALSE(amazon.LevelCount().has_value());
    // Amazon's levels are looked up by the keys 1 and 3, not by position: with two entries, a
    // position of 3 would be out of range.
    ASSERT_EQ(amazon.LevelTokens().size(), 2u);
    EXPECT_EQ(amazon.LevelTokens().at(1).size(), 9u);
    EXPECT_EQ(amazon.LevelTokens().at(3).size(), 9u);
    EXPECT_EQ(amazon.RoomComplete(), android.RoomComplete());

    EXPECT_EQ(android.GetRewardedCampaignToken("CampaignOutLives"), android.Rewarded_Show_OutLives());
    EXPECT_EQ(android.GetRewardedCampaignToken("CampaignMorning"), android.Rewarded_Show_CampaignMorning());
    // An unknown campaign, a wrong case or no campaign at all gives an empty text, which is a
    // present value: an empty optional would not equal "". Amazon, below, gives the empty optional
    // instead, so callers have to handle both.
    EXPECT_EQ(android.GetRewardedCampaignToken("campaignoutlives"), "");
    EXPECT_EQ(android.GetRewardedCampaignToken("CampaignEvening"), "");
    EXPECT_EQ(android.GetRewardedCampaignToken(std::nullopt), "");
    EXPECT_FALSE(amazon.GetRewardedCampaignToken("CampaignOutLives").has_value()) << "Amazon has no text tokens";
}

}  // namespace
}  // namespace velmora_test
