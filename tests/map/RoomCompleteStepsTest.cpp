// The steps of the room-completion and dialogue-and-reward lists: the reward's transaction and
// chest flight, the photo, the screens that wait for their close, the new-room button, the
// rating offer, the pause, the replay, the slides and the two signals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/ICameraToTexture.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "map/sequence/ConceptCompleteSteps.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/Inventory.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace seq = ombrix::map::sequence;
namespace signals = ombrix::signals;
using ombrix::data::ConsumableData;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;

// Records the file names it is asked for in place of taking pictures. The photo step is not handed
// a camera; the test puts this one on the step's own game object as a component.
class RoomStepsTestCamera final : public platform::Cloneable<RoomStepsTestCamera>,
                                  public ombrix::map::ICameraToTexture {
public:
    void GetScreenshotFromCamera(const std::string& fileName) override { shots.push_back(fileName); }
    std::vector<std::string> shots;
};

// Writes the direction and the dialog flag into one string per call, so a single comparison covers
// the calls, their flags and their order.
class RoomStepsTestSlides final : public ombrix::map::IConceptSlideListedItems {
public:
    void ToNewPosition(bool dialog) override { calls.push_back(dialog ? "new dialog" : "new"); }
    void ToDefaultPosition(bool dialog) override { calls.push_back(dialog ? "default dialog" : "default"); }
    std::vector<std::string> calls;
};

// Notes the flight it is asked for; the test ends it.
class RoomStepsTestChest final : public ombrix::economy::flights::InOutController {
public:
    // Keeps what the step passes in and returns without ending the flight. The end action is
    // copied, so the test can call it after this call has returned and decide when the step
    // finishes.
    void StartInoutSequence(const ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string& source, int layerOrder) override {
        flown = data.ToString();
        start = startPosition;
        this->references = std::move(references);
        this->source = source;
        layer = layerOrder;
        // Read at the moment of the call, which shows that the step switched the button activator
        // off before starting the flight and not afterwards.
        buttonsUsedAtStart = UsingButtonActivator;
        end = onEnded;
    }
    std::string flown;
    // Starts away from zero, so a zero seen later must have come from the step. buttonsUsedAtStart
    // begins as true for the same reason.
    platform::Vector3 start{1, 1, 1};
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references;
    std::string source;
    int layer = 0;
    bool buttonsUsedAtStart = true;
    EndAction end;
};

// Joins the room sequence bed, which supplies the scene, the room, its progress and the marker
// steps, with a signal bus and a popup manager. A test makes a step, constructs it by hand and
// runs it, then reads the result as Completed, NoAction or Pending.
class RoomCompleteStepsTest : public ::testing::Test, public RoomSequenceBed {
protected:
    RoomCompleteStepsTest() {
        // The signals the steps in these tests fire, declared before a test subscribes or a step
        // fires.
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<signals::IConceptEvents::ConceptFinished>();
        bus->DeclareSignal<signals::IConceptEvents::CheckForDialogSequence>();
        auto& coroutines = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        for (const char* name :
             {"Screen_AreaCompleted", "Screen_AreaCompletedPhoto", "Screen_DecorationMotto", "Popup_RateUs",
              "Screen_DecorationNewRoomUnlocked", "Popup_NoConnection", "Popup_NewStoriesComingSoon", "Popup_Other"})
            catalog->Add(EmptyWindowPopup(name));
        popups =
            std::make_shared<PopupManager>(layer.transform(), &background.transform(), coroutines, container, catalog);
    }
    // Looks at the active popup alone, so one that lies beneath another does not count as open.
    // With nothing open the pointer is null and the answer is false.
    bool Open(const char* name) const {
        const auto active = popups->ActivePopup();
        return active && active->name() == name;
    }
    void Close(const char* name) {
        popups->ClosePopup(name);
        // Time for the close to finish, since the waiting steps end on it.
        ui.Seconds(0.5f);
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    // Must come before background, whose initializer makes it a child of this object.
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::shared_ptr<PopupManager> popups;
};

// The reward goes through a transaction that either happens whole or not at all. The first run
// adds 250 to 100, giving 350, fires the earning signal once and sets the claimed flag.
TEST_F(RoomCompleteStepsTest, TheClaimPaysTheRoomRewardAndMarksItClaimedBeforeTheNextStep) {
    auto player = std::make_shared<ombrix::data::PlayerData>();
    AddItems(*player->consumableData(), {{"VirtualCurrency", 100}});
    room.rewards = SharedInventory({{"VirtualCurrency", 250}});
    std::vector<std::string> earned;
    auto heard = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
        [&](const auto& signal) { earned.push_back(signal.Source + " " + signal.ConsumableData->ToString()); });
    auto& claim = Make<seq::ConceptClaimRewards>("Claim");
    claim.Construct(loader, player, progress, bus);
    RunStep(claim);
    ASSERT_TRUE(Completed());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 350);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0], "RoomComplete " + room.rewards->ToString());
    EXPECT_TRUE(progress->claimed);
    EXPECT_EQ(log.countAny("Concept Reward | Transaction successful."), 1u);

    // A reward the inventory refuses (it would go below zero) changes and fires nothing.
    progress->claimed = false;
    // 350 - 1000 would be -650, which the inventory refuses. The step then reports no action, the
    // balance stays at 350 and the list of earnings stays at one.
    room.rewards = SharedInventory({{"VirtualCurrency", -1000}});
    RunStep(claim);
    EXPECT_TRUE(NoAction());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 350);
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_FALSE(progress->claimed);
    EXPECT_EQ(log.countAny("Concept Reward | Transaction failed."), 1u);
}

