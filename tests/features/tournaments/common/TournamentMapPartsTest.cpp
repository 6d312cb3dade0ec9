// The fifteen-level and two-dimensional tournaments as the map scene builds them, over a popup
// stack and the real controllers (loopback game server): the bound steps, the buttons' states and
// taps, the start popups' joins and their wait for a name, the countdowns' finish texts, the
// fifteen-level main screen's rows and the two-dimensional play button and leaderboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "economy/flights/MapButton.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "features/tournaments/common/TournamentMapButtons.h"
#include "features/tournaments/common/TournamentMapRow.h"
#include "features/tournaments/common/TournamentMapSteps.h"
#include "features/tournaments/common/TournamentStartPopups.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedBar.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedScreens.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DScreens.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/PopupStack.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/timers/TimerFormatter.h"
#include "ui/tweens/UiTween.h"

namespace velmora_test {
namespace {
namespace map_parts {

namespace tnmt = ombrix::features::tournaments;
using Names = tnmt::TournamentMapNames;
// The tests tell what is on screen by comparing these names with stack.Names(). With two popups
// open that string holds both names with one space between, the one opened first in front, as in
// the start popup followed by the name popup; an empty string means that nothing is open.
constexpr const char* FifteenStart = "Popup_Tournament_15LevelUnlimited_Start";
constexpr const char* FifteenMain = "Screen_Tournament_15LevelUnlimited";
constexpr const char* EndlessStart = "Popup_TournamentEndless2D_Info";
constexpr const char* EndlessMain = "Screen_TournamentEndless2D_Leaderboard";
constexpr const char* SetName = "Popup_Profile_SetUsername";

// Stands in for the map's way into a level: it counts the requests and opens a plain popup. The
// count matters because the stack's names alone would not say how often the play flow asked.
class MapOpener final : public ombrix::systems::levels::ILevelPlayOpener {
public:
    explicit MapOpener(std::shared_ptr<ombrix::ui::popups::PopupManager> popups) : popups_(std::move(popups)) {}
    void TryOpenLevelPlay() override {
        ++opened;
        popups_->OpenPopup("Popup_LevelPlay", true);
    }
    int opened = 0;

private:
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups_;
};

// Holds the signed-in rig, the popup stack and the built map parts that a test needs. The
// constructor binds the controllers in one container and the popup services in the other, then
// builds the parts from both. Tests reach the same state by two roads, through taps on the windows
// and through the controllers in rig, so a change made on one side can be checked on the other.
struct MapPartsRig {
    MapPartsRig() {
        // These popups are opened or expected by name in the flows below, so the stack must know
        // them before any flow runs.
        for (const char* name : {SetName, "Popup_Profile_SetProfilePicture", "Popup_LevelPlay"}) stack.Add(name);
        // A constructor cannot use the ASSERT macros, so the outcome is kept in a flag that tests
        // check first. The chain stops at the first failure: with no sign-in, neither controller
        // is initialized, and a failed first initialization leaves the second one out.
        started = rig.signedIn && rig.finish(rig.makeFifteen().InitializeAsync()) &&
                  rig.finish(rig.makeEndless().InitializeAsync());
        project.bindInstance(rig.fifteen);
        project.bindInstance(rig.endless);
        project.bindInstance(rig.profile);
        // Bound under an identifier rather than by type alone. The tests switch this same object
        // off and on later to play an offline tap.
        project.bindInstance<ombrix::utilities::connectivity::INetworkConnectionChecker>(
            rig.connectivity, ombrix::nakama::NakamaInstaller::SessionCheckerId);
        scene.bindInstance(stack.manager);
        scene.bindInstance(stack.catalog);
        scene.bindInstance<ombrix::systems::levels::ILevelPlayOpener>(opener);
        // The flights run their coroutines on the popup stack's runner, so stepping the stack's UI
        // also moves them on.
        auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
        references->CoroutineRunner = stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
        scene.bindInstance(references);
        // Comes last in the constructor, once both containers hold their bindings. The result
        // carries the two steps and the two map buttons which the tests use directly.
        parts = tnmt::BuildTournamentMapParts(stack.ui.Canvas(), project, scene, rig.timers);
    }
    // A destructor's body runs before its members go, so the parts are let go while the
    // containers, the popup stack and the controllers they were built over still exist.
    ~MapPartsRig() { parts = {}; }
    // Runs a fixed number of frames, each one moving the screen first and the network loop after
    // it. That suits animations and popup changes; for a server reply use FramesUntil, since a
    // number of frames says nothing about when the reply arrives.
    void Frames(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            stack.ui.Step(1);
            rig.loop.step(kFrame);
        }
    }
    // Frames of the screen and the network's loop until the condition holds (the server answers
    // on its own thread: bounded in wall time).
    bool FramesUntil(const std::function<bool()>& condition) {
        // The screen moves a frame before the condition is asked, so the condition sees the result
        // of that frame. A false return means that the time ran out, which is why callers that
        // depend on the state wrap this in ASSERT_TRUE.
        return rig.until([&] {
            stack.ui.Step(1);
            return condition();
        });
    }
    // Searches the whole canvas, for the map's own buttons. Object names such as the timer's occur
    // both on a map button and in a popup, so what belongs to an open window is looked up with
    // InTop instead.
    platform::GameObject* Part(const std::string& name) { return FindNamedObject(stack.ui.Canvas(), name); }
    // Looks in the active popup alone and returns null when there is none or its window does not
    // exist yet. Inactive children are searched too, so a test can find a hidden button and check
    // that it is hidden. With equal names the first match wins.
    platform::GameObject* InTop(const std::string& name) {
        const auto active = stack.manager->ActivePopup();
        if (!active || !active->ObjectInScene) return nullptr;
        for (auto* rect : active->ObjectInScene->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    // The object must carry a Button. A null object fails the test here, but the assertion leaves
    // only this helper: the calling test goes on with its next line. The frames after the click
    // give popups time to open or close.
    void Tap(platform::GameObject* object) {
        ASSERT_NE(object, nullptr);
        object->getComponent<platform::Button>()->OnPointerClick({});
        Frames();
    }
    void Open(const char* name) {
        stack.manager->OpenPopup(name, true);
        Frames();
    }
    std::string TopText(const std::string& name) {
        auto* object = InTop(name);
        auto* text = object ? object->getComponent<platform::UIText>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Clears the display name, which makes the start popup ask for one before it joins. Named()
    // sets the name that the standings' own row is later expected to show.
    void Unnamed() { rig.profileData->Model->SetDisplayName(std::nullopt); }
    void Named() { rig.profileData->Model->SetDisplayName(std::string("Rigel")); }
    // Joins through the controller without any popup, for tests that begin after the join. It is
    // true only if the request finished in time and also brought a value.
    bool Join(tnmt::TournamentController& controller) {
        auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
        return rig.finish(joining) && joining.result().has_value();
    }

    TournamentRig rig;
    PopupStack stack;
    // The initializer reads stack.manager, so this member has to stay declared after stack.
    std::shared_ptr<MapOpener> opener = std::make_shared<MapOpener>(stack.manager);
    platform::DiContainer project;
    platform::DiContainer scene;
    tnmt::TournamentMapParts parts;
    bool started = false;
};

// Follows one step from start to end: the start popup opens, its button joins, the main screen
// takes over, and closing that completes the step. The map button is checked before and after the
// join, then tapped to show that it now leads to the main screen.
TEST(TournamentMapPartsTest, BothStepsAreBoundAndTheFifteenLevelButtonJoinsFromItsStartPopup) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    using Step = ombrix::map::sequence::FeaturesWithFlyerSequenceElement;
    // Compares pointers: the step found in the scene container by its identifier must be the very
    // one handed back in the parts, not a second instance.
    EXPECT_EQ(map.scene.tryResolve<Step>("Tournament15LevelUnlimited"), map.parts.fifteenStep);
    EXPECT_EQ(map.scene.tryResolve<Step>("TournamentEndless2D"), map.parts.endless2DStep);
    ASSERT_NE(map.parts.fifteenStep, nullptr);
    ASSERT_NE(map.parts.endless2DStep, nullptr);

    auto* button = map.Part(Names::FifteenButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf()) << "it may be joined";
    EXPECT_TRUE(FindNamedObject(*button, Names::Dot)->activeSelf());
    auto* rank = FindNamedObject(*button, Names::RankGroup);
    EXPECT_FALSE(rank->activeSelf()) << "not joined: no rank";

    // The step offers the start popup; its join hands the step on to the main screen.
    ASSERT_TRUE(map.parts.fifteenStep->HasAction());
    // The task is kept because it spans two popups. It must still be open after the join and be
    // completed once the main screen has closed.
    auto step = map.parts.fifteenStep->StartTaskAsync({});
    map.Frames();
    ASSERT_EQ(map.stack.Names(), FifteenStart);
    EXPECT_TRUE(map.rig.fifteen->Model()->GetStartPopupShown(map.rig.fifteen->TournamentId()));
    const int64_t left = map.rig.fifteen->RemainingTime();
    // A positive time is required first, because at zero the label holds the finish text and not a
    // formatted time, and the comparison below would then test something else.
    ASSERT_GT(left, 0);
    EXPECT_EQ(map.TopText(Names::Timer), ombrix::ui::timers::TimerFormatter::GetFormattedTimerString(left));
    // Created just before the tap, so the join's line is counted from here on.
    platform::LogCapture log;
    map.Tap(map.InTop(Names::Start));
    ASSERT_TRUE(map.FramesUntil([&] { return map.stack.Names() == FifteenMain; })) << map.stack.Names();
    EXPECT_EQ(log.countAny("Successfully joined the tournament."), 1u);
    EXPECT_TRUE(map.rig.fifteen->IsJoinedTournament());
    EXPECT_FALSE(step.isCompleted()) << "the main screen's close ends the step";

    // The main screen: the own row first, the rest of the rows empty in a group of one.
    map.FramesUntil([&] { return map.InTop("PlayerRow") != nullptr; });
    auto* window = map.stack.manager->ActivePopup()->ObjectInScene.get();
    auto* screen = window->getComponent<tnmt::Tournament15LevelUnlimitedScreenUI>();
    ASSERT_NE(screen, nullptr);
    // The list has a fixed five rows whatever the size of the group. Here index 0 holds the player
    // with score 0, and indexes 1 to 4 show the dashes of an empty place.
    ASSERT_EQ(screen->_playerList.size(), 5u);
    EXPECT_EQ(screen->_playerList[0]->usernameText->text, "Rigel");
    EXPECT_EQ(screen->_playerList[0]->scoreText->text, "0");
    for (size_t i = 1; i < screen->_playerList.size(); ++i)
        EXPECT_EQ(screen->_playerList[i]->usernameText->text, "----") << i;
    EXPECT_EQ(screen->mainUserRank(), 1);

    // The button and rank objects were fetched before the join and are read again here, so the
    // change must have reached the existing map button without a rebuild.
    EXPECT_FALSE(FindNamedObject(*button, Names::Dot)->activeSelf()) << "joined: the dot goes out";
    EXPECT_TRUE(rank->activeSelf());
    EXPECT_EQ(rank->getComponent<platform::UIText>()->text, "1");

    map.Tap(map.InTop("Close"));
    EXPECT_EQ(map.stack.Names(), "");
    EXPECT_TRUE(step.isCompleted());
    // Once joined, a tap opens the main screen.
    map.Tap(button);
    EXPECT_EQ(map.stack.Names(), FifteenMain);
}

// The start popup sends the player to the name popup and waits there. Both cases return without a
// name; then the popup is either closed, after which a name must start nothing, or left open,
// after which the name must lead to the join.
TEST(TournamentMapPartsTest, TheStartPopupWaitsForANameAndSendsNoJoinOnceItHasClosed) {
    struct Case {
        const char* what;
        bool closeFirst;
    };
    for (const Case c : {Case{"closed before a name", true}, Case{"a name set elsewhere", false}}) {
        SCOPED_TRACE(c.what);
        MapPartsRig map;
        ASSERT_TRUE(map.started);
        // Done before the popup opens and its button is pressed, so the join finds no name to go
        // on with.
        map.Unnamed();
        map.Open(FifteenStart);
        map.Tap(map.InTop(Names::Start));
        EXPECT_EQ(map.stack.Names(), std::string(FifteenStart) + " " + SetName);
        // The name popup closes with no name given. The start popup below it keeps showing that it
        // is loading, so its start button stays hidden while the wait goes on.
        map.stack.manager->ClosePopup(SetName);
        map.Frames();
        ASSERT_EQ(map.stack.Names(), FifteenStart);
        EXPECT_TRUE(map.InTop(Names::Loading)->activeSelf()) << "back in its joining look";
        EXPECT_FALSE(map.InTop(Names::Start)->activeSelf());
        platform::LogCapture log;
        if (c.closeFirst) {
            map.Tap(map.InTop(Names::Close));
            EXPECT_EQ(map.stack.Names(), "");
            // The name arrives after the start popup has gone. The 60 frames give a wait that was
            // left running time to react, and the count of join calls, taken from the rig, must
            // still be 0.
            map.Named();
            map.Frames(60);
            EXPECT_EQ(log.countAny("User did not set a display name."), 1u);
            EXPECT_EQ(map.rig.rpcCount("tournament:join"), 0u);
            EXPECT_FALSE(map.rig.fifteen->IsJoinedTournament());
        } else {
            // Here the name is set straight on the profile, without the name popup being opened
            // again; the waiting start popup has to notice it and go on to the join by itself.
            map.Named();
            ASSERT_TRUE(map.FramesUntil([&] { return map.stack.Names() == FifteenMain; })) << map.stack.Names();
            EXPECT_EQ(log.countAny("DisplayName has been set."), 1u);
            EXPECT_EQ(log.countAny("Successfully joined the tournament."), 1u);
        }
    }
}

// Two separate rigs: in the first the popup is closed while its join is under way, in the second
// the server turns the join down. Each has its own scope, so the second begins with a player who
// has not joined.
TEST(TournamentMapPartsTest, AClosedStartPopupCancelsItsJoinAndARefusedJoinFloatsTheNotice) {
    {
        MapPartsRig map;
        ASSERT_TRUE(map.started);
        map.Open(FifteenStart);
        auto* start = map.InTop(Names::Start);
        // Clicked directly and not through Tap, because Tap would run 30 frames, in which the join
        // might finish and replace the popup. The close has to follow with no frame between.
        start->getComponent<platform::Button>()->OnPointerClick({});
        map.Tap(map.InTop(Names::Close));
        // Further frames for a late reply to arrive; the main screen must not open on it.
        map.Frames(60);
        EXPECT_EQ(map.stack.Names(), "") << "no main screen after a cancelled join";
    }
    {
        MapPartsRig map;
        ASSERT_TRUE(map.started);
        map.Open(FifteenStart);
        // Set after the popup is open and just for the join's route, so the sign-in and the
        // controllers' start have already run against normal replies.
        map.rig.server->setReply("POST /v2/rpc/tournament:join", velmora::tools::GameServerReply::Refuse, 500, "down");
        platform::LogCapture log;
        map.Tap(map.InTop(Names::Start));
        ASSERT_TRUE(map.FramesUntil([&] { return log.countAny("Failed to join tournament.") > 0; }));
        EXPECT_EQ(map.stack.Names(), FifteenStart);
        EXPECT_TRUE(map.InTop(Names::Start)->activeSelf()) << "the player may press start again";
        EXPECT_FALSE(map.InTop(Names::Loading)->activeSelf());
    }
}

// Shows how narrow the finish text's condition is. At the end exactly the remaining time is 0,
// giving "Finished" and no start button; five seconds later it is -5, the label stays empty and
// the start button stays active.
TEST(TournamentMapPartsTest, TheStartPopupAtTheEndReadsFinishedWithoutItsStartButton) {
    struct Case {
        int64_t past;
        bool finished;
    };
    for (const Case c : {Case{0, true}, Case{5, false}}) {
        SCOPED_TRACE(c.past);
        MapPartsRig map;
        ASSERT_TRUE(map.started);
        // The clock is moved before the popup opens, so the popup meets the ended tournament in
        // its first reading.
        map.rig.moveTo(map.rig.fifteen->GetTournamentSummary()->endActiveTimestamp + c.past);
        map.Open(FifteenStart);
        EXPECT_EQ(map.TopText(Names::Timer), c.finished ? "Finished" : "") << "a negative time leaves the text";
        EXPECT_EQ(map.InTop(Names::Start)->activeSelf(), !c.finished);
    }
}

// Drives both countdown components by hand: they are refreshed after a jump of the clock, then
// updated several times past the end. The finish text depends on whether the player has joined,
// and the end event must come once per tournament.
TEST(TournamentMapPartsTest, TheCountdownsWriteTheirFinishTextAndRaiseTheEndOnce) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    auto* fifteenTimer = FindNamedObject(*map.Part(Names::FifteenButton), Names::Timer);
    auto* endlessTimer = FindNamedObject(*map.Part(Names::Endless2DButton), Names::Timer);
    ASSERT_TRUE(fifteenTimer && endlessTimer);
    auto* fifteen = fifteenTimer->getComponent<tnmt::Tournament15LevelUnlimitedTimer>();
    auto* endless = endlessTimer->getComponent<tnmt::TournamentEndless2DTimer>();
    ASSERT_TRUE(fifteen && endless);
    // Only the two-dimensional tournament is joined, which is what makes the two finish texts
    // below differ.
    ASSERT_TRUE(map.Join(*map.rig.endless));

    int fifteenEnded = 0, endlessEnded = 0;
    auto heardFifteen = map.rig.fifteen->OnTournamentTimerEnded.connect([&] { ++fifteenEnded; });
    auto heardEndless = map.rig.endless->OnTournamentTimerEnded.connect([&] { ++endlessEnded; });
    // A minute's pause: the count is read again from the controller.
    const int64_t before = endless->remainingTime();
    map.rig.moveTo(map.rig.fifteen->GetTournamentSummary()->endActiveTimestamp - 60);
    endless->RefreshRemainingTime();
    EXPECT_EQ(endless->remainingTime(), map.rig.endless->RemainingTime());
    EXPECT_LT(endless->remainingTime(), before);

    // Takes the later of the two ends, so that one move of the clock brings both tournaments to
    // their end or past it.
    map.rig.moveTo(
        std::max(map.rig.fifteen->GetTournamentSummary()->endActiveTimestamp,
                 map.rig.endless->Model()->GetTournamentModel(map.rig.endless->TournamentId()).EndActiveTimeStamp));
    fifteen->RefreshRemainingTime();
    endless->RefreshRemainingTime();
    // Three updates past the end. A countdown that raised its event on each update would leave 3
    // in its counter, and the checks below want 1.
    for (int i = 0; i < 3; ++i) {
        fifteen->UpdateTimer();
        endless->UpdateTimer();
    }
    EXPECT_EQ(fifteenTimer->getComponent<platform::UIText>()->text, "Finished") << "not joined";
    EXPECT_EQ(endlessTimer->getComponent<platform::UIText>()->text, "Open") << "joined at a paying rank";
    EXPECT_EQ(fifteenEnded, 1);
    EXPECT_EQ(endlessEnded, 1);
}

// Pressing play in the info popup does not wait for a join. It sets JoinOnTick on the controller
// and closes the popup, after which level play opens through the step's opener.
TEST(TournamentMapPartsTest, TheTwoDimensionalPlayButtonArmsTheJoinAndOpensLevelPlayAfterTheStartPopup) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    auto* button = map.Part(Names::Endless2DButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    // The badge is read after two frames, while the button's own visibility above must hold
    // straight after the build.
    map.Frames(2);
    EXPECT_TRUE(FindNamedObject(*button, Names::Dot)->activeSelf()) << "a joinable tournament shows its badge";
    EXPECT_FALSE(FindNamedObject(*button, Names::RankText)->activeSelf());
    map.Tap(button);
    ASSERT_EQ(map.stack.Names(), EndlessStart);
    // Not joined reads the "joined" key: the pairing the shipped texts follow (the tests' texts are their keys).
    EXPECT_EQ(map.TopText(Names::Description), "TournamentEndless2D_Joined_Description");
    map.Tap(map.InTop(Names::Play));
    map.Frames();
    // Three signs of the same press: the flag on the controller, the popup named by the step for
    // its completion, and a single call to the opener. The stack then shows level play alone, so
    // the info popup has closed.
    EXPECT_TRUE(map.rig.endless->JoinOnTick);
    EXPECT_EQ(map.parts.endless2DStep->completePopup().value_or(""), "Popup_LevelPlay");
    EXPECT_EQ(map.opener->opened, 1);
    EXPECT_EQ(map.stack.Names(), "Popup_LevelPlay");
}

// A player alone in the group gives the smallest leaderboard: one row, at index 0 with rank 1. As
// that row is in view, the pinned copy must stay hidden.
TEST(TournamentMapPartsTest, TheTwoDimensionalLeaderboardShowsTheOwnRowGreenAndOneRowPerPlayer) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.endless));
    // The frames run by Open have to be enough for the board to load, since the checks that follow
    // do not wait for it.
    map.Open(EndlessMain);
    auto* window = map.stack.manager->ActivePopup()->ObjectInScene.get();
    auto* board = window->getComponent<tnmt::TournamentEndless2DScreenUI>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(board->UserCellIndex, 0);
    ASSERT_NE(board->scroller.get(), nullptr);
    EXPECT_EQ(board->scroller->rows().size(), 1u) << "a group of one";
    // These are the cells that exist on screen at the moment, as distinct from rows(), which holds
    // the data of the whole list.
    const auto& shown = board->scroller->scroller->ActiveCellViews();
    ASSERT_EQ(shown.size(), 1u);
    auto* own = static_cast<tnmt::TournamentEndless2DScrollerCellView*>(shown[0].get());
    const auto green = tnmt::TournamentEndless2DScreenUI::Green;
    const auto colour = own->background->color();
    EXPECT_EQ(colour.r, green.r);
    EXPECT_EQ(colour.g, green.g);
    EXPECT_EQ(own->rankText->text, "1");
    EXPECT_TRUE(own->rankBadge->gameObject().activeSelf());
    EXPECT_FALSE(board->stickyShown());
}

