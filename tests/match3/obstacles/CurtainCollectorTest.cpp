// The curtain collector on a real board: pieces of one collector id join into one curtain when
// the board is initialised, the set-up step binds its main piece (lowest x and y) to the goal and
// hangs the chain stone for its height at its centre; hits never harm it; once the goal is
// complete the stone breaks, the curtain rolls up into its last recorded row and every piece is
// destroyed. A curtain without a piece at its lowest corner is reported and left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/Cover_Collector.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/obstacles/framework/BoardSetUpSteps.h"
#include "match3/obstacles/framework/Seamless.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Ties the goal to its curtain: the goal and the 'C' and 'F' pieces carry this id, while 'D'
// pieces carry CurtainId + 1, so no goal matches them.
constexpr int32_t CurtainId = 5;
// Both times are in seconds and go into the bodies the fixture describes; the tests divide them by
// the frame step or compare them with counted frames, so changing a value here moves the
// expectations with it.
constexpr float RowTime = 0.5f;
constexpr float BreakTime = 0.3f;

// The goal is plain level data: each variable is a JSON text paired with its type name.
// CollectorVariable must carry the same id as the pieces, as that is the link by which the goal
// finds its curtain.
ContentInfoData GoalForCurtainBoxes(int count) {
    ContentInfoData goal = Id("ContentCollectionGoalForCollectorItem");
    goal.variablesData.push_back({"{\"contentID\":\"Box\"}", "ContentIDVariable"});
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":false}", "CollectionSizeVariable"});
    goal.variablesData.push_back({"{\"CollectorID\":" + std::to_string(CurtainId) + "}", "CollectorVariable"});
    return goal;
}

// The fixed-part variable is written only when asked for, so an ordinary piece also covers level
// data in which that variable is absent.
ContentInfoData Piece(bool fixedPart = false, int32_t curtain = CurtainId) {
    ContentInfoData piece{"Cover_Collector", {}};
    piece.variablesData.push_back({"{\"CollectorID\":" + std::to_string(curtain) + "}", "CollectorVariable"});
    if (fixedPart) piece.variablesData.push_back({"{\"isFixedPart\":true}", "Cover_CollectorVariable"});
    return piece;
}

