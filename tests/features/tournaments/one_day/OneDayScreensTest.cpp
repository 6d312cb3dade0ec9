// The one-day tournament's screens: the board laid out as the player last saw it, its rows' looks,
// its close button, the finished screen's rank and reward, and the claim list of reached steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "features/tournaments/one_day/TE1DListAnimations.h"
#include "features/tournaments/one_day/TE1DProgressBar.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "features/tournaments/one_day/TE1DScreens.h"
#include "features/tournaments/one_day/TE1DStepsList.h"
#include "features/tournaments/one_day/TE1DTooltips.h"
#include "offers/playon/PlayOnBarItems.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/di/DiContainer.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

TEST(OneDayBoardLayoutTest, ThePlayerSitsWhereHeWasSeenAndTheOvertakenRowsOnePlaceHigher) {
    struct Case {
        // `u` is the player's index on the board now and `s` the one he last saw, both counted
        // from 0, with -1 for a player who is not on it.
        int u, s;
        std::vector<int> ranks;
        std::vector<float> positions;
        float holder;
    };
    const std::vector<Case> cases = {
        // Moved up from index 7 to 3.
        {3,
         7,
         {1, 2, 3, 8, 4, 5, 6, 7, 9, 10},
         {-100, -280, -460, -460, -640, -820, -1000, -1180, -1540, -1720},
         -1360},
        // Dropped from 2 to 5: every row in its own place, the player shows his new rank.
        {5,
         2,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {-100, -280, -460, -640, -820, -1000, -1180, -1360, -1540, -1720},
         -1000},
        // Not on the board: nobody was overtaken.
        {-1, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {-100, -280, -460, -640, -820, -1000, -1180, -1360, -1540, -1720}, 0},
    };
    // The first slot is at -100 and each next one 180 lower, so index i belongs at -100 - 180 * i.
    // In the climb from 7 to 3, index 4 shows rank 4 at -640, the slot of index 3, and the player
    // shows rank 8. His row hangs in the holder at -100 - 180 * 7 = -1360, so the -460 in his own
    // entry is not where he is seen.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "u " << c.u << " s " << c.s);
        const auto layout = oneday::TE1DLayoutPreviousStandings(10, c.u, c.s, 180.0f);
        EXPECT_EQ(layout.ranks, c.ranks);
        EXPECT_EQ(layout.positions, c.positions);
        EXPECT_FLOAT_EQ(layout.holderPosition, c.holder);
    }
}