// The finished layout as the map button opens it after the end, over a group where the other
// players joined on the loopback server with their own scores.
TEST(TournamentMapPartsTest, TheTwoDimensionalFinishedLayoutFitsTheListToWhatTheRankPays) {
    using Rpc = tnmt::NakamaClientTournamentExtensions;
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid" : "unpaid");
        MapPartsRig map;
        ASSERT_TRUE(map.started);
        auto& endless = *map.rig.endless;
        // The own picture differs from the one the rivals take below, so that a row showing the
        // wrong player's picture can be told apart.
        map.rig.profileData->Model->SetAvatarURL(std::string("5"));
        ASSERT_TRUE(map.Join(endless));
        // At least two ranks must pay, or the paid case, which puts the player at rank 2, would
        // land on an unpaid rank.
        const int paying = endless.GetRankRewardCount();
        ASSERT_GE(paying, 2);
        // Rank 2, or the first rank past the paying ones.
        const int above = paid ? 1 : paying;
        auto client = map.rig.makeClient();
        // Two rivals more than needed ahead, so the own row is not the last one. With the player
        // the group has above + 3 members, 4 in the paid case.
        for (int i = 0; i < above + 2; ++i) {
            auto signIn = client->AuthenticateDeviceAsync("rival-device-" + std::to_string(i), {}, true);
            ASSERT_TRUE(map.rig.finish(signIn) && signIn.isCompletedSuccessfully());
            auto picture = client->UpdateAccountAsync(signIn.result(), "rival" + std::to_string(i), "Rival",
                                                      std::optional<std::string>("3"));
            ASSERT_TRUE(map.rig.finish(picture) && picture.isCompletedSuccessfully());
            auto join = Rpc::RpcTournamentJoinAsync(client, signIn.result(), endless.TournamentId());
            ASSERT_TRUE(map.rig.finish(join) && join.result());
            // The rivals ahead score 30, 29 and so on, the two behind score 1, and the player
            // takes 10 below. The order holds while fewer than 21 rivals are ahead, because the
            // twenty-first would score 10 as well.
            auto up =
                Rpc::RpcTournamentLevelUpAsync(client, signIn.result(), endless.TournamentId(), i < above ? 30 - i : 1);
            ASSERT_TRUE(map.rig.finish(up) && up.result());
        }
        auto up = endless.LevelUpStateAsync(10);
        ASSERT_TRUE(map.rig.finish(up) && up.result());
        // One second past the end, and only after all scores are in, as the finished layout is
        // chosen from the ranking they produce.
        map.rig.moveTo(endless.Model()->GetTournamentModel(endless.TournamentId()).EndActiveTimeStamp + 1);

        ASSERT_EQ(endless.GetMapButtonPopup(), std::optional<std::string>(EndlessMain));
        map.stack.manager->OpenPopup(EndlessMain, true);
        tnmt::TournamentEndless2DScreenUI* board = nullptr;
        // The window may not exist in the first frames, hence the null checks, and the list's
        // height is 0 until it has been laid out. The lambda also leaves the board in the outer
        // variable for the checks that follow.
        ASSERT_TRUE(map.FramesUntil([&] {
            auto* window = map.stack.manager->ActivePopup()->ObjectInScene.get();
            board = window ? window->getComponent<tnmt::TournamentEndless2DScreenUI>() : nullptr;
            return board && !board->loading() && board->listHeight() > 0.0f;
        }));
        EXPECT_EQ(board->UserCellIndex, above);
        EXPECT_EQ(map.TopText("FinishedRank"), "#" + std::to_string(above + 1));
        EXPECT_FALSE(map.InTop("Normal")->activeSelf());
        EXPECT_TRUE(map.InTop("Finished")->activeSelf());
        const auto* list = map.InTop("List")->getComponent<platform::RectTransform>();
        // The height is worked out from the anchors: the share of the parent between bottom and
        // top, times the design height. Without the chest and the claim group the list is 254
        // units taller, 1450 against 1196.
        const float height = (list->anchorMax.y - list->anchorMin.y) * tnmt::TournamentEndless2DScreenUI::DesignHeight;
        EXPECT_NEAR(height, paid ? 1196.0f : 1450.0f, 0.5f);
        EXPECT_EQ(map.InTop("Line")->activeSelf(), !paid);
        EXPECT_EQ(map.InTop("FinishedChest")->activeSelf(), paid);
        EXPECT_EQ(map.InTop("ClaimGroup")->activeSelf(), paid);
        // The chest's picture follows the rank, so rank 2 shows the sprite ending in 2. An unpaid
        // rank hides the chest, and its sprite is not looked at.
        if (paid) {
            EXPECT_EQ(map.InTop("FinishedChest")->getComponent<platform::Image>()->sprite.name, "TE1DChest_2");
        }
        // An unpaid rank closes the tournament as the screen opens; a paid one waits for the claim.
        EXPECT_EQ(endless.IsJoinedTournament(), paid);
        const auto& rows = board->scroller->rows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(above + 3)) << "the whole group is listed";
        // Every row shows its player's picture: the rivals picked picture 3, the own row the own one.
        const std::string third = map.rig.profile->GetUserSprite(std::optional<std::string>("3")).name;
        // Guards for the loop below. If the two pictures were the same or had no name, the
        // comparison row by row would pass without proving anything.
        ASSERT_NE(map.rig.profile->GetUserSprite().name, third);
        ASSERT_FALSE(third.empty());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].Avatar.name, rows[i].IsMainUser ? map.rig.profile->GetUserSprite().name : third) << i;
    }
}

