// The daily reward's older, report-driven step on a list of the older runner built here: a player
// past the gate with the tutorial shown and today's reward unclaimed gets the popup, and the step
// completes when that popup closes (not another one); a claimed day reports no action.
#include <gtest/gtest.h>

#include "features/live_events/daily_reward/DailyRewardSteps.h"
#include "tests/features/live_events/daily_reward/DailyRewardFixture.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

namespace dr = ombrix::features::liveevents::dailyreward;

TEST(DailyRewardSessionStep, OpensTheDueRewardAndCompletesWhenItsPopupClosesElseReportsNoAction) {
    DailyRewardRig rig;
    rig.core->SetCurrentLevel(12);
    rig.tutorials->ShownTutorialsAdd("DailyReward");
    rig.Start();
    PopupStack stack;
    stack.Add(dr::DailyRewardSequenceControllerNew::SequencePopup);
    stack.Add("Popup_Other");
    OlderStepList list{stack.ui.scene};
    const auto make = [&]() -> dr::DailyRewardSessionSequenceController& {
        auto& step = list.Make<dr::DailyRewardSessionSequenceController>("DailyRewardSessionSequenceController");
        step.Construct(stack.manager, rig.Get<dr::DailyRewardManager>(), rig.tutorials);
        return step;
    };

    list.RunStep(make());
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), dr::DailyRewardSequenceControllerNew::SequencePopup);
    EXPECT_TRUE(stack.background.activeSelf());
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_TRUE(list.Pending()) << "another popup's close is not the step's";
    stack.manager->ClosePopup(dr::DailyRewardSequenceControllerNew::SequencePopup);
    stack.ui.Step(30);
    EXPECT_TRUE(list.Completed());

    rig.Model().SetIsDailyRewardClaimed(true);
    list.RunStep(make());
    stack.ui.Step(30);
    EXPECT_TRUE(list.NoAction());
    EXPECT_EQ(stack.Names(), "");
}

}  // namespace
}  // namespace velmora_test
