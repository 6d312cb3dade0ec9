// The four in-level boosters on a real board: the targets each takes or refuses (with their log
// lines), where the line boosters start their blast, the lollipop's hit and its jelly, the
// shuffle booster's dark board, its buttons and its shuffle (also one the board refuses), and the
// tutorial forms that take nothing from the stock and ignore taps beside the board.
//
// Most boards here have no bodies, so their hits also show the fallback of a clip that sends no
// event: its end strikes and releases the booster. Two tests play a clip and send its events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/slots/Slot.h"
#include "match3/pieces/boosters/LinedBooster.h"
#include "match3/pieces/boosters/LollipopBooster.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/BoosterSignalLog.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

using platform::Vector2;
using State = m3::LevelGameplayState;
using Signals = std::vector<std::string>;

// A piece of the board that no hit can destroy.
class Stone : public m3::pieces::Chip {
public:
    std::string ClassName() const override { return "Stone"; }
};

// Jelly rules that say whether the board holds jelly and keep every check they are asked for.
class RecordingJelly final : public m3::InfectionController {
public:
    // Read from the field at the time of the call, so a test can set hasJelly after Start has
    // built the board and still steer the next hit.
    bool HasAnyInfectionInBoard() const override { return hasJelly; }
    bool SlotHasInfectionNoContentCheck(m3::int2) const override { return false; }
    // Stores a copy of the context, so a test can examine a hit after the booster has finished
    // with it. The length of checks is also the number of times the rule was asked.
    void CheckInfect(const m3::InfectionHitContext& hit) override { checks.push_back(hit); }

    bool hasJelly = false;
    std::vector<m3::InfectionHitContext> checks;
};

// The cover the shuffle booster lays over the board, as cells covered and whether it is on.
class RecordingCover final : public m3::BoardCoverMaker {
public:
    // A cover starts switched on and Remove only lowers the flag. Since the maker keeps a shared
    // pointer in last, the flag can still be read once the booster has let go of the cover.
    struct Dark final : m3::BoardCover {
        void Remove() override { on = false; }
        bool on = true;
    };
    // Names pile up while covered and last are overwritten, so a names list with a single entry
    // also proves that the board was covered just once.
    std::shared_ptr<m3::BoardCover> Cover(const std::string& bodyName, m3::SlotsBody*,
                                          const std::vector<m3::int2>& cells) override {
        names.push_back(bodyName);
        covered = cells;
        last = std::make_shared<Dark>();
        return last;
    }
    std::vector<std::string> names;
    std::vector<m3::int2> covered;
    std::shared_ptr<Dark> last;
};

// The usage clip of a booster body: "Redeem" runs for `length` seconds, and the test sends its
// events through the body, in the order a scene's clip would. Only the booster's animation has
// a pool; the board's other bodies are not made.
class ClipPools final : public m3::LevelContentObjectPoolContainers,
                        public m3::GenericObjectPool,
                        public std::enable_shared_from_this<ClipPools> {
public:
    // The scene is held by reference and must outlive the pool. The object itself has to be owned
    // by a shared_ptr, as GetOrCreatePool and Get call shared_from_this; the tests create it with
    // make_shared for that reason.
    ClipPools(platform::Scene& scene, std::string animation, float length)
        : scene_(scene), animation_(std::move(animation)), length_(length) {}

    // Answers by pool id alone and ignores the body name. An id other than the booster's animation
    // gets a null pool, which leaves those bodies unmade.
    std::shared_ptr<m3::GenericObjectPool> GetOrCreatePool(const std::string& poolId, const std::string&) override {
        return poolId == animation_ ? shared_from_this() : nullptr;
    }
    // Builds a new object on each call instead of reusing a released one. The worn flag therefore
    // has to imitate what reuse would leave behind, and body follows the object handed out last.
    platform::Ref<m3::SpaceObject> Get() override {
        auto& object = scene_.createGameObject("BoosterClip");
        auto& animator = object.addComponent<m3::ContentAnimator>();
        animator.clips.push_back({"Redeem", false, std::make_shared<platform::AnimationClip>("Redeem", length_)});
        if (worn) {
            // Back from an earlier use: under another object, turned, scaled and moved.
            auto& transform = object.transform();
            // Passing false keeps the local values instead of the world placement. The three
            // setters below then spoil rotation, scale and position, so a booster that forgets to
            // reset one of them shows up in the placement test.
            transform.setParent(&scene_.createGameObject("Elsewhere").transform(), false);
            transform.setLocalEulerAngles(platform::Vector3(0.0f, 0.0f, 30.0f));
            transform.setLocalScale(platform::Vector3(2.0f, 2.0f, 2.0f));
            transform.setLocalPosition(platform::Vector3(5.0f, 5.0f, 5.0f));
        }
        auto& made = object.addComponent<m3::BoosterAnimationBody>();
        // The body learns its pool before it is told that it left it, so it knows where to go back
        // to when its use ends.
        made.SetParentPool(shared_from_this());
        made.OnGetFromPool();
        body = &made;
        return &made;
    }
    // Clearing body is what makes Send answer false from here on. The object is not destroyed or
    // stored for another Get.
    void Release(m3::SpaceObject& released) override {
        if (auto* pooled = dynamic_cast<m3::IPooledObject*>(&released)) pooled->OnReleaseToPool();
        body = nullptr;
    }
    // An event of the clip now playing; false when no clip plays.
    bool Send(const std::string& event) {
        // Events go straight to the body's callback, within this call and without a frame passing,
        // so a test can check their direct effect on the next line.
        if (!body) return false;
        body->Callback(event);
        return true;
    }

    // A plain pointer that owns nothing and is set only between Get and Release. Tests wait for it
    // to become non-null to learn that the booster has started its clip.
    m3::BoosterAnimationBody* body = nullptr;
    bool worn = false;

private:
    platform::Scene& scene_;
    std::string animation_;
    float length_;
};

