// The starters of the older lists (the scene's session or post-level list, the room lists after
// an item is placed) and the list steps around the map's buttons, with the installer that hands
// the button switches to the container.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "economy/flights/MapButton.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "map/ports/IDialogueChecker.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/sequence/MapUIManagerInstaller.h"
#include "map/sequence/SequenceStarters.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/support/Inventory.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

namespace seq = ombrix::map::sequence;
namespace signals = ombrix::signals;
using Names = std::vector<std::string>;
using ombrix::utility::SceneListener;
using ombrix::utility::SceneManagerEvents;

class StartersTestTutorials final : public ombrix::gameplay::integration::TutorialDataModel {
public:
    bool HasShownGivenTutorial(const std::string& name) const override { return shown.count(name) != 0; }
    void ShownTutorialsAdd(const std::string& name) override { shown.insert(name); }
    std::set<std::string> shown;
};

class StartersTestDialogues final : public ombrix::map::IDialogueChecker {
public:
    // The dot keeps the pairs apart: room 1 with item 12 gives "1.12" and room 11 with item 2
    // gives "11.2".
    bool IsDialogueExists(int32_t conceptIndex, int32_t sequenceIndex) const override {
        return keys.count(std::to_string(conceptIndex) + "." + std::to_string(sequenceIndex)) != 0;
    }
    std::set<std::string> keys;
};

// Only the `canSlide` flag from the interface matters to these tests; sliding does nothing and the
// page is fixed.
class StartersTestSlider final : public ombrix::ui::slider::ISliderMenuController {
public:
    void SlideScreen(int) override {}
    int CurrentPage() const override { return 1; }
};

class StartersTestListener final
    : public platform::Cloneable<StartersTestListener, ombrix::ui::AbstractButtonListener> {
public:
    void OnClickListener() override {}
};

// A map button whose pop-in plays or not, with a set in-out time.
class StartersTestMapButton final
    : public platform::Cloneable<StartersTestMapButton, ombrix::economy::flights::MapButton> {
public:
    float GetInOutTime() override { return inOutTime; }
    // The callback is dropped, so a step that waits for a pop-in can only go on by its own timing,
    // never because the button called back.
    bool CheckInOut(std::function<void()>) override {
        ++checks;
        return plays;
    }
    bool plays = false;
    float inOutTime = 0.0f;
    int checks = 0;
};