TEST(OneDayBoardRowTest, TheRankChoosesChestBadgeOrRewardGroupAndTheOwnRowIsHighlighted) {
    UiScene ui;
    auto& parent = ui.Rect("Rows");
    // One row is used for all ranks in turn, as a scrolling list would do, so each call must also
    // switch off what the rank before it switched on: the chest of rank 3 has to be gone for rank
    // 5.
    auto& row = oneday::MakeTE1DRow(parent);
    auto reward = std::make_shared<ombrix::data::ConsumableData>();
    AddItems(*reward, {{"VirtualCurrency", 40}});
    struct Case {
        int rank;
        bool chest, group;
    };
    // Ranks 3 and 1 get a chest and a badge numbered by the rank, 5 gets the reward group, and 6
    // gets neither. Rank 5 also plays the player's own row, so its highlight must be gone again
    // for the two cases after it.
    for (const Case c : {Case{3, true, false}, Case{5, false, true}, Case{6, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.rank);
        oneday::TE1DUserData data(c.rank == 5, c.rank, "Mara", platform::Sprite{"ProfileAvatar_2"}, 31, reward);
        row.SetUI(data);
        row.IsPlayerHighRanked(data);
        EXPECT_EQ(row.ChestImage->gameObject().activeSelf(), c.chest);
        EXPECT_EQ(row.PlayerRankbackgroundImage->gameObject().activeSelf(), c.chest);
        EXPECT_EQ(row.RewardGroup->activeSelf(), c.group);
        EXPECT_EQ(row._playerRankText->text, std::to_string(c.rank));
        EXPECT_EQ(row._playerScoreText->text, "31");
        EXPECT_EQ(row.PlayerBackground->activeSelf(), c.rank == 5);
        EXPECT_EQ(row.NonPlayerBackground->activeSelf(), c.rank != 5);
        EXPECT_EQ(row.PlayerScoreBackground->sprite.name, c.rank == 5 ? "TE1DScoreOwn" : "TE1DScoreOther");
        if (c.chest) {
            EXPECT_EQ(row.ChestImage->sprite.name, "TE1DChest_" + std::to_string(c.rank));
            EXPECT_EQ(row.PlayerRankbackgroundImage->sprite.name, "TE1DRankBadge_" + std::to_string(c.rank));
        }
    }
    // Rank 6 keeps the bundle an earlier rank set; ranks 1 to 5 take the row's own.
    EXPECT_EQ(row.GetConsumableData(), reward);
    oneday::TE1DUserData shifted(false, 3, "Mara", {}, 0, nullptr);
    // The row is drawn one place lower than its data says: rank 3 is shown as 4, with the reward
    // group and not the chest of place 3. The data keeps its 3, so drawing it twice would not push
    // it down twice.
    row.SetChangedDatasUI(shifted);
    EXPECT_EQ(row._playerRankText->text, "4");
    EXPECT_EQ(shifted.Rank, 3);
    EXPECT_EQ(row.GetConsumableData(), nullptr);
    EXPECT_TRUE(row.RewardGroup->activeSelf());
}

// The pictures of the items the tests pay out.
std::shared_ptr<ombrix::economy::flights::ConsumableItemUIHelper> Pictures() {
    auto helper = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    std::vector<ombrix::economy::flights::VisualRef> visuals;
    // The unlimited kinds too: an amount's text asks whether its item is one of them.
    const std::vector<std::string> names{"VirtualCurrency",    "GPBooster1",          "GPBooster2",
                                         "UnlimitedEnergy",    "MPPowerUpUnlimited1", "MPPowerUpUnlimited2",
                                         "MPPowerUpUnlimited3"};
    // The pictures stand in the same order as the names above and are matched by position: the
    // first belongs to VirtualCurrency, the third to GPBooster2. A name added to one list needs a
    // picture at the same place in the other.
    for (const char* sprite : {"FlightCoin", "FlightBooster", "FlightBooster", "FlightUnlimitedLife",
                               "FlightUnlimitedBooster", "FlightUnlimitedBooster", "FlightUnlimitedBooster"}) {
        auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        visual->sprite.name = sprite;
        visuals.push_back(visual);
    }
    helper->Load(names, visuals);
    return helper;
}

// The one-day screens over the rig's started controller, offline on a stored board of its own.
struct OneDayScreensRig {
    OneDayScreensRig() {
        started = rig.signedIn && rig.finish(controller->InitializeAsync()) && controller->IsInitialized();
        // The player's id on the server, which Board() gives to one row; the screens recognise the
        // own row by it.
        self = rig.profile->Model()->UserID().value_or("");
        project.bindInstance(controller);
        project.bindInstance(model);
        project.bindInstance(steps);
        project.bindInstance(Pictures());
        project.bindInstance<ombrix::utilities::connectivity::INetworkConnectionChecker>(
            rig.connectivity, ombrix::nakama::NakamaInstaller::SessionCheckerId);
        scene.bindInstance(stack.manager);
        scene.bindInstance(stack.catalog);
        scene.bindInstance(popovers);
        // Comes after all bindings, since the screens are added from the two containers. The
        // popups and the host object already exist here because members are initialised before
        // this body runs.
        oneday::AddTE1DScreens(host, project, scene);
    }
    ~OneDayScreensRig() { controller.reset(); }

    // A stored board of n players, best first, the player at `at` (none for -1).
    void Board(int n, int at, const std::string& ownDisplayName = "Rigel") {
        // Scores fall by 10 from 1000, so the rows are already in order. Only rows with an even
        // index get a display name; the odd ones leave it empty, which is how the fallback to the
        // user name gets tested.
        std::vector<ombrix::features::tournaments::UserModel> rows;
        for (int i = 0; i < n; ++i) {
            ombrix::features::tournaments::UserModel row;
            row.UserID = i == at ? self : "player-" + std::to_string(i);
            row.UserName = "user" + std::to_string(i);
            row.DisplayName = i == at ? ownDisplayName : (i % 2 ? "" : "Name" + std::to_string(i));
            row.Level = 1000 - 10 * i;
            rows.push_back(row);
        }
        rig.tournaments->Model->SetLeaderBoard(oneday::TE1DController::Id, rows);
        // The player's stored score equals the one in his row, for example 960 at index 4, so that
        // the place computed from the score and the place of the row agree.
        rig.tournaments->Model->SetScore(oneday::TE1DController::Id, at >= 0 ? 1000 - 10 * at : 0);
        // Turned off last, so that the screens opened afterwards use this board instead of asking
        // the server for one.
        rig.connectivity->set(false);
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            stack.ui.Step(1);
            rig.loop.step(kFrame);
        }
    }
    platform::GameObject* InTop(const std::string& name) {
        const auto active = stack.manager->ActivePopup();
        // Looks only into the active popup. The same part name can occur in several popups, so
        // what is returned changes when another one opens on top, and is null when none is in the
        // scene.
        return active && active->ObjectInScene ? FindNamedObject(*active->ObjectInScene, name) : nullptr;
    }
    // Opens the board and steps `frames` frames (none: as built, before it moves).
    oneday::TE1DUserManager* OpenBoard(int frames = 30) {
        stack.manager->OpenPopup(oneday::TE1DController::MainScreen, true);
        oneday::TE1DUserManager* users = nullptr;
        // The popup may take some frames to appear, so its list is looked for one frame at a time,
        // at most 30 times. The extra frames are counted from the frame the list was found in;
        // with none, the caller sees the rows before their motion has gone far. Null means the
        // list did not come.
        for (int i = 0; i < 30 && !users; ++i) {
            Frames(1);
            auto* list = InTop(oneday::TE1DScreenNames::List);
            users = list ? list->getComponent<oneday::TE1DUserManager>() : nullptr;
        }
        Frames(frames);
        return users;
    }

    TournamentRig rig;
    PopupStack stack;
    std::string self;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    std::shared_ptr<oneday::TE1DData> record = [] {
        auto made = std::make_shared<oneday::TE1DData>();
        made->Multipliers = {1, 2, 3, 4, 5};
        made->ProgressBarRewards.resize(5);
        // Five steps of 10 points, and the first three have a reward: 50 coins, then 100 coins
        // with a booster, then one kind of booster alone. This gives a reward of one item, one of
        // two items, and steps without any.
        for (auto& step : made->ProgressBarRewards) step.Target = 10;
        AddItems(made->ProgressBarRewards[0].ConsumableData, {{"VirtualCurrency", 50}});
        AddItems(made->ProgressBarRewards[1].ConsumableData, {{"VirtualCurrency", 100}, {"GPBooster1", 1}});
        AddItems(made->ProgressBarRewards[2].ConsumableData, {{"GPBooster2", 2}});
        return made;
    }();
    std::shared_ptr<oneday::TE1DDataController> steps = std::make_shared<oneday::TE1DDataController>(record, model);
    std::shared_ptr<oneday::TE1DController> controller = std::make_shared<oneday::TE1DController>(
        rig.services(), oneday::TE1DController::Id, ombrix::features::tournaments::TournamentClientConfig{}, rig.timers,
        model);
    platform::DiContainer project;
    platform::DiContainer scene;
    std::shared_ptr<ombrix::ui::popovers::PopoverProvider> popovers =
        std::make_shared<ombrix::ui::popovers::PopoverProvider>(scene);
    platform::GameObject& host = stack.ui.Rect("TE1DScreens");
    bool started = false;
};