// Works on the list alone, over a popup stack with no server: 20 made-up rows with the own one at
// index 12. It follows the pinned copy of the own row through opening, a tap and scrolling, then
// checks badges and chests near the top.
TEST(TournamentMapPartsTest, TheTwoDimensionalListPinsTheOwnRowBelowTheViewAndSlidesItsRowsIn) {
    PopupStack stack;
    stack.catalog->Add(tnmt::Endless2DScreenPopup("EndlessList"));
    stack.manager->OpenPopup("EndlessList", true);
    stack.ui.Step(1);
    auto* window = stack.manager->ActivePopup()->ObjectInScene.get();
    ASSERT_NE(window, nullptr);
    auto* list = tnmt::WireEndless2DList(*window, {});
    ASSERT_NE(list, nullptr);
    std::vector<tnmt::TournamentEndless2DScrollerData> rows;
    // Row i gets rank i + 1, name "P" with the same number and score 100 - i. The row at index 12
    // is thus rank 13 with score 88, and the one marked as the own row.
    for (int32_t i = 0; i < 20; ++i)
        rows.push_back({i + 1, nullptr, "P" + std::to_string(i + 1), 100 - i, i == 12, {}});
    // Passes the own index, 12, and the number of paying ranks, 2. The index must match the row
    // flagged above, since the pinned copy and the first scroll position are worked out from it.
    list->InitializeScroller(rows, 12, 2);
    auto& scroller = *list->scroller;
    // Reads the first of the active cells, so there must be at least one; the assertion below
    // makes sure of that before the first call.
    const auto firstShown = [&] { return scroller.ActiveCellViews().front()->dataIndex; };
    // Null means that the row has no cell at the moment, which is how the test recognises a row
    // scrolled out of view.
    const auto view = [&](int dataIndex) -> tnmt::TournamentEndless2DScrollerCellView* {
        for (const auto& active : scroller.ActiveCellViews())
            if (active && active->dataIndex == dataIndex)
                return static_cast<tnmt::TournamentEndless2DScrollerCellView*>(active.get());
        return nullptr;
    };
    // Opened with the own row 600 units below the top, here below the rows in view: pinned.
    ASSERT_FALSE(scroller.ActiveCellViews().empty());
    // The own row starts at 12 cell heights, and the list opens 600 units above that; dividing by
    // the cell height and cutting off the fraction gives the first row shown. With cells of 150
    // units, for example, (1800 - 600) / 150 would be row 8.
    EXPECT_EQ(firstShown(), static_cast<int>((12 * tnmt::TournamentEndless2DScrollerController::CellSize - 600.0f) /
                                             tnmt::TournamentEndless2DScrollerController::CellSize));
    EXPECT_EQ(view(12), nullptr);
    EXPECT_TRUE(list->stickyShown());
    // The rows come in from beyond the right edge, one after another.
    auto* row = scroller.ActiveCellViews().front()->gameObject().getComponent<platform::RectTransform>();
    EXPECT_GT(row->anchoredPosition.x, static_cast<float>(platform::Screen::width()));
    stack.ui.Seconds(1.0f);
    EXPECT_NEAR(row->anchoredPosition.x, 0.0f, 1e-3f);

    // A tap on the pinned copy eases the list to the own row, and the copy goes.
    list->stickyCell->gameObject().getComponent<platform::Button>()->OnPointerClick({});
    // Waits slightly longer than the jump lasts, so that the list has come to rest before the
    // cells are read.
    stack.ui.Seconds(tnmt::TournamentEndless2DScrollerController::JumpSeconds + 0.1f);
    auto* own = view(12);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->highlighted());
    EXPECT_EQ(own->background->color().g, tnmt::TournamentEndless2DScreenUI::Green.g);
    EXPECT_FALSE(list->stickyShown());

    // Scrolled past it so the own row is above the view: the copy keeps its state.
    scroller.scrollRect->setNormalizedPosition({0.0f, 0.0f});
    stack.ui.Step(1);
    EXPECT_GT(firstShown(), 12);
    EXPECT_FALSE(list->stickyShown());
    // Scrolled back over the own row up to the top, the own row is below the view again: pinned.
    scroller.JumpToDataIndex(12);
    stack.ui.Step(1);
    EXPECT_FALSE(list->stickyShown());
    scroller.scrollRect->setNormalizedPosition({0.0f, 1.0f});
    stack.ui.Step(1);
    EXPECT_EQ(firstShown(), 0);
    EXPECT_TRUE(list->stickyShown());

    // Ranks 1 to 3 wear their badges; only the paying ranks (2 here) show a chest.
    for (int index : {0, 1, 2, 3}) {
        scroller.JumpToDataIndex(index);
        stack.ui.Step(1);
        auto* shown = view(index);
        ASSERT_NE(shown, nullptr) << index;
        EXPECT_EQ(shown->rankBadge->gameObject().activeSelf(), index < 3) << index;
        EXPECT_EQ(shown->chestButton->gameObject().activeSelf(), index < 2) << index;
        EXPECT_EQ(shown->background->color().b, tnmt::TournamentEndless2DScreenUI::Blue.b) << index;
    }
}

