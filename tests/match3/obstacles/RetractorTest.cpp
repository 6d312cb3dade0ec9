// The retractors on a real board: chains found from their source once the board is built, one
// step per effective hit (a line hit once per straight run it crosses), steps of one chain in
// order, the source going with its last chain, and the looks of pieces and tracks; then the
// single retractors, whose one chain is the last one found beside the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/obstacles/retractors/Retractor.h"
#include "match3/obstacles/retractors/SingleRetractor.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/base/EulerAngles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"
#include "tests/support/NamedEffects.h"
#include "tests/support/TemplateBodies.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Adds the variable that gives a placed source its number; for source 1 the text is
// {"sourceId":1}. Pieces name the same number to say which source they belong to.
m3::ContentInfoData SourceOf(const std::string& contentId, int32_t source) {
    auto placed = Id(contentId);
    placed.variablesData.push_back({"{\"sourceId\":" + std::to_string(source) + "}", "SourceVariable"});
    return placed;
}

// Adds the variable that ties a piece to its source and to one chain of it. Source 1 and side 2
// give {"sourceParentId":1,"sideId":2}, and pieces with equal numbers form one chain.
m3::ContentInfoData PieceOf(const std::string& contentId, int32_t source, int32_t side) {
    auto placed = Id(contentId);
    placed.variablesData.push_back(
        {"{\"sourceParentId\":" + std::to_string(source) + ",\"sideId\":" + std::to_string(side) + "}",
         "SourceChildVariable"});
    return placed;
}

// Stands in for the haptics and notes each call. The two lists grow together, so entry i of both
// belongs to the same call.
class RecordingHaptics final : public GameplayHapticController {
public:
    void StartConstant(const std::string& preset, GameplayHapticSource source) override {
        played.push_back(preset);
        sources.push_back(source);
    }
    int32_t CountOf(const std::string& name) const {
        return static_cast<int32_t>(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
    std::vector<GameplayHapticSource> sources;
};

// Gives the turn about z as an angle from 0 up to 360, so that quarter turns compare directly: -90
// becomes 270, and 90 goes through 450 back to 90.
float TurnOf(const platform::GameObject& object) {
    return std::fmod(platform::EulerAngles(object.transform().localRotation()).z + 360.0f, 360.0f);
}

// Registers the records of the chain family and both single families, then builds boards from
// drawings. Preparation has an order: define prefabs, name bodies and rebind services first, then
// call BuildBoard, since the pieces are made there.
struct Retractors : MultiSlotBoard {
    Retractors() {
        Add<dataholders::RetractorSourceData>(0);
        Add<dataholders::RetractorData>(0);
        Add<dataholders::RetractorUnderlayData>(0);
        Add<dataholders::Single_RetractorSourceData>(0);
        Add<dataholders::Single_RetractorData>(0);
        Add<dataholders::B_Single_RetractorSourceData>(0);
        Add<dataholders::B_Single_RetractorData>(0);
        // Bodies come from the templates in `prefabs`. A test adds its templates after this
        // constructor has run but before the board is built.
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(
            std::make_shared<TemplateBodies>(prefabs, *scene));
    }

    // S is a chain source of number 1, A a piece of its chain 1, B one of its chain 2.
    void BuildBoard(const std::string& drawing, const std::string& goalOf = "Retractor", int32_t goal = 20) {
        // The goal is part of the drawn field. Its default of 20 lies well above the three pieces
        // the longest of these tests collects, so the count keeps running without the goal being
        // met.
        AsciiField drawn{drawing};
        drawn.extensions = {ContentGoal(goalOf, goal)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        // S, T and U all carry source number 1. T and U can still share a board, as in the last
        // test, where each takes the piece of its own family. P and Q have side 1, whatever
        // direction they lie in.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({drawn},
                                                 {{'S', {SourceOf("RetractorSource", 1)}},
                                                  {'A', {PieceOf("Retractor", 1, 1)}},
                                                  {'B', {PieceOf("Retractor", 1, 2)}},
                                                  {'T', {SourceOf("Single_RetractorSource", 1)}},
                                                  {'P', {PieceOf("Single_Retractor", 1, 1)}},
                                                  {'U', {SourceOf("B_Single_RetractorSource", 1)}},
                                                  {'Q', {PieceOf("B_Single_Retractor", 1, 1)}}},
                                                 options)));
        const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
        // Exactly one goal is required, so the counter kept for the tests cannot belong to another
        // one.
        ASSERT_EQ(goals.size(), 1u);
        collected = goals[0];
    }
    void Name(const std::string& contentId, const std::string& body) {
        // Changes the record, not a piece, so it has to run before the board is built. An id that
        // is not registered changes nothing.
        for (auto& [id, each] : container->scriptables)
            if (id == contentId) each->BodyPrefabName = body;
    }