TEST(OneDayBoardScreenTest, OpensWithThePreviousStandingsSizedByTheBoardAndWritesTheRank) {
    struct Case {
        int n, at, seen;
        bool sized;
        float bottom;
        // The place of a player who has not climbed is out of view below: his row docks at once.
        bool docked;
    };
    for (const Case c :
         {Case{7, 3, 5, false, 0, false}, Case{14, 10, 10, true, 48, true}, Case{20, 3, 7, true, 648, false}}) {
        SCOPED_TRACE(c.n);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        one.Board(c.n, c.at);
        // The rank last seen has to be in the model before the board opens, because the opening
        // layout is made from it and the real place together.
        one.model->SetPlayerRankUI(c.seen);
        auto* users = one.OpenBoard(0);
        ASSERT_NE(users, nullptr);
        // Asserted, not expected: the lookups by index further down would throw on a shorter
        // board.
        ASSERT_EQ(users->UserContainer().size(), static_cast<size_t>(c.n));
        EXPECT_EQ(users->UserCellIndex, c.at);
        EXPECT_EQ(one.model->PlayerRank(), c.at);
        EXPECT_FLOAT_EQ(users->bottomPos, c.bottom);
        const auto content = one.InTop(oneday::TE1DScreenNames::Content)->getComponent<platform::RectTransform>();
        // The slot of the last row. For 14 rows it is -100 - 180 * 13 = -2440, and the content
        // becomes 75 + 2440 = 2515 high; the seven rows of the first case keep the fixed 800.
        const float lastSlot = -100.0f - 180.0f * static_cast<float>(c.n - 1);
        if (c.sized) {
            EXPECT_FLOAT_EQ(content->sizeDelta.y, 75.0f - lastSlot);
        } else {
            EXPECT_FLOAT_EQ(content->sizeDelta.y, 800.0f) << "seven rows keep the layout's size";
        }
        // The player's row waits in its holder at the place and rank last seen.
        const auto& own = users->MainPlayerData();
        ASSERT_TRUE(own);
        EXPECT_TRUE(own->IsMainUser);
        // The worse of the two places counts, plus one to make it a rank. Now at 3 and last seen
        // at 5 gives rank 6, and the holder below stands at -100 - 180 * 5 = -1000. A player who
        // has not moved simply shows his own rank.
        EXPECT_EQ(own->Rank, std::max(c.at, c.seen) + 1);
        const auto holder = one.InTop(oneday::TE1DScreenNames::Holder)->getComponent<platform::RectTransform>();
        EXPECT_FLOAT_EQ(holder->anchoredPosition.y, -100.0f - 180.0f * static_cast<float>(std::max(c.at, c.seen)));
        auto* ownRow = users->UsersPrefabDictionary().at(c.at);
        const auto* dock = one.InTop(oneday::TE1DScreenNames::Dock);
        // A climber stays in the holder while the board opens, because his row is about to move.
        // Without a climb nothing holds the row there, and at index 10 it goes straight to the
        // dock.
        EXPECT_EQ(ownRow->gameObject().parent(), c.docked ? dock : &holder->gameObject());
        EXPECT_TRUE(ownRow->PlayerBackground->activeSelf());
        // A row without a display name shows its user name.
        EXPECT_EQ(users->UsersPrefabDictionary().at(1)->_playerNameText->text, "user1");
        EXPECT_EQ(users->UsersPrefabDictionary().at(0)->_playerNameText->text, "Name0");
    }
}

TEST(OneDayBoardScreenTest, TheCloseButtonRecordsTheSeenRankAndOpensTheClaimScreenWhenStepsWait) {
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        one.Board(9, 4);
        one.model->SetPlayerRankUI(6);
        one.model->SetClaimableRewardAmount(2);
        // Whether steps wait is decided by the two indices: 2 of 4 claimed leaves two steps, 4 of
        // 4 leaves none. The claimable amount is 2 in both runs, so it cannot be what opens the
        // claim screen.
        one.model->SetRewardIndex(waiting ? 2 : 4);
        one.model->SetCurrentProgressIndex(4);
        ASSERT_NE(one.OpenBoard(), nullptr);
        auto* close = one.InTop(oneday::TE1DScreenNames::Close);
        ASSERT_NE(close, nullptr);
        close->getComponent<platform::Button>()->OnPointerClick({});
        one.Frames(40);
        // Closing resets the amount in both runs and records index 4 as seen, in place of 6. The
        // next opening thus shows no climb that has already been shown.
        EXPECT_EQ(one.model->ClaimableRewardAmount(), 0);
        EXPECT_EQ(one.model->PlayerRankUI(), 4);
        EXPECT_EQ(one.stack.Names(), waiting ? "Screen_TE1D_ClaimRewards" : "");
    }
}

oneday::TE1DUserListAnimations* Motion(OneDayScreensRig& one) {
    // Null while the list is not on top, so callers check the result before they use it.
    auto* list = one.InTop(oneday::TE1DScreenNames::List);
    return list ? list->getComponent<oneday::TE1DUserListAnimations>() : nullptr;
}

float ContentY(OneDayScreensRig& one) {
    // Not guarded against null: the board has to be the active popup when this is called.
    return one.InTop(oneday::TE1DScreenNames::Content)->getComponent<platform::RectTransform>()->anchoredPosition.y;
}

TEST(OneDayBoardMotionTest, TheClimbLiftsTheRowScrollsStepsTheOvertakenRowsDownAndSettles) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(20, 10);
    // Index 12 last seen and index 10 now: a climb of two places, so the rows at 11 and 12 are
    // overtaken, the one at 12 first.
    one.model->SetPlayerRankUI(12);
    auto* users = one.OpenBoard(0);
    ASSERT_NE(users, nullptr);
    auto* motion = Motion(one);
    ASSERT_NE(motion, nullptr);
    ASSERT_TRUE(motion->CanMoveUpAnimation());
    EXPECT_EQ(motion->playerContainerIndex(), 12);
    // The content's own starting position is taken as the base, and the later scroll positions are
    // checked as distances from it.
    const float start = motion->parentContainerInitPosY();
    auto* own = users->UsersPrefabDictionary().at(10);
    auto* passed = users->UsersPrefabDictionary().at(11);
    auto* nearest = users->UsersPrefabDictionary().at(12);
    EXPECT_EQ(own->_playerRankText->text, "13");

    // Each rank the player's row shows, with the time it first showed it.
    std::vector<std::pair<std::string, double>> ranks{{own->_playerRankText->text, 0.0}};
    double maxScale = 0.0;
    bool jumped = false;
    // Times are measured from here, after the board was built, so the frames spent on opening the
    // popup do not enter into them.
    const double t0 = one.stack.ui.Now();
    for (int frame = 0; frame < 150; ++frame) {
        one.Frames(1);
        // The first frame in which the content has moved is the start of the climb. By then the
        // row must have left the holder for the middle layer, so that the list can scroll beneath
        // it while it stays in place.
        if (!jumped && ContentY(one) != start) {
            jumped = true;
            EXPECT_FLOAT_EQ(ContentY(one), start + 1620.0f) << "the list opens at the player's old place";
            EXPECT_EQ(own->gameObject().parent(), one.InTop(oneday::TE1DScreenNames::Middle));
            EXPECT_FLOAT_EQ(own->GetUserRectTransform()->anchoredPosition.y, -75.0f);
        }
        // The greatest scale over the whole run is kept, because the row grows and shrinks again:
        // at the end only the size of 1 could be seen.
        maxScale = std::max<double>(maxScale, own->transform().localScale().x);
        if (own->_playerRankText->text != ranks.back().first)
            ranks.emplace_back(own->_playerRankText->text, one.stack.ui.Now() - t0);
    }
    EXPECT_TRUE(jumped);
    EXPECT_NEAR(maxScale, 1.05, 1e-3);
    // The shown rank counts 13, 12, 11 with no number skipped or repeated, so it changes once per
    // overtaken row and not once at the end.
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[1].first, "12");
    EXPECT_EQ(ranks[2].first, "11");
    // One frame's wait, 0.3 s of growing, then one step of 0.25 s per overtaken row.
    EXPECT_NEAR(ranks[1].second, 0.55, 0.05);
    // The gap between two changes is the length of one step. Its tolerance is smaller than that of
    // the first change, which also contains the wait and the growing.
    EXPECT_NEAR(ranks[2].second - ranks[1].second, 0.25, 0.03);
    // The overtaken rows are one slot lower with their new ranks, the player's row in its holder at
    // its new place, back to its size.
    EXPECT_FLOAT_EQ(passed->GetUserRectTransform()->anchoredPosition.y, -100.0f - 180.0f * 11);
    // Both rows have come down by one slot: the row of index 12 opened at -2080 with rank 12 and
    // is now at -100 - 180 * 12 = -2260 with rank 13, its own place on the board.
    EXPECT_FLOAT_EQ(nearest->GetUserRectTransform()->anchoredPosition.y, -100.0f - 180.0f * 12);
    EXPECT_EQ(passed->_playerRankText->text, "12");
    EXPECT_EQ(nearest->_playerRankText->text, "13");
    const auto* holder = one.InTop(oneday::TE1DScreenNames::Holder);
    EXPECT_EQ(own->gameObject().parent(), holder);
    // The holder has moved from the old place to slot 10, at -1900, and the row is its child
    // again. Were it left in the middle layer, it would not scroll with the list.
    EXPECT_FLOAT_EQ(holder->getComponent<platform::RectTransform>()->anchoredPosition.y, -100.0f - 180.0f * 10);
    EXPECT_NEAR(own->GetUserRectTransform()->anchoredPosition.y, -75.0f, 1e-3);
    EXPECT_NEAR(own->transform().localScale().x, 1.0, 1e-4);
    EXPECT_NEAR(ContentY(one), start + 1620.0f - 300.0f, 1e-2) << "two places gained scroll 150 each";
    // Motion has to report its end; a flag left on would mean that the board still counts as
    // moving after everything is in place.
    EXPECT_FALSE(motion->isMoving());
}

