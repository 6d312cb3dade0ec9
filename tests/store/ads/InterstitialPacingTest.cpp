// Interstitial pacing by gameplay time, and the per-segment blocks of the ads' two records: the
// refusals in their order with their log lines, the level ranges (first holder decides, past the
// last range the last one paces, a gap never shows), the timer a closed ad restarts, the empty
// block in force until the first load, the "Default" fallback and the latest label winning, and
// the text that shows where the pacing stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/canvas/UIText.h"
#include "platform/files/TextFile.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/AdTimerTextCounter.h"
#include "store/ads/InterstitialShowPerTime.h"
#include "store/ads/RewardedAdsRemoteConfigManager.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::store::ads::InterstitialShowPerDataInitializer;
using ombrix::store::ads::InterstitialShowPerTime;

// One "Default" block with both screens on, and the given opening level and ranges.
std::string PacingRecord(int opening, const std::string& ranges, const std::string& more = {}) {
    // The text of more goes in front of the Default block inside the same array, so a caller
    // passing a block must end it with its own comma. Level 33 is blocked in each record built
    // here, so a case meant to reach the timer has to use another level.
    return R"({"version":7,"InterstitialPerTime":[)" + more +
           R"({"DeepLinkLabel":"Default","ShowInterstitial":true,"ShowInterstitialOnLevelFail":true,)"
           R"("ShowInterstitialOnLevelWin":true,"BlockedLevels":[33],"LevelRanges":[)" +
           ranges + R"(],"OpeningLevel":)" + std::to_string(opening) + "}]}";
}

// The two ranges join without a hole: 20 ends the first and 21 starts the second. Level 11
// therefore waits for 120 and level 33 would wait for 90 if it were not blocked.
const std::string TwoRanges = R"({"StartRange":1,"EndRange":20,"Time":120},{"StartRange":21,"EndRange":50,"Time":90})";

// Holds one player, level model and clock for the whole test, while Make replaces the initializer
// and the rule. Whatever a test sets on the player or the buyer flag survives the next Make and
// has to be reset by the test itself.
struct Pacing : ::testing::Test {
    // The record as the device's cached copy; the remote fetch, once it ends, brings nothing new.
    void Make(const std::string& record, bool fetch = true) {
        // Level and clock outlive the rule, so both go back to their start before a new rule is
        // built; otherwise the seconds of the previous case would be in the clock while this
        // record loads.
        core->SetCurrentLevel(1);
        clock->SetTimeSpentLevel(0);
        const auto path = ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::InterstitialShowPer);
        // A temporary initializer writes the record to the path, and a second one made on that
        // same path then reads it. The save has to come first, since the rule gets its blocks from
        // the second initializer.
        ASSERT_TRUE(InterstitialShowPerDataInitializer(tasks, path, remote).SaveToPersistent(record));
        initializer = std::make_shared<InterstitialShowPerDataInitializer>(tasks, path, remote);
        rule = std::make_shared<InterstitialShowPerTime>(player, core, initializer, clock, remote);
        // With fetch false the remote stays unanswered, which leaves the rule in its state before
        // the first load until the test calls finish itself.
        if (fetch) remote->finish(false);
    }
    bool Ask(int level, int seconds, const std::string& tag = "GameWin") {
        core->SetCurrentLevel(level);
        clock->SetTimeSpentLevel(seconds);
        // Level and seconds are set before the rule is asked, because it reads both from the
        // shared core and clock. The clock is set to an absolute time and not advanced, so a later
        // Ask may also move it back.
        return rule->ShowInterstitial(tag);
    }

    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::Event<const std::string&> loaded;
    platform::Event<const std::string&> unloaded;
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> clock =
        std::make_shared<ombrix::utilities::common::GamePlaySessionTimeSpentCounter>(nullptr, "GameScene", loaded,
                                                                                     unloaded);
    std::shared_ptr<InterstitialShowPerDataInitializer> initializer;
    std::shared_ptr<InterstitialShowPerTime> rule;
};

