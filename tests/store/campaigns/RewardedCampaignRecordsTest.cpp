// The rewarded campaign's record and saved state: weekday lists as the designer writes them, a
// reward as one bundle in its fixed order, the watched flag's double event, the files written at
// the first change only, the malformed entries skipped, and the remaining-time text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ModelFile.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "store/campaigns/RewardedCampaignDataModels.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
namespace ext = CampaignSystemExtensions;

TEST(RewardedCampaignRecord, ActiveDaysPickWeekdaysByExactOne) {
    struct Case {
        const char* text;
        std::vector<int> activeDays;
    };
    // An empty text is a valid empty list, not an error, and "2" is a readable number that marks
    // no day. Line breaks separate like commas, and a CR LF pair adds no extra day, so the last
    // case marks days 0 and 2.
    const Case cases[] = {{"1,1,1,1,1,0,0", {0, 1, 2, 3, 4}},
                          {"0,0,0,0,0,1", {5}},
                          {"", {}},
                          {"2", {}},
                          {"1, 1", {0, 1}},
                          {"1\n0\r\n1", {0, 2}}};
    for (const auto& c : cases) {
        const auto values = ext::ParseInputIntegers(c.text, "case");
        ASSERT_TRUE(values) << c.text;
        std::vector<int> active;
        // Days missing from a short list stay off, and pieces after the seventh are not looked at.
        for (int day = 0; day < static_cast<int>(values->size()) && day < 7; ++day)
            if ((*values)[day] == 1) active.push_back(day);
        EXPECT_EQ(active, c.activeDays) << c.text;
    }
}

TEST(RewardedCampaignRecord, MalformedPiecesAndHoursAreRefused) {
    platform::LogCapture log;
    EXPECT_FALSE(ext::ParseInputIntegers("1,x,1", "Bad"));
    // Hours are whole numbers from 0 to 23. An empty text is refused here, unlike in the weekday
    // list.
    EXPECT_FALSE(ext::ParseActivateHour("24", "Bad"));
    EXPECT_FALSE(ext::ParseActivateHour("9.5", "Bad"));
    EXPECT_FALSE(ext::ParseActivateHour("", "Bad"));
    EXPECT_EQ(ext::ParseActivateHour("0", "Good"), 0);
    EXPECT_EQ(ext::ParseActivateHour("23", "Good"), 23);
    Guaranteed taking;
    // A negative minimum would take items from the player when granted, so it is refused. The name
    // passed in is what the log line quotes.
    taking.items.GPBooster1.min = -2;
    EXPECT_FALSE(ext::HasOnlyGrantingAmounts(taking, "Bad"));
    EXPECT_GT(log.countAny("entry \"Bad\" skipped"), 0u);
}

TEST(RewardedCampaignRecord, RewardBecomesBundleInFixedOrder) {
    Reward reward;
    EXPECT_TRUE(ext::GetProductConsumableData(reward.guaranteed)->ConsumableItems.empty());

    // The text names the booster before the currency, yet the bundle lists the currency first. The
    // order comes from the code, not from the JSON, and each amount is the entry's minimum.
    const auto parsed = platform::fromJsonText(
        R"({"guaranteed":{"items":{"GPBooster2":{"min":1}},"currencies":{"VirtualCurrency":{"min":100}}}})", reward);
    ASSERT_TRUE(parsed);
    const auto bundle = ext::GetProductConsumableData(reward.guaranteed);
    ASSERT_EQ(bundle->ConsumableItems.size(), 2u);
    EXPECT_EQ(bundle->ConsumableItems[0]->name(), "VirtualCurrency");
    EXPECT_EQ(bundle->ConsumableItems[0]->amount(), 100);
    EXPECT_EQ(bundle->ConsumableItems[1]->name(), "GPBooster2");
    EXPECT_EQ(bundle->ConsumableItems[1]->amount(), 1);
}

