// The older report-driven runner and its connector: alternatives tried until each list's cap,
// counts that carry over to a new runner, stale and late reports ignored, the stop reaching
// every step, and the connector's exact log lines and answers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceManagerBase.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::sequence;
using Names = std::vector<std::string>;

// A step that notes its start and reports as set; `Blank` leaves it running until told.
class OldStep final : public platform::Cloneable<OldStep, AbstractSequenceElement> {
public:
    // The report goes out inside this call, so a chain of reporting steps runs to its end before
    // StartEventChain returns, and the tests can check right after it. With `Blank` neither
    // condition holds and the runner stays on this step.
    void StartElementSequence() override {
        if (started) started->push_back(gameObject().name());
        if (report == SequenceActions::Complete) OnSequenceElementCompleted();
        if (report == SequenceActions::NoAction) OnSequenceElementNoAction();
    }
    // Counts the call and reports nothing, so a report that arrives after a stop is one the test
    // makes itself.
    void KillSequence(ombrix::utilities::common::CoroutineRunner*) override { ++kills; }

    Names* started = nullptr;
    SequenceActions report = SequenceActions::Complete;
    int kills = 0;
};

class SequenceManagerBaseTest : public ::testing::Test {
protected:
    // The step goes on first, so its connector finds it when the object is enabled; an object
    // made inactive never enables its connector.
    OldStep& Make(const std::string& name, SequenceActions report, bool enabled = true) {
        platform::GameObject& object = ui.scene.createGameObject(name);
        // This has to come before the components go on, so that the connector is added to an
        // object that is already inactive.
        if (!enabled) object.setActive(false);
        OldStep& step = object.addComponent<OldStep>();
        step.started = &started;
        step.report = report;
        object.addComponent<SequenceElementBase>();
        return step;
    }
    // The cap and the count of played steps live in the list record, not in the runner, so two
    // runners given the same record share one count.
    static std::shared_ptr<SequenceElementList> List(std::vector<OldStep*> steps, int cap = 1) {
        auto list = std::make_shared<SequenceElementList>();
        list->maxPlayableSequence = cap;
        for (OldStep* step : steps) list->sequenceElements.emplace_back(step);
        return list;
    }
    std::shared_ptr<SequenceManagerBase> Runner(SequenceManagerBase::Lists lists) {
        auto runner = SequenceManagerBase::Create(std::move(lists), "MapSequence");
        // Connected before the caller starts the chain, because steps that report at once bring
        // the whole run to its end inside StartEventChain. The count goes up on a stop as well as
        // on a natural end.
        finished_ = runner->OnAllElementsFinished.connect([this] { ++finished; });
        return runner;
    }

    UiScene ui;
    platform::LogCapture log;
    Names started;
    int finished = 0;

private:
    platform::Connection finished_;
};

