// The win streak's two map steps over a popup stack: the info screen then the main popup after
// the very first counted win, the main popup alone at exactly one win of a later streak, the
// unclaimed rewards of an ended streak at a session's start, the next streak asked for by the map
// step, and a missing popup ending the step. And the chests of the ladder's steps.
#include <gtest/gtest.h>

#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/win_streak/WinStreakFixture.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

using namespace winstreak;
using WsStepNames = live::WinStreakPopupNames;

// Holds the streak's rules and model in one rig and the popup manager in one stack. A step reads
// both live, so one made before a win changes its answer after it, and tests may make a new step
// at each point they want to check.
struct WinStreakSteps : ::testing::Test {
    explicit WinStreakSteps(bool withPopups = true) {
        // The rules hear the results from the start.
        rig.rules();
        // Registers the popups under the names the steps open them by. A fixture that passes false
        // keeps the stack bare, so that opening one fails.
        if (withPopups)
            for (const char* name :
                 {WsStepNames::WinStreakPopup, WsStepNames::WinStreakInfoPopup, WsStepNames::WinStreakClaimPopup})
                stack.Add(name);
    }
    // What has been shown is kept in the model and not in the step, so a second step made here
    // behaves like the next map visit.
    template <class Step>
    std::unique_ptr<Step> Make() {
        return std::make_unique<Step>(stack.manager, rig.sharedRules(), nullptr);
    }
    // The thirty frames let the effects of a close happen before the caller looks: the next popup
    // opens, or the step's task completes.
    void Close(const char* name) {
        stack.manager->ClosePopup(name);
        stack.ui.Step(30);
    }

    // Steps and tasks are locals of the test bodies, so they are gone before these members are
    // destroyed.
    WinStreakRig rig;
    PopupStack stack;
};

}  // namespace

TEST_F(WinStreakSteps, TheFirstWinEverOpensTheInfoScreenThenTheMainPopup) {
    auto step = Make<live::WinStreakMapSequenceControllerNew>();
    EXPECT_FALSE(step->HasAction()) << "nothing before the first counted win";
    rig.Win();
    ASSERT_TRUE(step->HasAction());
    // The names are read only after frames have run, because the popup need not be on the stack
    // when the call returns.
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakInfoPopup);
    Close(WsStepNames::WinStreakInfoPopup);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakPopup);
    // One task spans both popups: closing the info screen moves it on to the main popup, and only
    // closing that one completes it.
    EXPECT_FALSE(task.isCompleted());
    Close(WsStepNames::WinStreakPopup);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_TRUE(rig.model()->IsInfoPopupShown());
    // Shown for this streak: the next map visit has nothing to show.
    EXPECT_FALSE(Make<live::WinStreakMapSequenceControllerNew>()->HasAction());
}

TEST_F(WinStreakSteps, ALaterStreakOpensTheMainPopupOnlyAtExactlyOneWin) {
    // Marking the info screen as seen is what makes this a later streak; without it the first win
    // would open that screen first.
    rig.model()->SetIsInfoPopupShown(true);
    rig.Win();
    rig.Win();
    EXPECT_FALSE(Make<live::WinStreakMapSequenceControllerNew>()->HasAction()) << "two wins: not by itself";
    // Starting a step that has no action must still give a completed task and open nothing, or a
    // runner awaiting it would hang.
    auto twoWins = Make<live::WinStreakMapSequenceControllerNew>();
    auto none = twoWins->StartTaskAsync({});
    EXPECT_TRUE(none.isCompleted());
    EXPECT_EQ(stack.Names(), "");

    // Two wins have gone past the condition, so the progress is written back to one to reach the
    // case without a new streak.
    rig.model()->SetProgress(1);
    auto step = Make<live::WinStreakMapSequenceControllerNew>();
    ASSERT_TRUE(step->HasAction());
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakPopup);
    Close(WsStepNames::WinStreakPopup);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_TRUE(rig.model()->IsPopupShownFirstTime());
}