TEST(OneDayBoardMotionTest, WithoutAClimbTheFirstRowsAndTheBottomBarSlideIn) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(3, 2);
    // Last seen and present place are both 2, so there is nothing to climb, and the opening shows
    // the slide instead.
    one.model->SetPlayerRankUI(2);
    auto* users = one.OpenBoard(0);
    ASSERT_NE(users, nullptr);
    ASSERT_FALSE(Motion(one)->CanMoveUpAnimation());
    const auto* bar = one.InTop(oneday::TE1DScreenNames::BottomBar)->getComponent<platform::RectTransform>();
    const auto row = [&](int k) { return users->UsersPrefabDictionary().at(k)->GetUserRectTransform(); };
    // The row of the frame the board was built in moved by one frame's step at most.
    EXPECT_NEAR(row(0)->anchoredPosition.x, 862.0f, 60.0f);
    EXPECT_NEAR(row(1)->anchoredPosition.x, 1052.0f, 60.0f);
    EXPECT_NEAR(row(2)->anchoredPosition.x, 1152.0f, 60.0f);
    // Each row starts further to the right than the one above it, and the bar furthest of all, so
    // they come in one after the other. The wide tolerance is for the one frame that may have
    // moved them already.
    EXPECT_NEAR(bar->anchoredPosition.x, 1550.0f, 60.0f);
    auto* opening = one.stack.manager->ActivePopup()->ObjectInScene->getComponent<oneday::TE1DPopupAnimationSequence>();
    ASSERT_NE(opening, nullptr);
    float lowest = 0.0f;
    int frames = 0;
    // Stepped until the sequence reports its end, with 120 frames, about 2 s, as a limit so that a
    // sequence that does not finish fails the test instead of hanging it.
    while (!opening->listDone() && frames < 120) {
        one.Frames(1);
        ++frames;
        // The lowest x is followed in each frame, because the overshoot to -15 lasts only a moment
        // and is gone when the bar rests at 0.
        lowest = std::min(lowest, bar->anchoredPosition.x);
    }
    EXPECT_NEAR(frames * kFrame, 0.65f, 0.04f);
    EXPECT_NEAR(lowest, -15.0f, 1e-3) << "the bar overshoots, then settles";
    EXPECT_FLOAT_EQ(bar->anchoredPosition.x, 0.0f);
    one.Frames(10);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(row(k)->anchoredPosition.x, 0.0f);
}

TEST(OneDayBoardMotionTest, ATapOnTheDockedRowScrollsToTheTopTheBottomOrThePlayer) {
    struct Case {
        int at;
        const char* to;
    };
    for (const Case c : {Case{2, "top"}, Case{27, "bottom"}, Case{10, "player"}}) {
        SCOPED_TRACE(c.to);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        one.Board(30, c.at);
        // Seen and present place are the same, which keeps the climb out of the way: the content
        // moves only through the tap.
        one.model->SetPlayerRankUI(c.at);
        ASSERT_NE(one.OpenBoard(40), nullptr);
        auto* motion = Motion(one);
        ASSERT_NE(motion, nullptr);
        EXPECT_NE(motion->TOP, motion->BOTTOM) << "a long board reports its ends";
        // The click goes to the dock's button and not to the row in it. Which way the list goes
        // depends on the player's place alone: near the top at index 2, near the bottom at 27 of
        // 30, in between at 10.
        one.InTop(oneday::TE1DScreenNames::Dock)->getComponent<platform::Button>()->OnPointerClick({});
        // 70 frames, more than a second, let the scroll come to rest before its position is
        // compared.
        one.Frames(70);
        const float expected = std::string(c.to) == "top"      ? motion->TOP
                               : std::string(c.to) == "bottom" ? motion->BOTTOM
                                                               : motion->parentContainerInitPosY() + 1330.0f;
        EXPECT_NEAR(ContentY(one), expected, 1e-2);
    }
}