    // A chain that is no longer there counts as 0, the same as an empty one, so callers can wait
    // for 0 without checking for null.
    size_t ChainSize(const RetractorSource& source, int32_t side = 1) const {
        const auto* chain = source.ChainOf(side);
        return chain ? chain->pieces.size() : 0;
    }
    // Runs until the chain has that many pieces and its steps are done, then a while longer so
    // a step too many would show.
    bool SettlesAt(const std::shared_ptr<RetractorSource>& source, size_t pieces, int32_t side = 1) {
        const bool reached = RunUntil(
            [&] {
                // Steps wait in a queue for each side. A missing entry means the same as an empty
                // queue: no step of that chain is pending.
                const auto steps = source->hitCandySideDic.find(side);
                const bool idle = steps == source->hitCandySideDic.end() || steps->second.empty();
                return ChainSize(*source, side) == pieces && idle;
            },
            400);
        // The size is read again after 60 more frames. A chain meant to stop at 5 that goes on to
        // 4 passes the wait but fails the second reading.
        Frames(60);
        return reached && ChainSize(*source, side) == pieces;
    }
    // The reason stays that of a blast; the mix type is what makes the chain count runs. The same
    // cells without it count as one hit.
    std::shared_ptr<HitContext> LineHit(const std::vector<int2>& cells) {
        auto hit = MakeHit(cells, HitReason::BombExplosion);
        hit->mixHitType = MixHitType::LineHit;
        return hit;
    }

    // Members are initialised before the constructor body, so this is ready when the body hands it
    // to the template bodies.
    platform::Prefabs prefabs;
    // Set by BuildBoard and empty until then; tests read the number of collected pieces from it.
    std::shared_ptr<ContentCollectionGoal> collected;
};

// A U-shaped chain: down from the source, along the bottom row, up again. Its runs are 0 (the
// left column), 1 (the bottom row) and 2 (the right column); the corners belong to two runs.
constexpr const char* uChain = R"(
    S g b r
    A b A g
    A r A y
    A A A b
)";

TEST_F(Retractors, TheSourceLinksItsChainAndCountsItsStraightRuns) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(uChain));
    const auto source = ContentAt<RetractorSource>(0, 3);
    ASSERT_TRUE(source);
    ASSERT_EQ(ChainSize(*source), 7u);
    // The path starts with the piece next to the source at (0, 3) and ends at the far end. The
    // list of pieces must keep this order, because steps take pieces from its front.
    const std::vector<int2> path{{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    // A corner closes one run and opens the next, so it carries both numbers: (0, 0) has 0 and 1,
    // (2, 0) has 1 and 2. These two entries are the ones marked as corners below.
    const std::vector<std::vector<int32_t>> runs{{0}, {0}, {0, 1}, {1}, {1, 2}, {2}, {2}};
    const std::vector<bool> corners{false, false, true, false, true, false, false};
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        const auto piece = ContentAt<Retractor>(path[i]._x, path[i]._y);
        ASSERT_TRUE(piece);
        EXPECT_EQ(source->ChainOf(1)->pieces[i], piece) << "the chain runs along the path";
        EXPECT_EQ(piece->source(), source);
        EXPECT_EQ(piece->EdgeID, runs[i]);
        EXPECT_EQ(piece->itemInCorner, corners[i]);
        ASSERT_TRUE(piece->slotCandyUnderlay) << "each piece lays its track";
        EXPECT_EQ(piece->slotCandyUnderlay->currentSlot(), SlotAt(path[i]._x, path[i]._y));
    }
}