// Base fixture for the booster tests. Start swaps the recording doubles into the container and
// makes the booster, the tap helpers and signals->Fire play the user, and UseEnds waits for the
// result. The doubles are shared members, so the test reads the same objects that the game code
// writes to.
struct InLevelBoosters : PlayBoard {
    // CurrentField is static and would otherwise carry this test's board into the next test.
    ~InLevelBoosters() override { m3::GPBoosterField::CurrentField.reset(); }

    // Builds and settles the board, and makes the booster through the container as the booster
    // buttons do.
    template <class B>
    std::shared_ptr<B> Start(const std::string& drawing, const AsciiTable& table = {}) {
        // The doubles go in before the board and the booster are made, so that whatever is built
        // from the container gets them and not the real rules.
        sceneContainer.rebindInstance<m3::InfectionController>(jelly);
        sceneContainer.rebindInstance<m3::BoardCoverMaker>(cover);
        Build(drawing, table);
        Play();
        EXPECT_TRUE(FallAndSettle());
        // Puts the root at the origin with unit scale after settling, so placements relative to
        // the board are not shifted or stretched by the layout the board was built with.
        field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        m3::GPBoosterField::CurrentField = field;
        // Signals are rebound only after the board has settled but before the booster is
        // instantiated. The log object fills two roles, supplying the bus and acting as the stock,
        // which is why takes and signals end up in one ordered list.
        sceneContainer.rebindInstance<platform::SignalBus>(signals->bus);
        sceneContainer.rebindInstance<m3::IBoosterStock>(signals);
        // One unit is enough to tell the outcomes apart: a completed ordinary use leaves 0, while
        // a cancelled or refused one leaves 1. A test that needs another value must set it after
        // Start.
        signals->stock = 1;
        control = space->context()->GetArgument<m3::TouchControl>();
        // The touch control comes from the space's context, which exists only after Build. Init
        // runs after instantiation, and the booster is returned not yet selected, so each test
        // calls Select itself.
        auto booster = instantiator->instantiate<B>();
        booster->Init();
        return booster;
    }