// Covers the screen shown after joining and the way it lists rewards. The first half opens it
// twice through the popup stack and counts coins; the second half fills a screen built by hand
// with a chosen bundle.
TEST(TournamentMapPartsTest, TheEntryRewardScreenGrantsOnceAndShowsUnlimitedItemsAsTheirDuration) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.endless));
    const char* started = "Screen_TournamentEndless2D_Started";
    ASSERT_TRUE(map.parts.endless2DStep->HasAction());
    EXPECT_EQ(map.parts.endless2DStep->sequencePopup().value_or(""), started);
    // Looks the item up afresh at each call, so the value follows the inventory. The player must
    // already hold an entry for this currency, as the result is used without a null check.
    const auto coins = [&] { return (*map.rig.player->consumableData())["VirtualCurrency"]->amount(); };
    const int64_t before = coins();
    // The second opening shows the same amount and can be claimed in the same way, yet the coins
    // must have risen by 100 and not by 200.
    for (int opening = 0; opening < 2; ++opening) {
        map.Open(started);
        ASSERT_EQ(map.stack.Names(), started);
        EXPECT_EQ(map.TopText("RewardAmount"), "100");
        map.Tap(map.InTop("Claim"));
        EXPECT_EQ(map.stack.Names(), "");
    }
    EXPECT_EQ(coins(), before + 100) << "granted once, when the screen first opened";
    EXPECT_FALSE(map.parts.endless2DStep->HasAction());

    // A bundle of an hour of lives and 50 coins: two rows, each with its item's picture.
    auto& rows = map.stack.ui.Rect("EntryRewards");
    // This screen stands outside the popup stack, so its parent for rows, its row maker and its
    // picture helper are set by hand. All must be in place before SetRewardRows.
    auto& screen = map.stack.ui.Rect("EntryScreen").addComponent<tnmt::TournamentEndless2DStartedScreenUI>();
    screen.layoutGroupParent = &rows;
    screen.rewardObjectPrefab = tnmt::MakeEndless2DRewardRow;
    auto pictures = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    // Pictures and item names are matched by position when loaded, so both lists need the same
    // order and length: the first sprite goes with "UnlimitedEnergy", the second with
    // "VirtualCurrency".
    std::vector<ombrix::economy::flights::VisualRef> visuals;
    // The other unlimited kinds too: an amount's text asks whether its item is one of them.
    for (const char* sprite : {"FlightUnlimitedLife", "FlightCoin", "FlightUnlimitedBooster", "FlightUnlimitedBooster",
                               "FlightUnlimitedBooster"}) {
        auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        visual->sprite.name = sprite;
        visuals.push_back(visual);
    }
    pictures->Load(
        {"UnlimitedEnergy", "VirtualCurrency", "MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"},
        visuals);
    screen.consumableItemUIHelper = pictures;
    ombrix::data::ConsumableData bundle;
    // The same kind of number has two meanings: 3600 of the unlimited item is a time in seconds,
    // while 50 of the currency is a plain amount.
    AddItems(bundle, {{"UnlimitedEnergy", 3600}, {"VirtualCurrency", 50}});
    screen.SetRewardRows(bundle);
    ASSERT_EQ(screen.rewardRows().size(), 2u);
    EXPECT_EQ(rows.childCount(), 2u);
    EXPECT_EQ(screen.rewardRows()[0]->rewardText->text,
              ombrix::ui::timers::TimerFormatter::GetFormattedTimeForReward(3600));
    EXPECT_EQ(screen.rewardRows()[0]->rewardImage->sprite.name, "FlightUnlimitedLife");
    EXPECT_EQ(screen.rewardRows()[1]->rewardText->text, "50");
    EXPECT_EQ(screen.rewardRows()[1]->rewardImage->sprite.name, "FlightCoin");

    // The amount is 3600 in both items here, so only the item's kind can decide the text: a
    // duration beginning with 1 for the lives, and "3600" for the coins.
    const ombrix::data::ConsumableItem lives("UnlimitedEnergy", 3600);
    const std::string hour = tnmt::TournamentEndless2DStartedScreenUI::AmountText(lives);
    EXPECT_EQ(hour, ombrix::ui::timers::TimerFormatter::GetFormattedTimeForReward(3600));
    EXPECT_EQ(hour.front(), '1');
    const ombrix::data::ConsumableItem coinsItem("VirtualCurrency", 3600);
    EXPECT_EQ(tnmt::TournamentEndless2DStartedScreenUI::AmountText(coinsItem), "3600");
}

