// The hints of a waiting board: which moves are shown, in what rhythm, the border of pooled edge
// markers around a shown move, the slide of its swiped chip and what hides them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/model/field/PuzzleSimulation.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/rules/hints/SlotHintBorderData.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using platform::Vector2;
using platform::Vector3;

TEST(SlotHintBorderData, TheLastEntryNotAboveTheLevelGivesTheValues) {
    SlotHintBorderDataSO borders;
    borders.highLightObjectDatas = {{0, 1.0f, 2.0f, "Early"}, {20, 4.0f, 5.0f, "Late"}};
    struct Case {
        int32_t level;
        float delay;
        float between;
        const char* marker;
    };
    for (const Case& c : std::vector<Case>{{1, 1.0f, 2.0f, "Early"},
                                           {19, 1.0f, 2.0f, "Early"},
                                           {20, 4.0f, 5.0f, "Late"},
                                           {300, 4.0f, 5.0f, "Late"}}) {
        EXPECT_EQ(borders.ChangeDelayBeforeHighlight(c.level), c.delay) << c.level;
        EXPECT_EQ(borders.ChangeHighlightDurationBetweenHighlights(c.level), c.between) << c.level;
        EXPECT_EQ(borders.GetPrefabWithGivenLevel(c.level), c.marker) << c.level;
    }
    SlotHintBorderDataSO later;
    later.highLightObjectDatas = {{5, 1.0f, 2.0f, "Early"}, {20, 4.0f, 5.0f, "Late"}};
    EXPECT_EQ(later.ChangeDelayBeforeHighlight(4), 0.0f);
    EXPECT_EQ(later.ChangeHighlightDurationBetweenHighlights(4), 0.0f);
    EXPECT_EQ(later.GetPrefabWithGivenLevel(4), "");
}

// The scene's marker pool: every marker it makes is a scene object with a MoveHintUI.
class MarkerPool : public GenericObjectPool, public std::enable_shared_from_this<MarkerPool> {
public:
    explicit MarkerPool(platform::Scene& scene) : scene(scene) {}
    platform::Ref<SpaceObject> Get() override {
        ++taken;
        MoveHintUI* marker = nullptr;
        if (!idle.empty()) {
            marker = idle.back();
            idle.pop_back();
        } else {
            marker = &scene.createGameObject("MoveHintUI").addComponent<MoveHintUI>();
            marker->SetParentPool(shared_from_this());
        }
        marker->OnGetFromPool();
        return platform::Ref<SpaceObject>(marker);
    }
    void Release(SpaceObject& body) override {
        ++released;
        auto& marker = static_cast<MoveHintUI&>(body);
        marker.OnReleaseToPool();
        idle.push_back(&marker);
    }
    platform::Scene& scene;
    std::vector<MoveHintUI*> idle;
    int taken = 0;
    int released = 0;
};