TEST_F(WinStreakSteps, ASessionOffersAnEndedStreaksUnclaimedRewards) {
    rig.model()->SetIsInfoPopupShown(true);
    // Four wins leave something to claim when the streak ends. The single win of the next test
    // leaves nothing, and the two tests differ in that.
    for (int i = 0; i < 4; ++i) rig.Win();
    rig.model()->SetIsPopupShownFirstTime(true);
    rig.rules().OnWinStreakWhileActiveDurationTimerFinished();
    // Unclaimed rewards keep the system active after its timer has run out. With nothing to claim,
    // the same call ends it at once.
    ASSERT_TRUE(rig.schedule().CanWinStreakSystemActive());
    // The map step stays quiet here, since the claim belongs to the session step.
    EXPECT_FALSE(Make<live::WinStreakMapSequenceControllerNew>()->HasAction());
    auto step = Make<live::WinStreakSessionSequenceControllerNew>();
    ASSERT_TRUE(step->HasAction());
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakClaimPopup);
    EXPECT_FALSE(task.isCompleted());
    Close(WsStepNames::WinStreakClaimPopup);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(WinStreakSteps, AnEndedClaimedStreakWithoutASuccessorMakesTheMapStepAskForTheNext) {
    rig.model()->SetIsInfoPopupShown(true);
    // One win earns nothing to claim, so the finished timer below closes the streak completely and
    // leaves room for a successor.
    rig.Win();
    rig.rules().OnWinStreakWhileActiveDurationTimerFinished();
    ASSERT_FALSE(rig.schedule().CanWinStreakSystemActive());
    // The next week: its window holds, but nothing has run the schedule yet.
    rig.clock->present = At(2027, 1, 12, 9);
    auto step = Make<live::WinStreakMapSequenceControllerNew>();
    ASSERT_TRUE(step->HasAction());
    auto task = step->StartTaskAsync({});
    // Asking for the next streak needs no popup, so the task is complete without a single frame
    // being run.
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(stack.Names(), "");
    EXPECT_TRUE(rig.schedule().CanWinStreakSystemActive());
    // The ended streak was cycle one and the step has started cycle two.
    EXPECT_EQ(rig.model()->SystemCycleCount(), 2);
}

// The older scene-component forms on a list of the report-driven runner built here.
struct WinStreakOlderSteps : WinStreakSteps {
    // The list creates the step as a component and keeps it, hence the reference. What Make passes
    // to a constructor goes through Construct here, which must come before RunStep.
    template <class Step>
    Step& MakeOlder() {
        auto& step = list.Make<Step>("WinStreakSequenceController");
        step.Construct(stack.manager, rig.sharedRules());
        return step;
    }
    // Built on the scene of the base fixture's stack, so it is constructed after that stack and
    // destroyed before it.
    OlderStepList list{stack.ui.scene};
};

TEST_F(WinStreakOlderSteps, TheFirstWinOpensInfoThenMainAndTheMapFormCompletesWhenTheMainPopupCloses) {
    list.RunStep(MakeOlder<live::WinStreakMapSequenceController>());
    EXPECT_TRUE(list.NoAction()) << "nothing before the first counted win";
    rig.Win();
    // The second run gets a new component, as the first has already reported that it had no
    // action.
    auto& step = MakeOlder<live::WinStreakMapSequenceController>();
    list.RunStep(step);
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakInfoPopup);
    EXPECT_TRUE(step.shouldWait);
    Close(WsStepNames::WinStreakInfoPopup);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakPopup);
    // Closing the info screen must not count as the end: the report comes with the main popup's
    // close.
    EXPECT_TRUE(list.Pending());
    Close(WsStepNames::WinStreakPopup);
    EXPECT_TRUE(list.Completed());
}