TEST(RewardedCampaignRecord, RecordReadsItsVersionAndEntries) {
    RewardedCampaignUnlockables record;
    // The first entry omits additional_properties and the second omits category; a missing field
    // does not fail the read. The hour stays a string in the record.
    ASSERT_TRUE(platform::fromJsonText(
        R"({"_version":4,"unlockables":[{"category":"RewardedBanner","description":"EnergyRewarded",
            "wait_time_sec":1800},{"description":"CampaignNight","wait_time_sec":43200,
            "additional_properties":{"ActiveDays":"1,1","ActivateLocalTime":"20"}}]})",
        record));
    EXPECT_EQ(record.version(), 4);
    ASSERT_EQ(record.unlockables.size(), 2u);
    EXPECT_EQ(record.unlockables[0].category, "RewardedBanner");
    EXPECT_EQ(record.unlockables[1].wait_time_sec, 43200);
    EXPECT_EQ(record.unlockables[1].additional_properties.ActivateLocalTime, "20");
}

TEST(RewardedCampaignModel, WatchedFlagZeroesCounterWithTwoEvents) {
    RewardedCampaignDataModel model;
    model.SetGenericRewardedCampaignPopupCloseCounter(4);
    model.SetIsCurrentRewardedCampaignWatched(false);
    std::vector<int> counters;
    std::vector<int> oldCounters;
    auto held = model.OnChanged().connect([&](RewardedCampaignDataModel& now, const RewardedCampaignDataModel& old) {
        counters.push_back(now.genericRewardedCampaignPopupCloseCounter());
        oldCounters.push_back(old.genericRewardedCampaignPopupCloseCounter());
    });
    model.SetGenericRewardedCampaignPopupCloseCounter(7);
    counters.clear();
    oldCounters.clear();
    // The same value again still starts the count over, and the second event carries the state
    // from before both writes.
    model.SetIsCurrentRewardedCampaignWatched(false);
    EXPECT_EQ(counters, (std::vector<int>{0, 0}));
    // Had the second event compared against the state between the two writes, its old count would
    // be 0 and the list {7, 0}. A listener comparing old with new therefore sees the drop from 7
    // to 0 twice.
    EXPECT_EQ(oldCounters, (std::vector<int>{7, 7}));
}

TEST(RewardedCampaignModel, FilesAppearAtFirstChangeAndSurviveRestart) {
    const auto rcn = ombrix::data::ModelFile::folder() / "rcn.json";
    const auto rbr = ombrix::data::ModelFile::folder() / "rbr.json";
    {
        platform::LogCapture quiet;
        // These providers end with the block, so the pair made after it has to get its values from
        // the files.
        RewardedCampaignDataProvider campaign;
        RewardedBannerDataProvider banner;
        // The data folder must hold neither file when this test begins. Making a provider writes
        // nothing; the first setter call creates its file.
        EXPECT_FALSE(std::filesystem::exists(rcn));
        EXPECT_FALSE(std::filesystem::exists(rbr));
        campaign.Model->SetCurrentCampaignDescription("CampaignNight");
        banner.Model->SetLastUpdatedRewardedLifeBannerUnixTimeSeconds(99);
        EXPECT_TRUE(std::filesystem::exists(rcn));
        EXPECT_TRUE(std::filesystem::exists(rbr));
    }
    RewardedCampaignDataProvider campaign;
    RewardedBannerDataProvider banner;
    EXPECT_EQ(campaign.Model->currentCampaignDescription(), "CampaignNight");
    EXPECT_EQ(banner.Model->lastUpdatedRewardedLifeBannerUnixTimeSeconds(), 99);
}

TEST(RemainingTimeText, FormsByLength) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // From a day up, only days and hours are shown: 90000 is 86400 plus 3600, so 01d 01h. Below
    // that, hours appear from 3600 on, as 3725 is 1 hour, 2 minutes and 5 seconds, and shorter
    // times keep only minutes and seconds.
    const Case cases[] = {{90000, "01d 01h"}, {3725, "01:02:05"},  {65, "01:05"},      {0, "00:00"},
                          {-5, "00:-05"},     {86399, "23:59:59"}, {86400, "01d 00h"}, {3600, "01:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ext::GetFormattedTimerStringWithDays(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace velmora_test