// Records, stone templates and rebound services are all in place when the constructor ends, before
// a test calls BuildWith. Members with initialisers, such as bodies and looks, are built before
// the constructor body runs, so the body may use them.
struct CurtainBoard : ObstacleBoard {
    CurtainBoard() {
        auto piece = AddRecord<dataholders::Cover_CollectorData>();
        piece->BodyPrefabName = "Cover_Collector";
        piece->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        piece->DestroyableData->DestroyingDelay = 0.0f;
        auto fixed = AddRecord<dataholders::Cover_CollectorFixedPartData>();
        fixed->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        fixed->DestroyableData->DestroyingDelay = 0.0f;
        AddRecord<dataholders::ContentCollectionGoalForCollectorItemData>();
        auto boxes = AddRecord<dataholders::BoxData>();
        boxes->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        boxes->DestroyableData->ScoreReward = 10;
        boxes->DestroyableData->DestroyingDelay = 0.0f;

        // Only heights 0 and 4 get a template. A four-row curtain finds its own entry, while a
        // one-row curtain finds no entry for 1 and falls back to 0. The tests recognise the chosen
        // template by its name with "(Clone)" added.
        for (const int height : {0, 4}) {
            auto& stone = scene->createGameObject("Chain" + std::to_string(height));
            auto& holder = stone.addComponent<Cover_CollectorChainBodyHolder>();
            holder.chainStoneSpriteRenderer = &stone.createChild("Stone").addComponent<platform::SpriteRenderer>();
            holder.chainCollectText = &stone.createChild("Count").addComponent<platform::TextMesh>();
            auto& look = stone.createChild("Look").addComponent<platform::Animator>();
            look.addTrigger("_Collect");
            look.addTrigger("_Destroy");
            holder.animator = &look;
            holder.destroyAnimationWaitTime = BreakTime;
            chains[height] = &stone;
        }
        // The callback captures the fixture and reads chains and looks when it is called, so it
        // must not outlive the fixture. It builds the parts of a piece's body that the tests later
        // inspect.
        bodies->descriptions["Cover_Collector"] = [this](platform::GameObject& root) {
            auto& holder = root.addComponent<Cover_CollectorBodyHolder>();
            holder.collectItems = &root.createChild("Items").transform();
            for (const auto& [height, stone] : chains) holder.curtainChainDictionary[height] = stone;
            auto& moving = root.addComponent<Cover_CollectorSlotContentBody>();
            moving.MoveObject = &root.createChild("Cloth").transform();
            moving.collectAnimationTime = RowTime;
            auto& look = root.addComponent<SeamlessBehaviour>();
            look.baseSpriteRenderer = &root.createChild("Curtain").addComponent<platform::SpriteRenderer>();
            look.seamlessDataHolder = looks;
        };
        // The replacements are bound before the board is built, so that bodies made during the
        // build come from the descriptions above.
        sceneContainer.rebindInstance<EffectCreator>(effects);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(bodies);
    }
    // 'C' a piece, 'F' a piece with a fixed part, 'D' a piece of another curtain (one without a
    // goal), 'X' the goal's box. With `bottomUp` the level lists its cells from the lowest row
    // up, so the pieces join row by row upwards.
    void BuildWith(const std::string& drawing, bool bottomUp = true) {
        // Fatal assertions need a function returning void, and they leave only this helper.
        // Callers therefore wrap it in ASSERT_NO_FATAL_FAILURE, or a test would carry on with a
        // half-built board.
        AsciiField board{drawing};
        // A count of one means that a single hit on the one-layer box completes the goal.
        board.extensions.push_back(GoalForCurtainBoxes(1));
        auto level = AsciiLevel({board}, {{'C', {Piece()}},
                                          {'F', {Piece(true)}},
                                          {'D', {Piece(false, CurtainId + 1)}},
                                          {'X', {WithLayers("Box", 1)}}});
        if (bottomUp) {
            // The cells are reordered in place, so this must come before Build reads the level.
            // The stable sort compares y alone and keeps the existing order of cells within a row.
            auto& cells = *level.FieldsData[0].slotsData;
            std::stable_sort(cells.begin(), cells.end(),
                             [](const auto& a, const auto& b) { return a.coordinates._y < b.coordinates._y; });
        }
        ASSERT_NO_FATAL_FAILURE(Build(level));
        // The steps need the pieces already on the board and joined, so they follow Build. They
        // bind the main piece and hang the stone, which is why tests can check both as soon as
        // BuildWith returns.
        BoardSetUpSteps::RunSetUpSteps(*instantiator);
        controller = instantiator->tryResolve<Cover_CollectorController>();
        ASSERT_TRUE(controller);
    }
    std::shared_ptr<Cover_Collector> PieceAt(int x, int y) const { return ContentAt<Cover_Collector>(x, y); }
    // Searches the board afresh on each call and takes pieces of any curtain id. It looks through
    // all content of a slot because several pieces can share one cell once the curtain has rolled
    // up.
    std::vector<std::shared_ptr<Cover_Collector>> Pieces() const {
        std::vector<std::shared_ptr<Cover_Collector>> all;
        for (const auto& [coordinate, slot] : field->slots->all)
            for (const auto& piece : slot->GetAllContent())
                if (auto curtain = std::dynamic_pointer_cast<Cover_Collector>(piece)) all.push_back(curtain);
        return all;
    }

    // The cells the joined look holds of that kind and curtain on this board.
    template <class Kind>
    std::vector<int2> Joined(int32_t curtain = CurtainId) const {
        // A board or kind that is not registered gives an empty list, the same as an entry with no
        // cells, so callers need not tell the two apart.
        std::vector<int2> cells;
        const auto board = seamless->seamlessFieldDictionary.find(field.get());
        if (board == seamless->seamlessFieldDictionary.end()) return cells;
        const auto kind = board->second.find(SeamlessIdentifier{typeid(Kind), curtain});
        if (kind == board->second.end()) return cells;
        for (const auto& [at, piece] : kind->second) cells.push_back(at);
        // Sorts by row from the bottom, then by column, so expected lists do not depend on the
        // dictionary's order: (2, 0) comes before (2, 1), and (0, 0) before (1, 0).
        std::sort(cells.begin(), cells.end(),
                  [](int2 a, int2 b) { return a.Y() != b.Y() ? a.Y() < b.Y() : a.X() < b.X(); });
        return cells;
    }