// Each case differs from a passing one in one respect, and the expected log line tells which check
// answered. That matters because most refusals return the same false.
TEST_F(Pacing, TheOpeningLevelAndTheRangesDecide) {
    struct Case {
        const char* name;
        int opening;
        std::string ranges;
        int level;
        int seconds;
        bool shows;
        const char* line;
    };
    // Levels 21 to 29 belong to no range here. Level 25 is below the end of the last range, so the
    // last range's time does not step in for it.
    const std::string gap = R"({"StartRange":1,"EndRange":20,"Time":120},{"StartRange":30,"EndRange":50,"Time":90})";
    // The opening level itself is still refused: with opening 10, level 10 fails and level 11
    // passes. The time is met on equality, so 120 shows where 119 does not. Level 60 lies past 50
    // and borrows the 90 of the last range. Level 33 has a range and far more time than it needs,
    // so only the blocked list can refuse it.
    const std::vector<Case> cases{
        {"at the opening level", 10, TwoRanges, 10, 500, false,
         "InterstitialShowPerTime | Reach opening level opening level: 10"},
        {"above it", 10, TwoRanges, 11, 120, true, "InterstitialShowPerTime | Interstitial showed game timer : "},
        {"too soon in the first range", 0, TwoRanges, 11, 119, false,
         "InterstitialShowPerTime | Game scene timer lower than formula : "},
        {"past the last range at its time", 0, TwoRanges, 60, 90, true, "Interstitial showed game timer"},
        {"past the last range too soon", 0, TwoRanges, 60, 89, false, "Game scene timer lower than formula"},
        {"in a gap between ranges", 0, gap, 25, 100000, false, "Game scene timer lower than formula"},
        {"on a blocked level", 0, TwoRanges, 33, 100000, false, "InterstitialShowPerTime | Blocked Level"},
        {"with no ranges", 0, "", 5, 100000, false, "Game scene timer lower than formula"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(PacingRecord(c.opening, c.ranges));
        // Cleared after Make and before Ask, so the count below covers the lines of this one
        // question and none from loading the record.
        log.clear();
        EXPECT_EQ(Ask(c.level, c.seconds), c.shows);
        EXPECT_EQ(log.countAny(c.line), 1u);
    }
}

// The block is switched off as well, so two refusals apply at once and the log shows which one is
// checked first.
TEST_F(Pacing, ABuyerOrARemoveAdsOwnerIsRefusedFirstEvenWithTheBlockOff) {
    const std::string off =
        R"({"version":2,"InterstitialPerTime":[{"DeepLinkLabel":"Default","ShowInterstitial":false}]})";
    // The player's list holds this same shared item, so changing its amount later changes what the
    // player owns without touching the list. It starts at 0, which means not owned.
    auto removeAds = std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::RemoveAds, 0);
    player->consumableData()->ConsumableItems.push_back(removeAds);
    for (const bool buyer : {false, true}) {
        SCOPED_TRACE(buyer ? "buyer" : "remove-ads owner");
        Make(off);
        // One reason at a time: the first pass has an amount of 1 and no buyer flag, the second an
        // amount of 0 with the flag set. Either one alone must be enough to refuse.
        removeAds->SetAmount(buyer ? 0 : 1);
        core->SetIsBuyer(buyer);
        log.clear();
        EXPECT_FALSE(Ask(20, 100000));
        EXPECT_EQ(log.countAny("InterstitialShowPerTime | User has remove ads. Won't show interstitial."), 1u);
        EXPECT_EQ(log.countAny("Interstitial show condition false!!!"), 0u) << "the player is refused first";
    }
}

TEST_F(Pacing, ScreenSwitchesApplyToTheirTagsOnlyAndAClosedAdRestartsTheTimer) {
    // The record leaves out OpeningLevel and BlockedLevels, and level 5 still passes. With 100
    // seconds against a range time of 60 the timer is met, so the refusals below come from the two
    // screen switches alone.
    Make(R"({"version":3,"InterstitialPerTime":[{"DeepLinkLabel":"Default","ShowInterstitial":true,)"
         R"("ShowInterstitialOnLevelFail":false,"ShowInterstitialOnLevelWin":false,)"
         R"("LevelRanges":[{"StartRange":1,"EndRange":50,"Time":60}]}]})");
    EXPECT_FALSE(Ask(5, 100, "GameWin"));
    EXPECT_EQ(log.countAny("Interstitial show condition false for level win!!!"), 1u);
    EXPECT_FALSE(Ask(5, 100, "GameLose"));
    EXPECT_EQ(log.countAny("Interstitial show condition false for level lose!!!"), 1u);
    EXPECT_TRUE(Ask(5, 100, "Shop")) << "another tag is paced by time only";

    // The clock stands at 100 here, and that becomes the time of the last ad. The time since then
    // is 100 - 100 = 0.
    rule->AdShownActions();
    EXPECT_FLOAT_EQ(rule->GetCalculatedAdsTime(), 0.0f);
    // 159 - 100 = 59 is one second short of the range's 60, and 160 - 100 = 60 meets it. The wait
    // counts from the last ad and not from the start of the level.
    EXPECT_FALSE(Ask(5, 159, "Shop"));
    EXPECT_TRUE(Ask(5, 160, "Shop"));
    // Moving the last ad back to 0 makes the whole clock count again: 160 - 0 = 160.
    rule->SetLastAdsShowTime(0);
    EXPECT_FLOAT_EQ(rule->GetCalculatedAdsTime(), 160.0f);
    EXPECT_EQ(rule->DataVersion(), 3);
}