struct Hints : PlayBoard {
    // Swapping (1, 1) with (2, 1) makes the bottom row red; the rest stays apart.
    static constexpr const char* board = R"(
        g b y p
        b r g y
        r r g r
    )";

    void Start(const char* drawing = board) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing));
        auto borders = std::make_shared<SlotHintBorderDataSO>();
        borders->highLightObjectDatas = {{0, 3.0f, 3.0f, "HintBorder"}};
        AddSpaceArguments(borders);
        // The turn loop's own hints stay off: each test starts the hints it looks at.
        field->gameplay->hintDelay = 0.0f;
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        for (const auto& [coordinate, slot] : field->slots->all) GiveBody(slot->GetCurrentContent());
    }
    // The game scene's arguments, as its wiring adds them when the space launches.
    void AddSpaceArguments(const std::shared_ptr<SlotHintBorderDataSO>& borders) {
        space->context()->SetArgument<SlotHintBorderDataSO>(borders);
        space->context()->SetArgument<MoveHintUIPool>(std::make_shared<MoveHintUIPool>(MoveHintUIPool{markers}));
    }
    // A scene body under the board's root at the piece's place, as a window would draw it.
    void GiveBody(const std::shared_ptr<SlotContent>& content) {
        if (!content) return;
        auto& object = scene->createGameObject("Body", &root);
        auto& body = object.addComponent<SpaceObject>();
        object.transform().setPosition(Vector3(content->position().x, content->position().y, 0.0f));
        content->SetBody(&body);
    }
    // The same with a clip player that knows the flashing clip, so that a hint's flashing shows.
    void GiveFlashingBody(const std::shared_ptr<SlotContent>& content) {
        auto& object = scene->createGameObject("Body", &root);
        auto& body = object.addComponent<SpaceObject>();
        auto& clips = object.addComponent<ContentAnimator>();
        clips.clips.push_back(
            {"Flashing", false, std::make_shared<platform::AnimationClip>("Flashing", 0.3f, platform::WrapMode::Once)});
        content->SetBody(&body);
        content->lcAnimator = std::make_shared<LevelContentAnimator>(*content);
        content->lcAnimator->simulation = std::make_shared<GeneralPuzzleSimulation>();
    }
    Move MoveOf(int2 a, int2 b, std::vector<int2> pieces) const {
        Move move{a, b, SlotAt(a._x, a._y), b == Move::TapB ? nullptr : SlotAt(b._x, b._y), nullptr, 0};
        std::vector<std::shared_ptr<SlotContent>> contents;
        for (const int2 at : pieces) contents.push_back(ContentAt(at._x, at._y));
        move.solution = std::make_shared<Solution>(contents, field->fieldContext);
        return move;
    }
    // Seconds of the fake clock, one frame at a time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / dt + 0.5f)); }
    // Where the markers stand: their positions relative to the board root and their turns.
    std::vector<std::pair<Vector2, int>> Markers() const {
        std::vector<std::pair<Vector2, int>> placed;
        for (const auto& marker : gameplay->_hintBorders) {
            const Vector3 at = marker->transform().position();
            // The turn about the screen axis, read off where the marker's up direction points.
            const Vector3 up = marker->transform().rotation() * Vector3(0.0f, 1.0f, 0.0f);
            const int degrees = static_cast<int>(std::lround(std::atan2(-up.x, up.y) * 180.0 / 3.14159265358979));
            placed.emplace_back(Vector2(at.x, at.y), (degrees + 360) % 360);
        }
        return placed;
    }

    platform::GameObject& root = scene->createGameObject("BoardRoot");
    std::shared_ptr<MarkerPool> markers = std::make_shared<MarkerPool>(*scene);
};

TEST_F(Hints, TheBoardTakesTheMarkerPoolAndTheTimingOfItsLevelFromTheSpace) {
    ASSERT_NO_FATAL_FAILURE(Build(board));
    auto borders = std::make_shared<SlotHintBorderDataSO>();
    borders->highLightObjectDatas = {{0, 1.0f, 2.0f, "Early"}, {2, 4.0f, 5.0f, ""}};
    AddSpaceArguments(borders);
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_EQ(gameplay->_moveHintPool, markers);
    EXPECT_EQ(gameplay->DelayBeforeHighlight, 1.0f);
    EXPECT_EQ(gameplay->highlightDurationBetweenHighlights, 2.0f);
}