// The claimed flag must be set before the step reports completion, because the following step
// starts from that report. Reading the flag after the run would not show this order, so a hook on
// the marker that follows reads it at that moment.
TEST_F(RoomCompleteStepsTest, TheClaimIsDoneWhenTheNextStepSeesTheFlag) {
    auto player = std::make_shared<ombrix::data::PlayerData>();
    AddItems(*player->consumableData(), {{"MetaCurrency", 0}});
    room.rewards = SharedInventory({{"MetaCurrency", 3}});
    auto& claim = Make<seq::ConceptClaimRewards>("Claim");
    claim.Construct(loader, player, progress, bus);
    bool claimedSeen = false;
    RunStep(claim);  // makes the markers
    // The first run has already set the flag; without this reset the hook would see true whatever
    // the order in the second run.
    progress->claimed = false;
    AfterMarker().onStart = [&] { claimedSeen = progress->claimed; };
    RunStep(claim);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(claimedSeen);
}

// The step hands the reward to the chest controller and stays pending until the flight calls its
// end action. The fake chest holds that action back, so both states can be seen.
TEST_F(RoomCompleteStepsTest, TheChestFliesTheRewardFromTheOriginBehindTheButtonsAndEndsWithTheFlight) {
    room.rewards = SharedInventory({{"VirtualCurrency", 40}});
    auto chest = std::make_shared<RoomStepsTestChest>();
    auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    auto& step = Make<seq::ConceptChestClaimController>("Chest");
    step.conceptChestInOutController = chest;
    step.Construct(loader, references);
    RunStep(step);
    ASSERT_TRUE(Pending());
    EXPECT_EQ(chest->flown, room.rewards->ToString());
    EXPECT_EQ(chest->source, "MetaComplete");
    EXPECT_EQ(chest->layer, -1);
    EXPECT_FALSE(chest->buttonsUsedAtStart);
    EXPECT_EQ(chest->references, references);
    // The recorder starts at (1, 1, 1), a sum of 3, so a sum of zero means the step passed its own
    // start position.
    EXPECT_FLOAT_EQ(chest->start.x + chest->start.y + chest->start.z, 0.0f);
    ASSERT_TRUE(chest->end);
    chest->end();
    EXPECT_TRUE(Completed());
}

// Room 4 gives the name "Decoration_4_ScreenShot". No scene time passes between the run and the
// check, so the step has to complete within its own call.
TEST_F(RoomCompleteStepsTest, ThePhotoIsNamedByTheCurrentRoomAndDoneInTheSameCall) {
    progress->current = 4;
    auto& step = Make<seq::ConceptScreenshotController>("Photo");
    auto& camera = step.gameObject().addComponent<RoomStepsTestCamera>();
    step.Construct(popups, progress);
    RunStep(step);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(camera.shots, std::vector<std::string>{"Decoration_4_ScreenShot"});
}