TEST_F(WinStreakOlderSteps, TheSessionFormLeavesTheMainPopupOpenAndWaitsOnlyForTheUnclaimedRewards) {
    rig.model()->SetIsInfoPopupShown(true);
    rig.Win();
    list.RunStep(MakeOlder<live::WinStreakSessionSequenceController>());
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakPopup);
    // Unlike the map form, this one reports at once that it has no action although it has opened a
    // popup, so the steps behind it are not held up.
    EXPECT_TRUE(list.NoAction()) << "the list goes on under the open popup";
    Close(WsStepNames::WinStreakPopup);
    EXPECT_TRUE(list.NoAction()) << "reported once";

    // With the win above this makes four, enough to leave unclaimed rewards when the timer
    // finishes.
    for (int i = 0; i < 3; ++i) rig.Win();
    rig.rules().OnWinStreakWhileActiveDurationTimerFinished();
    list.RunStep(MakeOlder<live::WinStreakSessionSequenceController>());
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), WsStepNames::WinStreakClaimPopup);
    // For the claim popup the session form does wait, and the list goes on only after the close.
    EXPECT_TRUE(list.Pending());
    Close(WsStepNames::WinStreakClaimPopup);
    EXPECT_TRUE(list.Completed());
}

TEST_F(WinStreakOlderSteps, AnEndedClaimedStreakMakesTheMapFormAskForTheNextAndComplete) {
    rig.model()->SetIsInfoPopupShown(true);
    rig.Win();
    rig.rules().OnWinStreakWhileActiveDurationTimerFinished();
    rig.clock->present = At(2027, 1, 12, 9);
    list.RunStep(MakeOlder<live::WinStreakMapSequenceController>());
    EXPECT_TRUE(list.Completed());
    EXPECT_EQ(stack.Names(), "");
    EXPECT_EQ(rig.model()->SystemCycleCount(), 2);
}

// Skips the registration, so the manager knows none of the three names.
struct WinStreakStepsWithoutPopups : WinStreakSteps {
    WinStreakStepsWithoutPopups() : WinStreakSteps(false) {}
};

TEST_F(WinStreakStepsWithoutPopups, APopupThatCannotOpenEndsTheStep) {
    rig.Win();
    // The capture has to exist before the step starts, or the message about the popup would be
    // missed.
    platform::LogCapture log;
    auto step = Make<live::WinStreakMapSequenceControllerNew>();
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    // No close can ever come from a popup that did not open, so the step must end by itself
    // instead of waiting. The main popup is missing too, and the chain still finishes.
    EXPECT_TRUE(task.isCompleted());
    EXPECT_GE(log.countAny(WsStepNames::WinStreakInfoPopup), 1u);
}

TEST(WinStreakChests, TheSameDrawOnEveryRunAndTheFixedChestsWhereTheyBelong) {
    auto chests = live::WinStreakChestHelper::Shipped();
    chests.InitChestList(6);
    const auto first = chests.availableIndices;
    ASSERT_EQ(first.size(), 6u);
    for (const int32_t index : first) {
        EXPECT_GE(index, 0);
        // Each drawn number is an index into the random chests, so with four of them only 0 to 3
        // are valid.
        EXPECT_LT(index, static_cast<int32_t>(chests.randomWinStreakChestList.size()));
    }
    // The first values of the standard 32-bit engine for seed 23 mapped into four chests.
    EXPECT_EQ(first, (std::vector<int32_t>{2, 2, 3, 0, 3, 3}));
    chests.InitChestList(6);
    // A second call replaces the draw; appending would have left twelve entries.
    EXPECT_EQ(chests.availableIndices, first);
    // Three sources are told apart: an early step reads the first-part list at its own index, the
    // final flag wins over the draw, and step 4 goes through the draw, where first[4] is 3 and so
    // picks the fourth random chest.
    EXPECT_EQ(chests.GetChestObject(1, false), chests.firstPartWinStreakChestList[1]);
    EXPECT_EQ(chests.GetChestObject(5, true), chests.finalChest);
    EXPECT_EQ(chests.GetChestObject(4, false), chests.randomWinStreakChestList[static_cast<size_t>(first[4])]);
    platform::LogCapture log;
    // Only six steps were drawn, so step 9 gives an empty name and one error instead of reading
    // past the list.
    EXPECT_EQ(chests.GetChestObject(9, false), "");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "No chest drawn for step 9"), 1u);
}

}  // namespace velmora_test
