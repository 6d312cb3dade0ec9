// The follow-up of a bought pass by where it was bought: play-on resumes the level, the finished
// reminder leads to the unclaimed rewards (now with the paid ones), any other place to the
// purchase screen; a failure and a purchase of another product change nothing.
#include <gtest/gtest.h>

#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/di/SignalBus.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Names = live::BattlePassPopupNames;

struct BattlePassFollowUp : ::testing::Test {
    BattlePassFollowUp() {
        for (const char* name : {Names::UnclaimedRewards, Names::Purchase, Names::FinishedReminder, "Popup_Other"})
            stack.Add(name);
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccess>();
        playOns = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
            [this](const ombrix::gameplay::match3::SignalPlayOnSuccess& signal) {
                withCoin.push_back(signal.withCoin);
            });
        handler = std::make_unique<live::BattlePassIAPSuccessPopupHandler>(
            rig.store, controller, stack.manager,
            stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), bus);
        rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
        rig.controller().StartBattlePass();
        rig.model->SetTempKeyCount(25);
    }

    // Buys the pass with the popup named open, armed with the source.
    std::string BuyFrom(const std::string& popup, const std::string& source) {
        stack.manager->OpenPopup(popup, true);
        stack.ui.Step(30);
        handler->SetSource(source);
        rig.store->Succeed(BattlePassTestProduct);
        stack.ui.Step(60);
        return stack.Names();
    }

    BattlePassRig rig;
    std::shared_ptr<live::BattlePassController> controller{std::shared_ptr<void>{}, &rig.controller()};
    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::SignalSubscription playOns;
    std::vector<bool> withCoin;
    std::unique_ptr<live::BattlePassIAPSuccessPopupHandler> handler;
};

}  // namespace

TEST_F(BattlePassFollowUp, PlayOnResumesTheLevelAndLeavesThePopups) {
    EXPECT_EQ(BuyFrom("Popup_Other", "playon"), "Popup_Other");
    EXPECT_EQ(withCoin, std::vector<bool>{false});
    EXPECT_FALSE(handler->IsArmed());
}

TEST_F(BattlePassFollowUp, TheFinishedReminderLeadsToEveryUnclaimedReward) {
    EXPECT_EQ(BuyFrom(Names::FinishedReminder, "finished_reminder"), Names::UnclaimedRewards);
    // The pass was owned before the screen opened, so it lists step 1's paid reward beside the
    // free ones of steps 0 and 1 (step 0's paid one came with the purchase).
    EXPECT_EQ(controller->UnclaimedRewardCount(), 3);
    EXPECT_TRUE(withCoin.empty());
}

TEST_F(BattlePassFollowUp, AnyOtherPlaceLeadsToThePurchaseScreen) {
    for (const char* source : {"bp_map", ""}) {
        EXPECT_EQ(BuyFrom("Popup_Other", source), Names::Purchase) << source;
        stack.manager->CloseAllPopups();
        stack.ui.Step(60);
    }
}

TEST_F(BattlePassFollowUp, AFailureOrAnotherProductChangesNothing) {
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    handler->SetSource("bp_map");
    handler->SetSource("bp_map");
    rig.store->Succeed("com.velmora.pack_small");
    stack.ui.Step(60);
    EXPECT_EQ(stack.Names(), "Popup_Other") << "a banner bought meanwhile is not the pass";
    EXPECT_TRUE(handler->IsArmed());
    rig.store->Fail(BattlePassTestProduct);
    EXPECT_FALSE(handler->IsArmed());
    rig.store->Succeed(BattlePassTestProduct);
    stack.ui.Step(60);
    EXPECT_EQ(stack.Names(), "Popup_Other");
}

TEST_F(BattlePassFollowUp, ArmingTwiceFollowsUpOnce) {
    handler->SetSource("playon");
    handler->SetSource("playon");
    rig.store->Succeed(BattlePassTestProduct);
    stack.ui.Step(10);
    EXPECT_EQ(withCoin.size(), 1u);
}

}  // namespace velmora_test