// The bar inside the level play popup can join on its own. The first press meets a refusing server
// and must leave the bar ready for another; the second succeeds and swaps the start button for the
// standings.
TEST(TournamentMapPartsTest, TheLevelPlayBarJoinsFromItsStartAndShowsTheStandings) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    map.Open("Popup_LevelPlay");
    auto* window = map.stack.manager->ActivePopup()->ObjectInScene.get();
    auto* bar = window->getComponentInChildren<tnmt::Tournament15LevelUnlimitedBottomBarUI>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->_parent->activeSelf());
    EXPECT_TRUE(bar->_tournamentInactiveUI->activeSelf()) << "not joined: the start button";
    EXPECT_FALSE(bar->_tournamentActiveUI->activeSelf());
    platform::LogCapture log;
    // A refused join: the one line, the notice floating at the bar, the button usable again.
    map.rig.server->setReply("POST /v2/rpc/tournament:join", velmora::tools::GameServerReply::Body, 500, "{}");
    // This count decides nothing: it is printed if the notice is not found, to help in reading the
    // failure.
    const size_t before = map.stack.ui.Canvas().getComponentsInChildren<platform::UIText>(true).size();
    bar->_startButton->OnPointerClick({});
    ASSERT_TRUE(map.FramesUntil([&] { return log.countAny("Failed to join the tournament.") == 1; }));
    map.Frames(2);
    EXPECT_TRUE(bar->_startButton->interactable);
    EXPECT_TRUE(bar->_tournamentInactiveUI->activeSelf());
    // The notice is searched for over the whole canvas by its localized text, since it need not be
    // a child of the bar.
    bool floated = false;
    for (auto* text : map.stack.ui.Canvas().getComponentsInChildren<platform::UIText>(true))
        floated = floated || text->text == ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(
                                               "Description_Popup_NoConnect");
    EXPECT_TRUE(floated) << before;
    // Without this the second press would get the same 500 reply, and the standings would never
    // appear.
    map.rig.server->clearReplies();

    map.rig.profileData->Model->SetAvatarURL(std::string("4"));
    bar->_startButton->OnPointerClick({});
    ASSERT_TRUE(map.FramesUntil([&] { return bar->_tournamentActiveUI->activeSelf(); }));
    EXPECT_EQ(log.countAny("Successfully joined the tournament."), 1u);
    // The bar has three rows, one of them filled in a group of one. Unlike the main screen, which
    // writes dashes in empty places, the bar hides them.
    ASSERT_EQ(bar->_playerList.size(), 3u);
    auto& own = *bar->_playerList[0];
    EXPECT_EQ(own.playerNameText->text, "Rigel");
    EXPECT_EQ(own.playerAvatarImage->sprite.name, map.rig.profile->GetUserSprite().name) << "the own picture";
    EXPECT_EQ(own.playerScore->text, "0/15") << "joined with no level yet";
    EXPECT_EQ(own.rankBadgeText->text, "1");
    EXPECT_TRUE(own.rankBadgeImage->enabled());
    EXPECT_FALSE(bar->_playerList[1]->gameObject().activeSelf()) << "surplus rows hidden";
    EXPECT_FALSE(bar->_loadingIndicator->activeSelf());

    // The badge: gold, silver, bronze by rank, the number alone from 4.
    own.UpdateRankBadge(2);
    EXPECT_EQ(own.rankBadgeText->text, "2");
    EXPECT_EQ(own.rankBadgeImage->color().r, tnmt::Tournament15LevelUnlimitedLevelPlayPlayerUI::Silver.r);
    own.UpdateRankBadge(4);
    EXPECT_EQ(own.rankBadgeText->text, "4");
    EXPECT_FALSE(own.rankBadgeImage->enabled());
}

