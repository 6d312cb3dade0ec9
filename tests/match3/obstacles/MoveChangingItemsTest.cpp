// The chip-like items that change with the player's moves, on a real board: the regrowing item
// wins back a lost layer one move later, the opening and closing item toggles at every settled
// move until the last moves. Moves are accepted through the board's own turn, which raises the
// move event and then spends a move, as a swap that matched does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChipLikeBoard.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/slot_layers/Match2_Regen.h"
#include "match3/obstacles/slot_layers/OpenCloseItem.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/rules/level/LevelLimitation.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using State = LevelGameplay::State;

// More than the settling delay of 0.1 s at 0.02 s a frame.
constexpr int kSettleFrames = 15;

// A test calls Start once, then plays moves with Move and Settle. The settings records are
// replaced in the constructor because the level built by Start reads them.
struct MovingItems : ChipLikeBoard {
    MovingItems() {
        Describe(AddRecord<dataholders::Match2_RegenData>(), 3);
        Describe(AddRecord<dataholders::OpenCloseItemData>(), 0);
        Describe(AddRecord<dataholders::B_BlockerData>(), 1);
    }

    // The drawing on a board whose level has that many moves; nothing is played, the tests
    // move the board themselves.
    void Start(const std::string& drawing, const AsciiTable& table, int32_t moves = 20) {
        // The move limit comes with the level's Moves extension, so its instance can be asked for
        // only after Build.
        AsciiLevelOptions options;
        options.extensions = {Moves(moves)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{drawing}}, table, options)));
        // The move limit announces its count through its counter in the top bar.
        const auto limit = LevelMovements::GetInstance();
        ASSERT_TRUE(limit);
        limit->OnEmitBody(scene->createGameObject("moves").addComponent<LevelLimitationBody>());
        // The open-close item listens once its set-up has seen it in its cell.
        Frames(2);
    }
    // One accepted move: the move event, then one move spent.
    void Move() { gameplay->OnNextTurn(); }
    // 15 frames of 0.02 s are 0.3 s, so a change that waits out the 0.1 s delay has happened by
    // the time this returns.
    void Settle() { Frames(kSettleFrames); }
    // Sets the count before a move, and the next Move still spends one: 3 set here reads 2 after
    // it. Needs a started level. A failed assertion leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void MovesLeft(int32_t moves) {
        const auto limit = LevelMovements::GetInstance();
        ASSERT_TRUE(limit);
        limit->SetMovesLeft(moves);
    }
    // A blast on the item's cell, fresh each time; aimed at the item itself when something
    // covers it.
    int32_t Blast(SlotContent& item, int x, int y) { return item.Hit(HitOn(x, y, HitReason::BombExplosion)); }
};

// The text goes into the variable as it is given, so a test can also place an item whose state
// cannot be read.
ContentInfoData OpenClose(const std::string& variableText) {
    ContentInfoData placed = Id("OpenCloseItem");
    placed.variablesData.push_back(ContentInfoVariableData{variableText, "OpenCloseVariable"});
    return placed;
}
// ToggleCase holds pointers to these two strings, so they have to outlive the registered cases.
const std::string kClosed = R"({"isClose":true})";
const std::string kOpen = R"({"isClose":false})";

// ---- the regrowing item -------------------------------------------------------------------

struct RegrowCase {
    const char* name;
    int32_t layers;
    int hitsInTheMove;
    // Its layers once that move, the next and the one after have settled; 0: destroyed.
    int32_t afterTheMove, afterTheNext, afterOneMore;
};

struct Regrowing : MovingItems, ::testing::WithParamInterface<RegrowCase> {};