// Ten moves that share no piece, ranked best first: one cycle shows the best six, each for 2 s
// after a 3 s delay and with 3 s between them, then starts again with the best.
TEST_F(Hints, TenDisjointMovesCycleTheBestSixInTheirRhythm) {
    ASSERT_NO_FATAL_FAILURE(Start(R"(
        g b y p o g b y p o
        r g b y p o r g b y
    )"));
    std::vector<Move> ranked;
    for (int x = 0; x < 10; ++x) ranked.push_back(MoveOf(int2(x, 0), int2(x, 1), {int2(x, 0)}));
    gameplay->StartHints(ranked);

    std::vector<int> shown;
    std::vector<double> shownAt;
    std::vector<double> hiddenAt;
    const double start = EngineGameTime();
    bool wasShown = false;
    for (int frame = 0; frame < static_cast<int>(40.0f / dt); ++frame) {
        Frame();
        const bool showing = !gameplay->_hintBorders.empty();
        if (showing && !wasShown) {
            shown.push_back(gameplay->currentMove->A._x);
            shownAt.push_back(EngineGameTime() - start);
        }
        if (!showing && wasShown) hiddenAt.push_back(EngineGameTime() - start);
        wasShown = showing;
    }
    ASSERT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
    // Each wait ends in the first frame past its time: every interval is met within a frame.
    const double frame = 1.01 * dt;
    EXPECT_NEAR(shownAt[0], 3.0, frame);
    for (size_t i = 0; i < hiddenAt.size(); ++i) {
        EXPECT_NEAR(hiddenAt[i] - shownAt[i], 2.0, frame) << i;
        if (i + 1 < shownAt.size()) {
            EXPECT_NEAR(shownAt[i + 1] - hiddenAt[i], 3.0, frame) << i;
        }
    }
}

TEST_F(Hints, AShownSwapFlashesItsPiecesInsideABorderThatHoldsThePartner) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The board's own ranking: its one move swaps the red at (1, 1) with the green at (2, 1)
    // and matches the bottom row, where the swapped-in red stands in the partner's cell.
    gameplay->ShowHints();
    ASSERT_TRUE(gameplay->_showHintsCor);
    Seconds(3.1f);
    ASSERT_TRUE(gameplay->currentMove);
    const Move move = *gameplay->currentMove;
    std::vector<int2> group;
    for (const auto& content : move.solution->contents) group.push_back(content->currentSlot()->coordinate);

    // The border traces the outline of the match plus the swap partner: one marker for each edge
    // of a group piece whose neighbour is outside the group.
    std::vector<int2> enclosed = group;
    for (const int2 end : {move.A, move.B})
        if (std::find(enclosed.begin(), enclosed.end(), end) == enclosed.end()) enclosed.push_back(end);
    size_t edges = 0;
    for (const int2 piece : enclosed)
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
            const auto near = (*SlotAt(piece._x, piece._y))[side];
            if (!near || std::find(enclosed.begin(), enclosed.end(), near->coordinate) == enclosed.end()) ++edges;
        }
    EXPECT_EQ(gameplay->_hintBorders.size(), edges);
    // Each marker stands on its piece's body, under the body's parent, turned for its edge.
    const auto placed = Markers();
    for (const auto& marker : gameplay->_hintBorders) EXPECT_EQ(marker->transform().parent(), &root.transform());
    const int2 first = enclosed.front();
    const Vector2 firstAt = SlotAt(first._x, first._y)->GetCurrentContent()->position();
    EXPECT_NEAR(placed.front().first.x, firstAt.x, 1e-5f);
    EXPECT_NEAR(placed.front().first.y, firstAt.y, 1e-5f);
    for (const auto& [where, turn] : placed) EXPECT_TRUE(turn == 0 || turn == 90 || turn == 180 || turn == 270) << turn;

    // Both swapped cells are enclosed: the partner has a marker on at least one of its edges.
    const auto partnerBody = SlotAt(move.A._x, move.A._y)->GetCurrentContent()->body();
    const auto otherBody = SlotAt(move.B._x, move.B._y)->GetCurrentContent()->body();
    int onA = 0, onB = 0;
    for (const auto& [where, turn] : placed) {
        const Vector3 a = partnerBody->transform().position();
        const Vector3 b = otherBody->transform().position();
        if (Vector2::Distance(where, Vector2(a.x, a.y)) < 1e-5f) ++onA;
        if (Vector2::Distance(where, Vector2(b.x, b.y)) < 1e-5f) ++onB;
    }
    EXPECT_GT(onA, 0);
    EXPECT_GT(onB, 0);

    // After its 2 s the hint is hidden: every marker is back in the pool.
    Seconds(2.0f);
    EXPECT_TRUE(gameplay->_hintBorders.empty());
    EXPECT_EQ(markers->released, markers->taken);
    EXPECT_TRUE(gameplay->currentMove) << "the last move is kept";
}

TEST_F(Hints, TheSwipedChipSlidesAnEighthTowardItsPartnerAndBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Move move = MoveOf(int2(1, 1), int2(2, 1), {int2(0, 0), int2(1, 1), int2(3, 0)});
    gameplay->StartHints({move});
    const Vector2 from = SlotAt(1, 1)->position();
    const Vector2 to = SlotAt(2, 1)->position();
    Seconds(3.0f + 1.0f);
    const Vector2 there = ContentAt(1, 1)->position();
    EXPECT_NEAR(there.x, from.x + (to.x - from.x) * 0.125f, 2e-3f);
    EXPECT_NEAR(there.y, from.y, 1e-5f);
    Seconds(1.05f);
    EXPECT_NEAR(ContentAt(1, 1)->position().x, from.x, 1e-3f) << "and back within the showing";
}