// Presses the same button twice after the end, first offline and then online. The offline press
// must leave no popup behind and must not keep the later one from opening the main screen.
TEST(TournamentMapPartsTest, AnEndedTournamentTappedOfflineOpensNothingAndOnlineItsMainScreen) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.fifteen));
    auto* button = map.Part(Names::FifteenButton);
    ASSERT_NE(button, nullptr);
    // Five seconds past the end, with the player joined: both are needed for the finished state
    // asserted next.
    map.rig.moveTo(map.rig.fifteen->Model()->GetTournamentModel(map.rig.fifteen->TournamentId()).EndActiveTimeStamp +
                   5);
    ASSERT_TRUE(map.rig.fifteen->IsJoinedTournamentFinished());
    map.rig.connectivity->set(false);
    // The listener is called directly, so the result depends on its own check of the connection
    // and not on the button's state.
    auto* listener = button->getComponent<tnmt::TournamentMapButtonListener>();
    ASSERT_NE(listener, nullptr);
    listener->OnClickListener();
    map.Frames();
    EXPECT_EQ(map.stack.Names(), "") << "offline: the notice only";
    map.rig.connectivity->set(true);
    listener->OnClickListener();
    map.Frames();
    EXPECT_EQ(map.stack.Names(), FifteenMain);
}

// The start popup's flow has ended by the time a picture popup opens and closes over the main
// screen. That close must not be taken for the player's return to the start popup.
TEST(TournamentMapPartsTest, AfterAJoinAPictureClosedElsewhereBringsNoStartPopupBackAndLaterRequestsRun) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.parts.fifteenStep->HasAction());
    auto step = map.parts.fifteenStep->StartTaskAsync({});
    map.Frames();
    ASSERT_EQ(map.stack.Names(), FifteenStart);
    map.Tap(map.InTop(Names::Start));
    ASSERT_TRUE(map.FramesUntil([&] { return map.stack.Names() == FifteenMain; })) << map.stack.Names();
    // The profile's picture popup of another road closes over the main screen.
    map.Open("Popup_Profile_SetProfilePicture");
    map.stack.manager->ClosePopup("Popup_Profile_SetProfilePicture");
    map.Frames();
    EXPECT_EQ(map.stack.Names(), FifteenMain);
    // The start popup's closed window cancelled nothing that later requests hang on.
    auto state = map.rig.fifteen->GetTournamentStateAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(map.rig.finish(state));
    EXPECT_TRUE(state.result().has_value());
    // Closed through the manager and not by the window's button; the step must be completed either
    // way.
    map.stack.manager->ClosePopup(FifteenMain);
    map.Frames();
    EXPECT_TRUE(step.isCompleted());
}

// The controller level of the same rule: a source belongs to one request. Cancelling it after the
// reply must leave the next request, made with another source, able to bring a value.
TEST(TournamentMapPartsTest, ARequestSourceCancelledAfterItsReplyDoesNotEndTheNextRequests) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    const auto source = std::make_shared<platform::CancellationTokenSource>();
    auto joining = map.rig.fifteen->JoinTournamentAsync(source);
    ASSERT_TRUE(map.rig.finish(joining));
    ASSERT_TRUE(joining.result().has_value());
    source->cancel();
    auto state = map.rig.fifteen->GetTournamentStateAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(map.rig.finish(state));
    EXPECT_TRUE(state.result().has_value());
}

// CanInOutPlay decides whether a button flies. With the flag down CheckInOut returns false; with
// it up the flight starts, calls back at its end and takes the flag down again, so the next check
// does not replay it.
TEST(TournamentMapPartsTest, AButtonFliesInOnlyAfterALevelUpAndClearsTheFlagWhenItLands) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    struct Case {
        const char* what;
        tnmt::TournamentController* controller;
        ombrix::economy::flights::MapButton* button;
    };
    // Pairs each controller with its own map button. The pointers do not own anything; the rig
    // above outlives the loop.
    for (const Case c : {Case{"fifteen-level", map.rig.fifteen.get(), map.parts.fifteenButton},
                         Case{"two-dimensional", map.rig.endless.get(), map.parts.endless2DButton}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.button, nullptr);
        bool landed = false;
        c.controller->CanInOutPlay = false;
        EXPECT_FALSE(c.button->CheckInOut([&] { landed = true; }));
        c.controller->CanInOutPlay = true;
        EXPECT_TRUE(c.button->CheckInOut([&] { landed = true; }));
        // The flight spreads over frames, so the callback and the lowered flag are read after 120
        // of them and not right after the call.
        map.Frames(120);
        EXPECT_TRUE(landed);
        EXPECT_FALSE(c.controller->CanInOutPlay);
    }
}

// The race can be over before its time is. The clock is not moved at all here: first the local
// score reaches the maximum, then the server names the winner, and the two states give different
// texts and events.
TEST(TournamentMapPartsTest, ADecidedFifteenLevelRaceFinishesItsCountdownEarly) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.fifteen));
    auto& c = *map.rig.fifteen;
    int ended = 0;
    auto heard = c.OnTournamentTimerEnded.connect([&] { ++ended; });
    // Builds a new timer on a new object for each call, so the finish reached in the first state
    // cannot carry over to the second. Three updates run before the text is returned, which would
    // also show an end event raised more than once.
    const auto tick = [&](const char* name) {
        auto& object = map.stack.ui.Rect(name);
        auto& text = object.addComponent<platform::UIText>();
        auto& timer = object.addComponent<tnmt::Tournament15LevelUnlimitedTimer>();
        timer.timerText = &text;
        timer.Construct(map.rig.fifteen, nullptr, map.rig.connectivity);
        for (int i = 0; i < 3; ++i) timer.UpdateTimer();
        return text.text;
    };
    // The own local score at the count, no winner reported: the finish text, no end event.
    map.rig.fifteen->Model()->SetScore(c.TournamentId(), 15);
    ASSERT_TRUE(c.UserIsReachedMaxScore());
    EXPECT_EQ(tick("EarlyTimer"), "Finished");
    EXPECT_EQ(ended, 0);
    // The server reports the own player as the winner: no time left, a paying rank opens.
    auto levelling = c.LevelUpStateAsync(15);
    ASSERT_TRUE(map.rig.finish(levelling));
    ASSERT_TRUE(c.IsTournamentWinner());
    EXPECT_EQ(c.RemainingTime(), 0);
    EXPECT_EQ(tick("WonTimer"), "Open");
    EXPECT_EQ(ended, 1);
}

// What a claim's flight was handed.
struct Flown {
    int flights = 0;
    int64_t coins = 0;
    const platform::GameObject* chest = nullptr;
    std::string source;
    int layer = 0;
};

// A bundle without the currency counts as 0 coins, so callers need not check for the item first.
int64_t CoinsOf(const ombrix::data::ConsumableData& bundle) {
    const auto item = bundle["VirtualCurrency"];
    return item ? item->amount() : 0;
}