class SequenceStartersTest : public ::testing::Test, public RoomSequenceBed {
protected:
    SequenceStartersTest() {
        // The scene history is static and outlives a test, so it is cleared first and only then
        // subscribed to again. Without this, scenes loaded by an earlier test could decide which
        // list a starter picks.
        SceneListener::Reset();
        SceneManagerEvents::Reset();
        SceneListener::SubscribeToSceneManager();
        bus->DeclareSignal<signals::ISequenceKillTrigger::OnSequenceKillTriggered>();
        bus->DeclareSignal<signals::IConceptEvents::QuestInspectCompleted>();
        bus->DeclareSignal<signals::IConceptEvents::CheckForDialogSequence>();
        bus->DeclareSignal<signals::IButtonActivateEvents::MapButtonActivate>();
    }
    // Leaves no subscription or scene history to the tests that run afterwards in the same
    // process.
    ~SequenceStartersTest() override {
        SceneListener::Reset();
        SceneManagerEvents::Reset();
    }
    // One list of one marker.
    seq::SequenceManagerBase::Lists Lists(const std::string& marker, bool waits = false) {
        return {List({&Marker(marker, waits)})};
    }
    // The signal carries `room.placed`, the same number the room reports as its last placed item,
    // so a test sets that field before it confirms.
    void Confirm(bool isNewQuest) {
        bus->Fire(signals::IConceptEvents::QuestInspectCompleted{room.placed, isNewQuest});
    }
    // Builds a starter for room 1 with two kinds of list. The completion side has two lists in a
    // row, "Complete" and "CompleteEnd", so a test can see whether the chain goes on past the
    // first. The dialogue marker always waits, so a dialogue list stays under way once it has
    // started.
    seq::ConceptSequenceStarter& RoomStarter(bool completeWaits = false) {
        auto& starter = ui.scene.createGameObject("ConceptSequenceStarter").addComponent<seq::ConceptSequenceStarter>();
        completeMarker = &Marker("Complete", completeWaits);
        starter.conceptCompleteSequenceElements = {List({completeMarker}), List({&Marker("CompleteEnd")})};
        starter._questCompleteSequenceElements = Lists("Dialogue", true);
        auto data = std::make_shared<ombrix::gameplay::integration::MetaRewardData>();
        auto bundle = SharedInventory({{"VirtualCurrency", 10}});
        // The key is the room and the item: item 3 of room 1 carries a reward. Tests that want a
        // confirmation with nothing behind it use another item, such as 2.
        data->RewardDict.emplace_back("1.3", bundle);
        starter.Construct(loader, progress,
                          std::make_shared<ombrix::gameplay::integration::MetaRewardController>(
                              std::make_shared<ombrix::data::PlayerData>(), data),
                          dialogues, bus, tutorials);
        return starter;
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<StartersTestTutorials> tutorials = std::make_shared<StartersTestTutorials>();
    std::shared_ptr<StartersTestDialogues> dialogues = std::make_shared<StartersTestDialogues>();
    RoomTestMarker* completeMarker = nullptr;
};

// The scene loaded just before the current one decides. "Game" then "Map" gives the post-level
// list; "Main" or "Map" before it, or no earlier scene at all, gives the session list.
TEST_F(SequenceStartersTest, AfterTheLevelThePostLevelListRunsAfterAnyOtherSceneTheSessionList) {
    auto& starter = ui.scene.createGameObject("SequenceStarter").addComponent<seq::SequenceStarter>();
    starter.Construct(bus);
    starter.mapSequenceElements = Lists("Map");
    starter.sessionSequenceElements = Lists("Session");
    // The starter has a runner to ask before StartSequence was ever called, so this needs no null
    // check.
    EXPECT_FALSE(starter.sequenceManager()->IsSequencePlaying());
    struct Case {
        std::vector<const char*> scenes;
        const char* list;
        const char* runner;
    };
    for (const Case& c :
         {Case{{"Game", "Map"}, "Map", "MapSequence"}, Case{{"Main", "Map"}, "Session", "SessionSequence"},
          Case{{"Map", "Map"}, "Session", "SessionSequence"}, Case{{"Map"}, "Session", "SessionSequence"}}) {
        SCOPED_TRACE(c.runner);
        // The same reset and subscription as in the constructor, repeated so that one case's
        // scenes do not count as history for the next.
        SceneListener::Reset();
        SceneManagerEvents::Reset();
        SceneListener::SubscribeToSceneManager();
        for (const char* scene : c.scenes) SceneManagerEvents::LoadedAndActivated(scene);
        started.clear();
        // The counts stay in the list records from one start to the next, so they go back to 0 to
        // give each case the same beginning.
        for (auto& list : starter.mapSequenceElements) list->playedSequence = 0;
        for (auto& list : starter.sessionSequenceElements) list->playedSequence = 0;
        starter.StartSequence();
        EXPECT_EQ(started, Names{c.list});
        EXPECT_EQ(starter.sequenceManager()->name(), c.runner);
    }
}

TEST_F(SequenceStartersTest, TheKillSignalStopsTheStartersList) {
    auto& starter = ui.scene.createGameObject("SequenceStarter").addComponent<seq::SequenceStarter>();
    starter.Construct(bus);
    starter.sessionSequenceElements = Lists("Session", true);
    // No scene was loaded since the reset, so this starts the session list, and its waiting marker
    // keeps the chain playing until the signal comes.
    starter.StartSequence();
    ASSERT_TRUE(starter.sequenceManager()->IsSequencePlaying());
    bus->Fire(signals::ISequenceKillTrigger::OnSequenceKillTriggered{});
    EXPECT_FALSE(starter.sequenceManager()->IsSequencePlaying());

    // A destroyed starter no longer listens.
    starter.StartSequence();
    // Taken before the starter is destroyed, so the runner can still be asked afterwards. It goes
    // on playing through the second signal, which shows that the subscription ended with the
    // starter.
    const auto runner = starter.sequenceManager();
    ui.scene.destroyImmediate(starter.gameObject());
    bus->Fire(signals::ISequenceKillTrigger::OnSequenceKillTriggered{});
    EXPECT_TRUE(runner->IsSequencePlaying());
}

TEST_F(SequenceStartersTest, TheLastItemOfAnUnpaidRoomStartsTheCompletionListOnceAndEndsTheInspect) {
    auto& starter = RoomStarter(true);
    // The shown tutorial opens the way to the dialogue check, which the second confirmation below
    // depends on.
    tutorials->shown.insert("Decoration");
    room.index = 1;
    room.placed = 3;
    loader->complete = true;
    // All conditions hold: the room is complete, its reward is unclaimed and its index 1 equals
    // the current room, both by default. The completion list therefore takes precedence over the
    // dialogue check, although item 1.3 would pass that too.
    Confirm(true);
    EXPECT_EQ(started, Names{"Complete"});
    EXPECT_EQ(starter.sequenceManager()->name(), "ConceptCompleteSequence");
    EXPECT_EQ(room.inspectSets, std::vector<bool>{false});

    // While it plays, a second confirmation goes to the dialogue check (item 1.3 has a reward).
    Confirm(true);
    EXPECT_EQ(started, (Names{"Complete", "Dialogue"}));
    EXPECT_EQ(room.inspectSets.size(), 1u);

    // The dialogue list took the starter's place; the completion list still goes on when its
    // step reports.
    ASSERT_EQ(starter.sequenceManager()->name(), "DialogMetaRewardSequence");
    // The starter refers to the dialogue runner by now, but the completion runner is still alive
    // and attached to its marker, so the late report carries it on to its second list.
    completeMarker->OnSequenceElementCompleted();
    EXPECT_EQ(started, (Names{"Complete", "Dialogue", "CompleteEnd"}));
}

TEST_F(SequenceStartersTest, TheCompletionListNeedsEveryConditionAndOtherwiseOnlyTheTutorialOpensTheDialogueCheck) {
    RoomStarter();
    room.placed = 3;
    struct Case {
        bool complete, claimed;
        int current;
        const char* what;
    };
    // Each row breaks exactly one of the three conditions and keeps the other two. Item 1.3 has a
    // reward, so the dialogue list would start if the tutorial had been shown; here it has not,
    // and nothing starts.
    for (const Case& c : {Case{false, false, 1, "room not complete"}, Case{true, true, 1, "reward paid"},
                          Case{true, false, 2, "another room is current"}}) {
        SCOPED_TRACE(c.what);
        loader->complete = c.complete;
        progress->claimed = c.claimed;
        progress->current = c.current;
        started.clear();
        Confirm(true);
        EXPECT_EQ(started, Names{});
    }
    // The inspect is ended only together with a completion list, so no call may have arrived.
    EXPECT_TRUE(room.inspectSets.empty());
}

// Item 3 has a reward and item 0 a dialogue, while item 2 has neither. A confirmation also needs a
// new item, so the second row starts nothing; the signal has no such condition, so the fifth row
// starts with the same item. The loader reports an incomplete room throughout, which keeps the
// completion list out of the way.
TEST_F(SequenceStartersTest, TheDialogueListStartsForARewardOrADialogueOnANewItemOrWhenTheRoomOpens) {
    auto& starter = RoomStarter();
    tutorials->shown.insert("Decoration");
    dialogues->keys.insert("1.0");
    struct Case {
        int placed;
        bool signal;  // the dialogue-check signal, else a confirmation
        bool isNewQuest;
        bool starts;
    };
    for (const Case& c : {Case{3, false, true, true}, Case{3, false, false, false}, Case{2, false, true, false},
                          Case{0, true, false, true}, Case{3, true, false, true}, Case{2, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "placed " << c.placed << " signal " << c.signal << " new " << c.isNewQuest);
        room.placed = c.placed;
        started.clear();
        // The list from an earlier row is still waiting on its marker when a later row starts it
        // again, so a pending dialogue list does not block a new start.
        for (auto& list : starter._questCompleteSequenceElements) list->playedSequence = 0;
        if (c.signal)
            bus->Fire(signals::IConceptEvents::CheckForDialogSequence{});
        else
            Confirm(c.isNewQuest);
        EXPECT_EQ(started, c.starts ? Names{"Dialogue"} : Names{});
    }
}

// The same confirmation starts the dialogue list in the test above; the tutorial that was not
// shown is the only difference.
TEST_F(SequenceStartersTest, BeforeTheDecorationTutorialAnItemOfAnIncompleteRoomStartsNothing) {
    RoomStarter();
    room.placed = 3;
    Confirm(true);
    EXPECT_EQ(started, Names{});
}

// --- the button steps ---

struct MapButtonStepsTest : SequenceStartersTest {
    StartersTestListener& Listener(const std::string& name) {
        platform::GameObject& object = ui.scene.createGameObject(name);
        // The button goes on first, so it is already on the object when the listener is added.
        object.addComponent<platform::Button>();
        return object.addComponent<StartersTestListener>();
    }
    StartersTestMapButton& MapButton(bool plays, float inOutTime) {
        auto& button = ui.scene.createGameObject("MapButton").addComponent<StartersTestMapButton>();
        button.plays = plays;
        button.inOutTime = inOutTime;
        return button;
    }
    std::shared_ptr<StartersTestSlider> slider = std::make_shared<StartersTestSlider>();
};

// Both steps hold the same two listeners and the same slider, so the second run undoes exactly
// what the first one did. RunStep clears the recorded names, so each Completed() speaks of the
// latest step only.
TEST_F(MapButtonStepsTest, TheSwitchesLockAndFreeTheSlideAndTheirButtons) {
    auto& a = Listener("A");
    auto& b = Listener("B");
    auto& off = Make<seq::MapButtonDeactivator>("Off");
    auto& on = Make<seq::MapButtonsActivator>("On");
    off.mapButtons = {&a, &b};
    on.mapButtons = {&a, &b};
    off.Construct(slider);
    on.Construct(slider, bus);

    RunStep(off);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(slider->canSlide);
    // The "or" inside the false check demands that both buttons are locked; the "and" further down
    // demands that both are free.
    EXPECT_FALSE(a.GetInteractable() || b.GetInteractable());
    EXPECT_EQ(log.countAny("Sequence Buttons deactive"), 1u);

    RunStep(on);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(slider->canSlide);
    EXPECT_TRUE(a.GetInteractable() && b.GetInteractable());
    EXPECT_EQ(log.countAny("Sequence Buttons active"), 1u);
}

TEST_F(MapButtonStepsTest, TheActivatorAnswersTheFlightsSignalWhileEnabledAndItsKillFreesTheMap) {
    auto& a = Listener("A");
    auto& on = Make<seq::MapButtonsActivator>("On");
    on.mapButtons = {&a};
    on.Construct(slider, bus);
    auto& off = Make<seq::MapButtonDeactivator>("Off");
    off.mapButtons = {&a};
    off.Construct(slider);

    // A flight that gives the map back fires the signal the activator hears.
    ombrix::economy::flights::InOutController flight;
    // The flight reaches the bus through its references, and the bus is the only one of them that
    // this call is given.
    flight._inOutControllerReferences = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    flight._inOutControllerReferences->SignalBus = bus;
    off.DeactivateButtons();
    flight.ActivateButtons();
    EXPECT_TRUE(slider->canSlide && a.GetInteractable());

    off.DeactivateButtons();
    // A disabled activator no longer answers the signal, so the map stays locked.
    on.setEnabled(false);
    bus->Fire(signals::IButtonActivateEvents::MapButtonActivate{});
    EXPECT_FALSE(slider->canSlide || a.GetInteractable());

    // A list stopped while the map is locked: the activator's kill frees it.
    auto& hold = Marker("Hold", true);
    // The first list locks the map and reports, the second holds the chain, and the activator's
    // list is never reached. The stop kills it all the same, and that kill is what frees the map.
    // The activator is still disabled from above, so its kill works without the component being
    // enabled.
    runner = seq::SequenceManagerBase::Create({List({&off}), List({&hold}), List({&on})}, "ConceptCompleteSequence");
    runner->StartEventChain();
    ASSERT_FALSE(slider->canSlide);
    runner->StopEventChain();
    EXPECT_TRUE(slider->canSlide && a.GetInteractable());
}

// The first button plays, so the step pauses for somewhere between 0.15 and 0.25 s before it
// checks the next. The other two do not play and are checked without a pause between them. Then it
// waits 1.0 s, the time of the last button in the list, although that one did not play. The end
// falls after 1.15 s and by 1.25 s.
TEST_F(MapButtonStepsTest, ThePopInsWaitAfterEachButtonThatPlaysThenTheLastButtonsInOutTime) {
    auto& step = Make<seq::MapButtonInOutSequenceController>("PopIns");
    // The 9 s on the first two buttons would hold the step far beyond the checks below if either
    // time were used.
    auto& first = MapButton(true, 9.0f);
    auto& second = MapButton(false, 9.0f);
    auto& third = MapButton(false, 1.0f);
    step._mapButtons = {&first, &second, &third};
    RunStep(step);
    EXPECT_EQ(first.checks + second.checks + third.checks, 1);
    ui.Seconds(0.15f);
    EXPECT_EQ(second.checks + third.checks, 0);
    ui.Seconds(0.1f);
    EXPECT_EQ(second.checks + third.checks, 2);
    ui.Seconds(0.9f);
    EXPECT_TRUE(Pending());
    ui.Seconds(0.1f);
    EXPECT_TRUE(Completed());

    // None plays: no action in the same call.
    first.plays = false;
    RunStep(step);
    EXPECT_TRUE(NoAction());
    step._mapButtons.clear();
    RunStep(step);
    EXPECT_TRUE(NoAction());
}

TEST_F(MapButtonStepsTest, TheInstallerInjectsTheGivenSwitchesAndBindsThemAsThemselves) {
    platform::GameObject& playObject = ui.scene.createGameObject("PlayButton");
    auto& play = playObject.addComponent<platform::Button>();
    // Starts locked, so that the check at the end can only pass if the level step unlocked it.
    play.interactable = false;
    auto& level = playObject.addComponent<ombrix::systems::levels::OpenLevelPlayPopupButtonListener>();
    auto& levelStep = Make<seq::LevelButtonActivator>("Level");
    auto& off = Make<seq::MapButtonDeactivator>("Off");
    auto& on = Make<seq::MapButtonsActivator>("On");
    platform::DiContainer container;
    container.bindInstance(bus);
    container.bindInstance<ombrix::ui::slider::ISliderMenuController>(slider);
    // The scene owns the listener. Sharing from an empty pointer gives the container a pointer to
    // it without ownership, so letting go of the binding does not delete a component the scene
    // still holds.
    container.bindInstance(
        std::shared_ptr<ombrix::systems::levels::OpenLevelPlayPopupButtonListener>(std::shared_ptr<void>{}, &level));
    // Runs after the bus, the slider and the listener are bound, because the switches get them
    // from the container here.
    seq::MapUIManagerInstaller(&off, &on, &levelStep).InstallBindings(container);

    // The container hands back the very components given to the installer, not new ones.
    EXPECT_EQ(container.resolve<seq::MapButtonDeactivator>().get(), &off);
    EXPECT_EQ(container.resolve<seq::MapButtonsActivator>().get(), &on);
    // Construct is not called by hand in this test, so a lock, an answer to the signal and an
    // unlocked play button show that each of the three steps got what it needs from the installer.
    off.DeactivateButtons();
    EXPECT_FALSE(slider->canSlide);
    bus->Fire(signals::IButtonActivateEvents::MapButtonActivate{});
    EXPECT_TRUE(slider->canSlide);
    RunStep(levelStep);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(play.interactable);
}

}  // namespace
}  // namespace velmora_test