// A piece that counts its highlights.
class HighlightedPiece : public Chip {
public:
    void PlaySwipeHighlight() override { ++brightened; }
    void CloseHighlight() override { ++closed; }
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "HighlightedPiece"; }
    int brightened = 0;
    int closed = 0;
};

TEST_F(Hints, ATapMoveShowsBorderAndBrightnessButNoSlide) {
    ASSERT_NO_FATAL_FAILURE(Start(R"(
        g b y _
        b r g y
        r r g r
    )"));
    auto piece = std::make_shared<HighlightedPiece>();
    piece->SetPosition(SlotAt(3, 2)->position());
    field->AddContent(piece);
    SlotAt(3, 2)->AddContent(piece, false);
    GiveBody(piece);
    const Move tap = MoveOf(int2(3, 2), Move::TapB, {int2(3, 2)});
    ASSERT_TRUE(tap.IsTap());
    const Vector2 before = piece->position();
    gameplay->StartHints({tap});
    Seconds(3.1f);
    EXPECT_EQ(gameplay->_hintBorders.size(), 4u) << "one piece alone: all four edges";
    EXPECT_EQ(piece->brightened, 1);
    EXPECT_FALSE(gameplay->swipeAnimationForHintTween);
    Seconds(1.0f);
    EXPECT_EQ(piece->position(), before);
    Seconds(1.0f);
    EXPECT_TRUE(gameplay->_hintBorders.empty());
    EXPECT_EQ(piece->closed, 1);
    // A later stop closes the last shown move's highlight once more.
    gameplay->HideHintAndStopCoroutine();
    EXPECT_EQ(piece->closed, 2);
}

// A hide walks the board only while a piece a hint set flashing may flash still: each hint's
// pieces stop at the next hide, and a piece away from its cell flashes on until a hide finds it
// in one again.
TEST_F(Hints, AHideStopsTheFlashingOfEveryPieceAHintSetFlashing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int x = 0; x < 3; ++x) GiveFlashingBody(ContentAt(x, 0));
    const auto flashes = [](const std::shared_ptr<SlotContent>& piece) {
        return piece->flashingAnimationLayer != nullptr;
    };
    const auto flashing = [&] {
        std::vector<bool> row;
        for (int x = 0; x < 3; ++x) row.push_back(flashes(ContentAt(x, 0)));
        return row;
    };
    const Move pair = MoveOf(int2(0, 0), int2(0, 1), {int2(0, 0), int2(1, 0)});
    const Move single = MoveOf(int2(2, 0), int2(2, 1), {int2(2, 0)});

    gameplay->ShowHint(pair);
    EXPECT_EQ(flashing(), (std::vector<bool>{true, true, false}));
    gameplay->HideHint();
    EXPECT_EQ(flashing(), (std::vector<bool>{false, false, false}));
    // A later hint's pieces are stopped as well, by either way of hiding.
    gameplay->ShowHint(single);
    EXPECT_EQ(flashing(), (std::vector<bool>{false, false, true}));
    gameplay->HideHintAndStopCoroutine();
    EXPECT_EQ(flashing(), (std::vector<bool>{false, false, false}));

    gameplay->ShowHint(pair);
    const auto away = ContentAt(0, 0);
    SlotAt(0, 0)->RemoveContent(away, false);
    gameplay->HideHint();
    EXPECT_TRUE(flashes(away)) << "no cell holds it";
    EXPECT_FALSE(flashes(ContentAt(1, 0)));
    gameplay->HideHint();
    EXPECT_TRUE(flashes(away));
    SlotAt(0, 0)->AddContent(away, false);
    gameplay->HideHint();
    EXPECT_FALSE(flashes(away));
    EXPECT_TRUE(gameplay->_flashingPieces.empty()) << "nothing left that may flash";
}