    std::map<int, platform::GameObject*> chains;
    // Resolved from the base fixture's instantiator while members are initialised, so it is the
    // controller that the pieces' joins are later read from.
    std::shared_ptr<SeamlessController> seamless = instantiator->tryResolve<SeamlessController>();
    // The curtain's sprite for a top-left corner piece.
    std::shared_ptr<SeamlessDataHolder> looks = [] {
        auto table = std::make_shared<SeamlessDataHolder>();
        // The key reads up, down, right, left: a top-left corner has its own pieces below and to
        // the right only.
        table->SeamlessDataDict[{false, true, true, false}] = {"CurtainTopLeft"};
        return table;
    }();
    // Null until BuildWith has run the set-up steps.
    std::shared_ptr<Cover_CollectorController> controller;
    std::shared_ptr<NamedEffects> effects = std::make_shared<NamedEffects>();
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
};

// Three columns, four rows of curtain; the goal's box and a chip above it.
constexpr const char* kThreeByFour = R"(
    X r g
    C C F
    C C C
    C C C
    F C C
)";

TEST_F(CurtainBoard, AThreeByFourCurtainHangsTheHeightFourStoneAtItsCentreFromItsLowestCorner) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kThreeByFour));
    const auto main = PieceAt(0, 0);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->IsMainObject);
    ASSERT_TRUE(main->chainBodyHolder);
    EXPECT_EQ(main->chainBodyHolder->gameObject().name(), "Chain4(Clone)") << "the template for height 4";
    ASSERT_TRUE(main->chainBodyHolder->chainCollectText);
    EXPECT_EQ(main->chainBodyHolder->chainCollectText->text, "1");
    ASSERT_TRUE(main->_bodyHolder && main->_bodyHolder->collectItems);
    // The expected centre is half the way from the main piece to the far column and the top row.
    // With columns 0 to 2 and rows 0 to 3, that is one cell across and one and a half cells up.
    const platform::Vector3 centre = main->_bodyHolder->collectItems->localPosition();
    const auto right = PieceAt(2, 0);
    const auto top = PieceAt(0, 3);
    ASSERT_TRUE(right && top);
    EXPECT_FLOAT_EQ(centre.x, (right->position().x - main->position().x) * 0.5f);
    EXPECT_FLOAT_EQ(centre.y, (top->position().y - main->position().y) * 0.5f);
    // Comparing the flag with identity checks both directions: the corner piece is the main one,
    // and none of the other eleven is.
    for (const auto& piece : Pieces()) {
        EXPECT_EQ(piece->chainBodyHolder.get(), main->chainBodyHolder.get()) << "one stone for the curtain";
        EXPECT_EQ(piece->IsMainObject, piece == main);
    }
    ASSERT_TRUE(controller);
    const auto* rows = controller->curtainGroupLayers.tryGet(CurtainId);
    // Four rows give four keys, and the comparison also fixes their order.
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->keys(), (std::vector<int32_t>{-3, -2, -1, 0})) << "rows met from the bottom up";
    EXPECT_TRUE(SlotAt(0, 0)->GetContent<Cover_CollectorFixedPart>()) << "a marked piece made its fixed part";
    EXPECT_FALSE(SlotAt(1, 0)->GetContent<Cover_CollectorFixedPart>());

    // Hits never harm it and seeking pieces never aim at it.
    EXPECT_EQ(HitCell(1, 1), 0);
    // Starts at a value the call should not leave behind, so reading 0 afterwards proves that the
    // call wrote it.
    int32_t allowance = -1;
    EXPECT_FALSE(main->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 0);
    EXPECT_EQ(Pieces().size(), 12u);
}