TEST(OneDayBoardMotionTest, ThePlayersRowDocksWhileItsPlaceIsOutOfViewAndComesBackWithIt) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(14, 12);
    one.model->SetPlayerRankUI(12);
    auto* users = one.OpenBoard(40);
    ASSERT_NE(users, nullptr);
    auto* motion = Motion(one);
    auto* own = users->UsersPrefabDictionary().at(12);
    // Index 12 of 14 lies below the visible part when the list stands at its top, so the row is
    // already docked after the opening.
    ASSERT_TRUE(motion->isSticky());
    EXPECT_EQ(own->gameObject().parent(), one.InTop(oneday::TE1DScreenNames::Dock));
    // The dock takes taps only while it holds the row. Once the row is back in the list the target
    // has to be off, or the empty dock would catch taps meant for the rows behind it.
    EXPECT_TRUE(one.InTop(oneday::TE1DScreenNames::Dock)->getComponent<platform::Image>()->raycastTarget);
    // Scrolled to the bottom, the holder is in view again: the row goes back into it.
    auto* scroll = one.InTop(oneday::TE1DScreenNames::List)->getComponent<platform::ScrollRect>();
    scroll->setNormalizedPosition({0.0f, 0.0f});
    EXPECT_FALSE(motion->isSticky());
    EXPECT_EQ(own->gameObject().parent(), one.InTop(oneday::TE1DScreenNames::Holder));
    EXPECT_FALSE(one.InTop(oneday::TE1DScreenNames::Dock)->getComponent<platform::Image>()->raycastTarget);
    // Scrolled back to the top, the place is out of view again and the row docks a second time, so
    // the change works in both directions.
    scroll->setNormalizedPosition({0.0f, 1.0f});
    EXPECT_TRUE(motion->isSticky());
}

TEST(OneDayStepsListTest, ListsTheHighestStepFirstWithPassedCurrentAndLockedLooks) {
    OneDayScreensRig one;
    // Set before the list is opened, as the rows' looks and the first scroll position are taken
    // from it.
    one.model->SetCurrentProgressIndex(2);
    // A tap on the board's bar opens the list.
    one.Board(3, 0);
    ASSERT_NE(one.OpenBoard(10), nullptr);
    one.InTop(oneday::TE1DScreenNames::Bar)->getComponent<platform::Button>()->OnPointerClick({});
    one.Frames(30);
    ASSERT_EQ(one.stack.manager->ActivePopup()->name(), oneday::TE1DBarPopup);
    // The list popup is on top now, so the name is looked up in it and no longer in the board
    // behind.
    auto* list = one.InTop(oneday::TE1DScreenNames::StepsList);
    auto* steps = list->getComponent<oneday::TE1DProgressBarPopupManager>();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(steps->filled());
    ASSERT_EQ(steps->StepData().size(), 5u);
    auto* scroll = list->getComponent<platform::ScrollRect>();
    // A row is 150 high, and 5 - 2 = 3 rows stand above the wanted position, which makes 450. The
    // list cannot scroll beyond its range, so the smaller of the two is expected.
    EXPECT_NEAR(scroll->content->anchoredPosition.y, std::min(3 * 150.0f, scroll->range().y), 0.01f)
        << "scrolled to row 5 - 2";

    struct Look {
        const char* number;
        bool tick, current, locked, badge;
    };
    // Progress index 2 counts from 0 and makes step 3 the current one: 1 and 2 are passed, 4 and 5
    // locked. Step 4 is the one row here without a badge.
    const std::vector<Look> looks = {{"5", false, false, true, true},
                                     {"4", false, false, true, false},
                                     {"3", false, true, false, true},
                                     {"2", true, false, false, true},
                                     {"1", true, false, false, true}};
    // The template itself is filled with each step in turn. This way all five looks can be
    // checked, including those of rows that the recycling list has not created because they are
    // out of view.
    auto& row = *steps->rowTemplate;
    for (size_t k = 0; k < looks.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps->StepData()[k].MaxProgressStep, static_cast<int>(k));
        row.SetProgressBarStepData(steps->StepData()[k]);
        EXPECT_EQ(row._stepText->text, looks[k].number);
        EXPECT_EQ(row._tickGroup->activeSelf(), looks[k].tick);
        EXPECT_EQ(row._currentStepParticle->activeSelf(), looks[k].current);
        EXPECT_EQ(row._lockedImage->activeSelf(), looks[k].locked);
        EXPECT_EQ(row._badgeBackground->activeSelf(), looks[k].badge);
    }
    // One item: its picture and "x" with the amount; two items: the chest.
    row.SetProgressBarStepData(steps->StepData()[4]);
    EXPECT_EQ(row._rewardImage->sprite.name, "FlightCoin");
    EXPECT_EQ(row._rewardText->text, "x50");
    EXPECT_FALSE(row._chestImage->gameObject().activeSelf());
    row.SetProgressBarStepData(steps->StepData()[3]);
    EXPECT_TRUE(row._chestImage->gameObject().activeSelf());
    EXPECT_FALSE(row._rewardImage->gameObject().activeSelf());

    // Only a locked step explains itself.
    scroll->setNormalizedPosition({0.0f, 1.0f});
    one.Frames(2);
    // Only rows in view have a cell, so the list was scrolled to the top first to have step 5
    // among them. The check on Progress confirms that the cell at the front really is that step
    // before its button is used.
    const auto& shown = list->getComponent<platform::RecyclingScroller>()->ActiveCellViews();
    ASSERT_FALSE(shown.empty());
    auto* locked = static_cast<oneday::TE1DProgressBarRewardsView*>(shown.front().get());
    ASSERT_EQ(locked->GetProgressBarStepData()->Progress, 4);
    // The passed step is tapped first, while no popover is open, so that the null check is
    // meaningful. In the other order the locked step's popover would still be there.
    row.SetProgressBarStepData(steps->StepData()[3]);
    row._popoverButton->OnPointerClick({});
    EXPECT_EQ(one.popovers->current(), nullptr) << "a passed step opens nothing";
    locked->_popoverButton->OnPointerClick({});
    ASSERT_NE(one.popovers->current(), nullptr);
}

