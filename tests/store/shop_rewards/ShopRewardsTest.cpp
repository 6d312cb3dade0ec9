// The daily shop rewards track over its record and its save: the row drawn for the player's
// segment and kept for the day, a new label's new row, the next day's row from step 1, the draw's
// positions in the pools, the refused records and the countdown's text.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "store/shop_rewards/ShopRewards.h"
#include "store/shop_rewards/ShopRewardsInstaller.h"
#include "tests/store/shop_rewards/ShopRewardsRig.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::shoprewards;

using namespace shoprewards_rig;

TEST(ShopRewardsTrack, TheRowIsDrawnOnceADayAndANewLabelRedrawsItKeepingTheStep) {
    TrackRig rig;
    auto track = rig.Run();
    ASSERT_TRUE(track->GetShopRewards());
    ASSERT_EQ(track->RewardSteps.size(), 3u) << "one step per entry of the order";
    EXPECT_EQ(rig.model->RewardSetDate(), rig.clock->utcNowTimestamp());
    EXPECT_EQ(rig.model->CurrentStep(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(track->RewardSteps[static_cast<size_t>(i)].StepIndex, i + 1);
    // Two draws from a free pool of three never repeat a candidate.
    const auto free = rig.Names(track->RewardSteps[0]);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_NE(free[0], free[1]);
    EXPECT_EQ(rig.log.countAny("Shop Rewards  data version   1"), 1u);

    // Same day, same label: the stored row and step come back.
    rig.model->SetCurrentStep(2);
    const auto drawnBefore = rig.draws.size();
    auto again = rig.Run();
    EXPECT_EQ(rig.draws.size(), drawnBefore) << "nothing drawn";
    EXPECT_EQ(rig.Names(again->RewardSteps[0]), free);
    EXPECT_EQ(rig.model->CurrentStep(), 2);

    // Same day, a deep link's new label: a new row, the step kept.
    auto linked = rig.Run("Spenders");
    ASSERT_EQ(linked->RewardSteps.size(), 2u);
    EXPECT_EQ(rig.model->CurrentStep(), 2);
    EXPECT_EQ(rig.model->DeeplinkLabel(), "Spenders");

    // An unknown label falls back to "Default".
    auto unknown = rig.Run("Nobody");
    EXPECT_EQ(unknown->GetRewardOrder().size(), 3u);

    // The next day: step 1 and a new row.
    rig.clock->present = Day(11, 0);
    auto tomorrow = rig.Run("Nobody");
    EXPECT_EQ(rig.model->CurrentStep(), 1);
    EXPECT_EQ(rig.model->RewardSetDate(), rig.clock->utcNowTimestamp());
    EXPECT_EQ(tomorrow->RewardSteps.size(), 3u);
}

TEST(ShopRewardsTrack, ACoinStepOfSeveralDrawsIsPricedByEveryEntryItDrew) {
    TrackRig rig;
    // The copy is drawn at 2 (GPBooster4), then at 1 of what is left: still GPBooster3.
    rig.script = {2, 1};
    auto track = rig.Run("Spenders");
    ASSERT_EQ(track->RewardSteps.size(), 2u);
    const auto& step = track->RewardSteps[0];
    EXPECT_EQ(rig.Names(step), (std::vector<std::string>{"GPBooster4", "GPBooster3"}));
    EXPECT_EQ(step.RewardIndexes, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(track->GetVirtualCurrencyPrice(step), 600);
    EXPECT_FLOAT_EQ(track->GetVirtualCurrencyDiscount(step), 40.0f);
    // A saved single position reads as it always did.
    ShopRewardsStepData old(1, 1, {0}, nullptr);
    EXPECT_EQ(track->GetVirtualCurrencyPrice(old), 100);
    // A position the pool no longer has is not charged.
    ShopRewardsStepData stale(1, 1, {7}, nullptr);
    EXPECT_EQ(track->GetVirtualCurrencyPrice(stale), 0);
}

TEST(ShopRewardsTrack, ResetDrawsTodaysRowFromStepOneAndTellsTheViews) {
    TrackRig rig;
    auto track = rig.Run();
    rig.model->SetCurrentStep(3);
    int resets = 0;
    auto heard = track->OnShopRewardsReset.connect([&] { ++resets; });
    const auto drawnBefore = rig.draws.size();
    track->Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(rig.model->CurrentStep(), 1);
    EXPECT_GT(rig.draws.size(), drawnBefore);
    EXPECT_EQ(rig.model->RewardStepsData().size(), 3u);
    // Midnight is 12 hours away at noon.
    EXPECT_EQ(track->RemainingTime(), 12 * 3600);
}

TEST(ShopRewardsTrack, ARecordThatCannotBePlayedIsRefused) {
    struct Case {
        const char* what;
        std::string segment;
        const char* why;
    };
    const Case cases[] = {
        {"an unknown kind", Segment("Default", R"(["Free", "Bonus"])", 1, 1), "unknown step kind 'Bonus'"},
        {"more draws than candidates", Segment("Default", R"(["Free"])", 4, 1), "draws more than its pool holds"},
        {"a negative draw", Segment("Default", R"(["Currency"])", 1, -1), "draws more than its pool holds"},
    };
    for (const auto& c : cases) {
        ShopRewardsRemoteData record;
        ASSERT_TRUE(platform::fromJsonText(R"({"_version": 2, "ShopRewards": [)" + c.segment + "]}", record)) << c.what;
        std::string why;
        EXPECT_FALSE(ShopRewardsLimits::IsPlayable(record, &why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    ShopRewardsRemoteData playable;
    ASSERT_TRUE(platform::fromJsonText(
        R"({"_version": 2, "ShopRewards": [)" + Segment("Default", R"(["Free", "Currency", "Rewarded"])", 3, 3) + "]}",
        playable));
    EXPECT_TRUE(ShopRewardsLimits::IsPlayable(playable, nullptr));
}

TEST(ShopRewardsTimer, TheCountdownShowsDaysHoursOrMinutesAndSeconds) {
    EXPECT_EQ(GetFormattedTimerString(90061), "1d 01h");
    EXPECT_EQ(GetFormattedTimerString(3900), "01h 05m");
    EXPECT_EQ(GetFormattedTimerString(3599), "59m 59");
    EXPECT_EQ(GetFormattedTimerString(0), "00m 00");
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// The free step claimed (the track past step 1) counts the track's walk-through as shown, once,
// and a track saved past it does so as the game starts; a track on step 1 leaves it to be shown.
TEST(ShopRewardsWalkThrough, AClaimedFreeStepCountsTheWalkThroughAsShown) {
    namespace sr = ombrix::store::shoprewards;
    const auto count = [](const ombrix::map::tutorials::TutorialDataModel& record) {
        size_t shown = 0;
        for (const auto& name : record.ShownTutorials()) shown += name == "ShopRewards" ? 1 : 0;
        return shown;
    };
    auto track = std::make_shared<sr::ShopRewardsDataModel>();
    auto record = std::make_shared<ombrix::map::tutorials::TutorialDataModel>();
    const sr::ShopRewardsWalkThroughTaught watch(track, record);
    EXPECT_EQ(count(*record), 0u) << "a new day's track teaches it still";
    track->SetCurrentStep(2);
    EXPECT_EQ(count(*record), 1u);
    track->SetCurrentStep(3);
    EXPECT_EQ(count(*record), 1u) << "counted once";

    auto saved = std::make_shared<sr::ShopRewardsDataModel>();
    saved->SetCurrentStep(2);
    auto fresh = std::make_shared<ombrix::map::tutorials::TutorialDataModel>();
    const sr::ShopRewardsWalkThroughTaught atStart(saved, fresh);
    EXPECT_EQ(count(*fresh), 1u);
}

}  // namespace
}  // namespace velmora_test