// The line at height 1 meets (0, 1) on run 0 and (2, 1) on run 2; its other two cells hold chips.
// Two runs crossed make two steps, so 7 pieces become 5.
TEST_F(Retractors, ALineHitAcrossBothUprightRunsTakesTwoSteps) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(uChain));
    const auto source = ContentAt<RetractorSource>(0, 3);
    ASSERT_TRUE(source);
    const std::vector<int2> line{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    // One hit object is delivered to all the cells. The chain has to see that the pieces were
    // reached by the same hit to count by run and not by piece.
    Deliver(LineHit(line), line);
    EXPECT_TRUE(SettlesAt(source, 5)) << ChainSize(*source);
}

TEST_F(Retractors, ALineHitAlongOneRunAndThroughItsCornersTakesOneStep) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(uChain));
    const auto source = ContentAt<RetractorSource>(0, 3);
    ASSERT_TRUE(source);
    // The corners also belong to runs 0 and 2, but run 1 is common to all three pieces reached.
    // The line therefore counts once, and 7 pieces become 6; counting every run number would take
    // three steps.
    const std::vector<int2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    Deliver(LineHit(line), line);
    EXPECT_TRUE(SettlesAt(source, 6)) << ChainSize(*source);
}

TEST_F(Retractors, AnyOtherHitCountsOnceHoweverManyPiecesItReaches) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(uChain));
    const auto source = ContentAt<RetractorSource>(0, 3);
    ASSERT_TRUE(source);
    // These are the cells of the two-step line above, but the hit has no line type, so the chain
    // loses one piece and not two.
    Blast({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    EXPECT_TRUE(SettlesAt(source, 6)) << ChainSize(*source);
}

// The path stays where it is while the pieces move along it: after a step the piece in a corner
// is a corner piece, so a line along the bottom run still counts once.
TEST_F(Retractors, APieceThatMovedIntoACornerBelongsToBothItsRuns) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(uChain));
    const auto source = ContentAt<RetractorSource>(0, 3);
    ASSERT_TRUE(source);
    HitCell(0, 2);
    ASSERT_TRUE(SettlesAt(source, 6));
    // The step moved every piece one place towards the source, so this one came from (1, 0), where
    // it had run 1 alone. In the corner it must take over runs 0 and 1; with old numbers, later
    // lines would be counted wrongly.
    const auto corner = ContentAt<Retractor>(0, 0);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->EdgeID, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(corner->itemInCorner);

    const std::vector<int2> bottom{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    Deliver(LineHit(bottom), bottom);
    // Six pieces were left, and the line along the bottom takes a single step.
    EXPECT_TRUE(SettlesAt(source, 5)) << ChainSize(*source);
}

constexpr const char* straightChain = R"(
    g b g b r g
    S A A A A r
    r g b y r g
)";

TEST_F(Retractors, QuickHitsPullTheChainBackOneStepAfterAnother) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(straightChain));
    const auto source = ContentAt<RetractorSource>(0, 1);
    ASSERT_TRUE(source);
    std::vector<std::shared_ptr<Retractor>> pieces;
    for (int x = 1; x <= 4; ++x) pieces.push_back(ContentAt<Retractor>(x, 1));
    // The three hits come without waiting in between and out of order along the chain. Each still
    // removes the piece at the front, so the cell that was hit does not decide which piece goes.
    for (const int x : {1, 3, 2}) HitCell(x, 1);

    // The frame each piece went, to see the steps come one after another.
    std::vector<int> goneAt(pieces.size(), -1);
    // Runs a fixed number of frames instead of stopping at the third loss, so a fourth step would
    // show. An entry left at -1 is a piece that is still alive.
    for (int frame = 0; frame < 400; ++frame) {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (goneAt[i] < 0 && !pieces[i]->IsAlive()) goneAt[i] = frame;
        Frame();
    }
    EXPECT_GT(goneAt[0], -1);
    EXPECT_GT(goneAt[1], goneAt[0]) << "the second step after the first";
    EXPECT_GT(goneAt[2], goneAt[1]) << "the third after the second";
    EXPECT_EQ(goneAt[3], -1) << "three hits, three steps";
    EXPECT_EQ(ChainSize(*source), 1u);
    // The last piece started at (4, 1) and moved one cell per step, so three steps bring it to (1,
    // 1). The tracks behind it are taken up while the one under it stays.
    EXPECT_EQ(ContentAt<Retractor>(1, 1), pieces[3]) << "the far end has come next to the source";
    EXPECT_EQ(collected->collected, 3);
    EXPECT_FALSE(SlotAt(4, 1)->HasContent<RetractorUnderlay>()) << "the far end's old tracks went";
    EXPECT_TRUE(SlotAt(1, 1)->HasContent<RetractorUnderlay>());
}

