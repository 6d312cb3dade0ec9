// The map steps of the fifteen-level and the two-dimensional tournaments over a popup stack and
// the real controllers (loopback game server): the fly-in choice, the name and picture road, the
// completion popup's switch, and the ends that keep the map's list from waiting for good.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/flights/MapButton.h"
#include "features/tournaments/common/TournamentMapSteps.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DSequenceController.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceElementList.h"
#include "map/sequence/SequenceManagerBase.h"
#include "platform/base/Log.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;
// These names serve twice: the rig registers popups in the stack under them, and the tests compare
// them with what Names() returns. An empty string from Names() is how the tests read a stack with
// no popup on it.
constexpr const char* FifteenStart = "Popup_Tournament_15LevelUnlimited_Start";
constexpr const char* FifteenMain = "Screen_Tournament_15LevelUnlimited";
constexpr const char* EndlessStart = "Popup_TournamentEndless2D_Info";
constexpr const char* EndlessMain = "Screen_TournamentEndless2D_Leaderboard";
constexpr const char* SetName = "Popup_Profile_SetUsername";
constexpr const char* SetPicture = "Popup_Profile_SetProfilePicture";

// A map button whose fly-in ends when the test says so.
class FlyInButton final : public platform::Cloneable<FlyInButton, ombrix::economy::flights::MapButton> {
public:
    // Counts the request before looking at plays, so asked grows even when no fly-in starts. False
    // means there is nothing to wait for and the callback is dropped; true means the caller has to
    // wait until the callback kept in landed is run.
    bool CheckInOut(std::function<void()> inoutFinished) override {
        ++asked;
        if (!plays) return false;
        landed = std::move(inoutFinished);
        return true;
    }
    // Tests of the popup road turn this off, so that the step's popup does not wait for a landing.
    bool plays = true;
    // Counts requests from both controllers, since the rig hands them the same button.
    int asked = 0;
    // Filled when a fly-in starts and run by hand to end it. It keeps its value after being run,
    // so a test that wants to see a second fly-in has to clear it first.
    std::function<void()> landed;
};

// Holds one signed-in player, a popup stack and both controllers over them. A test starts a step,
// lets frames pass, then closes or swaps popups as a player would and watches whether the step's
// task has completed. Popups and profile are changed directly through the manager and the model,
// so a test has to follow the order in which the real flows do it.
struct MapStepsRig {
    MapStepsRig() {
        for (const char* name : {FifteenStart, FifteenMain, EndlessStart, EndlessMain, SetName, SetPicture,
                                 "Popup_LevelPlay", "Popup_NoConnection", "Screen_TournamentEndless2D_Started"})
            stack.Add(name);
        // A constructor cannot use gtest's ASSERT macros, because they return from the function.
        // The outcome is kept in a flag instead, which each test asserts before anything else. The
        // && chain stops at the first failure, so the two-dimensional tournament is not
        // initialised once the fifteen-level one has failed.
        started = rig.signedIn && rig.finish(rig.makeFifteen().InitializeAsync()) &&
                  rig.finish(rig.makeEndless().InitializeAsync());
        // The component belongs to the scene object inside stack; the rig keeps a plain pointer
        // that is good as long as the stack lives.
        button = &stack.ui.Rect("TournamentButton").addComponent<FlyInButton>();
        fifteen = std::make_shared<tnmt::Tournament15LevelUnlimitedSequenceControllerNew>(rig.fifteen, rig.profile,
                                                                                          stack.manager, button);
        endless = std::make_shared<tnmt::TournamentEndless2DSequenceControllerNew>(rig.endless, stack.manager, button);
    }
    ~MapStepsRig() {
        // The controllers go first, while the popup manager, the button and the tournaments they
        // were built on still exist. Members declared earlier are destroyed after this body has
        // run.
        fifteen.reset();
        endless.reset();
    }
    // Popups open and close over frames, so the stack is read after a batch of them. A test that
    // checks a task without calling this first is checking that the step ended without needing a
    // frame.
    void Frames(int frames = 30) { stack.ui.Step(frames); }
    void Close(const char* name) {
        stack.manager->ClosePopup(name);
        Frames();
    }
    void Open(const char* name) {
        stack.manager->OpenPopup(name, true);
        Frames();
    }
    // With no display name the fifteen-level step starts at the name popup instead of its start
    // popup.
    void Unnamed() { rig.profileData->Model->SetDisplayName(std::nullopt); }
    void Named() { rig.profileData->Model->SetDisplayName(std::string("Rigel")); }