// The three steps share one pattern: open a screen, wait, and complete when that screen closes.
// They differ in the popup's name and in whether the background is shown behind it.
TEST_F(RoomCompleteStepsTest, EachScreenOpensWithOrWithoutTheBackgroundAndEndsItsStepWhenItCloses) {
    auto& completed = Make<seq::ConceptAreaCompleteScreenController>("Completed");
    auto& photo = Make<seq::ConceptAreaCompletedPhotoController>("Photo");
    auto& motto = Make<seq::ConceptMotto>("Motto");
    completed.Construct(popups);
    photo.Construct(popups);
    motto.Construct(popups);
    struct Case {
        seq::AbstractSequenceElement* step;
        const char* popup;
        bool background;
    };
    for (const Case& c :
         {Case{&completed, "Screen_AreaCompleted", false}, Case{&photo, "Screen_AreaCompletedPhoto", false},
          Case{&motto, "Screen_DecorationMotto", true}}) {
        SCOPED_TRACE(c.popup);
        RunStep(*c.step);
        ui.Seconds(0.5f);
        ASSERT_TRUE(Open(c.popup));
        EXPECT_EQ(background.activeSelf(), c.background);
        // A different popup opening and closing over the screen must leave the step pending; its
        // own screen's close ends it.
        popups->OpenPopup("Popup_Other");
        ui.Seconds(0.5f);
        Close("Popup_Other");
        EXPECT_TRUE(Pending());
        Close(c.popup);
        EXPECT_TRUE(Completed());
    }
}

TEST_F(RoomCompleteStepsTest, AScreenThatCannotOpenIsNoActionAtOnceInsteadOfHoldingTheList) {
    auto& motto = Make<seq::ConceptMotto>("Motto");
    auto& coroutines = *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
    // A separate manager with an empty catalog, so the opening fails. The step has to answer at
    // once, because no close would ever come to end it.
    motto.Construct(std::make_shared<PopupManager>(layer.transform(), nullptr, coroutines, container,
                                                   std::make_shared<PopupCatalog>()));
    RunStep(motto);
    EXPECT_TRUE(NoAction());
    EXPECT_EQ(log.countAny("Screen_DecorationMotto"), 1u);
}

// The step shows the button and then waits; it opens no popup itself, so the test plays the part
// of the button's outcome. Closing one of the three named popups completes it, closing another
// does not, and the button stays visible afterwards.
TEST_F(RoomCompleteStepsTest, TheNewRoomButtonShowsAndItsStepEndsOnTheCloseOfAnyOfItsThreePopups) {
    auto& step = Make<seq::ConceptNewRoomButtonController>("NewRoom");
    step.Construct(popups);
    platform::GameObject& button = ui.scene.createGameObject("NewRoomButton");
    step._newRoomButton = &button;
    for (const char* popup : {"Screen_DecorationNewRoomUnlocked", "Popup_NoConnection", "Popup_NewStoriesComingSoon"}) {
        SCOPED_TRACE(popup);
        // Hidden again on each pass, so the check after the run proves that this run showed it.
        button.setActive(false);
        RunStep(step);
        EXPECT_TRUE(button.activeSelf());
        popups->OpenPopup("Popup_Other");
        ui.Seconds(0.5f);
        Close("Popup_Other");
        EXPECT_TRUE(Pending());
        popups->OpenPopup(popup);
        ui.Seconds(0.5f);
        Close(popup);
        EXPECT_TRUE(Completed());
        EXPECT_TRUE(button.activeSelf());
    }
}

TEST_F(RoomCompleteStepsTest, TheRatingOfferShowsOnlyToAnUnratedPlayerInAnOddRoomWithNothingPlaced) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    auto& step = Make<seq::DecorationOpenRateUs>("RateUs");
    step.Construct(core, progress, popups, loader);
    struct Case {
        int rating, current, placed;
        bool shows;
    };
    // The offer needs three things at once: rating 0, an odd room number and nothing placed. Rooms
    // 1, 3 and 5 pass; rooms 2 and 4 fail on the number, the sixth case on a placed item, and the
    // last two on an existing rating.
    for (const Case& c : {Case{0, 1, 0, true}, Case{0, 3, 0, true}, Case{0, 5, 0, true}, Case{0, 2, 0, false},
                          Case{0, 4, 0, false}, Case{0, 1, 1, false}, Case{1, 1, 0, false}, Case{5, 3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating << " room " << c.current << " placed " << c.placed);
        core->SetRatingByUser(c.rating);
        progress->current = c.current;
        room.placed = c.placed;
        RunStep(step);
        // Checked before the popup is closed, so the step completes on opening the offer and does
        // not hold the list until the player answers.
        EXPECT_EQ(Completed(), c.shows);
        EXPECT_EQ(NoAction(), !c.shows);
        ui.Seconds(0.5f);
        EXPECT_EQ(Open("Popup_RateUs"), c.shows);
        if (c.shows) {
            EXPECT_TRUE(background.activeSelf());
            // An offer left open would still be active in the next case and make its Open check
            // wrong.
            Close("Popup_RateUs");
        }
    }
}