// A has no action, so B is tried in the same list. B completes and brings the count to the cap of
// 1, so C is skipped and D follows. The empty last list offers no step to wait for, and the chain
// ends once.
TEST_F(SequenceManagerBaseTest, EachListPlaysItsAlternativesUntilOneCompletes) {
    auto& a = Make("A", SequenceActions::NoAction);
    auto& b = Make("B", SequenceActions::Complete);
    auto& c = Make("C", SequenceActions::Complete);
    auto& d = Make("D", SequenceActions::Complete);
    auto runner = Runner({List({&a, &b, &c}), List({&d}), List({})});
    runner->StartEventChain();
    EXPECT_EQ(started, (Names{"A", "B", "D"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.countAny("Sequence Start MapSequence"), 1u);
    EXPECT_EQ(log.countAny("MapSequence Sequence Completed "), 1u);
    EXPECT_FALSE(runner->IsSequencePlaying());
    EXPECT_EQ(runner->currentSequence(), nullptr);
}

// A and B bring the first list's count to its cap of 2, so C is skipped. The empty list adds no
// step, and in the last list E alone reaches the default cap of 1, which leaves F out.
TEST_F(SequenceManagerBaseTest, ACapOfTwoRunsTwoCompletingStepsAndAnEmptyListIsPassedToTheNextFirstStep) {
    auto& a = Make("A", SequenceActions::Complete);
    auto& b = Make("B", SequenceActions::Complete);
    auto& c = Make("C", SequenceActions::Complete);
    auto& e = Make("E", SequenceActions::Complete);
    auto& f = Make("F", SequenceActions::Complete);
    auto runner = Runner({List({&a, &b, &c}, 2), List({}), List({&e, &f})});
    runner->StartEventChain();
    EXPECT_EQ(started, (Names{"A", "B", "E"}));
    EXPECT_EQ(finished, 1);
}

// X is set to complete, yet it is never started. Had the runner counted it as completed, the cap
// of 1 would have kept Y out, so Y starting shows that X was passed over like a step without
// action.
TEST_F(SequenceManagerBaseTest, AStepWhoseConnectorWasNeverEnabledCountsAsNoAction) {
    auto& x = Make("X", SequenceActions::Complete, false);
    auto& y = Make("Y", SequenceActions::Complete);
    auto runner = Runner({List({&x, &y})});
    runner->StartEventChain();
    EXPECT_EQ(started, (Names{"Y"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(SequenceManagerBaseTest, AStaleReportIsLoggedAndDoesNotMoveTheChain) {
    auto& a = Make("A", SequenceActions::Complete);
    auto& b = Make("B", SequenceActions::Blank);
    auto& c = Make("C", SequenceActions::Complete);
    auto runner = Runner({List({&a}), List({&b, &c})});
    runner->StartEventChain();
    // The runner holds the connector of the step, not the step itself, and a report counts only
    // when it comes from that connector. If A's second report were taken for B's, the chain would
    // end here and IsSequencePlaying would turn false.
    ASSERT_EQ(runner->currentSequence(), b.SequenceElement());
    a.OnSequenceElementCompleted();
    EXPECT_EQ(log.countAny("The Calling Object : A (SequenceElementBase) Current Sequence B (SequenceElementBase) "
                           "Not Macthing Calling object!!"),
              1u);
    EXPECT_EQ(started, (Names{"A", "B"}));
    EXPECT_EQ(runner->currentSequence(), b.SequenceElement());
    EXPECT_TRUE(runner->IsSequencePlaying());
}

TEST_F(SequenceManagerBaseTest, ANewRunnerOverTheSameRecordsStartsEachFirstStepAndLeavesACompletedListOnNoAction) {
    auto& a = Make("A", SequenceActions::Complete);
    auto& b = Make("B", SequenceActions::Complete);
    auto& c = Make("C", SequenceActions::NoAction);
    auto& d = Make("D", SequenceActions::Complete);
    SequenceManagerBase::Lists lists{List({&a, &b}), List({&c, &d})};
    // A temporary runner is enough, since these steps all report at once and its chain is over
    // before the expression ends. Passing `lists` copies pointers, so the second runner counts on
    // in the same records.
    Runner(lists)->StartEventChain();
    ASSERT_EQ(started, (Names{"A", "C", "D"}));

    started.clear();
    a.report = SequenceActions::NoAction;
    c.report = SequenceActions::Complete;
    auto second = Runner(lists);
    second->StartEventChain();
    // A's list is at its cap already: its no-action leaves the list instead of trying B.
    EXPECT_EQ(started, (Names{"A", "C"}));
    // D's completion in the first run made this 1 and C's in the second makes it 2, above the cap
    // of 1. The first step of a list is started whatever the count says, and a no-action adds
    // nothing to it.
    EXPECT_EQ(lists[1]->playedSequence, 2);

    second->ClearAllSequenceCounters();
    EXPECT_EQ(lists[0]->playedSequence, 0);
    EXPECT_EQ(lists[1]->playedSequence, 0);
}

TEST_F(SequenceManagerBaseTest, TheStopKillsEveryStepEndsTheChainAndIgnoresTheLateReport) {
    auto& a = Make("A", SequenceActions::Blank);
    auto& b = Make("B", SequenceActions::Complete);
    auto& c = Make("C", SequenceActions::Complete);
    auto runner = Runner({List({&a, &b}), List({&c})});
    runner->StartEventChain();
    runner->StopEventChain();
    // B and C were never started and are killed all the same, so a step can receive its kill
    // without having run.
    EXPECT_EQ(a.kills + b.kills + c.kills, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(runner->IsSequencePlaying());

    log.clear();
    // After a stop the report is dropped without a line, unlike a stale report during a run, which
    // is logged as not matching.
    a.OnSequenceElementCompleted();
    EXPECT_EQ(started, (Names{"A"}));
    EXPECT_EQ(log.countAny("Not Macthing"), 0u);
    // A stop while idle still tells the listeners, but kills nothing.
    runner->StopEventChain();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(a.kills, 1);
}

TEST_F(SequenceManagerBaseTest, TheConnectorSaysWhetherAReportReachedARunner) {
    auto& lone = Make("Lone", SequenceActions::Blank);
    SequenceElementBase& connector = *lone.SequenceElement();
    connector.SubscribeToEvents();
    EXPECT_EQ(log.countAny("This SequenceElement : Lone is not connected to any SequenceManager!"), 1u);
    EXPECT_FALSE(connector.CompleteEvent());
    EXPECT_EQ(log.countAny("OnElementComplete on object : Lone is null! Returning false..."), 1u);
    log.clear();
    // With no runner attached both reports answer false, but only the completion leaves a line;
    // the no-action stays silent.
    EXPECT_FALSE(connector.NoAction());
    EXPECT_TRUE(log.entries().empty());

    auto& a = Make("A", SequenceActions::Blank);
    auto& b = Make("B", SequenceActions::Blank);
    auto runner = Runner({List({&a, &b})});
    runner->StartEventChain();
    // True means a runner took the report. It moves on inside the call, so B has started by the
    // time the answer is back.
    EXPECT_TRUE(a.SequenceElement()->NoAction());
    EXPECT_EQ(log.countAny("No Action called on : A"), 1u);
    EXPECT_EQ(started, (Names{"A", "B"}));
    EXPECT_TRUE(b.SequenceElement()->CompleteEvent());
    EXPECT_EQ(log.countAny("Complete event called on : B"), 1u);
    EXPECT_EQ(finished, 1);
}

TEST_F(SequenceManagerBaseTest, AThrowingHandlerIsLoggedAsAnErrorAndTheReportAnswersFalse) {
    auto& a = Make("A", SequenceActions::Blank);
    SequenceElementBase& connector = *a.SequenceElement();
    // The handlers are put straight into the connector's lists, without a runner. The exception
    // must not escape the report: it becomes an error line and the answer false, so false can mean
    // a broken handler as well as a missing runner.
    connector.OnElementComplete.push_back([] { throw std::runtime_error("handler broke"); });
    connector.OnElementNoAction.push_back([] { throw std::runtime_error("handler broke"); });
    EXPECT_FALSE(connector.CompleteEvent());
    EXPECT_FALSE(connector.NoAction());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "handler broke"), 2u);
}

}  // namespace
}  // namespace velmora_test