    TournamentRig rig;
    PopupStack stack;
    FlyInButton* button = nullptr;
    std::shared_ptr<tnmt::Tournament15LevelUnlimitedSequenceControllerNew> fifteen;
    std::shared_ptr<tnmt::TournamentEndless2DSequenceControllerNew> endless;
    bool started = false;
};

// Covers both sides of the fly-in: with a popup to show, the landing comes first; with none, the
// step is over while the button is still in the air.
TEST(TournamentMapStepTest, NoPopupEndsAtOnceWhileTheButtonStillFliesAndAFlyInDelaysThePopup) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    EXPECT_EQ(map.fifteen->Name(), "Tournament15LevelUnlimited");
    EXPECT_EQ(map.endless->Name(), "TournamentEndless2D");
    EXPECT_EQ(map.fifteen->PopupName(), FifteenMain);
    EXPECT_EQ(map.endless->PopupName(), EndlessMain);

    // The fifteen-level start popup waits for the fly-in and the step for its close.
    ASSERT_TRUE(map.fifteen->HasAction());
    // The empty token means nothing in this test can cancel the step, so its end has to come from
    // the popup's close.
    auto task = map.fifteen->StartTaskAsync({});
    map.Frames();
    EXPECT_EQ(map.button->asked, 1);
    // Thirty frames have passed and the stack is still empty, so it is the landing that holds the
    // popup back and not a lack of frames.
    EXPECT_EQ(map.stack.Names(), "");
    ASSERT_TRUE(map.button->landed);
    map.button->landed();
    map.Frames();
    EXPECT_EQ(map.stack.Names(), FifteenStart);
    EXPECT_FALSE(task.isCompleted());
    map.Close(FifteenStart);
    EXPECT_TRUE(task.isCompleted());

    // Shown once: nothing is offered, the button is still asked to fly and the step does not wait.
    map.rig.tournaments->Model->SetStartPopupShown("tournament-15levelUnlimited", true);
    EXPECT_FALSE(map.fifteen->HasAction());
    // The callback of the first fly-in is still stored here. Without this reset the later check on
    // landed would pass on the old one, even if no second fly-in had begun.
    map.button->landed = nullptr;
    auto again = map.fifteen->StartTaskAsync({});
    // Read before any frame is stepped: the task is complete when StartTaskAsync returns, although
    // landed has not been run.
    EXPECT_TRUE(again.isCompleted());
    EXPECT_EQ(map.button->asked, 2);
    EXPECT_TRUE(map.button->landed) << "the fly-in was started";
    map.Frames();
    EXPECT_EQ(map.stack.Names(), "");
}

TEST(TournamentMapStepTest, AMainScreenOpenedOnThisMapSkipsTheFlyIn) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    // Opening the main screen sets isPopupOpened on the controller, and the flag outlasts the
    // close. The step started afterwards goes straight to its start popup.
    map.Open(EndlessMain);
    map.Close(EndlessMain);
    ASSERT_TRUE(map.endless->isPopupOpened());
    auto task = map.endless->StartTaskAsync({});
    map.Frames();
    // The button would still play if asked, so a count of 0 shows that the controller never asked,
    // not that the button declined.
    EXPECT_EQ(map.button->asked, 0);
    EXPECT_EQ(map.stack.Names(), EndlessStart);
    map.Close(EndlessStart);
    EXPECT_TRUE(task.isCompleted());
}

