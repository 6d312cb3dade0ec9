// The generic tutorial steps: the waits of time and touch, the popup steps with their
// tap-to-continue buttons, the signal steps, and the one-time gifts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/WaitFor.h"
#include "map/tutorials/TutorialAbstract.h"
#include "map/tutorials/TutorialPopupComponents.h"
#include "map/tutorials/steps/GenericTutorialSteps.h"
#include "platform/base/Log.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/RoutineBehaviour.h"
#include "tests/map/TutorialStepBed.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;
namespace signals = ombrix::signals;

// Joins the test framework with the shared bed, which brings the popup stack, signal bus, tutorial
// record and the Start and Ended helpers. Start returns a run that Ended can be asked about after
// any number of frames.
struct GenericTutorialStepsTest : ::testing::Test, TutorialStepBed {};

TEST_F(GenericTutorialStepsTest, ADelayOfZeroOrLessTakesOneFrameAndOtherwiseItsScaledSeconds) {
    // Zero and a negative delay behave alike: the step is still running right after the start and
    // has ended after a single frame, so neither ends at once nor waits forever.
    for (const float seconds : {0.0f, -2.0f}) {
        tut::TutorialStepDelay delay;
        delay.waitForSeconds = seconds;
        const auto run = Start(delay);
        EXPECT_FALSE(Ended(run)) << seconds;
        stack.ui.Step();
        EXPECT_TRUE(Ended(run)) << seconds;
    }
    tut::TutorialStepDelay half;
    half.waitForSeconds = 0.5f;
    const auto run = Start(half);
    // The end is bracketed rather than pinned: not after 29 frames, but by frame 31. That leaves a
    // frame of room for rounding in the summed frame times.
    stack.ui.Step(29);
    EXPECT_FALSE(Ended(run)) << "29 frames are less than half a second";
    stack.ui.Step(2);
    EXPECT_TRUE(Ended(run));
}

TEST_F(GenericTutorialStepsTest, ATapAnywhereEndsInTheFrameThePointerWentDownButNotForAFingerHeldSince) {
    platform::ScriptedInput input;
    platform::ScopedInput scoped{input};
    // The scripted input has to follow the same loop as the steps, so that "went down in this
    // frame" turns into "held" when the loop advances.
    input.attach(stack.ui.loop);
    tut::TutorialStepWaitForTapAnywhere tap;

    input.mouseDown({10, 10});
    stack.ui.Step();
    // The step looks at the pointer as soon as it starts, so a press from the current frame ends
    // it with no further frame.
    EXPECT_TRUE(Ended(Start(tap))) << "the pointer went down in the frame the step starts in";

    stack.ui.Step();  // the finger stays down
    const auto run = Start(tap);
    stack.ui.Step(5);
    EXPECT_FALSE(Ended(run)) << "a held finger is no new tap";
    // The finger has to be lifted and put down again for a new press. Lifting and pressing are a
    // frame apart so that each is seen as its own change.
    input.mouseUp({10, 10});
    stack.ui.Step();
    input.mouseDown({20, 20});
    stack.ui.Step();
    EXPECT_TRUE(Ended(run));
}

TEST_F(GenericTutorialStepsTest, APopupWithoutTapToContinueLogsAndTheTutorialGoesOnAndClosesIt) {
    stack.Add("Popup_Plain");
    platform::LogCapture log;
    tut::TutorialMultiSteps tutorial;
    tutorial.tutorialName = "Plain";
    // The tutorial runs the two steps in order: the first opens the popup, the second looks for
    // its tap-to-continue buttons, finds none, logs the error and carries on to the close.
    auto open = std::make_shared<tut::TutorialStepOpenPopup>();
    open->popupToOpen = "Popup_Plain";
    auto wait = std::make_shared<tut::TutorialStepWaitForButtonsPressedAndClosePopup>();
    wait->popupToClose = "Popup_Plain";
    tutorial.tutorialSteps = {open, wait};
    Runner().TryStartCoroutine(tutorial.ShowTutorial(references));
    stack.ui.Step(10);
    // Exactly one error is expected. The missing button must not stall the tutorial, so the popup
    // is gone and the tutorial is recorded under its tutorialName all the same.
    EXPECT_EQ(log.count(platform::LogLevel::Error, tut::ClosableTutorialStep::MissingTapToContinueError), 1u);
    EXPECT_FALSE(stack.InStack("Popup_Plain"));
    EXPECT_TRUE(record->HasShownGivenTutorial("Plain"));
}

