// A multi-step tutorial: its steps run one after another as nested routines, its name is in the
// record before its finished callback runs, an empty tutorial is recorded at once, and one stopped
// before its last step is not recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/tutorials/TutorialAbstract.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::tutorials;
using Lines = std::vector<std::string>;

// Waits for its close callback, as a popup step waits for a tap.
class RecordedStep final : public TutorialStepAbstract {
public:
    // The journal is held by reference, so the entries of all steps and of the tutorial's
    // callbacks land in one list, in the order they happened.
    RecordedStep(std::string name, Lines& journal) : name_(std::move(name)), journal_(journal) {}

    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override {
        journal_.push_back(name_ + " starts");
        // Cleared at each start, so a step closed in an earlier run waits again. It also means
        // that closing a step before it has started has no effect.
        isTutorialStepFinished = false;
        while (!isTutorialStepFinished) co_yield nullptr;
        journal_.push_back(name_ + " ends");
    }
    // Only sets the flag. The step writes its "ends" line when its routine is next resumed, so a
    // test must step the loop after closing.
    void CloseTutorialStep() override { isTutorialStepFinished = true; }

private:
    std::string name_;
    Lines& journal_;
};

class TutorialMultiStepsTest : public ::testing::Test {
protected:
    TutorialMultiStepsTest() {
        // The tests and the tutorial share this one record, which lets a test check directly what
        // the tutorial has stored.
        references->TutorialDataModel = record;
        tutorial.tutorialName = "Decoration";
        tutorial.OnTutorialStarted = [this] { journal.push_back("started"); };
        // Looks the name up at the moment of the call, so the journal line itself tells whether
        // recording came before the callback.
        tutorial.OnTutorialFinished = [this] {
            journal.push_back(record->HasShownGivenTutorial("Decoration") ? "finished, recorded"
                                                                          : "finished, not recorded");
        };
    }
    // Hands back a share of the step, so the test can close it while the tutorial also holds it.
    std::shared_ptr<RecordedStep> AddStep(const std::string& name) {
        auto step = std::make_shared<RecordedStep>(name, journal);
        tutorial.tutorialSteps.push_back(step);
        return step;
    }

    // Declared before the scheduler, which is built on it and is destroyed first.
    platform::FrameLoop loop;
    platform::RoutineScheduler scheduler{loop};
    std::shared_ptr<TutorialDataModel> record = std::make_shared<TutorialDataModel>();
    std::shared_ptr<TutorialReferences> references = std::make_shared<TutorialReferences>();
    TutorialMultiStepsSoft tutorial;
    Lines journal;
};

TEST_F(TutorialMultiStepsTest, StepsRunInOrderAndTheNameIsRecordedBeforeTheFinishedCallback) {
    auto a = AddStep("A"), b = AddStep("B"), c = AddStep("C");
    auto routine = tutorial.ShowTutorial(references);
    EXPECT_TRUE(journal.empty()) << "nothing happens before the routine is run";

    // Start runs the routine at once up to its first wait, which lies inside step A, so two lines
    // appear without a frame.
    const auto run = scheduler.Start(routine);
    EXPECT_EQ(journal, (Lines{"started", "A starts"}));
    EXPECT_FALSE(tutorial.isTutorialFinished);
    loop.step(0.1f);
    EXPECT_EQ(journal, (Lines{"started", "A starts"})) << "the tutorial waits inside its step";

    a->CloseTutorialStep();
    // One frame is enough for A to end and B to start; no idle frame lies between two steps.
    loop.step(0.1f);
    EXPECT_EQ(journal.back(), "B starts");
    b->CloseTutorialStep();
    loop.step(0.1f);
    EXPECT_FALSE(record->HasShownGivenTutorial("Decoration"));
    c->CloseTutorialStep();
    // Stops as soon as the run is done and gives up after three frames, so a routine that never
    // ends fails the next check instead of hanging the test.
    for (int frame = 0; frame < 3 && !run->done(); ++frame) loop.step(0.1f);
    EXPECT_TRUE(run->done());
    EXPECT_EQ(journal, (Lines{"started", "A starts", "A ends", "B starts", "B ends", "C starts", "C ends",
                              "finished, recorded"}));
    EXPECT_TRUE(tutorial.isTutorialFinished);
}

TEST_F(TutorialMultiStepsTest, ATutorialWithoutStepsIsRecordedWhenStarted) {
    // With no step to wait for, the whole tutorial completes inside Start; no frame is stepped
    // here.
    scheduler.Start(tutorial.ShowTutorial(references));
    EXPECT_EQ(journal, (Lines{"started", "finished, recorded"}));
    EXPECT_TRUE(tutorial.isTutorialFinished);
}

TEST_F(TutorialMultiStepsTest, ARunStoppedBeforeItsLastStepIsNotRecordedAndRunsAgainFromTheStart) {
    auto a = AddStep("A");
    AddStep("B");
    const auto run = scheduler.Start(tutorial.ShowTutorial(references));
    a->CloseTutorialStep();
    loop.step(0.1f);
    // A has ended and B is waiting at this point, so the run is stopped with one step of two
    // complete.
    scheduler.Stop(run);
    // A further frame shows that the stopped run does not go on to record the name.
    loop.step(0.1f);
    EXPECT_FALSE(record->HasShownGivenTutorial("Decoration"));
    EXPECT_FALSE(tutorial.isTutorialFinished);

    journal.clear();
    // A's flag is still true from the first run. Without the reset at the top of ShowTutorialStep,
    // A would end at once and the journal would run on to B.
    scheduler.Start(tutorial.ShowTutorial(references));
    EXPECT_EQ(journal, (Lines{"started", "A starts"})) << "the asset's steps reset their own flags";
}

}  // namespace
}  // namespace velmora_test