TEST(TournamentMapStepTest, WithoutANameTheFifteenLevelStepRunsNameThenPictureThenStartAndEndsWithTheMainScreen) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    map.button->plays = false;
    map.Unnamed();
    auto task = map.fifteen->StartTaskAsync({});
    map.Frames();
    EXPECT_EQ(map.stack.Names(), SetName);
    // The name is saved: the profile flow swaps the name popup for the picture popup.
    map.Named();
    map.stack.manager->CloseThenOpenPopup(SetName, SetPicture, true);
    map.Frames();
    EXPECT_EQ(map.stack.Names(), SetPicture);
    EXPECT_FALSE(task.isCompleted());
    // The close of the picture popup is what brings the start popup; the step stays open through
    // the whole chain.
    map.Close(SetPicture);
    EXPECT_EQ(map.stack.Names(), FifteenStart);
    EXPECT_FALSE(task.isCompleted());
    // A join from the start popup hands the step on to the main screen.
    map.fifteen->ChangeSequencePopup(FifteenMain);
    map.stack.manager->CloseThenOpenPopup(FifteenStart, FifteenMain, true);
    map.Frames();
    EXPECT_EQ(map.stack.Names(), FifteenMain);
    EXPECT_FALSE(task.isCompleted()) << "the start popup's close no longer ends the step";
    map.Close(FifteenMain);
    EXPECT_TRUE(task.isCompleted());
}

TEST(TournamentMapStepTest, ANamePopupClosedWithoutANameEndsTheStepWithoutTheStartPopup) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    map.button->plays = false;
    map.Unnamed();
    auto task = map.fifteen->StartTaskAsync({});
    map.Frames();
    // The name popup closes with the profile still unnamed, so the step gives up: neither the
    // picture popup nor the start popup follows.
    map.Close(SetName);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(map.stack.Names(), "");
}

TEST(TournamentMapStepTest, TheTwoDimensionalStepAsksAgainForItsPopupWhenThePictureCloses) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    map.button->plays = false;
    auto task = map.endless->StartTaskAsync({});
    map.Frames();
    ASSERT_EQ(map.stack.Names(), EndlessStart);
    // Capturing starts after the start popup is open, so the log holds just what the picture
    // popup's opening and closing cause.
    platform::LogCapture log;
    map.Open(SetPicture);
    map.Close(SetPicture);
    // The step answers the picture popup's close by asking for its start popup again. That popup
    // is still on the stack, so the manager refuses and logs it once. The single line is the proof
    // of the request, since the stack looks the same before and after.
    EXPECT_EQ(log.countAny(std::string("Popup stack contains ") + EndlessStart + " already!"), 1u);
    EXPECT_EQ(map.stack.Names(), EndlessStart);
    EXPECT_FALSE(task.isCompleted());
    map.Close(EndlessStart);
    EXPECT_TRUE(task.isCompleted());
}

TEST(TournamentMapStepTest, AStepThatWouldWaitForGoodEnds) {
    enum class End { SceneUnload, Cancelled, OtherPopupAfterPlay, LevelPlayClosed };
    // Each ending gets a fresh rig and token source, so nothing carries over from one to the next.
    // The trace prints the enum's number, 0 for SceneUnload up to 3 for LevelPlayClosed.
    for (const End end : {End::SceneUnload, End::Cancelled, End::OtherPopupAfterPlay, End::LevelPlayClosed}) {
        SCOPED_TRACE(static_cast<int>(end));
        MapStepsRig map;
        ASSERT_TRUE(map.started);
        map.button->plays = false;
        platform::CancellationTokenSource source;
        auto task = map.endless->StartTaskAsync(source.token());
        map.Frames();
        ASSERT_EQ(map.stack.Names(), EndlessStart);
        switch (end) {
            // Neither Dispose nor the cancel below is followed by frames, and the start popup is
            // not closed. The task has to complete inside the call itself.
            case End::SceneUnload: map.endless->Dispose(); break;
            case End::Cancelled: source.cancel(); break;
            case End::OtherPopupAfterPlay:
            case End::LevelPlayClosed:
                // The play button: the start popup closes and level play (or a popup in its place) opens.
                map.endless->ChangeSequencePopup("Popup_LevelPlay");
                map.Close(EndlessStart);
                EXPECT_FALSE(task.isCompleted());
                // With the step waiting for level play, a different popup opening in its place
                // ends the step on the spot, with no close needed. Level play itself opening does
                // not end it.
                map.Open(end == End::LevelPlayClosed ? "Popup_LevelPlay" : "Popup_NoConnection");
                if (end == End::LevelPlayClosed) {
                    EXPECT_FALSE(task.isCompleted()) << "level play opened: the step waits for its close";
                    map.Close("Popup_LevelPlay");
                }
                break;
        }
        EXPECT_TRUE(task.isCompleted());
    }
}