TEST_F(GenericTutorialStepsTest, ButtonsPressedWithoutAPopupToCloseEndsAtThePressAndLeavesThePopupOpen) {
    const auto popup = AddTapPopup("Popup_Tap");
    stack.manager->OpenPopup("Popup_Tap");
    // The popup is opened by hand and given three frames to appear before the step starts, because
    // this step opens nothing itself and has to find the button in a window that is already there.
    stack.ui.Step(3);
    // popupToClose is left unset, which makes the step a plain wait for the press: the popup
    // remains in the stack afterwards.
    tut::TutorialStepWaitForButtonsPressedAndClosePopup wait;
    int finished = 0;
    wait.OnTutorialStepFinished = [&] { ++finished; };
    const auto run = Start(wait);
    stack.ui.Step(3);
    EXPECT_FALSE(Ended(run));
    ASSERT_NE(ContinueOf(*popup), nullptr);
    ContinueOf(*popup)->onClick.Invoke();
    // The press is noted at once, but the waiting routine sees it when it is next resumed, one
    // frame later.
    stack.ui.Step();
    EXPECT_TRUE(Ended(run));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(stack.InStack("Popup_Tap"));
}

TEST_F(GenericTutorialStepsTest, AWaitForAPopupsCloseStartedAfterItClosedWaitsForItsNextClose) {
    stack.Add("Popup_Watched");
    stack.Add("Popup_Other");
    stack.manager->OpenPopup("Popup_Watched");
    stack.ui.Step(3);
    stack.manager->ClosePopup("Popup_Watched");
    stack.ui.Step(3);
    tut::TutorialStepWaitForPopupClose wait;
    wait.tutorialPopup = "Popup_Watched";
    // The wait starts when the popup is already closed. It listens for a close event and does not
    // look at the current state, so it would not end on its own here.
    const auto run = Start(wait);
    stack.manager->OpenPopup("Popup_Other");
    stack.ui.Step(3);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(3);
    EXPECT_FALSE(Ended(run)) << "another popup's close and the close before the start do not count";
    // A full open and close of the watched popup after the start is what ends the wait.
    stack.manager->OpenPopup("Popup_Watched");
    stack.ui.Step(3);
    stack.manager->ClosePopup("Popup_Watched");
    stack.ui.Step(3);
    EXPECT_TRUE(Ended(run));
}

TEST_F(GenericTutorialStepsTest, ClosingAPopupThatIsNotOnTopLogsTheMismatchAndEndsOneFrameLater) {
    stack.Add("Popup_Under");
    stack.Add("Popup_Top");
    stack.manager->OpenPopup("Popup_Under");
    stack.manager->OpenPopup("Popup_Top");
    stack.ui.Step(3);
    platform::LogCapture log;
    tut::TutorialStepClosePopup close;
    close.popup = "Popup_Under";
    const auto run = Start(close);
    // The mismatch is logged during the start itself, before any frame passes, while the run takes
    // one more frame to end.
    EXPECT_EQ(log.countAny("You tried to close 'Popup_Under' but open popups name is 'Popup_Top'."), 1u);
    EXPECT_FALSE(Ended(run));
    stack.ui.Step();
    EXPECT_TRUE(Ended(run));
    // The refused close changes nothing: both popups stay, in the order they were opened.
    EXPECT_EQ(stack.Names(), "Popup_Under Popup_Top");
}