// Follows one completion through its stages, timing each from the end of the previous one: hit on
// the box, stone break, move into the top row, destruction.
TEST_F(CurtainBoard, OnCompletionTheStoneBreaksTheCurtainRollsUpAndIsDestroyedTwoRowTimesLater) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kThreeByFour));
    const auto main = PieceAt(0, 0);
    // A bottom-row piece other than the main one, which has the whole height to travel, shows when
    // the roll-up has moved the pieces.
    const auto lowest = PieceAt(1, 0);
    ASSERT_TRUE(main && lowest);
    ASSERT_GT(HitCell(0, 4), 0);
    ASSERT_TRUE(RunUntil([&] { return main->destroyAnimationStarted; }, 50));
    ASSERT_TRUE(main->chainBodyHolder && main->chainBodyHolder->chainCollectText && main->chainBodyHolder->animator);
    // The count was "1" after set-up and the single box is gone, so it now reads "0".
    EXPECT_EQ(main->chainBodyHolder->chainCollectText->text, "0");
    EXPECT_EQ(main->chainBodyHolder->animator->triggerRecord(), (std::vector<std::string>{"_Collect", "_Destroy"}));

    // Counting begins once the break animation is seen to have started. The counter rises with
    // each check of the condition, and the three-frame tolerance absorbs the edges of the
    // measurement.
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return lowest->currentSlot() && lowest->currentSlot()->coordinate == int2(1, 3);
        },
        100));
    EXPECT_NEAR(frames * dt, BreakTime, 3 * dt) << "the roll-up waits for the stone's break";
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(PieceAt(x, 0)) << "every column moved into the top row";

    // Restarted so that the next measurement covers the time after the move and excludes the break
    // wait.
    frames = 0;
    // The list holds shared pointers taken before destruction, so each piece can still be asked
    // about its state after it leaves the board. Twelve entries also show that the move lost none.
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 12u);
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p->destroying(); });
        },
        200));
    // Two times 0.5 gives an expected delay of one second.
    EXPECT_NEAR(frames * dt, 2 * RowTime, 3 * dt) << "two row times after the roll-up began";
    ASSERT_TRUE(RunUntil([&] { return Pieces().empty(); }, 50));
    EXPECT_FALSE(SlotAt(0, 0)->GetContent<Cover_CollectorFixedPart>()) << "the fixed parts went with their pieces";
}

TEST_F(CurtainBoard, AOneRowCurtainUsesTheFallbackStoneAndGoesWithoutAWait) {
    // Capturing has to start before BuildWith, since the message is logged while the board is
    // being set up.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        X r g
        C C C
    )"));
    const auto main = PieceAt(0, 0);
    ASSERT_TRUE(main && main->chainBodyHolder);
    EXPECT_EQ(main->chainBodyHolder->gameObject().name(), "Chain0(Clone)");
    // The count of exactly one shows that the report is made for the curtain, not for each of its
    // three pieces.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "current y size (1) does not contains with any chain item"), 1u);
    ASSERT_GT(HitCell(0, 1), 0);
    // The next wait allows only the break time plus three frames, so a roll-up delay added to it
    // would fail the test. Either destroying or killed is accepted, as the piece may pass from one
    // to the other between checks.
    ASSERT_TRUE(RunUntil([&] { return main->Executed; }, 50));
    // The break wait, then the destruction at once.
    ASSERT_TRUE(RunUntil([&] { return main->destroying() || main->isKilled(); }, 3 + int(BreakTime / dt)));
}

// The lowest x comes from the piece at (0, 1) and the lowest y from those at (1, 0) and (2, 0).
// The corner they give, (0, 0), holds no piece, so no main piece can be chosen.
TEST_F(CurtainBoard, ACurtainWithoutAPieceAtItsLowestCornerIsReportedAndLeftUnbound) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        X r g
        C C C
        _ C C
    )"));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "has no piece at (0, 0)"), 1u);
    for (const auto& piece : Pieces()) {
        EXPECT_FALSE(piece->IsMainObject);
        EXPECT_FALSE(piece->activeGoalBase.lock());
    }
    // The box still breaks, which shows that it is the lack of a binding that keeps the five
    // pieces in place, and not an unfinished goal.
    ASSERT_GT(HitCell(0, 2), 0);
    Frames(100);
    EXPECT_EQ(Pieces().size(), 5u) << "an unbound curtain never leaves";
}

