// The group "MapFlayer" as a sub-sequence: its inner lines and pacing in game time, the
// win-streak step chosen by the scene the map was entered from, its has-action answer, the
// feature steps noting their popup, and an outer run that is cancelled or kills while the
// group runs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/sequence/FeaturesWithFlyerSequenceController.h"
#include "map/sequence/SequenceManager.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/SceneManager.h"
#include "tests/map/SequenceFixture.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::sequence;
using ombrix::systems::SceneLoadEventArgs;
using ombrix::ui::popups::Popup;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;
using Lines = std::vector<std::string>;

// A feature step whose run the tests steer and read: Recorded keeps the counts and times (asked,
// startedAt, finishedAt, kills), and the flags hasAction and waits set how the step answers and
// whether it holds until Finish().
class FakeFeature final : public Recorded<FeaturesWithFlyerSequenceElement> {
public:
    // The base is built before popup_, so popup_ holds no name yet while the Recorded constructor
    // runs. The feature base receives the popup manager here, which means the manager must exist
    // before the first feature is made.
    FakeFeature(std::string name, std::string popup, std::shared_ptr<PopupManager> popups,
                const platform::FrameLoop& loop)
        : Recorded(std::move(name), loop, std::move(popups), nullptr), popup_(std::move(popup)) {}
    // This name ties the step to its popup. The PiggyBank step answers "Popup_PiggyBank", the same
    // name the marking test opens, so a change to the "Popup_" prefix in the fixture would leave
    // that step unmarked.
    std::string PopupName() const override { return popup_; }

private:
    std::string popup_;
};

class FlyerSequenceTest : public ::testing::Test, public SequenceBed {
protected:
    // The order of this body matters: first the runner component, which the popup manager's
    // construction dereferences, then the manager, then the features that share it, and last the
    // group built from those features.
    FlyerSequenceTest() {
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        popups = std::make_shared<PopupManager>(
            layer.transform(), nullptr, *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(),
            container, catalog);
        // PiggyBank is the one popup a test opens, so it alone gets content and a catalogue entry.
        // It is added after the manager was built; the catalogue is handed over as a shared
        // pointer, so the later entry is still found.
        auto piggy = std::make_shared<Popup>("Popup_PiggyBank");
        auto content = platform::GameObject::createDetached("PiggyBankContent");
        content->addComponent<platform::RectTransform>();
        content->createChild("Popup_Container").addComponent<platform::RectTransform>();
        piggy->SetContentTemplate(std::move(content));
        catalog->Add(piggy);
        // The order of the names fixes the indices used below and in the first test: 0 BattlePass,
        // 1 PiggyBank, 2 TournamentEndless2D, 3 TournamentEndless1D, 4 Tournament15LevelUnlimited,
        // 5 and 6 the map and session win-streak steps. Inserting a name shifts them.
        for (const char* name : {"BattlePass", "PiggyBank", "TournamentEndless2D", "TournamentEndless1D",
                                 "Tournament15LevelUnlimited", "WinStreakMapSequence", "WinStreakSessionSequence"})
            features.push_back(std::make_shared<FakeFeature>(name, std::string("Popup_") + name, popups, ui.loop));
        // The constructor's order is not the running order: features[3] is passed last among the
        // features, yet it runs fourth, before features[4]. Both win-streak steps are passed and
        // the group picks one at scene load.
        flyer = std::make_shared<FeaturesWithFlyerSequenceController>(
            features[0], features[1], features[2], features[4], features[5], features[6], features[3], loader, tasks);
    }
    // An unknown name throws, so a misspelt feature fails its test at once rather than returning a
    // dangling reference.
    FakeFeature& Feature(const std::string& name) {
        for (auto& feature : features)
            if (feature->Name() == name) return *feature;
        throw std::out_of_range(name);
    }
    // Reads the group's current list on each call, so the result grows from five names to six once
    // a scene load has been announced.
    Lines InnerNames() const {
        Lines names;
        for (const auto& element : flyer->sequenceElements()) names.push_back(element->Name());
        return names;
    }

    // Members are initialised in declaration order, after the SequenceBed base, so ui and tasks
    // are ready for the initialisers here. For the same reason scenes has to stay above loader,
    // which takes it as an argument.
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer container;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::shared_ptr<PopupManager> popups;
    platform::SceneManager scenes{ui.loop};
    ombrix::systems::SceneLoader loader{5.0, scenes, tasks};
    std::vector<std::shared_ptr<FakeFeature>> features;
    std::shared_ptr<FeaturesWithFlyerSequenceController> flyer;
    platform::CancellationTokenSource source;
};