    // Takes a position local to the board and converts it to world space, because the touch story
    // carries world coordinates. The click is raised directly on the control, with no press or
    // drag before it.
    void TapAt(Vector2 local) {
        auto story = std::make_shared<m3::TouchStory>();
        story->currentWorldPosition = space->clickables.GetWorldPoint(local);
        control->onTouchClick.raise(story);
    }
    void Tap(int x, int y) { TapAt(SlotAt(x, y)->position()); }
    void TapBesideTheBoard() { TapAt(Vector2(40.0f, 40.0f)); }
    bool UseEnds(const m3::GPBooster& booster, int maxFrames = 300) {
        // Being inactive is not enough, since a booster that was never selected is inactive too;
        // the last signal must also be the completion. The emptiness check has to come before
        // back(), which is undefined on an empty list. A cancelled use ends with the same signal,
        // so callers check the stock or the whole list to tell them apart.
        return RunUntil(
            [&] {
                return !booster.IsActive() && !signals->fired.empty() &&
                       signals->fired.back() == "OmbSignalBoosterUsageCompleted";
            },
            maxFrames);
    }
    // Looks at whatever is in the cell now. Once another chip falls in, a struck cell reads as not
    // gone, so tests that let the board run on hold the contents with Held instead.
    bool Gone(int x, int y) const { return Gone(ContentAt(x, y)); }
    static bool Gone(const std::shared_ptr<m3::SlotContent>& content) {
        // An empty cell counts as gone, and so does a piece whose destruction has begun but not
        // finished.
        return !content || content->destroying() || content->isKilled();
    }
    // The contents of the cells now, to follow them wherever they fall.
    std::vector<std::shared_ptr<m3::SlotContent>> Held(const std::vector<m3::int2>& cells) const {
        // An empty cell adds a null entry, which Gone reports as gone. A list meant to prove
        // destruction should therefore name cells that are filled when it is taken.
        std::vector<std::shared_ptr<m3::SlotContent>> held;
        for (const auto& cell : cells) held.push_back(ContentAt(cell.X(), cell.Y()));
        return held;
    }
    static bool AllGone(const std::vector<std::shared_ptr<m3::SlotContent>>& contents) {
        return std::all_of(contents.begin(), contents.end(), [](const auto& content) { return Gone(content); });
    }
    static bool AnyGone(const std::vector<std::shared_ptr<m3::SlotContent>>& contents) {
        // One null entry is enough to make this true, so expecting false also proves that the
        // listed cells were filled at the start.
        return std::any_of(contents.begin(), contents.end(), [](const auto& content) { return Gone(content); });
    }
    // Every chip shows, stands still at its slot's centre and may be pushed by gravity again.
    void ExpectChipsBackInPlace() const {
        for (const auto& [coordinate, slot] : field->slots->all) {
            // Empty slots and contents that are not chips are skipped, so a chip that vanished
            // goes unnoticed here; the shuffle tests that care compare counts or contents
            // separately.
            const auto chip = std::dynamic_pointer_cast<m3::Chip>(slot->GetCurrentContent());
            if (!chip) continue;
            SCOPED_TRACE(coordinate.ToString());
            EXPECT_TRUE(chip->enabled());
            EXPECT_FALSE(chip->lockPosition);
            EXPECT_LT((chip->position() - slot->position()).magnitude(), 1e-4f);
        }
    }

    std::shared_ptr<RecordingJelly> jelly = std::make_shared<RecordingJelly>();
    std::shared_ptr<RecordingCover> cover = std::make_shared<RecordingCover>();
    std::shared_ptr<BoosterSignalLog> signals = std::make_shared<BoosterSignalLog>();
    std::shared_ptr<m3::TouchControl> control;
};

// The order a successful use produces. TryTake comes after the selection and before the target
// signal, so selecting alone costs nothing. The aborted signal is part of success as well, and
// only the completed one marks the end.
const Signals inLevelCompletedUse{"OmbSignalBoosterSelected", "TryTake", "OmbSignalBoosterTargetSelected",
                                  "OmbSignalBoosterUsageAborted", "OmbSignalBoosterUsageCompleted"};

// Row 3 and column 4 are empty; row 2 holds one chip. Nothing falls: there is no generator, no
// chip stands over an empty slot, and a column of holes keeps the chips from sliding into column 4.
constexpr const char* LinesBoard = R"(
    _ _ _ . _
    _ r _ . _
    r g b . _
    g b y . _
)";

// Builds the exact warning text, because the log is searched for this wording. The type is the
// booster's name in the log, such as GPBooster2 for the horizontal one and GPBooster3 for the
// vertical one.
std::string EmptyLineRefusal(const char* type, m3::int2 at) {
    return fmt::format(
        "Tried using booster '{0}' on an empty slot or a content that is not destroyable. Coordinate: '{1}'!", type,
        at.ToString());
}