// Takes the winner's row through its whole course: the run along the track, the overshoot, the
// claim sliding in, and the claim's flight. The amounts at the end are compared with the
// inventory, so what flies must be what the player received.
TEST(TournamentMapPartsTest, TheOwnRowRunsPastTheFinishThenSlidesInTheClaimWhichFliesWhatWasCredited) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.fifteen));
    // The level is raised before the main screen is opened for the first time, so the row has the
    // whole way from 0 to 15 to run.
    auto levelling = map.rig.fifteen->LevelUpStateAsync(15);
    ASSERT_TRUE(map.rig.finish(levelling));
    map.stack.manager->OpenPopup(FifteenMain, true);
    ASSERT_TRUE(map.FramesUntil([&] { return map.InTop("PlayerRow") != nullptr; }));
    auto* window = map.stack.manager->ActivePopup()->ObjectInScene.get();
    auto* screen = window->getComponent<tnmt::Tournament15LevelUnlimitedScreenUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->loading());
    auto& row = *screen->_playerList[0];
    using Row = tnmt::Tournament15LevelUnlimitedPlayerUI;

    // 0 at the last opening, 15 of 15 now: the runner runs at double speed, then slows to normal.
    ASSERT_TRUE(row.running());
    EXPECT_FALSE(row.claimShown());
    EXPECT_FLOAT_EQ(row.timeScale(), Row::RunningTimeScale);
    // After 1.2 seconds the row is still running but already slowing, at a speed between normal
    // and double. Another 0.4 seconds and it has stopped, back at normal speed.
    map.stack.ui.Seconds(1.2f);
    EXPECT_TRUE(row.running());
    EXPECT_LT(row.timeScale(), Row::RunningTimeScale);
    EXPECT_GT(row.timeScale(), 1.0f);
    map.stack.ui.Seconds(0.4f);
    EXPECT_FALSE(row.running());
    EXPECT_FLOAT_EQ(row.timeScale(), 1.0f);
    // Past the finish by a third of the screen's width (whole pixels).
    auto* track = row.progressArea->getComponent<platform::RectTransform>();
    auto* marker = row.tournamentProgressTransform->getComponent<platform::RectTransform>();
    // The marker's way is the track's width less its own, and a share of 1 means the end of that
    // way. On a screen 1080 wide with 900 units of way, the overshoot would be 360, giving a share
    // of 1 + 360 / 900 = 1.4.
    const float length = track->rect().width - marker->rect().width;
    ASSERT_GT(length, 0.0f);
    EXPECT_NEAR(row.markerShare(), 1.0f + static_cast<float>(platform::Screen::width() / 3) / length, 1e-4f);
    // The marker gives way to the claim, which slides in from its right.
    ASSERT_TRUE(row.claimShown());
    EXPECT_FALSE(row.tournamentProgressTransform->activeSelf());
    EXPECT_FALSE(row.medals[0]->activeSelf()) << "the own row at the count shows no medal";
    // Badges and chests are indexed by rank - 1, so rank 1 lights index 0 and leaves index 1 dark.
    EXPECT_TRUE(row.claimBadges[0]->activeSelf());
    EXPECT_TRUE(row.stateChests[0]->activeSelf());
    EXPECT_FALSE(row.claimBadges[1]->activeSelf());
    auto* claim = row.claimButton->getComponent<platform::RectTransform>();
    EXPECT_GT(claim->anchoredPosition.x, 0.0f);
    map.stack.ui.Seconds(Row::ClaimSlideSeconds + 0.05f);
    EXPECT_NEAR(claim->anchoredPosition.x, 0.0f, 1e-3f);

    // The claim flies the bundle the collect credited, in the rank's chest.
    auto* listener = row.claimButton->getComponent<tnmt::Tournament15LevelUnlimitedClaimRewardButtonListener>();
    ASSERT_NE(listener, nullptr);
    Flown flown;
    // Three distinct objects, so the pointer recorded by the flight tells which rank's chest was
    // picked. They are held here because the listener receives plain pointers.
    const std::shared_ptr<platform::GameObject> chests[3] = {platform::GameObject::createDetached("First"),
                                                             platform::GameObject::createDetached("Second"),
                                                             platform::GameObject::createDetached("Third")};
    listener->SetFlight(
        [&](const ombrix::data::ConsumableData& bundle, const platform::GameObject& chest, const std::string& source,
            int layer) {
            ++flown.flights;
            flown.coins = CoinsOf(bundle);
            flown.chest = &chest;
            flown.source = source;
            flown.layer = layer;
        },
        {chests[0].get(), chests[1].get(), chests[2].get()});
    const auto coins = [&] { return (*map.rig.player->consumableData())["VirtualCurrency"]->amount(); };
    // Read before the click. The difference afterwards is what the collect credited, and it must
    // equal the flown 500, which catches a flight that shows another amount than was paid.
    const int64_t before = coins();
    listener->OnClickListener();
    ASSERT_TRUE(map.FramesUntil([&] { return flown.flights > 0; }));
    EXPECT_EQ(flown.flights, 1);
    EXPECT_EQ(flown.coins, coins() - before);
    EXPECT_EQ(flown.coins, 500);
    EXPECT_EQ(flown.chest, chests[0].get());
    EXPECT_EQ(flown.source, "Tournament15LevelUnlimited");
    EXPECT_EQ(flown.layer, -1);
    map.Frames();
    EXPECT_EQ(map.stack.Names(), "") << "the main screen closes";
}

// Fills one hand-built row several times with a level equal to the previous one, so there is no
// way left to run. It then checks the chest's popover with and without a reward. The controllers
// play no part, which is why the rig's start flag is not asserted.
TEST(TournamentMapPartsTest, AnUnchangedLevelPlacesTheMarkerAtOnceAndAnotherPlayersFinishedRowKeepsItsMedal) {
    MapPartsRig map;
    auto& object = map.stack.ui.Rect("Row");
    auto& row = object.addComponent<tnmt::Tournament15LevelUnlimitedPlayerUI>();
    auto& track = map.stack.ui.Rect("Track", &object);
    auto& marker = map.stack.ui.Rect("Marker", &track, {40.0f, 0.0f}, false);
    auto& claim = map.stack.ui.Rect("Claim", &object);
    auto& medal = map.stack.ui.Rect("Medal1", &object);
    row.progressArea = &track;
    row.tournamentProgressTransform = &marker;
    row.claimButton = &claim;
    row.medals.emplace_back(&medal);
    // Hidden at first, so a claim that shows later was brought up by SetPlayerInfo.
    claim.setActive(false);
    struct Case {
        const char* what;
        bool highlighted;
        int32_t rank;
        bool claimed;
        bool claim;
        bool medalShown;
    };
    // The last two columns are what must be visible: the claim, then the medal. The row is reused
    // between cases, so the claim shown for the own rank 4 must be taken away again for the reward
    // already claimed.
    const Case cases[] = {
        {"own row at the count", true, 1, false, true, false},
        {"another player at the count", false, 1, false, false, true},
        {"own row, rank 4", true, 4, false, true, false},
        {"own row, reward already claimed", true, 1, true, false, false},
    };
    for (const auto& c : cases) {
        tnmt::Tournament15LevelUnlimitedPlayerUI::Info info;
        info.displayName = "Vega";
        // Level, previous level and maximum are all 15: the marker must stand at share 1 right
        // after the call, with no frame in between.
        info.level = 15;
        info.previousLevel = 15;
        info.maxLevel = 15;
        info.highlighted = c.highlighted;
        info.rank = c.rank;
        info.rewardClaimed = c.claimed;
        row.SetPlayerInfo(info);
        EXPECT_FALSE(row.running()) << c.what;
        EXPECT_FLOAT_EQ(row.markerShare(), 1.0f) << c.what;
        EXPECT_EQ(row.claimShown(), c.claim) << c.what;
        EXPECT_EQ(medal.activeSelf(), c.medalShown) << c.what;
    }
    // A chest tapped with no reward to show logs its missing data; with one, the popover opens
    // at the row's top anchor.
    platform::DiContainer container;
    const auto provider = std::make_shared<ombrix::ui::popovers::PopoverProvider>(container);
    auto& top = map.stack.ui.Rect("PopoverTop", &object);
    row.chestPopoverTopPosition = &top.transform();
    row.popoverPrefab = &ombrix::economy::flights::MakeRewardPopoverTemplate(object, nullptr);
    row.Construct(provider);
    platform::LogCapture log;
    // The infos given so far carried no reward, so this tap ends in one warning and the provider
    // has no current popover.
    row.OpenChestPopover();
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Ödül verisi bulunamadı!"), 1u);
    EXPECT_EQ(provider->current(), nullptr);
    // A player still on the way, at 3 of 15, but with a reward for rank 2. This is what the
    // popover needs in order to open.
    tnmt::Tournament15LevelUnlimitedPlayerUI::Info paid;
    paid.level = 3;
    paid.previousLevel = 3;
    paid.maxLevel = 15;
    paid.rank = 2;
    auto reward = std::make_shared<ombrix::data::ConsumableData>();
    reward->ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 200));
    paid.reward = reward;
    row.SetPlayerInfo(paid);
    row.OpenChestPopover();
    ASSERT_NE(provider->current(), nullptr);
    EXPECT_EQ(provider->current()->gameObject().parent(), &top);
}