TEST_F(FlyerSequenceTest, TheSceneTheMapWasEnteredFromChoosesTheWinStreakStep) {
    // Of these old scenes, "Main" alone leads to the session step. "Game" and an empty scene name
    // both fall to the map step.
    const struct {
        const char* oldScene;
        const char* last;
    } cases[] = {{"Main", "WinStreakSessionSequence"}, {"Game", "WinStreakMapSequence"}, {"", "WinStreakMapSequence"}};
    for (const auto& c : cases) {
        // Each case needs a new group, because the choice is added to the list at scene load and
        // the check for five steps would fail on a group that had already chosen.
        auto group = std::make_shared<FeaturesWithFlyerSequenceController>(
            features[0], features[1], features[2], features[4], features[5], features[6], features[3], loader, tasks);
        // After the swap, group holds the previous controller. Releasing it before the load is
        // announced leaves the new controller as the one under test when the event goes out.
        flyer.swap(group);
        group.reset();
        EXPECT_EQ(InnerNames().size(), 5u);
        loader.OnSceneLoaded(SceneLoadEventArgs(c.oldScene, "Map"));
        EXPECT_EQ(InnerNames(), (Lines{"BattlePass", "PiggyBank", "TournamentEndless2D", "TournamentEndless1D",
                                       "Tournament15LevelUnlimited", c.last}))
            << c.oldScene;
        EXPECT_EQ(flyer->Name(), "MapFlayer");
    }
}

TEST_F(FlyerSequenceTest, WithNoNewsEveryStepStillRunsPacedAndTheGroupTakesAboutOnePointTwoSeconds) {
    loader.OnSceneLoaded(SceneLoadEventArgs("Game", "Map"));
    // With no news anywhere the question passes through the whole list, which is why even the last
    // step, WinStreakMapSequence, has been asked once.
    EXPECT_FALSE(flyer->HasAction());
    EXPECT_EQ(flyer->sequenceElements().size(), 6u);
    EXPECT_EQ(Feature("WinStreakMapSequence").asked, 1);

    const double start = ui.Now();
    auto run = flyer->StartTaskAsync(source.token());
    // The loop is capped at 300 frames of 10 ms, or 3 seconds, so a run that never completes fails
    // the assertion below instead of hanging.
    for (int frame = 0; frame < 300 && !run.isCompleted(); ++frame) Millis(10);
    ASSERT_TRUE(run.isCompletedSuccessfully());
    const double took = ui.Now() - start;
    // Six waits of 0.1 s before the steps plus 0.6 s after the last make 1.2 s. Each of these
    // seven waits can end up to one 10 ms frame late, hence the 0.07 s allowance above; 1e-6
    // absorbs rounding.
    EXPECT_GE(took, 1.2 - 1e-6);
    EXPECT_LE(took, 1.2 + 0.07);
    for (const char* name : {"BattlePass", "PiggyBank", "TournamentEndless2D", "TournamentEndless1D",
                             "Tournament15LevelUnlimited", "WinStreakMapSequence"})
        EXPECT_EQ(Feature(name).startedAt.size(), 1u) << name;
    EXPECT_TRUE(Feature("WinStreakSessionSequence").startedAt.empty());
    EXPECT_EQ(LinesWith("Sub Sequence: MapFlayer Sequence started").size(), 1u);
    EXPECT_EQ(LinesWith("Sub Sequence: Sequence completed!").size(), 1u);
}

TEST_F(FlyerSequenceTest, HasActionAsksInOrderUpToTheFirstFeatureWithNews) {
    loader.OnSceneLoaded(SceneLoadEventArgs("Main", "Map"));
    // News on the second step should stop the search there: the first two are asked once each and
    // the third not at all.
    Feature("PiggyBank").hasAction = true;
    EXPECT_TRUE(flyer->HasAction());
    EXPECT_EQ(Feature("BattlePass").asked, 1);
    EXPECT_EQ(Feature("PiggyBank").asked, 1);
    EXPECT_EQ(Feature("TournamentEndless2D").asked, 0);
}