TEST_F(Retractors, TheSourceGoesWithItsLastChain) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b
        S A r g
        B y b y
    )"));
    const auto source = ContentAt<RetractorSource>(0, 1);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->candyCaneSidesDic.size(), 2u) << "one chain to the right, one below";
    HitCell(1, 1);
    ASSERT_TRUE(RunUntil([&] { return !ContentAt<Retractor>(1, 1); }, 200));
    // The source would go some time after its chain, so a while passes before it is found alive.
    Frames(30);
    EXPECT_TRUE(source->IsAlive()) << "another chain is left";
    EXPECT_FALSE(SlotAt(1, 1)->HasContent<RetractorUnderlay>()) << "a chain of one takes its track along";

    // The second chain is one piece below the source. With it gone no chain is left, and the
    // source goes too; the goal counts the two pieces.
    HitCell(0, 0);
    EXPECT_TRUE(RunUntil([&] { return !source->IsAlive(); }, 200));
    EXPECT_EQ(collected->collected, 2);
}

TEST_F(Retractors, ABlastOnTheSourceAloneTakesOneStepOnOneOfItsChains) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b
        S A A r
        B y b y
        B r g b
    )"));
    const auto source = ContentAt<RetractorSource>(0, 2);
    ASSERT_TRUE(source);
    // Both chains are added up because the test leaves open which one is pulled: 4 pieces in total
    // must become 3, whether the split is 1 and 2 or 2 and 1.
    ASSERT_EQ(ChainSize(*source, 1) + ChainSize(*source, 2), 4u);
    HitCell(0, 2);
    const auto left = [&] { return ChainSize(*source, 1) + ChainSize(*source, 2); };
    ASSERT_TRUE(RunUntil([&] { return left() == 3; }, 200));
    // Time for a second step to show, in case the hit was passed to both chains.
    Frames(100);
    EXPECT_EQ(left(), 3u);
    EXPECT_EQ(collected->collected, 1);
}

TEST_F(Retractors, AHitOnTheSourceGoesToAPieceItAlsoReaches) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(straightChain));
    const auto source = ContentAt<RetractorSource>(0, 1);
    ASSERT_TRUE(source);
    // A match beside both the source and its first piece: the piece alone carries it.
    const auto match = MakeHit({{0, 2}, {1, 2}, {2, 2}}, HitReason::Matching);
    // The source hears of the match first, before the piece has. It must not take a step of its
    // own at once, or the two calls would bring 4 pieces down to 2 instead of 3.
    source->OnNearHit(match);
    ContentAt<Retractor>(1, 1)->OnNearHit(match);
    EXPECT_TRUE(SettlesAt(source, 3));

    // A blast on the source alone pulls the chain back.
    HitCell(0, 1);
    EXPECT_TRUE(SettlesAt(source, 2));
}