// The drawing's first line is the highest row, so its second line is y 2 and the only chip there
// stands at (1, 2). Tapping (0, 3) hits the empty row and is refused; tapping (2, 2), itself an
// empty slot, is accepted because its row holds something.
TEST_F(InLevelBoosters, TheHorizontalBoosterRefusesAnEmptyRowAndStrikesAHeldRowFromItsLeftmostSlot) {
    platform::LogCapture log;
    const auto booster = Start<m3::LinedBoosterHorizontal>(LinesBoard);
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(0, 3);
    Frames(2);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, EmptyLineRefusal("GPBooster2", m3::int2(0, 3))), 1u);
    EXPECT_EQ(signals->fired, Signals{"OmbSignalBoosterSelected"}) << "a refused slot keeps the selection open";

    // The start slot is empty as well: the search goes to the edge of the row, not to the first
    // chip in it.
    EXPECT_EQ(booster->ReFindSlot(*SlotAt(2, 2)), SlotAt(0, 2));
    const auto row = Held({{1, 2}});
    const auto below = Held({{0, 1}, {1, 1}, {2, 1}});
    Tap(2, 2);
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_EQ(signals->fired, inLevelCompletedUse);
    EXPECT_EQ(signals->stock, 0);
    EXPECT_EQ(booster->position(), SlotAt(0, 2)->position()) << "the blast starts at the row's leftmost slot";
    // The chips get up to 60 more frames, so the test does not depend on the blast finishing in
    // the same frame as the use.
    EXPECT_TRUE(RunUntil([&] { return AllGone(row); }, 60));
    EXPECT_FALSE(AnyGone(below)) << "only the tapped row is struck";
    ASSERT_TRUE(booster->hit);
    EXPECT_EQ(booster->hit->Reason, m3::HitReason::Player);
    // The hit is marked as infected even though the jelly double reports no jelly here; the mark
    // belongs to the hit and not to the state of the board.
    EXPECT_TRUE(booster->hit->IsInfected());
    EXPECT_EQ(audio->Count("ArrowHit"), 1);
    // The zero count shows that the two line boosters do not share a sound; the vertical test
    // checks the opposite pair.
    EXPECT_EQ(audio->Count("AnvilHit"), 0);
}

TEST_F(InLevelBoosters, TheVerticalBoosterRefusesAnEmptyColumnAndStrikesFromTheColumnsTopSlot) {
    platform::LogCapture log;
    const auto booster = Start<m3::LinedBoosterVertical>(LinesBoard);
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(4, 0);
    Frames(2);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, EmptyLineRefusal("GPBooster3", m3::int2(4, 0))), 1u);
    EXPECT_TRUE(booster->IsActive());

    // All four heights of column 1 lead to (1, 3), including the empty top slot itself, so the
    // start does not depend on where in the column the tap lands.
    for (int y = 0; y < 4; ++y) EXPECT_EQ(booster->ReFindSlot(*SlotAt(1, y)), SlotAt(1, 3)) << "tapped at y " << y;
    const auto column = Held({{1, 2}, {1, 1}, {1, 0}});
    const auto beside = Held({{0, 0}, {2, 0}});
    Tap(1, 0);
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_EQ(signals->fired, inLevelCompletedUse);
    EXPECT_EQ(booster->position(), SlotAt(1, 3)->position()) << "the blast starts at the column's top slot";
    EXPECT_TRUE(RunUntil([&] { return AllGone(column); }, 60));
    EXPECT_FALSE(AnyGone(beside));
    EXPECT_EQ(audio->Count("AnvilHit"), 1);
    EXPECT_EQ(audio->Count("ArrowHit"), 0);
}

// An ingredient and a stone beside ordinary chips. The ingredient's class lives with the
// obstacles; here a one-hit chip plays it under the ingredient's record.
struct LollipopBoard : InLevelBoosters {
    std::shared_ptr<m3::LollipopBooster> StartLollipop() {
        m3::LevelContentTypes::Register<m3::B_Match1>("LineCollect");
        m3::LevelContentTypes::Register<Stone>("C_Match3");
        Add("Ingredient", std::make_shared<m3::dataholders::LineCollectData>());
        Add("Stone", std::make_shared<m3::dataholders::C_Match3Data>());
        // The board's prototypes come from this container, with the two records in it.
        m3::LevelContent::SetStorage(
            std::make_shared<m3::LevelContentStorage>(instantiator, [c = container] { return c; }));
        return Start<m3::LollipopBooster>("r g b\nI y S\nb r g", {{'I', {Id("Ingredient")}}, {'S', {Id("Stone")}}});
    }
    void Add(const std::string& id, std::shared_ptr<m3::dataholders::LevelContentData> record) {
        // The same id goes into the record, the record list and the prefab list, and the same body
        // name into the record and the prefab list, so a lookup by id finds matching entries.
        record->ID = id;
        record->BodyPrefabName = "NULL";
        container->scriptables.emplace_back(id, record);
        container->prefabs.emplace_back(id, "NULL");
    }
};