// With three layers and two hits the item goes 3, 1, 2, 2: one layer returns at the next move, and
// the third move adds nothing although one is still missing. With two layers and two hits nothing
// is left to regrow.
TEST_P(Regrowing, ALostLayerComesBackAtTheNextMoveOnlyOnceAndTwoHitsInOneMoveDestroyIt) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start("R g\nb y", {{'R', {WithLayers("Match2_Regen", c.layers)}}}));
    // Rows count from the bottom, so the upper left letter of a two-row drawing is the cell (0,
    // 1).
    const auto item = ContentAt<Match2_Regen>(0, 1);
    ASSERT_TRUE(item);
    // Destruction is read first and reported as 0, so a 0 in the table checks that the item is
    // gone and not merely its layer count.
    const auto layers = [&] { return item->GetIsDestroyed() ? 0 : item->layer(); };
    Move();
    // The hits come after the move event and before the board settles, with no frames between
    // them, so they all belong to one move.
    for (int hit = 0; hit < c.hitsInTheMove; ++hit) Blast(*item, 0, 1);
    Settle();
    EXPECT_EQ(layers(), c.afterTheMove) << "the move it was hit in";
    Move();
    Settle();
    EXPECT_EQ(layers(), c.afterTheNext);
    Move();
    Settle();
    EXPECT_EQ(layers(), c.afterOneMore) << "nothing hit it since";
}