// The piece is marked as leaving as soon as the hit lands, before any frame runs. From then on it
// refuses to be targeted, and a further hit on it queues no step: 4 pieces become 3, not 2.
TEST_F(Retractors, APieceOnItsWayIntoTheSourceIsNoTarget) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(straightChain));
    const auto first = ContentAt<Retractor>(1, 1);
    ASSERT_TRUE(first);
    int32_t flights = 0;
    // The count comes back as 1: a piece takes one flight, unlike a blocker with layers.
    EXPECT_TRUE(first->CanSlotBeTargeted(*SlotAt(1, 1), flights));
    EXPECT_EQ(flights, 1);
    const auto source = ContentAt<RetractorSource>(0, 1);
    HitCell(1, 1);
    EXPECT_TRUE(first->isGoingToDestroy);
    EXPECT_FALSE(first->CanBeTargeted());
    first->Hit(HitOf(1, 1));
    EXPECT_TRUE(SettlesAt(source, 3)) << "a hit on the leaving piece pulls nothing";
}

TEST_F(Retractors, PiecesFaceTheirPathAndCornerTracksJoinTheirRuns) {
    // The templates have to exist before the board is built. The holder points at a child, and the
    // turn is read from that child, not from the root of the body.
    prefabs.define("RetractorPiece", [](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        auto& holder = root.addComponent<RetractorBodyHolder>();
        holder.bodyObject = &root.createChild("look");
    });
    prefabs.define("RetractorTrack", [](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        auto& images = root.addComponent<RetractorUnderlayImages>();
        // Both images start inactive, so a track has to choose one by key. Each holds a child of
        // its own, and the turn and the offset are applied to that child.
        for (const int32_t key : {RetractorUnderlayImages::StraightTrack, RetractorUnderlayImages::CornerTrack}) {
            auto& image = root.createChild(key == 0 ? "straight" : "corner");
            image.setActive(false);
            image.createChild("track");
            images.underlayItemImageDic[key] = &image;
        }
    });
    Name("Retractor", "RetractorPiece");
    Name("RetractorUnderlay", "RetractorTrack");
    // Right from the source, then up.
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b A g
        y S A r
        r g b y
    )"));
    // The source is at (1, 1), so the chain steps right into (2, 1) and then up into (2, 2). A
    // piece faces the step that leads into its cell, which gives 0 degrees for the first and 90
    // for the second.
    const auto corner = ContentAt<Retractor>(2, 1);
    const auto end = ContentAt<Retractor>(2, 2);
    ASSERT_TRUE(corner && end);
    ASSERT_TRUE(corner->BodyHolder && end->BodyHolder);
    EXPECT_NEAR(TurnOf(*corner->BodyHolder->bodyObject), 0.0f, 0.01f) << "entered going right";
    EXPECT_NEAR(TurnOf(*end->BodyHolder->bodyObject), 90.0f, 0.01f) << "entered going up";

    const auto& track = corner->slotCandyUnderlay;
    ASSERT_TRUE(track);
    EXPECT_TRUE(track->isCorner());
    // The track is entered going right and left going up, so it opens to the left and the top. Its
    // side names the opposite corner, bottom right.
    EXPECT_EQ(track->side(), Side::BottomRight);
    ASSERT_TRUE(track->imageObject());
    ASSERT_EQ(track->imageObject()->childCount(), 1u);
    const auto& image = track->imageObject()->child(0).transform();
    EXPECT_NEAR(TurnOf(track->imageObject()->child(0)), 270.0f, 0.01f);
    const platform::Vector3 offset = image.localPosition();
    EXPECT_NEAR(offset.x, -0.143f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.138f, 1e-5f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-5f);

    ASSERT_TRUE(end->slotCandyUnderlay);
    EXPECT_FALSE(end->slotCandyUnderlay->isCorner());
    // The last piece has no step out of its cell, so its track is straight and takes its side from
    // the step in.
    EXPECT_EQ(end->slotCandyUnderlay->side(), Side::Top);
}

// The tracks' rules, cell step by cell step.