TEST_F(LollipopBoard, TheLollipopRefusesAnEmptySlotAnIngredientAndAStoneEachWithItsOwnLine) {
    platform::LogCapture log;
    const auto booster = StartLollipop();
    ASSERT_TRUE(ContentAt(0, 1));
    ASSERT_TRUE(ContentAt(2, 1));
    // The texts are taken from the live pieces because the refusal lines quote them in brackets.
    const std::string ingredient = ContentAt(0, 1)->ToString();
    const std::string stone = ContentAt(2, 1)->ToString();
    // The emptied cell is in the top row and the board has no generator, so nothing can fall in
    // from above and it stays empty for the check.
    ContentAt(1, 2)->HideAndKill();
    Frames(3);
    ASSERT_FALSE(SlotAt(1, 2)->GetCurrentContent());

    // FilterSlot is called without selecting the booster, so only the choice of target is tested.
    // The first three calls each leave one line of their own, and the ordinary chip in the middle
    // is accepted.
    EXPECT_FALSE(booster->FilterSlot(*SlotAt(1, 2)));
    EXPECT_FALSE(booster->FilterSlot(*SlotAt(0, 1)));
    EXPECT_FALSE(booster->FilterSlot(*SlotAt(2, 1)));
    EXPECT_TRUE(booster->FilterSlot(*SlotAt(1, 1)));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Tried using booster 'GPBooster1' on an empty slot!"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "Tried using booster 'GPBooster1' on an ingredient object! (" + ingredient + ")"),
              1u);
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "Tried using booster 'GPBooster1' on a non-destroyable object! (" + stone + ")"),
              1u);
}

struct LollipopJelly : LollipopBoard, ::testing::WithParamInterface<bool> {};

// Follows one hit from tap to end. While the booster runs, its ticket is listed in the matching
// pool, and it must be gone when the use completes. With no body to send events, the strike comes
// from the fallback at the end of the clip.
TEST_P(LollipopJelly, TheLollipopHitsItsSlotUnderItsTicketAndSpreadsJellyOnlyOnABoardWithJelly) {
    const bool hasJelly = GetParam();
    const auto booster = StartLollipop();
    jelly->hasJelly = hasJelly;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(1, 1);
    const auto pool = m3::MatchingPool::Get(field->fieldContext);
    ASSERT_TRUE(RunUntil([&] { return booster->IsRunning(); }, 5));
    EXPECT_NE(pool->ToString().find("LollipopBooster_HitLogic"), std::string::npos);
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_EQ(pool->ToString().find("LollipopBooster_HitLogic"), std::string::npos) << "the ticket is closed";
    EXPECT_EQ(signals->fired, inLevelCompletedUse);
    // Asked right after the use ends, since this reads the cell and not a held chip; a chip
    // dropping in from (1, 2) later would count as not gone.
    EXPECT_TRUE(Gone(1, 1));
    EXPECT_FALSE(Gone(0, 0)) << "one slot is hit, not its neighbours";
    EXPECT_EQ(audio->Count("HammerHit"), 1);
    // The size is asserted before front() is used, as reading the first element of an empty list
    // is undefined.
    ASSERT_EQ(jelly->checks.size(), hasJelly ? 1u : 0u);
    if (hasJelly) {
        const auto& check = jelly->checks.front();
        EXPECT_EQ(check.type, m3::InfectionType::LolipopBooster);
        EXPECT_EQ(check.centerSlot, SlotAt(1, 1));
        EXPECT_EQ(check.hitGroup, std::vector<std::shared_ptr<m3::Slot>>{SlotAt(1, 1)});
        EXPECT_TRUE(check.isInfected);
    }
}

// Bool() supplies false and true, so the test runs once for each kind of board.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutJelly, LollipopJelly, ::testing::Bool());

// No match on it, and four chips of each colour: the board's shuffle finds a pattern here.
constexpr const char* ShuffleBoard = R"(
    r g b y r
    g b y r g
    b y r g b
    y r g b y
)";

// The shuffle booster takes no target by touch, so taps have to be swallowed instead of choosing a
// slot or cancelling. The cancel arrives as a signal, and since no target was chosen the list
// still holds just the selection at that moment.
TEST_F(InLevelBoosters, TheShuffleBoosterDarkensTheBoardIgnoresTapsAndItsCancelUncoversIt) {
    int focusCleared = 0;
    const auto listening = m3::ShuffleBooster::OnClearFocus.connect([&] { ++focusCleared; });
    const auto booster = Start<m3::ShuffleBooster>(ShuffleBoard);
    ASSERT_TRUE(booster->Select());
    Frames(2);
    ASSERT_TRUE(field->interactionLayer);
    EXPECT_FALSE(field->IsInteractable(*SlotAt(1, 1))) << "no slot takes a touch while the board is dark";
    EXPECT_EQ(cover->names, std::vector<std::string>{"TutorialBlackMask"});
    // The drawing is five wide and four high without holes, so 5 x 4 = 20 cells, the whole board,
    // are covered.
    EXPECT_EQ(cover->covered.size(), 20u);
    Tap(1, 1);
    TapBesideTheBoard();
    Frames(3);
    EXPECT_TRUE(booster->IsActive()) << "taps neither choose nor abort";
    EXPECT_EQ(signals->fired, Signals{"OmbSignalBoosterSelected"});

    signals->Fire(m3::OmbSignalForceAbortBoosterUsage{});
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_FALSE(cover->last->on);
    EXPECT_FALSE(field->interactionLayer);
    EXPECT_GE(focusCleared, 1);
    EXPECT_EQ(signals->stock, 1);
    EXPECT_TRUE(gameplay->control);
}