TEST(OneDayTooltipTest, TheTutorialTooltipWaitsForLevel25AndAChestWithoutRewardShowsNothing) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(4, 1);
    ASSERT_NE(one.OpenBoard(10), nullptr);
    auto* window = one.stack.manager->ActivePopup()->ObjectInScene.get();
    auto* tutorial = window->getComponent<oneday::TE1DTutorialPopover>();
    ASSERT_NE(tutorial, nullptr);
    // Called directly with the level as an argument, so the limit can be tested on both sides
    // without changing the player's own level. The 40 frames outlast the delay of 0.35 s, so the
    // popover is not just late.
    tutorial->CreatePopover(nullptr, 24);
    one.Frames(40);
    EXPECT_EQ(one.popovers->current(), nullptr) << "level 24 has no tooltip";
    tutorial->CreatePopover(nullptr, 25);
    // Frame 18 is 0.3 s, still before the delay is over; six more make 0.4 s, when the popover has
    // to be there.
    one.Frames(18);
    EXPECT_EQ(one.popovers->current(), nullptr) << "not before 0.35 s";
    one.Frames(6);
    ASSERT_NE(one.popovers->current(), nullptr);
    int shown = 0;
    // A slot may be empty or switched off; only those that exist and are active count as shown.
    for (const auto& slot : one.popovers->current()->_rewardObjects) shown += slot && slot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6);

    // This rig's tier pays no place: a chest's tap shows nothing, a bundle would show.
    auto* row = window->getComponentsInChildren<oneday::TE1DChestPopover>(true).front();
    // The tutorial's popover is still open, so a null check would say nothing. The pointer is
    // kept, and the chest's tap is judged by whether the current popover is another one
    // afterwards.
    auto* before = one.popovers->current();
    FindNamedObject(row->gameObject(), "TE1DChestTap")->getComponent<platform::Button>()->OnPointerClick({});
    one.Frames(2);
    EXPECT_EQ(one.popovers->current(), before);
    auto bundle = std::make_shared<ombrix::data::ConsumableData>();
    AddItems(*bundle, {{"VirtualCurrency", 40}, {"GPBooster1", 1}});
    // The same chest, now given a bundle of two items, does open a popover. This shows that the
    // tap before came to nothing for lack of a reward and not because the chest cannot show one.
    row->CreatePopover(bundle);
    EXPECT_NE(one.popovers->current(), before);
    EXPECT_NE(one.popovers->current(), nullptr);
}

TEST(OneDayTooltipTest, TheInfoButtonOpensTheRulesOverTheBoardAndTheStreakButtonExplainsTheStreak) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(4, 1);
    ASSERT_NE(one.OpenBoard(10), nullptr);
    // Kept as an object and not by name, so that the last check can tell the same open board from
    // one that was opened anew.
    const auto board = one.stack.manager->ActivePopup();
    one.InTop(oneday::TE1DScreenNames::StreakInfo)->getComponent<platform::Button>()->OnPointerClick({});
    ASSERT_NE(one.popovers->current(), nullptr);
    EXPECT_TRUE(one.popovers->current()->isTextPopover());
    one.InTop(oneday::TE1DScreenNames::Info)->getComponent<platform::Button>()->OnPointerClick({});
    one.Frames(30);
    ASSERT_EQ(one.stack.manager->ActivePopup()->name(), oneday::TE1DInfoPopup);
    // Finds the close button of the rules, since they are the active popup now. The board has a
    // button of the same name, which would have closed the board instead.
    one.InTop(oneday::TE1DScreenNames::Close)->getComponent<platform::Button>()->OnPointerClick({});
    one.Frames(30);
    EXPECT_EQ(one.stack.manager->ActivePopup(), board) << "the rules opened over the board, which stays";
}

TEST(OneDayClaimScreenTest, ListsTheWaitingStepsAddedTogetherOrNothing) {
    for (const int from : {0, 2}) {
        SCOPED_TRACE(from);
        OneDayScreensRig one;
        one.model->SetRewardIndex(from);
        // Two steps are reached. With the reward index at 0 both wait, and with it at 2 both have
        // been claimed, so the screen opens without entries.
        one.model->SetCurrentProgressIndex(2);
        one.stack.manager->OpenPopup(oneday::TE1DClaimRewardsScreen, true);
        one.Frames(30);
        auto* slots = one.InTop("TE1DRewardSlots");
        ASSERT_NE(slots, nullptr);
        const auto entries = slots->getComponentsInChildren<oneday::TE1DRewardScreen>(true);
        if (from == 2) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        // Two steps with three items in all give two entries, because equal items are added up: 50
        // + 100 = 150 coins, and the booster of the second step stands alone.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0]->reward()->name(), "VirtualCurrency");
        EXPECT_EQ(entries[0]->reward()->amount(), 150);
        EXPECT_EQ(entries[0]->_rewardCount->text, "150");
        EXPECT_EQ(entries[0]->_rewardImage->sprite.name, "FlightCoin");
        EXPECT_EQ(entries[1]->reward()->name(), "GPBooster1");
        EXPECT_EQ(entries[1]->_rewardCount->text, "1");
    }
}