TEST(RetractorLooksRules, TheTrackSideFollowsTheStepsIntoAndOutOfItsCell) {
    // P is the step into the cell and N the step out of it, with (0, 0) as N at the end of the
    // chain.
    struct Case {
        int2 P, N;
        Side side;
    };
    // For a bend, the side is the corner away from both openings, so the direction of travel does
    // not matter: right then up and down then left both give BottomRight. Going straight on or
    // ending keeps the side of the step in. Turning straight back, or having no step in, gives
    // Null.
    const std::vector<Case> cases{
        {{1, 0}, {0, 1}, Side::BottomRight}, {{1, 0}, {0, -1}, Side::TopRight},   {{1, 0}, {1, 0}, Side::Right},
        {{1, 0}, {0, 0}, Side::Right},       {{1, 0}, {-1, 0}, Side::Null},       {{-1, 0}, {0, 1}, Side::BottomLeft},
        {{-1, 0}, {0, -1}, Side::TopLeft},   {{-1, 0}, {0, 0}, Side::Left},       {{-1, 0}, {1, 0}, Side::Null},
        {{0, 1}, {1, 0}, Side::TopLeft},     {{0, 1}, {-1, 0}, Side::TopRight},   {{0, 1}, {0, 0}, Side::Top},
        {{0, 1}, {0, -1}, Side::Null},       {{0, -1}, {1, 0}, Side::BottomLeft}, {{0, -1}, {-1, 0}, Side::BottomRight},
        {{0, -1}, {0, -1}, Side::Bottom},    {{0, -1}, {0, 1}, Side::Null},       {{0, 0}, {1, 0}, Side::Null},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.P._x << "," << each.P._y << " then " << each.N._x << "," << each.N._y);
        EXPECT_EQ(RetractorLooks::UnderlaySide(each.P, each.N), each.side);
    }
    EXPECT_EQ(RetractorLooks::UnderlayAngle(Side::TopRight), std::nullopt) << "keeps its own angle";
    EXPECT_EQ(RetractorLooks::UnderlayAngle(Side::BottomLeft), 180.0f);
    // The offset turns with the image. BottomRight has (-0.143, 0.138), and a quarter turn maps
    // (x, y) to (-y, x), which gives (-0.138, -0.143) here.
    const platform::Vector3 other = RetractorLooks::CornerOffset(Side::TopRight);
    EXPECT_NEAR(other.x, -0.138f, 1e-6f);
    EXPECT_NEAR(other.y, -0.143f, 1e-6f);
}

// The single retractors.

TEST_F(Retractors, ASingleSourceTakesTheLastChainFoundAndFacesIt) {
    // The renderer starts with the middle sprite and the holder keeps the end sprite beside it, so
    // the name on the renderer shows later whether a piece was made the end of its chain.
    prefabs.define("SinglePiece", [](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        auto& holder = root.addComponent<SingleRetractorBodyHolder>();
        holder.bodyObject = &root.createChild("look");
        holder.retractorBaseItemSprite = &holder.bodyObject->addComponent<platform::SpriteRenderer>();
        holder.retractorBaseItemSprite->sprite = {"middle"};
        holder.retractorItemEndSprite = {"end"};
    });
    prefabs.define("SingleSource", [](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        root.addComponent<SingleRetractorBodyHolder>().bodyObject = &root.createChild("look");
    });
    // Both names are set before BuildBoard, or the pieces would be made without these bodies.
    Name("Single_Retractor", "SinglePiece");
    Name("Single_RetractorSource", "SingleSource");
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b
        r T P P
        y P b y
        b P y g
    )",
                                       "Single_Retractor"));
    const auto source = ContentAt<Single_RetractorSource>(1, 2);
    ASSERT_TRUE(source);
    // There are pieces to the right of the source and below it, all with the same numbers. The
    // chain below is found last and replaces the one to the right, whose pieces keep no source.
    EXPECT_EQ(source->side(), Side::Bottom);
    ASSERT_EQ(source->retractorChildSide.size(), 2u);
    // The list starts beside the source and ends at the far end, so entry 1 is the piece that gets
    // the end sprite.
    EXPECT_EQ(source->retractorChildSide[0], ContentAt<Single_Retractor>(1, 1));
    EXPECT_EQ(source->retractorChildSide[1], ContentAt<Single_Retractor>(1, 0));
    EXPECT_FALSE(ContentAt<Single_Retractor>(2, 2)->sourceBase()) << "the right-hand pieces stay unclaimed";
    // Facing down is 270 degrees; the source and its pieces turn the same way.
    EXPECT_NEAR(TurnOf(*source->bodyHolder()->bodyObject), 270.0f, 0.01f);
    for (const auto& piece : source->retractorChildSide)
        EXPECT_NEAR(TurnOf(*piece->bodyHolder()->bodyObject), 270.0f, 0.01f);
    EXPECT_EQ(source->retractorChildSide[1]->bodyHolder()->retractorBaseItemSprite->sprite.name, "end");
    EXPECT_EQ(source->retractorChildSide[0]->bodyHolder()->retractorBaseItemSprite->sprite.name, "middle");
}