// The dialogue check is fired after the step has completed, so the step that follows has already
// started when the signal is heard. With one item placed the step reports no action and the signal
// is not sent.
TEST_F(RoomCompleteStepsTest, TheStartDialogueStepAsksForTheDialogueListOnlyInARoomJustOpened) {
    std::vector<std::string> order;
    auto heard = bus->Subscribe<signals::IConceptEvents::CheckForDialogSequence>([&] { order.push_back("check"); });
    auto& step = Make<seq::ConceptStartDialogueSequence>("StartDialogue");
    step.Construct(bus, loader);
    RunStep(step);  // makes the markers
    // The first run may have recorded a signal of its own; clearing keeps the order of the second
    // run alone.
    order.clear();
    AfterMarker().onStart = [&] { order.push_back("next step"); };
    room.placed = 0;
    RunStep(step);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(order, (std::vector<std::string>{"next step", "check"}));

    order.clear();
    room.placed = 1;
    RunStep(step);
    EXPECT_TRUE(NoAction());
    EXPECT_EQ(order, std::vector<std::string>{"next step"});
}

// The reverse of the dialogue step's order: here the signal goes out first and completion follows,
// so listeners have handled the finished room by the time the next step starts.
TEST_F(RoomCompleteStepsTest, TheNextAreaStepFinishesTheRoomWithIndexZeroBeforeItIsDone) {
    std::vector<std::string> order;
    auto heard = bus->Subscribe<signals::IConceptEvents::ConceptFinished>(
        [&](const auto& signal) { order.push_back("finished " + std::to_string(signal.ConceptIndex)); });
    auto& step = Make<seq::ConceptNextAreaOpen>("NextArea");
    step.Construct(bus);
    RunStep(step);
    // Drops what the first run recorded; that run is there to create the markers, which the hook
    // below needs.
    order.clear();
    AfterMarker().onStart = [&] { order.push_back("next step"); };
    RunStep(step);
    EXPECT_EQ(order, (std::vector<std::string>{"finished 0", "next step"}));
}

TEST_F(RoomCompleteStepsTest, ThePauseTakesItsTimeAndAtLeastOneFrame) {
    auto& step = Make<seq::ConceptWaitForAnimation>("Wait");
    // Zero and a negative time behave alike: the step is still pending right after its start and
    // completes on the next frame, so it does not finish inside its own call.
    for (float seconds : {0.0f, -1.0f}) {
        step._stopSequenceTime = seconds;
        RunStep(step);
        EXPECT_TRUE(Pending());
        ui.Step();
        EXPECT_TRUE(Completed());
    }
    step._stopSequenceTime = 0.5f;
    RunStep(step);
    // 0.45 s is short of the 0.5 s pause, and the further 0.1 s brings it to 0.55 s, past the end.
    ui.Seconds(0.45f);
    EXPECT_TRUE(Pending());
    ui.Seconds(0.1f);
    EXPECT_TRUE(Completed());
}

// The room's preview calls back after the set number of frames. With 3, the step is pending after
// two frames and complete after the third.
TEST_F(RoomCompleteStepsTest, TheReplayIsDoneWhenTheRoomsPreviewCallsBackAndStopsWithItsObject) {
    auto& step = Make<seq::ConceptAnimateAllDecorations>("Replay");
    step.Construct(loader);
    room.previewFrames = 3;
    RunStep(step);
    ui.Step(2);
    EXPECT_TRUE(Pending());
    ui.Step();
    EXPECT_TRUE(Completed());

    RunStep(step);
    // Deactivating the step's object stops the wait. Five frames are more than the three the
    // preview needs, so a wait still alive would have completed by then.
    step.gameObject().setActive(false);
    ui.Step(5);
    EXPECT_TRUE(Pending());
}

// Neither step waits: no scene time passes between a run and its check. Sliding out asks the list
// for its new position and sliding in for its default one, and _forDialog is passed on as the
// flag, which gives "new" for the step left as made and "default dialog" for the one set to true.
TEST_F(RoomCompleteStepsTest, TheSlidesMoveTheirListAndAreDoneWithoutWaitingForTheMoves) {
    RoomStepsTestSlides slides;
    auto& out = Make<seq::ConceptSlideOutMetaButtons>("SlideOut");
    auto& in = Make<seq::ConceptSlideInMetaButtons>("SlideIn");
    out._slideListed = &slides;
    in._slideListed = &slides;
    in._forDialog = true;
    RunStep(out);
    EXPECT_TRUE(Completed());
    RunStep(in);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(slides.calls, (std::vector<std::string>{"new", "default dialog"}));
}

}  // namespace
}  // namespace velmora_test