TEST_F(GenericTutorialStepsTest, OpenPopupAnnouncesTheTutorialFirstAndPutsItsContentUnderTheContentParent) {
    auto templates = std::make_shared<platform::Prefabs>();
    templates->define("Tutorial_Extra", [](platform::GameObject&) {});
    stack.container.bindInstance(templates);
    const auto marked = stack.Add("Popup_Marked");
    // The template is exposed as const, and the cast lets the test add children to it. This has to
    // happen before the popup is opened, since the window is built from the template.
    auto& parent = const_cast<platform::GameObject&>(*marked->ContentTemplate()).createChild("Parent");
    parent.addComponent<tut::TutorialPopupContentParentReferencer>();
    const auto plain = stack.Add("Popup_WithSub");
    // This popup has no referencer component, so the extra content is expected in its
    // sub-container instead of under a marked parent.
    const_cast<platform::GameObject&>(*plain->ContentTemplate()).createChild("Popup_Container");

    std::vector<std::string> heard;
    // The handler notes whether the stack is still empty when the signal arrives, which turns the
    // order of signal and open into text that can be compared.
    auto shown = bus->Subscribe<signals::SignalOnTutorialShow>(
        [&] { heard.push_back(stack.Names().empty() ? "shown before the open" : "shown after the open"); });
    tut::TutorialStepOpenPopup open;
    open.popupToOpen = "Popup_Marked";
    open.contentTemplate = "Tutorial_Extra";
    EXPECT_TRUE(Ended(Start(open))) << "it does not wait for the open";
    EXPECT_EQ(heard, std::vector<std::string>{"shown before the open"});
    platform::GameObject* window = stack.manager->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    auto* referencer = window->getComponentInChildren<tut::TutorialPopupContentParentReferencer>(true);
    ASSERT_NE(referencer, nullptr);
    // A count of one shows that the extra content was added a single time; the "(Clone)" suffix
    // shows that it is a copy of the defined prefab.
    ASSERT_EQ(referencer->gameObject().childCount(), 1u);
    EXPECT_EQ(referencer->gameObject().child(0).name(), "Tutorial_Extra(Clone)");

    open.popupToOpen = "Popup_WithSub";
    // The same step object is used again with its contentTemplate unchanged. Opening additively
    // keeps the first popup, so the stack ends up with both names.
    open.openAdditive = true;
    Start(open);
    platform::GameObject* sub = stack.manager->ActivePopupSubContainerInScene();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->childCount(), 1u);
    EXPECT_EQ(sub->child(0).name(), "Tutorial_Extra(Clone)");
    EXPECT_EQ(stack.Names(), "Popup_Marked Popup_WithSub");
}

TEST_F(GenericTutorialStepsTest, TheBoosterStepEndsAfterTheCloseThatFollowsTheFirstBoosterChosen) {
    stack.Add("Popup_Booster");
    int forcedClose = 0;
    // Counting the forced closes, rather than noting that one happened, lets the end of the test
    // show that a second booster causes no second close.
    auto force = bus->Subscribe<signals::OmbSignalForceCloseBoosterUsageScreen>([&] { ++forcedClose; });
    tut::TutorialStepPressBoosterButtonAndOpenPopup booster;
    booster.tutorialPopup = "Popup_Booster";
    const auto run = Start(booster);
    stack.ui.Step(3);
    EXPECT_TRUE(stack.InStack("Popup_Booster"));
    EXPECT_FALSE(Ended(run));
    bus->Fire(ombrix::gameplay::match3::OmbSignalBoosterSelected{2});
    EXPECT_EQ(forcedClose, 0) << "the usage screen is taken down when the wait is over, next frame";
    stack.ui.Step();
    EXPECT_EQ(forcedClose, 1);
    // After the forced close the step still has to close its own popup and wait for that, so it
    // needs a few more frames before it ends.
    stack.ui.Step(5);
    EXPECT_TRUE(Ended(run));
    EXPECT_FALSE(stack.InStack("Popup_Booster"));
    // The finished step no longer reacts: the count stays at one when another booster is chosen.
    bus->Fire(ombrix::gameplay::match3::OmbSignalBoosterSelected{2});
    EXPECT_EQ(forcedClose, 1);
}

TEST_F(GenericTutorialStepsTest, TheMetaQuestsStepBindsThePopupsOwnButtonsAndEndsAfterClosingIt) {
    const auto popup = AddTapPopup("Popup_Quests");
    tut::TutorialStepPressMetaQuestsButtonAndOpenPopup quests;
    quests.tutorialPopup = "Popup_Quests";
    // Both callbacks write to one journal, so a single comparison checks that each fires once and
    // that the start comes before the finish.
    std::vector<std::string> journal;
    quests.OnTutorialStepStarted = [&] { journal.push_back("started"); };
    quests.OnTutorialStepFinished = [&] { journal.push_back("finished"); };
    const auto run = Start(quests);
    stack.ui.Step(3);
    EXPECT_TRUE(stack.background.activeSelf()) << "opened with the background";
    // The step opened this popup itself, and the window exists only after the frames above. The
    // assertion stops the test before a null button would be dereferenced.
    ASSERT_NE(ContinueOf(*popup), nullptr);
    ContinueOf(*popup)->onClick.Invoke();
    stack.ui.Step(5);
    EXPECT_TRUE(Ended(run));
    EXPECT_FALSE(stack.InStack("Popup_Quests"));
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "finished"}));
}