// Unlike the chains above, a single chain does not count by runs or pieces. A line over all three
// pieces makes one step and leaves two.
TEST_F(Retractors, ASingleChainTakesOneStepAHitAndItsSourceGoesWithIt) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b r
        T P P P y
        y r b y g
    )",
                                       "Single_Retractor"));
    const auto source = ContentAt<Single_RetractorSource>(0, 1);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->retractorChildSide.size(), 3u);

    // One line hit over the whole chain is still one hit.
    const std::vector<int2> line{{1, 1}, {2, 1}, {3, 1}};
    Deliver(LineHit(line), line);
    ASSERT_TRUE(RunUntil([&] { return source->stepsDone() == 1; }, 200));
    // The first step is already done here; the extra frames would let a second one from the same
    // line raise the count.
    Frames(60);
    EXPECT_EQ(source->stepsDone(), 1);
    EXPECT_EQ(source->retractorChildSide.size(), 2u);

    // Both hits go to the same cell, since after each step the next piece has moved up beside the
    // source. Waiting for the step count first makes sure that piece is in place.
    for (const int32_t step : {2, 3}) {
        HitCell(1, 1);
        ASSERT_TRUE(RunUntil([&] { return source->stepsDone() == step; }, 200));
    }
    ASSERT_TRUE(RunUntil([&] { return !source->IsAlive(); }, 200));
    EXPECT_EQ(source->stepsDone(), 3);
    EXPECT_EQ(collected->collected, 3);
}

TEST_F(Retractors, EachSingleStepShowsTheSourcesEffectAndEachMovingPieceShakes) {
    const auto effects = std::make_shared<NamedEffects>();
    const auto haptics = std::make_shared<RecordingHaptics>();
    // The services are replaced before the board is built, so its pieces work with the recorders
    // from the start.
    sceneContainer.rebindInstance<EffectCreator>(effects);
    sceneContainer.rebindInstance<GameplayHapticController>(haptics);
    prefabs.define("SingleSource", [](platform::GameObject& root) {
        root.addComponent<SlotContentBody>();
        root.addComponent<SingleRetractorBodyHolder>().destroyEffect = "RetractorPuff";
    });
    Name("Single_RetractorSource", "SingleSource");
    // The record is found by its type and given a haptic name; the name is what the recorder later
    // counts.
    for (auto& [id, each] : container->scriptables)
        if (const auto record = std::dynamic_pointer_cast<dataholders::Single_RetractorSourceData>(each)) {
            record->SpecialHapticData = std::make_shared<dataholders::SpecialHapticData>();
            record->SpecialHapticData->SpecialGameHapticSo = "RetractorShake";
        }
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b r
        T P P y g
        y r b y g
    )",
                                       "Single_Retractor"));
    const auto source = ContentAt<Single_RetractorSource>(0, 1);
    ASSERT_TRUE(source);

    HitCell(1, 1);
    ASSERT_TRUE(RunUntil([&] { return source->stepsDone() == 1; }, 200));
    // The effect belongs to the step and the shake to the piece. The first step moves two pieces,
    // giving 1 effect and 2 shakes; the second moves the one left, giving 2 and 3 in total.
    EXPECT_EQ(effects->CountOf("RetractorPuff"), 1);
    EXPECT_EQ(haptics->CountOf("RetractorShake"), 2) << "both pieces moved";

    HitCell(1, 1);
    ASSERT_TRUE(RunUntil([&] { return !source->IsAlive(); }, 200));
    EXPECT_EQ(effects->CountOf("RetractorPuff"), 2);
    EXPECT_EQ(haptics->CountOf("RetractorShake"), 3);
    // The whole list is compared, so a shake under another source would show even if the count by
    // name were right.
    EXPECT_EQ(haptics->sources, std::vector<GameplayHapticSource>(3, GameplayHapticSource::SingleRetractorSourceBase));
}