// The older step on a list of the report-driven runner, between markers that show how it reported:
// [[step, "NoAction"], ["After"]].
TEST(TournamentMapStepTest, TheOlderTwoDimensionalStepOpensAtOnceAndReportsByItsCompletionPopup) {
    MapStepsRig map;
    ASSERT_TRUE(map.started);
    std::vector<std::string> started;
    // The marker and the sequence base sit on the same object, as they do for the step under test.
    // The pointer to started is set here, before a runner can start the marker.
    const auto marker = [&](const char* name) -> ombrix::map::sequence::AbstractSequenceElement* {
        auto& object = map.stack.ui.scene.createGameObject(name);
        auto& made = object.addComponent<RoomTestMarker>();
        object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        made.started = &started;
        return &made;
    };
    // Clears the record first, so each run is judged on its own markers. The caller keeps the
    // returned runner for as long as it steps frames.
    const auto run = [&](ombrix::map::sequence::AbstractSequenceElement& step) {
        started.clear();
        auto first = std::make_shared<ombrix::map::sequence::SequenceElementList>();
        first->sequenceElements.emplace_back(&step);
        first->sequenceElements.emplace_back(marker("NoAction"));
        auto second = std::make_shared<ombrix::map::sequence::SequenceElementList>();
        second->sequenceElements.emplace_back(marker("After"));
        auto runner = ombrix::map::sequence::SequenceManagerBase::Create({first, second}, "TournamentSequence");
        runner->StartEventChain();
        return runner;
    };
    // Makes a new step on its own object for each run, so the second run does not inherit the
    // completion popup of the first. Construct takes the popup manager and the tournament but no
    // map button.
    const auto step = [&]() -> tnmt::TournamentEndless2DSequenceController& {
        auto& object = map.stack.ui.scene.createGameObject("TournamentEndless2DSequenceController");
        auto& made = object.addComponent<tnmt::TournamentEndless2DSequenceController>();
        object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        made.Construct(map.stack.manager, map.rig.endless);
        return made;
    };

    // Offered the start popup: no fly-in, the popup at once, the list waits for its close.
    auto& offered = step();
    auto runner = run(offered);
    map.Frames();
    EXPECT_EQ(map.button->asked, 0);
    EXPECT_EQ(map.stack.Names(), EndlessStart);
    // The popup whose close the step will report on; closes under other names leave the list
    // waiting.
    EXPECT_EQ(offered.completeSequencePopup(), std::optional<std::string>(EndlessStart));
    EXPECT_TRUE(started.empty());
    // The same move makes the newer step ask for its popup again; here the list simply goes on
    // waiting.
    map.Open(SetPicture);
    map.Close(SetPicture);
    EXPECT_TRUE(started.empty()) << "another popup's close is not the step's";
    map.Close(EndlessStart);
    EXPECT_EQ(started, std::vector<std::string>{"After"});

    // Nothing to offer: the runner hears no action at once and nothing opens.
    map.rig.tournaments->Model->SetStartPopupShown(map.rig.endless->TournamentId(), true);
    auto& idle = step();
    auto again = run(idle);
    map.Frames();
    EXPECT_EQ(started, (std::vector<std::string>{"NoAction", "After"}));
    EXPECT_EQ(map.stack.Names(), "");
}

}  // namespace
}  // namespace velmora_test