TEST(OneDayFinishedScreenTest, ThePaidRanksClaimAndEveryOtherCaseContinuesAndClosesTheTournamentOnce) {
    struct Case {
        // The index counts from 0 and the label is the index plus one, so 5 reads "#6", and -1,
        // for a player not on the board, reads "#0".
        int index;
        std::vector<ItemAmount> reward;
        const char* rank;
        const char* picture;
        const char* amount;
        bool claim;
    };
    // The sixth place is the last one that can claim: index 6 gets nothing even with 10 coins in
    // the bundle, and index 3 gets nothing because its bundle is empty. A claim thus needs both a
    // paid place and a reward.
    const std::vector<Case> cases = {
        {0, {{"VirtualCurrency", 500}, {"GPBooster1", 1}, {"GPBooster2", 1}}, "#1", "TE1DChest_1", "", true},
        {5, {{"GPBooster1", 2}}, "#6", "FlightBooster", "2", true},
        {6, {{"VirtualCurrency", 10}}, "#7", "", "", false},
        // A paying place that pays nothing, and a player missing from the final board.
        {3, {}, "#4", "", "", false},
        {-1, {}, "#0", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        one.stack.manager->OpenPopup(oneday::TE1DController::FinishedScreen, true);
        // The screen is opened and left to settle before the signal is watched and a result is
        // given by hand, so that only the call to ShowRank can be what ends the tournament below.
        one.Frames(30);
        auto* window = one.stack.manager->ActivePopup()->ObjectInScene.get();
        ASSERT_NE(window, nullptr);
        auto* result = window->getComponent<oneday::TE1DFinishedUI>();
        ASSERT_NE(result, nullptr);
        int ended = 0;
        auto heard = one.controller->OnTournamentEnded.connect([&ended] { ++ended; });
        ombrix::data::ConsumableData reward;
        for (const auto& item : c.reward) AddItems(reward, {item});
        result->ShowRank(c.index, reward);
        EXPECT_EQ(result->_rankText->text, c.rank);
        EXPECT_EQ(result->_claimButton->activeSelf(), c.claim);
        EXPECT_EQ(result->_continueButton->activeSelf(), !c.claim);
        EXPECT_EQ(result->_noRewardImage->gameObject().activeSelf(), !c.claim);
        // The tournament ends with the screen's next frame, once the list beside it is built.
        EXPECT_EQ(ended, 0);
        one.Frames(2);
        // A player with a claim keeps the tournament open, since his reward has still to be
        // collected. In the other cases there is nothing left to do, and it ends once.
        EXPECT_EQ(ended, c.claim ? 0 : 1);
        if (!c.claim) continue;
        EXPECT_EQ(result->_rewardImage->sprite.name, c.picture);
        // With a single item its picture and amount are shown. With several, the chest of the rank
        // stands for all of them and the amount is hidden, so its text is not checked.
        EXPECT_EQ(result->_rewardText->gameObject().activeSelf(), c.reward.size() == 1);
        if (c.reward.size() == 1) {
            EXPECT_EQ(result->_rewardText->text, c.amount);
        }
    }
}

// The final board of 20 as the map button opens it after the end: the other players joined the
// same group on the loopback server with their own scores. Every row is listed before the
// tournament is closed for a player who is paid nothing.
TEST(OneDayFinishedScreenTest, AnUnpaidPlayerSeesTheWholeFinalBoardBeforeTheTournamentCloses) {
    using Rpc = ombrix::features::tournaments::NakamaClientTournamentExtensions;
    struct Case {
        int own;  // the player's place among the 20
        const char* rank;
    };
    for (const Case c : {Case{6, "#7"}, Case{12, "#13"}}) {
        SCOPED_TRACE(c.rank);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        auto joining = one.controller->JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
        ASSERT_TRUE(one.rig.finish(joining) && joining.result());
        // A client of its own for the 19 others. Each signs in with its own device name and so
        // gets its own session, which leaves the player's session in the controller untouched.
        auto client = one.rig.makeClient();
        for (int i = 0; i < 19; ++i) {
            auto signIn = client->AuthenticateDeviceAsync("other-device-" + std::to_string(i), {}, true);
            ASSERT_TRUE(one.rig.finish(signIn) && signIn.isCompletedSuccessfully());
            auto join = Rpc::RpcTournamentJoinAsync(client, signIn.result(), oneday::TE1DController::Id);
            ASSERT_TRUE(one.rig.finish(join) && join.result());
            // `own` players above the player's 50 points, the rest below.
            const int score = i < c.own ? 100 - i : 40 - i;
            auto up = Rpc::RpcTournamentLevelUpAsync(client, signIn.result(), oneday::TE1DController::Id, score);
            ASSERT_TRUE(one.rig.finish(up) && up.result());
        }
        auto up = one.controller->LevelUpStateAsync(50);
        ASSERT_TRUE(one.rig.finish(up) && up.result());
        // The clock is moved only after all scores are in, to one second past the end, so that the
        // board is final when it is asked for.
        one.rig.moveTo(one.rig.tournaments->Model->GetEndActiveTimeStamp(oneday::TE1DController::Id) + 1);
        ASSERT_TRUE(one.controller->IsJoinedTournamentFinished());
        int ended = 0;
        auto heard = one.controller->OnTournamentEnded.connect([&ended] { ++ended; });

        // As the map button does: the result is asked for, the screen opens and waits for it.
        one.controller->GetMapButtonPopup();
        one.stack.manager->OpenPopup(oneday::TE1DController::FinishedScreen, true);
        oneday::TE1DFinishedScreen* board = nullptr;
        // The result comes over the network and the list is filled only when it has arrived, so
        // the wait is for the first rows and not for the popup. The list is looked up again in
        // each round, as it may not exist yet.
        ASSERT_TRUE(one.rig.until([&] {
            one.Frames(1);
            auto* list = one.InTop(oneday::TE1DScreenNames::List);
            board = list ? list->getComponent<oneday::TE1DFinishedScreen>() : nullptr;
            return board && !board->Rows().empty();
        }));
        auto* result = one.stack.manager->ActivePopup()->ObjectInScene->getComponent<oneday::TE1DFinishedUI>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(board->Rows().size(), 20u);
        // Only the first seven of the 20 rows slide in, though all of them are built. The player's
        // own index is found in both cases, also at 12, beyond the sliding rows.
        EXPECT_EQ(board->SlidingRows(), 7u);
        EXPECT_EQ(board->UserCellIndex, c.own);
        EXPECT_EQ(result->_rankText->text, c.rank);
        EXPECT_TRUE(result->_continueButton->activeSelf());
        EXPECT_FALSE(result->_claimButton->activeSelf());
        one.Frames(30);
        EXPECT_EQ(ended, 1);
        // Ending the tournament also ends the membership, so the controller no longer counts the
        // player as joined. The rows must not depend on that record any more, which the next check
        // confirms by their number.
        EXPECT_FALSE(one.controller->IsJoinedTournament());
        EXPECT_EQ(board->Rows().size(), 20u) << "the list stays as built";
        // The screen's own close takes it away, and the tournament is not closed again.
        auto* close = one.InTop(oneday::TE1DScreenNames::Close);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(close->getComponent<oneday::TE1DFinishedCloseButtonListener>(), nullptr);
        // The signal count of 1 after this click matters as much as the empty stack: the screen
        // has already ended the tournament, and a second end from its close button would raise the
        // signal again.
        close->getComponent<platform::Button>()->OnPointerClick({});
        one.Frames(30);
        EXPECT_EQ(one.stack.manager->ActivePopup(), nullptr);
        EXPECT_EQ(ended, 1);
    }
}

TEST(OneDayBoardLayoutTest, ThePlayerIndexRecordsTheSeenPlaceOfflineAndOnlyTheFinalOneOnline) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    // Also turns the connectivity off, which the first half of this test depends on.
    one.Board(9, 4);
    auto& object = one.stack.ui.Rect("PlayerIndex");
    auto& index = object.addComponent<oneday::TE1DPlayerIndex>();
    index.Construct(one.model, one.controller, one.rig.connectivity);
    // A value that is neither the stored place of 4 nor the component's own index, so that the
    // check shows where the new one was taken from.
    one.model->SetPlayerRankUI(7);
    index.SetPlayerRankUI();
    EXPECT_EQ(index.UserCellIndex, 4) << "offline: the stored board";
    EXPECT_EQ(one.model->PlayerRankUI(), 4);
    // Online while the tournament runs the place is not final: the last one seen is written again.
    one.rig.connectivity->set(true);
    // Set by hand to 2, while the stored board still has the player at 4. Online the component
    // keeps its own index and writes that 2 to the model, without looking at the stored board.
    index.UserCellIndex = 2;
    index.SetPlayerRankUI();
    EXPECT_EQ(index.UserCellIndex, 2);
    EXPECT_EQ(one.model->PlayerRankUI(), 2);
}

