// The battle pass's map step over a fixture pass and a popup stack: the fly-in first when keys
// were won, the chosen popup after it, the bank's screen without the background, and the step's
// end when its own popup closes; and the same step in the older list form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/live_events/battle_pass/BattlePassSequenceController.h"
#include "features/live_events/battle_pass/BattlePassSequenceControllerNew.h"
#include "map/sequence/SequenceElementBase.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Names = live::BattlePassPopupNames;

// A button whose fly-in the test ends, playing one only when told keys were won.
class BattlePassStepTestButton final
    : public platform::Cloneable<BattlePassStepTestButton, ombrix::economy::flights::MapButton> {
public:
    // The return value tells the step whether a fly-in is playing. The callback is kept and not
    // run, so the test chooses when the fly-in ends, and a call that plays nothing is counted as
    // well. While keysWon is false, finish stays empty and must not be called.
    bool CheckInOut(std::function<void()> inoutFinished) override {
        ++asked;
        if (!keysWon) return false;
        finish = std::move(inoutFinished);
        return true;
    }
    bool keysWon = false;
    int asked = 0;
    std::function<void()> finish;
};

struct BattlePassMapStep : ::testing::Test {
    BattlePassMapStep() : rig(BattlePassTestRecord(), {5}) {
        // "Popup_Other" is never the step's own choice; the tests use it to show that its closing
        // is not mistaken for that of the chosen popup.
        for (const char* name : {Names::Start, Names::Reminder, Names::BonusBank, Names::Screen, "Popup_Other"})
            stack.Add(name);
        button = &stack.ui.Rect("BattlePassButton").addComponent<BattlePassStepTestButton>();
    }
    std::unique_ptr<live::BattlePassSequenceControllerNew> Step() {
        return std::make_unique<live::BattlePassSequenceControllerNew>(controller, stack.manager, button);
    }

    BattlePassRig rig;
    // The empty owner makes this a pointer that never deletes: the controller belongs to the rig.
    // The rig must stay declared above it, both to be built first and to be destroyed later.
    std::shared_ptr<live::BattlePassController> controller{std::shared_ptr<void>{}, &rig.controller()};
    PopupStack stack;
    BattlePassStepTestButton* button = nullptr;
};

}  // namespace

TEST_F(BattlePassMapStep, KeysWithoutAPopupFlyInAndEndAtOnce) {
    // A pass that already runs has no start popup due, so only the keys are left to show.
    controller->StartBattlePass();
    button->keysWon = true;
    auto step = Step();
    EXPECT_FALSE(step->HasAction());
    // The step is started although HasAction said no, and the button is still asked for its
    // fly-in.
    auto task = step->StartTaskAsync({});
    EXPECT_EQ(button->asked, 1);
    EXPECT_TRUE(task.isCompleted()) << "the fly-in is not waited for";
    // Ending the fly-in after the task has completed must not open a popup late.
    button->finish();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(BattlePassMapStep, AReminderWaitsForTheFlyIn) {
    controller->StartBattlePass();
    // Both counts are set before the step is asked, and with them the reminder is the popup due.
    rig.model->SetKeyCount(45);
    rig.model->SetTempKeyCount(55);
    button->keysWon = true;
    auto step = Step();
    ASSERT_TRUE(step->HasAction());
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "") << "not before the fly-in ends";
    button->finish();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Names::Reminder);
    // Another popup over it opening and closing leaves the step waiting.
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    // The step has to compare the closed popup with its own; ending on any close would complete
    // the task here.
    EXPECT_FALSE(task.isCompleted());
    stack.manager->ClosePopup(Names::Reminder);
    stack.ui.Step(30);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(BattlePassMapStep, NothingWonOpensTheStartAtOnce) {
    auto step = Step();
    // HasAction is more than a query: the pass was not started by the test, yet it is active right
    // after this call.
    ASSERT_TRUE(step->HasAction());
    EXPECT_TRUE(controller->IsBattlePassActive()) << "chosen, and started, by HasAction";
    // keysWon is still false, so the button returns false and the popup opens without anyone
    // calling finish.
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Names::Start);
    EXPECT_TRUE(stack.background.activeSelf());
    stack.manager->ClosePopup(Names::Start);
    stack.ui.Step(30);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(BattlePassMapStep, TheBankOpensWithoutTheBackgroundEvenUnasked) {
    controller->StartBattlePass();
    rig.model->SetIsOwned(true);
    rig.model->SetTempKeyCount(810);
    auto step = Step();
    // HasAction is deliberately not called first, so the step has to choose its popup within
    // StartTaskAsync.
    auto task = step->StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Names::BonusBank);
    EXPECT_FALSE(stack.background.activeSelf());
    EXPECT_FALSE(task.isCompleted());
}

TEST_F(BattlePassMapStep, TheScreenOpenedThisVisitSkipsTheFlyIn) {
    controller->StartBattlePass();
    button->keysWon = true;
    // The step is made before the screen opens, so the opening happens during the step's lifetime.
    auto step = Step();
    stack.manager->OpenPopup(Names::Screen, true);
    stack.ui.Step(30);
    auto task = step->StartTaskAsync({});
    // keysWon is true, so a fly-in would have played had the button been asked. The task also ends
    // at once, while the screen is still open.
    EXPECT_EQ(button->asked, 0);
    EXPECT_TRUE(task.isCompleted());
}

// The older, report-driven step: no popup reports no action; the chosen popup opens and the step
// reports completed when it closes, not when another popup above it does.
TEST_F(BattlePassMapStep, TheOlderStepReportsNoActionOrCompletesWhenItsPopupCloses) {
    std::vector<std::string> reports;
    // Puts the step and its connector on one object and subscribes before the step can start. The
    // name is captured by value because the callbacks outlive this call; reports is captured by
    // reference and has to outlive the scene's use of them.
    const auto make = [&](const std::string& name) -> live::BattlePassSequenceController& {
        auto& object = stack.ui.scene.createGameObject(name);
        auto& step = object.addComponent<live::BattlePassSequenceController>();
        auto& connector = object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        connector.OnElementComplete.push_back([&reports, name] { reports.push_back(name + " completed"); });
        connector.OnElementNoAction.push_back([&reports, name] { reports.push_back(name + " no action"); });
        step.Construct(controller, stack.manager);
        return step;
    };
    make("Start").StartElementSequence();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Names::Start);
    EXPECT_TRUE(stack.background.activeSelf());
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_TRUE(reports.empty());
    stack.manager->ClosePopup(Names::Start);
    stack.ui.Step(30);
    EXPECT_EQ(reports, std::vector<std::string>{"Start completed"});

    // The first step started the pass, so a second one finds nothing due. Its report arrives
    // within the call, without a frame being stepped.
    make("Nothing").StartElementSequence();
    EXPECT_EQ(reports.back(), "Nothing no action") << "the pass runs and nothing is due";
}

}  // namespace velmora_test