TEST_F(InLevelBoosters, TheShuffleButtonPicksTheFirstSlotWithContentButNotWhilePowerUpsAreSpawning) {
    const auto booster = Start<m3::ShuffleBooster>(ShuffleBoard);
    // The button walks the slots in the container's own order, so the test empties the first entry
    // of that container and not a cell picked by coordinate.
    const auto first = field->slots->all.begin()->second;
    first->GetCurrentContent()->HideAndKill();
    Frames(3);
    ASSERT_FALSE(first->GetCurrentContent());
    ASSERT_TRUE(booster->Select());
    Frames(2);

    // The press during power-up spawning is dropped, not queued: after the state is cleared, a
    // second signal is needed to get a target.
    gameplay->SetState(State::PowerUpSpawning, true);
    signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{});
    EXPECT_FALSE(booster->TargetSlot);
    gameplay->SetState(State::PowerUpSpawning, false);

    // The capture starts after the ignored press, so the single warning counted below belongs to
    // the second one.
    platform::LogCapture log;
    signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{});
    ASSERT_TRUE(booster->TargetSlot);
    // Despite the signal's name the pick is not random: it is the next entry after the empty one.
    // The empty slot still goes through the filter, which is where the warning comes from.
    EXPECT_EQ(booster->TargetSlot, std::next(field->slots->all.begin())->second)
        << "the empty first slot is passed over";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Tried using booster 'GPBooster4' on an empty slot!"), 1u);
}

TEST_F(InLevelBoosters, AShuffleGathersTheChipsAndThrowsThemBackIntoTheirNewSlots) {
    // With a power-up on the board the board's shuffle places every chip at random.
    const auto booster = Start<m3::ShuffleBooster>(R"(
        r g b y r
        g b y r g
        b y B g b
        y r g b y
    )",
                                                   {{'B', {Id("Bomb")}}});
    const auto before = Contents<m3::Chip>();
    ASSERT_TRUE(booster->Select());
    Frames(2);
    signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{});
    // Gathering disables the chips without removing them, so the pointers collected before the
    // shuffle can be followed through the whole use.
    ASSERT_TRUE(RunUntil(
        [&] { return std::all_of(before.begin(), before.end(), [](const auto& chip) { return !chip->enabled(); }); },
        60))
        << "every chip is hidden in the booster";
    EXPECT_TRUE(gameplay->IsAnyBoosterActive());
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_EQ(signals->fired, inLevelCompletedUse);
    EXPECT_EQ(signals->stock, 0);
    // The count is needed next to the placement check, which skips empty slots and would accept a
    // board with missing chips.
    EXPECT_EQ(Contents<m3::Chip>().size(), before.size());
    ExpectChipsBackInPlace();
    EXPECT_TRUE(HasFlag(gameplay->state(), State::MatchingAllowed));
    EXPECT_FALSE(gameplay->IsAnyBoosterActive());
    EXPECT_EQ(audio->Count("ShuffleBooster"), 1);
}

TEST_F(InLevelBoosters, AShuffleTheBoardRefusesBringsEveryChipBackAndGivesTheUnitBack) {
    platform::LogCapture log;
    std::vector<std::pair<std::string, std::string>> failures;
    const auto listening = m3::ShuffleBooster::OnShuffleFailed.connect(
        [&](const std::string& source, const std::string& reason) { failures.emplace_back(source, reason); });
    const auto booster = Start<m3::ShuffleBooster>(ShuffleBoard);
    // Pairs each coordinate with the very object it held. The comparison at the end is by pointer,
    // so a chip of the same colour in the wrong place would fail it.
    std::vector<std::pair<m3::int2, std::shared_ptr<m3::SlotContent>>> before;
    for (const auto& [coordinate, slot] : field->slots->all) before.emplace_back(coordinate, slot->GetCurrentContent());
    const int blocker = 0;
    // An entry in this list is enough for the board to refuse, and the reason text says only that
    // the list is not empty. The value of blocker plays no part; its address serves as the entry,
    // so the variable has to live as long as the test.
    gameplay->shuffleLockers.push_back(&blocker);

    ASSERT_TRUE(booster->Select());
    Frames(2);
    signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{});
    ASSERT_TRUE(UseEnds(*booster));

    const std::string reason = "'shuffleLockers' is not empty.";
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "EXCEPTION! Shuffle Booster failed! We couldn't shuffle for given reason: " + reason),
              1u);
    EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{{"Booster", reason}}));
    for (const auto& [coordinate, content] : before)
        EXPECT_EQ(SlotAt(coordinate.X(), coordinate.Y())->GetCurrentContent(), content) << coordinate.ToString();
    ExpectChipsBackInPlace();
    EXPECT_TRUE(HasFlag(gameplay->state(), State::MatchingAllowed));
    EXPECT_FALSE(gameplay->IsAnyBoosterActive());
    EXPECT_EQ(signals->stock, 1) << "a shuffle that did not happen costs nothing";
}