TEST_F(CurtainBoard, PiecesJoinTheirOwnCurtainsPiecesAndFixedPartsJoinFixedParts) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        X r g
        C C D
        F F D
    )"));
    struct Case {
        int x, y;
        SeamlessSideBools sides;
        SeamlessCrossSideBools crosses;
    };
    // Sides read up, down, right, left; crosses start with up-right and end with down-right,
    // down-left. The piece at (0, 0) has (0, 1) above, (1, 0) to the right and (1, 1) diagonally
    // up-right, giving {true, false, true, false} and {true, false, false, false}.
    const Case pieces[] = {
        {0, 1, {false, true, true, false}, {false, false, true, false}},
        {1, 1, {false, true, false, true}, {false, false, false, true}},  // the other curtain is not its own
        {2, 1, {false, true, false, false}, {}},
        {0, 0, {true, false, true, false}, {true, false, false, false}},
    };
    for (const auto& c : pieces) {
        const auto piece = PieceAt(c.x, c.y);
        ASSERT_TRUE(piece) << c.x << "," << c.y;
        EXPECT_EQ(piece->SeamlessSideBools, c.sides) << c.x << "," << c.y;
        EXPECT_EQ(piece->SeamlessCrossSideBools, c.crosses) << c.x << "," << c.y;
    }
    ASSERT_TRUE(PieceAt(0, 1)->seamlessBehaviour);
    ASSERT_TRUE(PieceAt(0, 1)->seamlessBehaviour->baseSpriteRenderer);
    // The sides of (0, 1) match the one key in the looks table, so this name proves that the
    // joined sides picked the sprite.
    EXPECT_EQ(PieceAt(0, 1)->seamlessBehaviour->baseSpriteRenderer->sprite.name, "CurtainTopLeft");

    // The fixed parts see only each other.
    const auto left = SlotAt(0, 0)->GetContent<Cover_CollectorFixedPart>();
    const auto right = SlotAt(1, 0)->GetContent<Cover_CollectorFixedPart>();
    ASSERT_TRUE(left && right);
    // A curtain piece lies above at (0, 1), yet the up side stays false because it has no fixed
    // part. Only the neighbour at (1, 0) counts.
    EXPECT_EQ(left->SeamlessSideBools, (SeamlessSideBools{false, false, true, false}));
    EXPECT_EQ(right->SeamlessSideBools, (SeamlessSideBools{false, false, false, true}));
    EXPECT_EQ(Joined<Cover_CollectorFixedPart>(), (std::vector<int2>{int2(0, 0), int2(1, 0)}));
    // The other curtain has no goal but still joins, under its own id.
    EXPECT_EQ(Joined<Cover_Collector>(CurtainId + 1), (std::vector<int2>{int2(2, 0), int2(2, 1)}));
}

TEST_F(CurtainBoard, ACurtainThatGoesLeavesTheJoinedLookWithItsFixedParts) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        X r g
        F C F
    )"));
    // Pieces with a fixed part count in both lists: all three cells hold a curtain piece, and the
    // two outer ones hold a fixed part as well.
    EXPECT_EQ(Joined<Cover_Collector>().size(), 3u);
    EXPECT_EQ(Joined<Cover_CollectorFixedPart>().size(), 2u);
    ASSERT_GT(HitCell(0, 1), 0);
    ASSERT_TRUE(
        RunUntil([&] { return Pieces().empty() && !SlotAt(0, 0)->GetContent<Cover_CollectorFixedPart>(); }, 100));
    // Gives the joined look two more frames after the pieces have left the slots before it is
    // read.
    Frames(2);
    EXPECT_TRUE(Joined<Cover_Collector>().empty());
    EXPECT_TRUE(Joined<Cover_CollectorFixedPart>().empty());
}

}  // namespace
}  // namespace velmora_test