TEST_F(GenericTutorialStepsTest, TheSignalStepsFireAndEndInTheFrameTheyStart) {
    std::vector<std::string> heard;
    auto decoration = bus->Subscribe<signals::IConceptEvents::DecorationTutorialFinished>(
        [&] { heard.push_back("decoration finished"); });
    auto block = bus->Subscribe<signals::IGameInputBlockedEvent::BlockGameInput>(
        [&](const signals::IGameInputBlockedEvent::BlockGameInput& s) {
            heard.push_back(s.block ? "block" : "unblock");
        });
    auto opened = bus->Subscribe<signals::IBattlePassTutorialEvent::BattlePassScreenOpenedForTutorial>(
        [&] { heard.push_back("pass opened"); });
    tut::TutorialStepInvokeDecorationTutorialFinishedEvent finished;
    tut::TutorialStepBlockGameInput blocking;
    blocking.blockInput = true;
    tut::TutorialStepBattlePassInvokeOpenedScreenForTutorialEvent pass;
    // Base pointers let one loop run three different step types. Each has to end inside its own
    // Start call, with no frame in between, so the signals are heard in the order of this list.
    for (tut::TutorialStepAbstract* step : std::vector<tut::TutorialStepAbstract*>{&finished, &blocking, &pass})
        EXPECT_TRUE(Ended(Start(*step)));
    EXPECT_EQ(heard, (std::vector<std::string>{"decoration finished", "block", "pass opened"}));
}

// The battle-pass screen's tutorial scroll, as the screen runs it: five seconds, then its end.
TEST_F(GenericTutorialStepsTest, TheBattlePassScrollStepLastsUntilTheScrollHasFinished) {
    using Events = signals::IBattlePassTutorialEvent;
    auto scroll = bus->Subscribe<Events::BattlePassTutorialScrollAnimationStart>([this] {
        // The bus goes in as a parameter, not as a capture. Parameters are copied into the
        // coroutine's frame, while captures live in the temporary lambda, which is gone by the
        // time the routine resumes after its wait.
        Runner().TryStartCoroutine([](std::shared_ptr<platform::SignalBus> bus) -> platform::Routine {
            auto wait = ombrix::utilities::common::WaitFor::Seconds(5.0f);
            co_yield wait;
            bus->Fire(Events::BattlePassTutorialScrollAnimationFinished{});
        }(bus));
    });
    tut::TutorialStepBattlePassInvokeAnimationStartEvent step;
    const auto run = Start(step);
    // The scroll takes 5 seconds: at 4.9 the step must still be waiting, and at 5.1 the finished
    // signal has been fired and heard.
    stack.ui.Seconds(4.9f);
    EXPECT_FALSE(Ended(run));
    stack.ui.Seconds(0.2f);
    EXPECT_TRUE(Ended(run));
}

TEST_F(GenericTutorialStepsTest, TheQuestListenerEndsOnlyAtAChoiceCompletedAfterItStarted) {
    using Completed = signals::IConceptEvents::QuestInspectCompleted;
    tut::TutorialStepListenDecorationQuestCompletedEvent listen;
    // Fired before the step starts, this completion must have no effect. It shows that the step
    // reacts to the event and does not ask whether a quest was completed earlier.
    bus->Fire(Completed{3, true});
    const auto run = Start(listen);
    stack.ui.Step(2);
    EXPECT_FALSE(Ended(run));
    // Both fields differ from those of the earlier signal and the step still ends, so what counts
    // is when the completion comes.
    bus->Fire(Completed{1, false});
    stack.ui.Step();
    EXPECT_TRUE(Ended(run));
}

// A routine stopped with its scene while it waits holds no subscription on the step asset.
TEST_F(GenericTutorialStepsTest, AWaitingStepStoppedWithItsSceneLeavesNoHandlerBehind) {
    stack.Add("Popup_Booster");
    tut::TutorialStepPressBoosterButtonAndOpenPopup booster;
    booster.tutorialPopup = "Popup_Booster";
    const auto run = Start(booster);
    stack.ui.Step(3);
    ombrix::utilities::common::CoroutineRunner& runner = Runner();
    // The routine is stopped while it waits for a booster, so its normal end, where it would let
    // go of its handler, is never reached. The subscription has to go when the routine itself is
    // torn down.
    platform::ComponentRoutines::StopAllCoroutines(runner);
    stack.ui.Step();
    // The flag is cleared by hand so that the check below depends on the next signal alone: a
    // handler left behind would set it to true again.
    booster.isTutorialStepFinished = false;
    bus->Fire(ombrix::gameplay::match3::OmbSignalBoosterSelected{1});
    EXPECT_FALSE(booster.isTutorialStepFinished) << "the stopped run's handler still hears the booster";
}