// The clips' events in the order a scene may send them: the release before the strike.
TEST_F(LollipopBoard, TheLollipopWaitsForItsClipsStrikeEvenWhenTheReleaseComesFirst) {
    const auto clips = std::make_shared<ClipPools>(*scene, "LollipopAnimation", 5.0f);
    // Bound before StartLollipop, so that the booster made there finds a pool for its animation
    // and plays a real clip instead of taking the fallback.
    sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(clips);
    const auto booster = StartLollipop();
    jelly->hasJelly = true;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    // The chip is held by pointer because the later checks are about this piece, whatever stands
    // in the cell by then.
    const auto target = ContentAt(1, 1);
    Tap(1, 1);
    ASSERT_TRUE(RunUntil([&] { return clips->body != nullptr; }, 5));
    EXPECT_TRUE(clips->Send("ReleaseLock"));
    Frames(5);
    EXPECT_TRUE(booster->IsRunning()) << "released, but not struck yet";
    EXPECT_FALSE(Gone(target));
    // The strike takes effect inside Send, which is why the chip is checked with no frame in
    // between. The earlier release is remembered, so the booster now has both events it waits for.
    EXPECT_TRUE(clips->Send("Hit"));
    EXPECT_TRUE(Gone(target));
    ASSERT_TRUE(RunUntil([&] { return !booster->IsRunning(); }, 20))
        << "struck and released: the hit ends long before its clip";
    // Send still returns true, so the body is still out with its clip although the booster has
    // stopped running. The extra event reaches the body but must not cause a second jelly check.
    EXPECT_TRUE(clips->Send("Hit"));
    EXPECT_EQ(jelly->checks.size(), 1u) << "a clip strikes its slot once, however many events it sends";
    EXPECT_EQ(signals->stock, 0);
}

TEST_F(LollipopBoard, TheUsageClipPlaysUnderTheBoardsRootWhereTheBoosterStrikes) {
    const auto clips = std::make_shared<ClipPools>(*scene, "LollipopAnimation", 5.0f);
    clips->worn = true;
    sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(clips);
    const auto booster = StartLollipop();
    ASSERT_TRUE(booster->Select());
    Frames(2);
    // A corner target puts the strike away from the centre of the board, so a clip left at the
    // root's origin would not pass for a placed one.
    Tap(2, 2);
    ASSERT_TRUE(RunUntil([&] { return clips->body != nullptr; }, 5));
    const auto& placed = clips->body->transform();
    EXPECT_EQ(placed.parent(), field->root.get());
    EXPECT_TRUE(placed.localRotation() == platform::Quaternion::identity());
    EXPECT_EQ(placed.localScale(), platform::Vector3(1.0f, 1.0f, 1.0f));
    const auto strike = booster->position();
    EXPECT_EQ(strike, SlotAt(2, 2)->position()) << "the lollipop stands on its target";
    // Only x and y come from the booster; z is set to 0, which replaces the 5 left over from the
    // earlier use.
    EXPECT_EQ(placed.localPosition(), platform::Vector3(strike.x, strike.y, 0.0f));
    // Both events are sent so that the hit finishes within a few frames and the test does not end
    // in the middle of a use.
    EXPECT_TRUE(clips->Send("ReleaseLock"));
    EXPECT_TRUE(clips->Send("Hit"));
    EXPECT_TRUE(RunUntil([&] { return !booster->IsRunning(); }, 20));
}