TEST_F(Hints, TheNextSwapHidesTheHintAndStopsTheCycle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    gameplay->ShowHints();
    Seconds(3.5f);
    ASSERT_FALSE(gameplay->_hintBorders.empty());
    gameplay->SwapByPlayer(SlotAt(1, 1), SlotAt(2, 1));
    Frame();
    EXPECT_TRUE(gameplay->_hintBorders.empty());
    EXPECT_FALSE(gameplay->_showHintsCor);
    EXPECT_FALSE(gameplay->swipeAnimationForHintTween);
}

// A cycle that is replaced lets its moves go: the solution only it held goes back, emptied, to
// the search's spares; the one the shown move still holds stays as it was.
TEST_F(Hints, AReplacedCycleGivesBackOnlyTheSolutionsNothingElseHolds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    gameplay->_spareSolutions.clear();
    std::weak_ptr<Solution> shown;
    std::weak_ptr<Solution> waiting;
    {
        std::vector<Move> moves{MoveOf(int2(0, 0), int2(0, 1), {int2(0, 0), int2(1, 0)}),
                                MoveOf(int2(2, 0), int2(2, 1), {int2(2, 0)})};
        shown = moves[0].solution;
        waiting = moves[1].solution;
        gameplay->StartHints(moves);
    }
    Seconds(3.5f);
    ASSERT_TRUE(gameplay->currentMove);
    ASSERT_EQ(gameplay->currentMove->solution, shown.lock());
    gameplay->StartHints({MoveOf(int2(1, 1), int2(2, 1), {int2(1, 1)})});

    ASSERT_FALSE(waiting.expired());
    ASSERT_EQ(gameplay->_spareSolutions.size(), 1u);
    EXPECT_EQ(gameplay->_spareSolutions.front(), waiting.lock());
    EXPECT_TRUE(gameplay->_spareSolutions.front()->contents.empty());
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(shown.lock()->contents, (std::vector<std::shared_ptr<SlotContent>>{ContentAt(0, 0), ContentAt(1, 0)}));
}

TEST_F(Hints, WithoutAMoveNothingStartsAndARunningCycleGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    gameplay->StartHints({});
    EXPECT_FALSE(gameplay->_showHintsCor);
    const Move move = MoveOf(int2(1, 1), int2(2, 1), {int2(1, 1)});
    gameplay->StartHints({move});
    const auto running = gameplay->_showHintsCor;
    gameplay->StartHints({});
    EXPECT_EQ(gameplay->_showHintsCor, running);
    // With no move kept at all there is no cycle to run.
    gameplay->MaxConsecutiveHints = 0;
    gameplay->StartHints({move});
    EXPECT_FALSE(gameplay->_showHintsCor);
}