// Level 60 with 100000 seconds would pass the ranges easily, so the refusal can only come from the
// block in force before the load. The same question is answered with true once the fetch has
// ended.
TEST_F(Pacing, UntilTheRecordIsSettledInterstitialsAreRefused) {
    Make(PacingRecord(0, TwoRanges), false);
    EXPECT_FALSE(rule->CanShowInterstitial());
    EXPECT_FALSE(Ask(60, 100000));
    // The log is not cleared in this test, so the single line covers both questions above
    // together.
    EXPECT_EQ(log.countAny("Interstitial show condition false!!!"), 1u);
    // The fetch ends without a new record, and the copy saved by Make is then put in force.
    remote->finish(false);
    EXPECT_TRUE(rule->CanShowInterstitial());
    EXPECT_TRUE(Ask(60, 100000));
}

TEST_F(Pacing, ALabelWithoutABlockTakesDefaultAndTheLatestLabelWins) {
    // Ends in a comma because PacingRecord puts it in front of the Default block. Default is thus
    // second in the array, which shows that it is found by its label and not by its position.
    const std::string whales = R"({"DeepLinkLabel":"whales","ShowInterstitial":true,"ShowInterstitialOnLevelWin":true,)"
                               R"("LevelRanges":[{"StartRange":1,"EndRange":99,"Time":10}],"OpeningLevel":40},)";
    Make(PacingRecord(0, TwoRanges, whales), false);
    // Asked while the first load still waits for the record: the label is kept, not dropped, even
    // when no successful fetch reloads the segment afterwards.
    rule->LoadData("whales");
    remote->finish(false);
    // Stops the test before the pointer is followed if no block is in force.
    ASSERT_TRUE(rule->GetPerTimeData());
    EXPECT_EQ(rule->GetPerTimeData()->DeepLinkLabel, "whales");
    EXPECT_EQ(rule->GetPerTimeData()->OpeningLevel, 40);
    // The block is swapped within the call: the next line reads it with no fetch or frame in
    // between.
    rule->LoadData("unknown segment");
    EXPECT_EQ(rule->GetPerTimeData()->DeepLinkLabel, "Default");
}

TEST(RewardedAdsSegments, EverythingIsOffUntilTheFirstLoadThenTheLabelsBlockOrDefault) {
    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    auto remote = std::make_shared<FakeRemoteConfig>();
    // The answer is prepared before finish(true) delivers it. The Default block leaves out
    // PrePlayCanClose and the second block sets it to false, so both the fallback value and a
    // stated one can be checked.
    remote->strings["RewardedAdsData"] =
        R"({"version":2,"RewardedAdsWithDeepLinks":[)"
        R"({"DeepLinkLabel":"Default","GameWinRewardedType":2,"RewardedMultiplies":[1.5,2,3],"PlayOnRewardedActive":true},)"
        R"({"DeepLinkLabel":"","GameWinRewardedType":1,"PrePlayCanClose":false}]})";
    auto initializer = std::make_shared<ombrix::store::ads::RewardedAdsDataInitializer>(
        tasks, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedAds), remote);
    ombrix::store::ads::RewardedAdsRemoteConfigManager manager(initializer, remote);
    // The remote has not answered yet, so the manager gives out the values of an empty block: type
    // 0, no play-on and no multipliers.
    EXPECT_EQ(manager.GameWinRewardedType(), 0);
    EXPECT_FALSE(manager.PlayOnRewardedActive());
    EXPECT_TRUE(manager.RewardedMultiplies().empty());
    remote->finish(true);
    EXPECT_EQ(manager.GameWinRewardedType(), 2);
    EXPECT_EQ(manager.RewardedMultiplies(), (std::vector<float>{1.5f, 2.0f, 3.0f}));
    EXPECT_TRUE(manager.PlayOnRewardedActive());
    EXPECT_TRUE(manager.PrePlayCanClose()) << "a block that does not say lets the bar close";
    manager.LoadData("");
    EXPECT_EQ(manager.GameWinRewardedType(), 1) << "an empty label is a label like any other";
    EXPECT_FALSE(manager.PrePlayCanClose());
    // No block carries this label, so the type goes from 1 back to the 2 of Default.
    manager.LoadData("lapsed");
    EXPECT_EQ(manager.GameWinRewardedType(), 2);
}