TEST_F(FlyerSequenceTest, TheInnerRunLogsEachStepAndWaitsAHundredMillisecondsAfterTheOneBefore) {
    loader.OnSceneLoaded(SceneLoadEventArgs("Game", "Map"));
    FakeFeature& piggy = Feature("PiggyBank");
    piggy.waits = true;
    const double start = ui.Now();
    auto run = flyer->StartTaskAsync(source.token());
    // BattlePass starts after about 100 ms and PiggyBank about 100 ms later, so at 300 ms
    // PiggyBank has started and is held by its waits flag.
    Millis(300);
    ASSERT_EQ(piggy.startedAt.size(), 1u);
    piggy.Finish();
    for (int frame = 0; frame < 300 && !run.isCompleted(); ++frame) Millis(10);
    ASSERT_TRUE(run.isCompletedSuccessfully());

    const double battlePass = Feature("BattlePass").startedAt.at(0);
    EXPECT_GE(battlePass - start, 0.1 - 1e-6);
    EXPECT_LE(battlePass - start, 0.11 + 1e-6);
    const double next = Feature("TournamentEndless2D").startedAt.at(0);
    // The pause counts from the end of the step before, not from its start. PiggyBank is held past
    // its own pacing, so a pause measured from its start would already be over when Finish() is
    // called.
    EXPECT_GE(next - piggy.finishedAt, 0.1 - 1e-6);
    EXPECT_LE(next - piggy.finishedAt, 0.11 + 1e-6);

    Lines expected{"Sub Sequence: MapFlayer Sequence started"};
    for (const char* name : {"BattlePass", "PiggyBank", "TournamentEndless2D", "TournamentEndless1D",
                             "Tournament15LevelUnlimited", "WinStreakMapSequence"}) {
        expected.push_back(std::string("Sub Sequence: Current Sequence Element : ") + name);
        expected.push_back(std::string("Sub Sequence: ") + name + " Completed");
    }
    expected.push_back("Sub Sequence: Sequence completed!");
    // Comparing the whole filtered list checks order as well as content: each step's "Completed"
    // line must come before the next step's "Current Sequence Element" line.
    EXPECT_EQ(LinesWith("Sub Sequence"), expected);
}

TEST_F(FlyerSequenceTest, OpeningThePiggyBankPopupMarksOnlyThatStep) {
    auto handle = popups->OpenPopup("Popup_PiggyBank");
    // The mark appears some frames after the call, so the loop waits for it, for 120 frames at
    // most. The group is not running; the mark comes from the popup manager the step shares.
    for (int frame = 0; frame < 120 && !Feature("PiggyBank").isPopupOpened(); ++frame) ui.Step();
    EXPECT_TRUE(Feature("PiggyBank").isPopupOpened());
    EXPECT_FALSE(Feature("BattlePass").isPopupOpened());
    // Once marked, it stays marked for the scene.
    popups->ClosePopup("Popup_PiggyBank");
    ui.Step(30);
    EXPECT_TRUE(Feature("PiggyBank").isPopupOpened());
}

TEST_F(FlyerSequenceTest, AKillOfTheOuterStepDoesNotReachTheInnerSteps) {
    loader.OnSceneLoaded(SceneLoadEventArgs("Game", "Map"));
    Feature("BattlePass").waits = true;
    SequenceManager outer{bus, tasks};
    auto list = std::make_shared<SequenceElements>(SequenceElements{flyer});
    auto run = outer.StartSequence("Map", list, source.token(), 0);
    Millis(200);
    ASSERT_EQ(Feature("BattlePass").startedAt.size(), 1u);
    // The kill comes while BattlePass is held inside the group. It stays unkilled and still needs
    // its own Finish() before the group, and with it the outer run, can complete.
    Kill();
    EXPECT_EQ(Feature("BattlePass").kills, 0);
    Feature("BattlePass").Finish();
    for (int frame = 0; frame < 300 && !run.isCompleted(); ++frame) Millis(10);
    EXPECT_TRUE(run.isCompletedSuccessfully());
}

TEST_F(FlyerSequenceTest, StartingALevelDuringTheGroupsWaitEndsTheOuterRunAsACancel) {
    loader.OnSceneLoaded(SceneLoadEventArgs("Game", "Map"));
    SequenceManager outer{bus, tasks};
    int canceled = 0;
    auto onCanceled = outer.OnSequenceCanceled.connect([&] { ++canceled; });
    auto after = Step("After");
    auto list = std::make_shared<SequenceElements>(SequenceElements{flyer, after});
    auto run = outer.StartSequence("Map", list, source.token(), 0);
    // Past the six paced steps, inside the 600 ms after them.
    Millis(900);
    // These two checks prove the moment is right: the last inner step has started, but the group's
    // closing wait still holds the outer run.
    ASSERT_EQ(Feature("WinStreakMapSequence").startedAt.size(), 1u);
    ASSERT_FALSE(run.isCompleted());
    source.cancel();
    Millis(10);
    // The cancel does not surface as a cancelled task. The run ends successfully and reports the
    // cancel through OnSequenceCanceled and the log, while the step after the group never starts.
    ASSERT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(after->starts(), 0);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(log.countAny("Sequence: Sequence canceled!"), 1u);
    EXPECT_FALSE(outer.IsSequencePlaying());
    // An ended run must leave no handler on the shared bus, or a later run would be heard twice.
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

TEST(SubSequenceManagerTest, ABaseThatIsNotOverriddenRefusesToAnswerOrRun) {
    UiScene ui;
    platform::FrameTasks tasks{ui.loop};
    SubSequenceManager plain{tasks};
    // Both calls throw directly; StartTaskAsync does not hand back a failed task, so a caller gets
    // the error without awaiting anything.
    EXPECT_THROW(plain.HasAction(), std::logic_error);
    EXPECT_THROW(plain.StartTaskAsync({}), std::logic_error);
}

}  // namespace
}  // namespace velmora_test