// The board's own hints are ranked when the first one is due. A board that lost its moves while
// the cycle waited (without stirring, which would have stopped it) shows no hint of the board it
// had, nor does a cycle started on it; a board without a move leaves a running cycle as it is;
// with no hint to keep, the running cycle stops and none starts.
TEST_F(Hints, TheBoardsOwnHintsAreOfTheBoardAsItStandsWhenTheyAreDue) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<std::vector<ItemColorInfo>> before(3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) before[static_cast<size_t>(y)].push_back(ContentAt(x, y)->colorInfo());
    const auto colour = [&](int x, int y) { return before[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
    const auto paint = [&](const std::vector<std::vector<ItemColorInfo>>& rows) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                ContentAt(x, y)->SetColorInfo(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    };
    // Five colours laid out so that no swap lines three up.
    const std::vector<std::vector<ItemColorInfo>> stuck{{colour(1, 2), colour(0, 0), colour(0, 2), colour(1, 2)},
                                                        {colour(2, 2), colour(3, 2), colour(0, 0), colour(0, 2)},
                                                        {colour(0, 2), colour(1, 2), colour(2, 2), colour(3, 2)}};
    const auto original = Colours();
    ASSERT_TRUE(gameplay->IsThereAnyPotentialTurns());
    gameplay->ShowHints();
    ASSERT_TRUE(gameplay->_showHintsCor);
    Seconds(1.0f);
    ASSERT_FALSE(gameplay->currentMove) << "shown before its delay";
    paint(stuck);
    ASSERT_FALSE(gameplay->IsThereAnyPotentialTurns());
    ASSERT_FALSE(gameplay->IsThereAnySolutions());
    Seconds(2.5f);
    EXPECT_FALSE(gameplay->currentMove) << "a move of the board as it was is shown";
    EXPECT_TRUE(gameplay->_hintBorders.empty());
    EXPECT_NE(Colours(), original);
    // Started on a board without a move, the cycle shows nothing either, and ends.
    gameplay->ShowHints();
    Seconds(3.5f);
    EXPECT_FALSE(gameplay->currentMove);
    EXPECT_TRUE(gameplay->_hintBorders.empty());
    ASSERT_TRUE(gameplay->_showHintsCor);
    EXPECT_TRUE(gameplay->_showHintsCor->IsComplete());

    // With no move the running cycle goes on untouched.
    const Move move = MoveOf(int2(1, 1), int2(2, 1), {int2(1, 1)});
    gameplay->StartHints({move});
    const auto running = gameplay->_showHintsCor;
    ASSERT_TRUE(running);
    gameplay->ShowHints();
    EXPECT_EQ(gameplay->_showHintsCor, running);
    // With a move on the board but no hint to keep, the running cycle stops and none starts.
    paint(before);
    ASSERT_TRUE(gameplay->IsThereAnyPotentialTurns());
    gameplay->MaxConsecutiveHints = 0;
    gameplay->ShowHints();
    EXPECT_FALSE(gameplay->_showHintsCor);
}

TEST_F(Hints, AnEdgeOutsideTheFourIsRefusedNamingTheDirection) {
    ASSERT_NO_FATAL_FAILURE(Start());
    try {
        gameplay->AddHintBorder(ContentAt(0, 0), static_cast<MatchThreeGameplay::Direction>(4));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("direction"), std::string::npos);
    }
    // A piece without a body gets no marker, whatever the edge.
    ContentAt(0, 0)->SetBody(nullptr);
    gameplay->AddHintBorder(ContentAt(0, 0), static_cast<MatchThreeGameplay::Direction>(4));
    gameplay->AddHintBorder(ContentAt(0, 0), MatchThreeGameplay::Direction::Top);
    EXPECT_TRUE(gameplay->_hintBorders.empty());
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {

// A marker rests under the parent it had when it joined its pool; a kill gives it back once
// instead of destroying it; its placement turns it about z only.
TEST(MoveHintMarker, AKilledMarkerGoesBackUnderItsPoolRootOnceAndKeepsItsTilt) {
    using namespace ombrix::gameplay::match3;
    platform::Scene scene("Markers");
    auto pool = std::make_shared<MarkerPool>(scene);
    auto& root = scene.createGameObject("PoolRoot");
    auto& piece = scene.createGameObject("Piece");
    auto& marker = scene.createGameObject("Marker", &root).addComponent<MoveHintUI>();
    marker.SetParentPool(pool);
    marker.OnGetFromPool();
    EXPECT_EQ(marker.poolRoot(), &root.transform());

    marker.transform().setRotation(platform::Quaternion::Euler(20.0f, 10.0f, 0.0f));
    marker.SetData(&piece.transform(), Vector3(1.0f, 2.0f, 0.0f), 90.0f);
    EXPECT_EQ(marker.transform().parent(), &piece.transform());
    EXPECT_EQ(marker.transform().position(), Vector3(1.0f, 2.0f, 0.0f));
    const Vector3 angles = marker.transform().rotation().eulerAngles();
    EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 90.0f, 1e-3f);

    marker.Kill();
    EXPECT_EQ(pool->released, 1);
    EXPECT_TRUE(marker.IsInPool());
    EXPECT_EQ(marker.transform().parent(), &root.transform());
    EXPECT_FALSE(marker.gameObject().isDestroying());
    // Already pooled: a second kill neither releases it again nor destroys it.
    marker.Kill();
    EXPECT_EQ(pool->released, 1);
    EXPECT_FALSE(marker.gameObject().isDestroying());
}

// Without a pool the marker is an ordinary body: its kill destroys it.
TEST(MoveHintMarker, AMarkerWithoutAPoolIsDestroyedByItsKill) {
    using namespace ombrix::gameplay::match3;
    platform::Scene scene("Markers");
    auto& marker = scene.createGameObject("Marker").addComponent<MoveHintUI>();
    marker.Kill();
    EXPECT_TRUE(marker.gameObject().isDestroying());
}

}  // namespace velmora_test