INSTANTIATE_TEST_SUITE_P(MoveChangingItems, Regrowing,
                         ::testing::Values(RegrowCase{"TwoLayersOneHit", 2, 1, 1, 2, 2},
                                           RegrowCase{"ThreeLayersTwoHitsGetOneBackNotTwo", 3, 2, 1, 2, 2},
                                           RegrowCase{"TwoLayersTwoHits", 2, 2, 0, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// The item loses one layer under the cage, sits through two moves covered, and gets the layer back
// at the third, the first one after the cage is gone.
TEST_F(MovingItems, ARegrowingItemUnderACageWaitsAndRegrowsAtTheFirstMoveAfterTheCageIsGone) {
    ASSERT_NO_FATAL_FAILURE(Start("K g\nb y", {{'K', {WithLayers("Match2_Regen", 2), WithLayers("B_Blocker", 1)}}}));
    // GetContent by class finds the item beneath the cage, while ContentAt sees just the current
    // content of the cell.
    const auto item = SlotAt(0, 1)->GetContent<Match2_Regen>();
    ASSERT_TRUE(item);
    ASSERT_FALSE(ContentAt<Match2_Regen>(0, 1)) << "the cage is the cell's current content";
    Blast(*item, 0, 1);
    ASSERT_EQ(item->layer(), 1);
    for (int move = 0; move < 2; ++move) {
        Move();
        Settle();
    }
    EXPECT_EQ(item->layer(), 1) << "covered, it does not regrow";
    EXPECT_EQ(item->_layerIncreaseWaitCount, 2) << "but it counts the moves";
    // This hit goes through the slot, so it meets the cage and not the item. The cage has one
    // layer, so one hit is enough.
    HitCell(0, 1);
    // Comparing with the item held since the start shows that the same object is uncovered, not a
    // new one. The wait is needed because the cage may take some frames to leave.
    ASSERT_TRUE(RunUntil([&] { return ContentAt<Match2_Regen>(0, 1) == item; }, 100)) << "the cage is gone";
    Move();
    Settle();
    EXPECT_EQ(item->layer(), 2);
}

TEST_F(MovingItems, SeekingPiecesRateADamagedRegrowingItemHigherByTwoPerMissingLayer) {
    ASSERT_NO_FATAL_FAILURE(Start("R g\nb y", {{'R', {WithLayers("Match2_Regen", 3)}}}));
    const auto item = ContentAt<Match2_Regen>(0, 1);
    ASSERT_TRUE(item);
    item->MissionMultiplier = 1.5f;
    // The ratings of the undamaged item are the baselines, so the cases check just what damage
    // adds, whatever else goes into a rating. The mission rating has its own baseline since the
    // multiplier acts on it.
    const int32_t whole = item->GetRating(false);
    const int32_t wholeInMission = item->GetRating(true);
    struct Case {
        int32_t layer, extra, extraInMission;
    };
    // 1.5 x 2 x 1 = 3, 1.5 x 2 x 2 = 6.
    for (const auto& [layer, extra, extraInMission] : std::vector<Case>{{3, 0, 0}, {2, 2, 3}, {1, 4, 6}}) {
        // The layer is set directly, so neither hits nor moves play a part in the rating.
        item->SetLayer(layer);
        EXPECT_EQ(item->GetRating(false) - whole, extra) << "layer " << layer;
        EXPECT_EQ(item->GetRating(true) - wholeInMission, extraInMission) << "layer " << layer;
    }
}

// ---- the opening and closing item ---------------------------------------------------------

struct ToggleCase {
    const char* name;
    const std::string* start;
    // The count before the first of two moves: 3 becomes 2 and then 1, so the first move still
    // toggles and the second opens the item.
    int32_t movesLeftBefore;
    bool closedAfterTheMove, closedAfterTheNext;
};

struct Toggling : MovingItems, ::testing::WithParamInterface<ToggleCase> {};

// An open item starting with 3 moves closes at 2 left and opens at 1. A closed one starting with 2
// opens at 1 left and stays open at 0, where a plain toggle would have closed it again.
TEST_P(Toggling, EachSettledMoveTogglesTheItemUntilOneMoveOrNoneIsLeftThenItStaysOpen) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start("O g\nb y", {{'O', {OpenClose(*c.start)}}}));
    const auto item = ContentAt<OpenCloseItem>(0, 1);
    ASSERT_TRUE(item);
    ASSERT_NO_FATAL_FAILURE(MovesLeft(c.movesLeftBefore));
    Move();
    Settle();
    EXPECT_EQ(item->IsClose, c.closedAfterTheMove);
    Move();
    Settle();
    EXPECT_EQ(item->IsClose, c.closedAfterTheNext);
}

// 2 moves left after a move still toggles; 1 left opens it for good.
INSTANTIATE_TEST_SUITE_P(MoveChangingItems, Toggling,
                         ::testing::Values(ToggleCase{"ClosedManyMovesLeft", &kClosed, 10, false, true},
                                           ToggleCase{"OpenManyMovesLeft", &kOpen, 10, true, false},
                                           ToggleCase{"OpenTwoLeftAfterTheMoveThenOne", &kOpen, 3, true, false},
                                           ToggleCase{"ClosedOneLeftAfterTheMove", &kClosed, 2, false, false},
                                           ToggleCase{"OpenOneLeftAfterTheMove", &kOpen, 2, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MovingItems, TwoMovesLessThanATenthOfASecondApartToggleTheItemOnce) {
    // The description has to be in place before Start, which builds the item's body. The sounds
    // let the test count toggles.
    bodies->descriptions["OpenCloseItem"] = [](platform::GameObject& made) {
        auto& sounds = made.addComponent<OpenCloseItemSoundContainer>();
        sounds.OpenSound = "Open";
        sounds.CloseSound = "Close";
    };
    ASSERT_NO_FATAL_FAILURE(Start("O g\nb y", {{'O', {OpenClose(kOpen)}}}));
    const auto item = ContentAt<OpenCloseItem>(0, 1);
    ASSERT_TRUE(item);
    Move();
    // Two frames are 0.04 s, short of the 0.1 s delay, so the second move arrives while the first
    // is still waiting.
    Frames(2);
    EXPECT_FALSE(item->IsClose) << "it waits for the move to settle";
    Move();
    Settle();
    EXPECT_TRUE(item->IsClose);
    // The state alone would look the same after one toggle or three; a single closing sound proves
    // it was one.
    EXPECT_EQ(audio->Count("Close"), 1);
    Move();
    Settle();
    EXPECT_FALSE(item->IsClose) << "a move after the settled one toggles it again";
    EXPECT_EQ(audio->Count("Open"), 1);
}

// Two things hold the item back in turn, and each is given more time than the settling delay, so
// an unchanged state can come just from the swap or the bomb.
TEST_F(MovingItems, TheItemWaitsWhileTheBoardSwapsAndThenWhileABombGoesOff) {
    ASSERT_NO_FATAL_FAILURE(Start("O g\nb y", {{'O', {OpenClose(kOpen)}}}));
    const auto item = ContentAt<OpenCloseItem>(0, 1);
    ASSERT_TRUE(item);
    const auto tracker = instantiator->resolve<BombReactionTracker>();
    const ITrackableBomb bomb;
    Move();
    gameplay->SetState(State::Swapping, true);
    Settle();
    EXPECT_FALSE(item->IsClose) << "the swap is still under way";
    // The bomb subscribes before the swap ends, so there is no frame in which nothing holds the
    // item back.
    tracker->Subscribe(bomb);
    gameplay->SetState(State::Swapping, false);
    Settle();
    EXPECT_FALSE(item->IsClose) << "a bomb is still going off";
    tracker->UnSubscribe(bomb);
    // Two frames are less than the settling delay, so the change follows the end of the bomb
    // without a new 0.1 s wait.
    Frames(2);
    EXPECT_TRUE(item->IsClose);
    tracker->ClearSubscribes();
}

// With this many moves left an uncovered closed item would open at the first settled move, so
// staying closed is the cage's doing.
TEST_F(MovingItems, UnderACageTheItemKeepsItsState) {
    ASSERT_NO_FATAL_FAILURE(Start("K g\nb y", {{'K', {OpenClose(kClosed), WithLayers("B_Blocker", 1)}}}));
    const auto item = SlotAt(0, 1)->GetContent<OpenCloseItem>();
    ASSERT_TRUE(item);
    Move();
    Settle();
    EXPECT_TRUE(item->IsClose);
}

TEST_F(MovingItems, WhileClosedOnlyThePlayersHitsReachTheItemAndSeekingPiecesPassItBy) {
    // The closed item stands at x 0 and the open one at x 1, so the x of a case also picks the
    // state it asks about.
    ASSERT_NO_FATAL_FAILURE(Start("C O\nb y", {{'C', {OpenClose(kClosed)}}, {'O', {OpenClose(kOpen)}}}));
    struct Case {
        int x;
        HitReason reason;
        bool taken;
    };
    const std::vector<Case> cases{
        {0, HitReason::Matching, false},     {0, HitReason::BombExplosion, false}, {0, HitReason::Reaction, false},
        {0, HitReason::Unknown, false},      {0, HitReason::Player, true},         {1, HitReason::Matching, true},
        {1, HitReason::BombExplosion, true},
    };
    // CanBeHit just asks and takes no layer, so all the cases can share the same two items.
    for (const auto& [x, reason, taken] : cases)
        EXPECT_EQ(ContentAt(x, 1)->CanBeHit(*HitOn(x, 1, reason)), taken)
            << "x " << x << ", reason " << static_cast<int>(reason);
    const auto closed = ContentAt<OpenCloseItem>(0, 1);
    const auto open = ContentAt<OpenCloseItem>(1, 1);
    ASSERT_TRUE(closed && open);
    EXPECT_FALSE(closed->CanBeTargeted());
    EXPECT_TRUE(open->CanBeTargeted());
    closed->OnNearHit(HitOn(0, 0, HitReason::Matching));
    EXPECT_FALSE(closed->GetIsDestroyed()) << "a match beside a closed item does not reach it";
    // The earlier checks left the closed item whole, so its destruction here comes from the
    // player's hit alone.
    HitCell(0, 1, HitReason::Player);
    EXPECT_TRUE(closed->GetIsDestroyed()) << "a booster breaks it";
}

TEST_F(MovingItems, TheLevelSetsTheStartingStateAndItShowsAtOnceAnUnreadableStateStartsOpen) {
    // The body gets an animator with both parameters before the level is built, so the item has
    // something to show its starting state on.
    bodies->descriptions["OpenCloseItem"] = [](platform::GameObject& made) {
        auto& animator = made.addComponent<platform::Animator>();
        animator.addParameter("_Close", platform::AnimatorControllerParameterType::Bool);
        animator.addParameter("_Speed", platform::AnimatorControllerParameterType::Float);
    };
    ASSERT_NO_FATAL_FAILURE(Start(
        "A B C\nb y g", {{'A', {OpenClose(kClosed)}}, {'B', {OpenClose(kOpen)}}, {'C', {OpenClose("not a record")}}}));
    // No move is played, so the state and the animator values are those of the set-up. The third
    // item's text is not a record, and it is expected open.
    for (const auto& [x, closed] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}}) {
        const auto item = ContentAt<OpenCloseItem>(x, 1);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->IsClose, closed) << "x " << x;
        const platform::Animator* shown = item->GetAnimator();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetBool(OpenCloseItem::close), closed) << "x " << x;
        EXPECT_EQ(shown->GetFloat(OpenCloseItem::speed), OpenCloseItem::SetupAnimationSpeed);
    }
}

}  // namespace
}  // namespace velmora_test