// Adds no setup; it gives the gift tests a suite name of their own on the same bed.
struct GiftTutorialStepsTest : GenericTutorialStepsTest {};

TEST_F(GiftTutorialStepsTest, GiftsAreGivenOncePerKeyAcrossAssetsAndLeaveTheUiCopyAlone) {
    tut::TutorialStepGiftConsumables first, second, sameKey;
    first.uniqueStepKey = "GiftA";
    first.SetToGift(SharedInventory({{"Coin", 100}}));
    second.uniqueStepKey = "GiftB";
    second.SetToGift(SharedInventory({{"Coin", 50}}));
    sameKey.uniqueStepKey = "GiftA";
    sameKey.SetToGift(SharedInventory({{"Coin", 1000}}));
    // The first run of "GiftA" gives 100 and its repeat nothing; "GiftB" adds 50; the third asset
    // reuses "GiftA" and its 1000 is refused. The total is 150, so the recorded key decides, not
    // the asset.
    for (auto* step : {&first, &first, &second, &sameKey}) EXPECT_TRUE(Ended(Start(*step)));
    EXPECT_EQ(Amount(*inventory, "Coin"), 150) << "a name the inventory lacked is appended";
    // Amount answers -1 for an item that is not in the list, so this says that the coin never
    // reached the copy the interface shows.
    EXPECT_EQ(Amount(*shown, "Coin"), -1);
    EXPECT_TRUE(record->HasShownGivenTutorial("GiftA"));
    EXPECT_TRUE(record->HasShownGivenTutorial("GiftB"));
}

TEST_F(GiftTutorialStepsTest, PowerUpsComeOneEachInOrderCappedItemsStayAndTheKeyIsRecorded) {
    // MPPowerUp3 is put in at 3 with a cap of 3 before the step runs, so a gift of one more has no
    // room.
    AddItems(*inventory->consumableData(), {{"MPPowerUp3", 3, 3}});
    tut::TutorialStepGivePowerUps powerUps;
    Start(powerUps);
    Start(powerUps);
    std::vector<std::string> names;
    for (const auto& item : inventory->consumableData()->ConsumableItems) names.push_back(item->name());
    // MPPowerUp3 keeps its earlier place, while the two missing power-ups are appended in the
    // order they are given.
    EXPECT_EQ(names, (std::vector<std::string>{"MetaCurrency", "MPPowerUp3", "MPPowerUp1", "MPPowerUp2"}));
    EXPECT_EQ(Amount(*inventory, "MPPowerUp1"), 1) << "given once";
    EXPECT_EQ(Amount(*inventory, "MPPowerUp3"), 3) << "at its cap";
    EXPECT_TRUE(record->HasShownGivenTutorial("GiftedLevelPlayTutorialPowerUps"));
    EXPECT_EQ(Amount(*shown, "MPPowerUp1"), -1);
}

TEST_F(GiftTutorialStepsTest, TwoStarsReachBothCopiesAtOnceOrNeitherWhenRefusedAndTheKeyIsRecordedEither) {
    tut::TutorialStepGiveLotus lotus;
    Start(lotus);
    Start(lotus);
    // Seven is the starting amount plus one gift of two. The second run finds the key recorded and
    // adds nothing; otherwise this would read nine.
    EXPECT_EQ(Amount(*inventory, "MetaCurrency"), 7);
    EXPECT_EQ(Amount(*shown, "MetaCurrency"), 7) << "the counter shows them without a flight";
    EXPECT_TRUE(record->HasShownGivenTutorial("DecorationTutorialGivenLotus"));

    // An inventory without the star item refuses the transaction.
    record->ShownTutorialsClear();
    // With the key cleared the step tries again, and with the item list emptied the transaction
    // has nothing to add to. Without clearing the key first, the step would skip the gift and
    // never reach the refusal.
    inventory->consumableData()->ConsumableItems.clear();
    platform::LogCapture log;
    Start(lotus);
    EXPECT_EQ(Amount(*inventory, "MetaCurrency"), -1);
    // The shown copy still reads 7 rather than 9, so a refused gift does not leave the two copies
    // apart by a half-made change.
    EXPECT_EQ(Amount(*shown, "MetaCurrency"), 7);
    // The key is recorded even though nothing was given, so a refused gift is not tried again
    // later.
    EXPECT_TRUE(record->HasShownGivenTutorial("DecorationTutorialGivenLotus"));
    EXPECT_EQ(log.countAny("Transaction failed."), 1u);
}

}  // namespace
}  // namespace velmora_test