TEST(OneDayFinishedScreenTest, StepsStillToClaimShowTheBarFillingWhileTheListKeepsItsPlace) {
    for (const int claimable : {0, 1}) {
        SCOPED_TRACE(claimable);
        OneDayScreensRig one;
        ASSERT_TRUE(one.started);
        // 15 points are one full step of 10 and 5 in the next, which goes with progress index 1.
        // Only the claimable amount differs between the two runs.
        one.model->SetCurrentCollectableCount(15);
        one.model->SetCurrentProgressIndex(1);
        one.model->SetClaimableRewardAmount(claimable);
        one.stack.manager->OpenPopup(oneday::TE1DController::FinishedScreen, true);
        one.Frames(30);
        auto* window = one.stack.manager->ActivePopup()->ObjectInScene.get();
        ASSERT_NE(window, nullptr);
        auto* result = window->getComponent<oneday::TE1DFinishedUI>();
        auto* bar = FindNamedObject(*window, oneday::TE1DScreenNames::Bar);
        auto* list = FindNamedObject(*window, oneday::TE1DScreenNames::List);
        ASSERT_TRUE(result && bar && list);
        // Measured before the bar is switched on and compared after it, since a layout that gave
        // the bar its room only when shown would push the list down.
        const auto place = list->getComponent<platform::RectTransform>()->anchoredPosition;
        EXPECT_FALSE(bar->activeSelf());
        result->CheckProgressBarCanOpen();
        EXPECT_EQ(bar->activeSelf(), claimable > 0);
        EXPECT_FLOAT_EQ(list->getComponent<platform::RectTransform>()->anchoredPosition.y, place.y)
            << "the layout keeps the bar's strip free";
        // About 4 s, enough for the bar to fill through the first step and into the second.
        // Without anything to claim the bar stays off, and the shown count and bar value remain at
        // 0.
        one.Frames(240);
        // The bar has shown the points: a full first step, then 5 into the second.
        EXPECT_EQ(one.model->CurrentCollectableCountUI(), claimable ? 15 : 0);
        EXPECT_EQ(one.model->ProgressBarCurrentValue(), claimable ? 5 : 0);
    }
}

TEST(OneDayFinishedScreenTest, WaitsForTheResultThenSlidesTheFirstSevenRowsIn) {
    OneDayScreensRig one;
    ASSERT_TRUE(one.started);
    one.Board(9, 2);
    auto& window = one.stack.ui.Rect("Finished");
    auto& content = one.stack.ui.Rect("Content", &window);
    auto& holder = one.stack.ui.Rect("Holder", &content);
    auto& board = window.addComponent<oneday::TE1DFinishedScreen>();
    board._containerParent = &content;
    board._playerRectParent = holder.getComponent<platform::RectTransform>();
    // The amount and the scroll parent below are both set before Construct, because the shift of
    // the list to -652.3 is expected directly after that call.
    one.model->SetClaimableRewardAmount(1);
    auto& scroll = one.stack.ui.Rect("View", &window);
    board._scrollParentRectTransform = scroll.getComponent<platform::RectTransform>();
    // The rows come from the factory passed here, so the screen can be put together from plain
    // objects without opening a popup.
    board.Construct(one.controller, one.rig.connectivity, one.model, oneday::MakeTE1DRow);
    EXPECT_FLOAT_EQ(scroll.getComponent<platform::RectTransform>()->anchoredPosition.y, -652.3f);
    board.InitializeUserData();
    ASSERT_EQ(board.Rows().size(), 9u);
    EXPECT_EQ(board.UserCellIndex, 2);
    EXPECT_EQ(board.SlidingRows(), 7u);
    for (size_t k = 0; k < 9; ++k) {
        // Nine rows are built, and the player's is the third. It is placed relative to its holder,
        // hence -75 and not the slot's -460, while the other rows stand at their slots.
        const auto* rect = board.Rows()[k].second->GetUserRectTransform();
        EXPECT_EQ(board.Rows()[k].first->Rank, static_cast<int>(k) + 1);
        if (k == 2) {
            EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -75.0f) << "the player's row in its holder";
        } else {
            EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -100.0f - 180.0f * static_cast<float>(k));
        }
        // The first seven rows are set to their starting offsets and will slide from there; rows 7
        // and 8 have no entry in the table and stand at 0 from the beginning. The condition also
        // keeps the index inside the table.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, k < 7 ? oneday::TE1DFinishedScreen::StartPositions[k] : 0.0f);
    }
}

TEST(OneDayPlayOnItemTest, ShowsTheMultiplierOfTheStreakAboutToBeLostEachTimeItIsEnabled) {
    UiScene ui;
    auto model = std::make_shared<oneday::TE1DDataModel>();
    auto record = std::make_shared<oneday::TE1DData>();
    record->Multipliers = {1, 2, 3, 4, 5};
    record->ProgressBarRewards.resize(1);
    record->ProgressBarRewards[0].Target = 10;
    oneday::TE1DDataController steps(record, model);
    auto streak = std::make_shared<oneday::TE1DMultiplierController>(model, steps);
    // Index 2 selects the third multiplier, 3, which the text has to show.
    model->SetMultiplierIndex(2);
    auto& item = ui.Rect("TE1DLoseItem");
    // Switched off before the component is added, so that it is first enabled after Construct has
    // given it the streak and the text field has been set. Enabled earlier, it would have nothing
    // to read from.
    item.setActive(false);
    auto& lose = item.addComponent<ombrix::playon::TE1DWinStreakPlayOnLoseItemUI>();
    lose._winStreakAmountText = &ui.Rect("Multiplier", &item).addComponent<platform::UIText>();
    lose.Construct(streak);
    item.setActive(true);
    EXPECT_EQ(lose._winStreakAmountText->text, "3");
    // A change of the streak while the item is on screen leaves the text alone. Only the next
    // switch from off to on reads the index again, and 4 then selects the multiplier 5.
    model->SetMultiplierIndex(4);
    EXPECT_EQ(lose._winStreakAmountText->text, "3") << "shown, it does not follow the model";
    item.setActive(false);
    item.setActive(true);
    EXPECT_EQ(lose._winStreakAmountText->text, "5");
}

}  // namespace
}  // namespace velmora_test