TEST_F(InLevelBoosters, TheShuffleBoosterThrowsTheChipsBackOnlyAtItsClipsSecondOpen) {
    const auto clips = std::make_shared<ClipPools>(*scene, "ShuffleAnimation", 5.0f);
    sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(clips);
    const auto booster = Start<m3::ShuffleBooster>(R"(
        r g b y r
        g b y r g
        b y B g b
        y r g b y
    )",
                                                   {{'B', {Id("Bomb")}}});
    const auto chips = Contents<m3::Chip>();
    // True only when every chip is disabled, so a single chip still showing makes it false. It is
    // used both as a check and as the condition to wait for.
    const auto hidden = [&] {
        return std::all_of(chips.begin(), chips.end(), [](const auto& chip) { return !chip->enabled(); });
    };
    ASSERT_TRUE(booster->Select());
    Frames(2);
    signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{});
    ASSERT_TRUE(RunUntil([&] { return clips->body != nullptr; }, 5));
    Frames(10);
    EXPECT_FALSE(hidden()) << "the chips wait for the booster to open";
    EXPECT_TRUE(clips->Send("Open"));
    ASSERT_TRUE(RunUntil(hidden, 60));
    // As many frames as the gathering was allowed, so a throw that followed on a timer and not on
    // the event would very likely show here.
    Frames(60);
    EXPECT_TRUE(hidden()) << "the chips stay inside until the booster opens again";
    // The same event name has two meanings depending on when it comes: the first Open lets the
    // chips in, the second throws them out.
    EXPECT_TRUE(clips->Send("Open"));
    ASSERT_TRUE(UseEnds(*booster));
    EXPECT_EQ(signals->stock, 0);
    ExpectChipsBackInPlace();
}

struct TutorialCase {
    const char* id;
    // Returns the common base type, so one test body can drive all the forms. Start is a template
    // and needs the concrete class, which the lambda supplies.
    std::function<std::shared_ptr<m3::GPBooster>(InLevelBoosters&)> make;
    // Chooses the target: a tap on the middle slot, or the shuffle button.
    std::function<void(InLevelBoosters&)> choose;
};

// Cell (1, 1) holds a chip on the shuffle board, so the lollipop and both line boosters accept it
// as a target.
void TapMiddle(InLevelBoosters& board) { board.Tap(1, 1); }

// The id does three jobs: it is the booster's expected id, the id of the record it must load, and
// the name of the test case. The shaker is the one form that chooses through the signal, as it
// ignores taps.
const TutorialCase tutorialCases[] = {
    {"LollipopForTutorial", [](InLevelBoosters& b) { return b.Start<m3::LollipopBoosterForTutorial>(ShuffleBoard); },
     TapMiddle},
    {"HorizontalBoosterForTutorial",
     [](InLevelBoosters& b) { return b.Start<m3::LinedBoosterHorizontalForTutorial>(ShuffleBoard); }, TapMiddle},
    {"VerticalBoosterForTutorial",
     [](InLevelBoosters& b) { return b.Start<m3::LinedBoosterVerticalForTutorial>(ShuffleBoard); }, TapMiddle},
    {"ShakerForTutorial", [](InLevelBoosters& b) { return b.Start<m3::ShuffleBoosterForTutorial>(ShuffleBoard); },
     [](InLevelBoosters& b) { b.signals->Fire(m3::OmbSignalForceSetTargetSlotRandomly{}); }},
};

struct TutorialBoosters : InLevelBoosters, ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialBoosters, LoadTheirOwnRecordsTakeNothingAndIgnoreTapsBesideTheBoard) {
    const auto& c = GetParam();
    const auto booster = c.make(*this);
    EXPECT_EQ(booster->GetBoosterID(), c.id);
    ASSERT_TRUE(booster->data());
    EXPECT_EQ(booster->data()->ID, c.id) << "the tutorial form loads its own record";
    // Has to come after make, because Start sets the stock to 1. With nothing in stock, a use that
    // still completes shows that the tutorial form does not depend on having a unit.
    signals->stock = 0;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    TapBesideTheBoard();
    Frames(3);
    EXPECT_TRUE(booster->IsActive()) << "a tap beside the board does not abort";
    c.choose(*this);
    ASSERT_TRUE(UseEnds(*booster));
    // The ordinary list without TryTake. An exact comparison is used, so an extra take or refund
    // entry would fail even if the stock ended at 0 again.
    EXPECT_EQ(signals->fired, (Signals{"OmbSignalBoosterSelected", "OmbSignalBoosterTargetSelected",
                                       "OmbSignalBoosterUsageAborted", "OmbSignalBoosterUsageCompleted"}))
        << "no decrement, and so no refund either";
    EXPECT_EQ(signals->stock, 0);
}

// The id becomes the suffix of the test name, so a new entry in the table needs a unique id made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachTutorialForm, TutorialBoosters, ::testing::ValuesIn(tutorialCases),
                         [](const auto& param) { return std::string(param.param.id); });

}  // namespace
}  // namespace velmora_test