// The chain family shakes as the single one does, once for each piece that starts to move, and
// the haptics hear it from the chain source; unsubscribed, it shakes no more.
TEST_F(Retractors, EachMovingPieceOfAChainShakesAsTheChainSource) {
    const auto haptics = std::make_shared<RecordingHaptics>();
    sceneContainer.rebindInstance<GameplayHapticController>(haptics);
    // The haptic data sits on the source's record, not on the pieces' records, and is set before
    // the source is made from it.
    for (auto& [id, each] : container->scriptables)
        if (const auto record = std::dynamic_pointer_cast<dataholders::RetractorSourceData>(each)) {
            record->SpecialHapticData = std::make_shared<dataholders::SpecialHapticData>();
            record->SpecialHapticData->SpecialGameHapticSo = "CaneShake";
        }
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        S A A g
        b r y b
        g b r y
    )"));
    const auto source = ContentAt<RetractorSource>(0, 2);
    ASSERT_TRUE(source);
    ASSERT_EQ(ChainSize(*source), 2u);

    // The far piece is hit, yet the front one leaves and the other moves up. That is two pieces
    // starting to move, and so two shakes.
    HitCell(2, 2);
    ASSERT_TRUE(SettlesAt(source, 1));
    EXPECT_EQ(haptics->CountOf("CaneShake"), 2) << "both pieces moved";
    EXPECT_EQ(haptics->sources, std::vector<GameplayHapticSource>(2, GameplayHapticSource::RetractorSource));

    source->UnSubscribeToSpecialHaptic();
    // Calls the animation handler directly, without a real step, so the count can stay at 2 only
    // because the source has unsubscribed.
    source->OnCandyCaneAnimate();
    EXPECT_EQ(haptics->CountOf("CaneShake"), 2);
}

// The two families differ in one flag: a near hit can break the plain kind but not the B kind. A
// hit on the cell itself reaches both.
TEST_F(Retractors, OnlyThePlainSingleKindsTakeTheNearHitsOfMatches) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        g b g b r
        T P r U Q
        y r b y g
    )",
                                       "Single_Retractor"));
    const auto plain = ContentAt<Single_RetractorSource>(0, 1);
    const auto booster = ContentAt<B_Single_RetractorSource>(3, 1);
    ASSERT_TRUE(plain && booster);
    EXPECT_TRUE(ContentAt<Single_Retractor>(1, 1)->kinds().nearHitDestroyable);
    EXPECT_FALSE(ContentAt<B_Single_Retractor>(4, 1)->kinds().nearHitDestroyable) << "a match beside it does nothing";
    EXPECT_FALSE(booster->kinds().nearHitDestroyable);

    // The match lies in the row above, and its cell (1, 2) is next to the piece. That piece is the
    // whole chain, so one step also ends the source.
    ContentAt<Single_Retractor>(1, 1)->OnNearHit(MakeHit({{1, 2}, {2, 2}, {3, 2}}, HitReason::Matching));
    EXPECT_TRUE(RunUntil([&] { return !plain->IsAlive(); }, 200));

    // The hit lands on the piece's own cell, where the near-hit flag plays no part, and takes the
    // source with its only piece.
    HitCell(4, 1);
    EXPECT_TRUE(RunUntil([&] { return !booster->IsAlive(); }, 200)) << "a blast on its cell reaches it";
}

}  // namespace
}  // namespace velmora_test