TEST(AdsRecords, TheShippedRecordsHoldADefaultBlock) {
    const auto read = [](const std::string& name) {
        const auto shipped =
            platform::files::readTextFile(platform::assetRoot() / "resources" / (name + ".json"), 8192);
        // An EXPECT, because the lambda returns a string and a gtest ASSERT needs a function that
        // returns nothing. The name and error are added since the lambda serves two files.
        EXPECT_TRUE(shipped.text) << name << ": " << shipped.error;
        return shipped.text.value_or("");
    };
    ombrix::store::ads::InterstitialPerData pacing;
    ASSERT_TRUE(platform::fromJsonText(read("AdsPerTimeData"), pacing));
    // Guards the index below: reading element 0 of an empty list would be undefined behaviour.
    ASSERT_FALSE(pacing.Blocks.empty());
    EXPECT_EQ(pacing.Blocks[0].DeepLinkLabel, "Default");
    EXPECT_TRUE(pacing.Blocks[0].ShowInterstitial);
    EXPECT_FALSE(pacing.Blocks[0].LevelRanges.empty());
    ombrix::store::ads::RewardedAdsData rewarded;
    ASSERT_TRUE(platform::fromJsonText(read("RewardedAdsData"), rewarded));
    ASSERT_FALSE(rewarded.RewardedAdsWithDeepLinks.empty());
    EXPECT_EQ(rewarded.RewardedAdsWithDeepLinks[0].DeepLinkLabel, "Default");
}

// An ads service pacing by the given rule.
class PacedBy final : public ombrix::gameplay::loop::AdsController {
public:
    // The rule may be null, which stands for an ads service that has no condition to show; the
    // last part of the timer text test relies on that.
    explicit PacedBy(std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> rule)
        : rule_(std::move(rule)) {}
    // Shows nothing and calls neither callback, as the timer text only needs the condition.
    void ShowInterstitialAds(std::function<void()>, std::function<void()>, const std::string&,
                             const std::string&) override {}
    std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> InterstitialShowCondition()
        const override {
        return rule_;
    }

private:
    std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> rule_;
};

// The counter is built on the same rule, level and clock as the pacing tests, and only its text is
// compared.
TEST_F(Pacing, TheTimerTextShowsTheOpeningLevelTheRangesTimeOrRemoveAds) {
    struct Case {
        const char* name;
        int level;
        bool removeAds;
        std::string text;
    };
    // The third range overlaps both others. Level 18 lies in 1 to 20 and in 15 to 40, and the text
    // takes the later 75 over 120. Level 60 is past them all and gets 75 too, because last means
    // last in the list and not the highest end, which would give 90.
    const std::string ranges = TwoRanges + R"(,{"StartRange":15,"EndRange":40,"Time":75})";
    const std::vector<Case> cases{
        {"below the opening level", 5, false, "Complete Opening Level"},
        {"in the first range", 11, false, "Spent Time: 42 / 120"},
        {"in two ranges: the last holder", 18, false, "Spent Time: 42 / 75"},
        {"at the last range's end and past it", 60, false, "Spent Time: 42 / 75"},
        {"with remove ads", 11, true, "You have Remove Ads!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(PacingRecord(10, ranges));
        // The player is shared by the cases, so an item added by one would otherwise carry over to
        // the next.
        player->consumableData()->ConsumableItems.clear();
        if (c.removeAds)
            player->consumableData()->ConsumableItems.push_back(
                std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::RemoveAds, 1));
        // Set after Make, which puts the level back to 1 and the clock to 0. No ad has been shown,
        // so the spent time is the full 42.
        core->SetCurrentLevel(c.level);
        clock->SetTimeSpentLevel(42);
        UiScene ui;
        auto& object = ui.Rect("AdTimer");
        auto& text = object.addComponent<platform::UIText>();
        auto& counter = object.addComponent<ombrix::store::ads::AdTimerTextCounter>();
        // The text reference is set before Construct and before any frame runs, so the counter has
        // its target from the start.
        counter.textTimer = platform::Ref<platform::UIText>(&text);
        counter.Construct(player, core, std::make_shared<PacedBy>(rule));
        // Frames have to pass before the text is read, since the counter is a component that lives
        // by the scene's loop.
        ui.Seconds(1.5f);
        EXPECT_EQ(text.text, c.text);
    }
    // Paced by anything else, it writes nothing.
    UiScene ui;
    auto& object = ui.Rect("AdTimer");
    auto& text = object.addComponent<platform::UIText>();
    auto& counter = object.addComponent<ombrix::store::ads::AdTimerTextCounter>();
    counter.textTimer = platform::Ref<platform::UIText>(&text);
    // A marker text that the counter would not produce, so any write at all would show in the
    // check below.
    text.text = "as it was";
    counter.Construct(player, core, std::make_shared<PacedBy>(nullptr));
    ui.Seconds(1.5f);
    EXPECT_EQ(text.text, "as it was");
}

}  // namespace
}  // namespace velmora_test