// Three ways for a claim to end without a flight. In each the button must become usable again, but
// the coins differ: a refused collect credits nothing, while a failure to show the chest comes
// after the credit.
TEST(TournamentMapPartsTest, AFifteenLevelClaimThatCannotShowItsChestRestoresTheButton) {
    struct Case {
        const char* what;
        int32_t levels;
        int32_t rank;
        bool reward;
        const char* line;
    };
    // The null line marks the case refused by the collect itself, at 3 levels of 15. The other two
    // reach 15 and are told apart by what they log.
    const Case cases[] = {
        {"collect refused before the count", 3, 1, true, nullptr},
        {"rank 4 with three chests", 15, 4, true, "Invalid player rank: 4. Cannot assign chest prefab."},
        {"no reward for the rank", 15, 1, false, "Reward consumable is invalid or empty."},
    };
    for (const auto& c : cases) {
        MapPartsRig map;
        ASSERT_TRUE(map.started) << c.what;
        ASSERT_TRUE(map.Join(*map.rig.fifteen)) << c.what;
        auto levelling = map.rig.fifteen->LevelUpStateAsync(c.levels);
        ASSERT_TRUE(map.rig.finish(levelling)) << c.what;
        auto& object = map.stack.ui.Rect("Claim");
        auto& button = object.addComponent<platform::Button>();
        auto& listener = object.addComponent<tnmt::Tournament15LevelUnlimitedClaimRewardButtonListener>();
        ombrix::data::ConsumableData reward;
        if (c.reward)
            reward.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 500));
        // Rank and reward are handed in directly, so the listener can be given rank 4 or an empty
        // bundle although the player is alone in the group.
        listener.Construct(map.rig.fifteen, map.stack.manager, nullptr, c.rank, reward);
        int flights = 0;
        const auto chest = platform::GameObject::createDetached("Chest");
        listener.SetFlight([&](const auto&, const auto&, const auto&, int) { ++flights; },
                           {chest.get(), chest.get(), chest.get()});
        const auto coins = [&] { return (*map.rig.player->consumableData())["VirtualCurrency"]->amount(); };
        const int64_t before = coins();
        platform::LogCapture log;
        listener.OnClickListener();
        // The click turns the button off at once, so the moment it comes back on marks the end of
        // the attempt. That makes it the condition to wait for.
        EXPECT_FALSE(button.interactable) << c.what;
        ASSERT_TRUE(map.FramesUntil([&] { return button.interactable; })) << c.what;
        EXPECT_EQ(flights, 0) << c.what;
        // Even with an empty bundle in the listener the coins rise by 500, so the credit comes
        // from the collect and not from the bundle given to the listener. In the refused case the
        // player is also still joined and can claim later.
        if (c.line) {
            EXPECT_EQ(log.countAny(c.line), 1u) << c.what;
            EXPECT_EQ(coins(), before + 500) << c.what << ": the collect itself credited the reward";
        } else {
            EXPECT_EQ(coins(), before) << c.what;
            EXPECT_TRUE(map.rig.fifteen->IsJoinedTournament()) << c.what;
        }
    }
}

// The counterpart for the two-dimensional tournament, whose flight takes a bundle and a layer but
// no chest. The player levels up, the clock passes the end, and the claim is pressed on a button
// built by hand.
TEST(TournamentMapPartsTest, TheTwoDimensionalClaimFliesWhatTheCollectCredited) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.endless));
    auto levelling = map.rig.endless->LevelUpStateAsync(4);
    ASSERT_TRUE(map.rig.finish(levelling));
    // The level-up has to come before this move, and the claim after it, because the reward is
    // collected from a finished tournament.
    map.rig.moveTo(map.rig.endless->Model()->GetTournamentModel(map.rig.endless->TournamentId()).EndActiveTimeStamp +
                   1);
    auto& object = map.stack.ui.Rect("Claim");
    auto& button = object.addComponent<platform::Button>();
    auto& listener = object.addComponent<tnmt::TournamentEndless2DClaimRewardButtonListener>();
    Flown flown;
    listener.Construct(map.rig.endless, map.stack.manager, nullptr,
                       [&](const ombrix::data::ConsumableData& bundle, int layer) {
                           ++flown.flights;
                           flown.coins = CoinsOf(bundle);
                           flown.layer = layer;
                       });
    const auto coins = [&] { return (*map.rig.player->consumableData())["VirtualCurrency"]->amount(); };
    const int64_t before = coins();
    listener.OnClickListener();
    EXPECT_FALSE(button.interactable);
    ASSERT_TRUE(map.FramesUntil([&] { return flown.flights > 0; }));
    // The sum is not fixed here: it has to match the rise in the inventory and be more than zero,
    // so that two zeros do not pass as equal.
    EXPECT_EQ(flown.coins, coins() - before);
    EXPECT_GT(flown.coins, 0);
    EXPECT_EQ(flown.layer, -1);
}

// The rules open as a second popup and the race screen stays below. InTop looks at the active
// popup, so the "Close" tapped afterwards is that of the rules, and the race screen is left open.
TEST(TournamentMapPartsTest, TheRaceScreensInfoButtonOpensItsRulesAboveIt) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    ASSERT_TRUE(map.Join(*map.rig.fifteen));
    map.Open(FifteenMain);
    ASSERT_EQ(map.stack.Names(), FifteenMain);
    map.Tap(map.InTop("Info"));
    EXPECT_EQ(map.stack.Names(), std::string(FifteenMain) + " Screen_Tournament_15LevelUnlimited_Info");
    map.Tap(map.InTop("Close"));
    EXPECT_EQ(map.stack.Names(), FifteenMain);
}

// Follows the clock through its turns by stepping time. The minute hand moves first, and the hour
// hand sets off when the first minute turn is complete.
TEST(TournamentMapPartsTest, TheRaceCountdownsClockTurnsItsMinuteHandThenItsHourHand) {
    MapPartsRig map;
    ASSERT_TRUE(map.started);
    auto* button = map.Part(Names::FifteenButton);
    ASSERT_NE(button, nullptr);
    auto* timer =
        FindNamedObject(*button, Names::Clock)->getComponent<tnmt::Tournament15LevelUnlimitedTimerAnimation>();
    ASSERT_NE(timer, nullptr);
    auto& minute = FindNamedObject(*button, Names::MinuteHand)->transform();
    auto& hour = FindNamedObject(*button, Names::HourHand)->transform();
    // Gives the turn about the z axis in degrees. A clockwise turn counts down from 360, so a
    // quarter turn reads 270 and not 90.
    const auto angle = [](const platform::Transform& hand) {
        return ombrix::ui::tweens::EulerAngles(hand.localRotation()).z;
    };
    // Half of the duration is the middle of the first turn. The wide tolerance of 30 degrees
    // leaves room for the easing and for whole frames.
    map.stack.ui.Seconds(timer->duration / 2.0f);
    EXPECT_EQ(timer->minuteTurns(), 0);
    EXPECT_NEAR(angle(minute), 180.0f, 30.0f) << "half a turn, eased in and out";
    EXPECT_NEAR(angle(hour), 0.0f, 1e-3f) << "the hour hand waits for a whole turn";
    map.stack.ui.Seconds(timer->duration / 2.0f + 0.1f);
    EXPECT_EQ(timer->minuteTurns(), 1);
    // The hour hand turns clockwise, a whole turn in 12 s: a quarter after 3 s, a second minute
    // turn ending on the way going on from where the hand stands.
    map.stack.ui.Seconds(3.0f);
    EXPECT_EQ(timer->minuteTurns(), 2);
    EXPECT_NEAR(angle(hour), 270.0f, 5.0f);
    // Two more durations add two more turns to the two already counted.
    map.stack.ui.Seconds(timer->duration * 2.0f);
    EXPECT_EQ(timer->minuteTurns(), 4) << "the turns go on for as long as the clock lives";
}

}  // namespace map_parts
}  // namespace
}  // namespace velmora_test
