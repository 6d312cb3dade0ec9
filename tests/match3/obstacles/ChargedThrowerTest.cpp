// The charged throwers: every accepted hit charges them, the hit that reaches the charge size
// throws new pieces onto other slots, the shared budget of the piece's id closes them, and the
// pieces no slot can take are counted for their goal without disturbing anything on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/collectors/Cannon_B.h"
#include "match3/obstacles/collectors/P_Gen3_Match2.h"
#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/goals/CountController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Both the ScoreReward that Throwing writes into each thrower record and the score the tests
// expect back from one accepted hit, so the two stay equal if the number changes.
constexpr int32_t ThrowerScore = 10;
// Fixed so that random choices, such as target slots and the rocket-or-piece toss, come out the
// same on every run. Changing it can change which pieces a throw makes.
constexpr uint32_t EngineSeed = 99;

// Builds the goal from two variables, each pairing a JSON text with its type name.
// GoalOf("Match1", 10) stores {"contentID":"Match1"} and {"count":10,"all":false}. The id is
// pasted in unescaped, so it must hold no quotes or backslashes.
ContentInfoData GoalOf(const std::string& contentId, int count, bool all = false) {
    ContentInfoData goal = Id("ContentCollectionGoal");
    goal.variablesData.push_back({"{\"contentID\":\"" + contentId + "\"}", "ContentIDVariable"});
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":" + (all ? "true" : "false") + "}",
                                  "CollectionSizeVariable"});
    return goal;
}

// The looks of a thrower's body, one per number of hits still needed and one for closed.
constexpr int32_t kLooks[] = {1, 2, 3, P_Gen3_Match2::ClosedLook};

// A body that names the thrower's sounds and shows exactly the look of its current step.
DescribedBodies::Describe Sounds() {
    // Runs for each body the pool makes, before that body is taken into use. The three sound names
    // set here are the ones Played looks for.
    return [](platform::GameObject& root) {
        auto& sounds = root.addComponent<SlotContentSoundContainer>();
        sounds.breakSound = "Charge";
        sounds.throwSound = "Throw";
        sounds.closeSound = "Close";
        for (const int32_t look : kLooks) {
            // The child's name carries its look number, which is how Shown can report a step as
            // text: look 3 becomes "Look3" and the closed look "Look-1".
            auto& trigger = root.createChild("Look" + std::to_string(look)).addComponent<SetActiveLayerTrigger>();
            trigger.layer = look;
            // With both less and greater off, the trigger answers to its own number and not to a
            // range, so one look shows at a time and Shown returns a single name.
            trigger.less = false;
            trigger.greater = false;
        }
    };
}

// Prepares records, effects and bodies before any level exists. A test may still change the
// records, through SetEmitCount or Throwing, but has to do so before BuildWith, because the level
// is made from what the records hold then.
struct ChargedThrower : ObstacleBoard {
    ChargedThrower() {
        // Seeded before anything else in the constructor, so each test starts from the same random
        // state whatever ran before it.
        platform::Random::InitState(EngineSeed);
        Throwing(AddRecord<dataholders::P_Gen3_Match2Data>());
        Throwing(AddRecord<dataholders::P_Gen3_ChipData>());
        Throwing(AddRecord<dataholders::CannonData>());
        auto piece = AddRecord<dataholders::Match1Data>();
        piece->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        piece->DestroyableData->ScoreReward = 1;
        // The replacements are bound here, ahead of the build, so that the board's contents get
        // the noting effects and the described bodies from the start.
        sceneContainer.rebindInstance<EffectCreator>(effects);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(bodies);
    }
    // Gives any thrower record the same settings: three hits to a charge, two Match1 pieces to a
    // throw. A test that needs other values must overwrite them after this call, since it sets
    // them unconditionally. The record type has to convert to P_Gen3_Match2Data to be kept in
    // records.
    template <class Record>
    void Throwing(const std::shared_ptr<Record>& record) {
        record->BodyPrefabName = std::string(Record::Names);
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = ThrowerScore;
        record->EmitContentID = "Match1";
        record->ChargeSize = 3;
        record->EmitCount = 2;
        // Keyed by the very name stored as the body's prefab. DescribedBodies returns no pool for
        // a name it has no description for, so a mismatch would leave the thrower without looks or
        // sounds.
        bodies->descriptions[record->BodyPrefabName] = Sounds();
        records.push_back(record);
    }
    // Reaches every record that has passed through Throwing so far; one registered later keeps the
    // two that Throwing gives it.
    void SetEmitCount(int32_t count) {
        for (const auto& record : records) record->EmitCount = count;
    }
    // Goals travel as extensions of the board. The table is taken by value, so the caller's copy
    // is untouched, and emplace keeps an entry the test already gave: a test may redefine T, P, K
    // or X for its own drawing.
    void BuildWith(const std::string& drawing, const std::vector<ContentInfoData>& goals, AsciiTable table = {}) {
        AsciiField board{drawing};
        for (const auto& goal : goals) board.extensions.push_back(goal);
        table.emplace('T', std::vector{Id("P_Gen3_Match2")});
        table.emplace('P', std::vector{Id("P_Gen3_Chip")});
        table.emplace('K', std::vector{Id("Cannon_B")});
        table.emplace('X', std::vector{WithLayers("Box", 1)});
        Build(AsciiLevel({board}, table));
    }
    // Counts the Match1 chips standing in slots now, not the throws made. It holds as a count of
    // thrown pieces because the drawings contain no Match1 of their own; a piece still waiting or
    // without a slot is not included.
    size_t Thrown() const {
        size_t count = 0;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (const auto chip = slot->GetContent<Chip>(); chip && chip->ID() == "Match1") ++count;
        return count;
    }
    size_t Played(const std::string& name) const {
        return static_cast<size_t>(std::count(audio->played.begin(), audio->played.end(), "GamePlaySounds/" + name));
    }
    // The looks of the content's body that show.
    std::vector<std::string> Shown(const SlotContent& item) const {
        // Walks the body's direct children in the order they were made and skips any without a
        // look trigger. It reads each child's own active flag, not that of its parents.
        std::vector<std::string> shown;
        const auto& root = item.body()->gameObject();
        for (size_t i = 0; i < root.childCount(); ++i)
            if (const auto& child = root.child(i); child.activeSelf() && child.getComponent<SetActiveLayerTrigger>())
                shown.push_back(child.name());
        return shown;
    }
    std::shared_ptr<ContentCollectionGoal> GoalFor(const std::string& id) const {
        return field->fieldContext->Get<ContentCollectionGoal>(
            [&](const ContentCollectionGoal& goal) { return goal.contentID == id; });
    }

    // Kept so SetEmitCount can change the records after the constructor has handed them over.
    std::vector<std::shared_ptr<dataholders::P_Gen3_Match2Data>> records;
    std::shared_ptr<NamedEffects> effects = std::make_shared<NamedEffects>();
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
};

// The thrower stands in the middle at (1, 1) with eight chips around it, so a throw of two or
// three has plenty of targets. Cells are counted from the lower left, y upwards.
constexpr const char* kOpenBoard = R"(
    r g b
    g T r
    b r g
)";

TEST_F(ChargedThrower, WithChargeThreeTheFirstTwoHitsChargeAndTheThirdThrows) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {GoalOf("Match1", 10)}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    EXPECT_EQ(thrower->ChargeHitNeedCount(), 3);
    EXPECT_EQ(Shown(*thrower), std::vector<std::string>{"Look3"});
    struct Step {
        int32_t needAfter;
        size_t thrownAfter;
    };
    // The need counts 3, 2, 1 and then returns to 3 on the hit that throws, so the last step
    // expects a full need and two pieces together. No frames are run between: this thrower's
    // pieces are in their slots when the hit returns.
    for (const Step& step : {Step{2, 0}, Step{1, 0}, Step{3, 2}}) {
        SCOPED_TRACE(step.needAfter);
        EXPECT_EQ(HitCell(1, 1), ThrowerScore);
        EXPECT_EQ(thrower->ChargeHitNeedCount(), step.needAfter);
        EXPECT_EQ(Shown(*thrower), std::vector<std::string>{"Look" + std::to_string(step.needAfter)});
        EXPECT_EQ(Thrown(), step.thrownAfter);
    }
    // The throwing hit plays the charge sound as well, hence three charges beside one throw.
    EXPECT_EQ(Played("Charge"), 3u);
    EXPECT_EQ(Played("Throw"), 1u);
    EXPECT_EQ(thrower->countController->budget, 8) << "two of the ten went out";
    EXPECT_TRUE(thrower->open);
    EXPECT_FALSE(thrower->destroying()) << "hits never destroy a thrower";
}

TEST_F(ChargedThrower, AMatchBesideItChargesItOncePerHit) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {GoalOf("Match1", 10)}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    // The hit comes from the cell just below the thrower. Calling OnNearHit directly checks one
    // near hit by itself, with no match played on the board.
    thrower->OnNearHit(HitOf(1, 0, HitReason::Matching));
    EXPECT_EQ(thrower->charge, 1);
}

TEST_F(ChargedThrower, AnAllGoalClosesItAtOnceAndAClosedThrowerScoresNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {GoalOf("Match1", 10, true)}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    EXPECT_FALSE(thrower->open);
    // No hit has been given yet: the thrower closed while the level was being built.
    EXPECT_EQ(Played("Close"), 1u);
    EXPECT_EQ(Shown(*thrower), std::vector<std::string>{"Look-1"});
    EXPECT_FALSE(thrower->CanBeTargeted());
    // Three hits would be a full charge for an open thrower, so this shows both that the score is
    // refused and that no throw builds up behind it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HitCell(1, 1), 0);
    EXPECT_EQ(Thrown(), 0u);
}

TEST_F(ChargedThrower, WithoutAGoalItChargesAndScoresButNeverThrows) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    // Six hits are two full charges of three, which is why two throw sounds are expected below.
    // The frames that follow give late pieces time to appear before their absence is checked.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(HitCell(1, 1), ThrowerScore);
    Frames(20);
    EXPECT_EQ(Thrown(), 0u);
    EXPECT_EQ(Played("Throw"), 2u) << "it plays its throw all the same";
    EXPECT_TRUE(thrower->open);
}

TEST_F(ChargedThrower, TheCannonThrowsWithoutAGoalOnABudgetOf9999) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("r g b\ng K r\nb r g", {}));
    const auto cannon = ContentAt<Cannon_B>(1, 1);
    ASSERT_TRUE(cannon);
    ASSERT_TRUE(cannon->countController);
    EXPECT_EQ(cannon->countController->budget, Cannon_B::BudgetCount);
    // The third hit completes the charge, but the pieces arrive some frames later, so the count is
    // zero at first and then has to be waited for.
    for (int i = 0; i < 3; ++i) HitCell(1, 1);
    EXPECT_EQ(Thrown(), 0u) << "the cannon waits before its pieces come";
    ASSERT_TRUE(RunUntil([&] { return Thrown() == 2; }, 50));
    EXPECT_EQ(cannon->countController->budget, Cannon_B::BudgetCount - 2);
    const auto muzzle = cannon->position() + platform::Vector2(0.0f, Cannon_B::MuzzleOffset);
    EXPECT_EQ(cannon->emitEffectStartPosition, muzzle);
}

// Seeking pieces may aim at an open thrower as often as its budget can still be thrown.
TEST_F(ChargedThrower, SeekingPiecesAimAtItAsOftenAsTheBudgetAllows) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {GoalOf("Match1", 5)}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    // Starts at a value no allowance could have, so the check below proves the call wrote its
    // answer.
    int32_t allowance = -1;
    EXPECT_TRUE(thrower->CanSlotBeTargeted(*SlotAt(1, 1), allowance));
    // Integer division drops the piece left over: a budget of 5 holds two whole throws of 2, and
    // at three hits each that gives 6, not 7.
    EXPECT_EQ(allowance, (5 / 2) * 3) << "whole throws left times the hits per throw";
    thrower->StopToGenerate();
    EXPECT_FALSE(thrower->CanSlotBeTargeted(*SlotAt(1, 1), allowance));
    EXPECT_FALSE(thrower->CanBeTargeted());
}

// The budget runs out in the middle of a throw: the rest of the throw gets nothing and the
// thrower closes.
TEST_F(ChargedThrower, ABudgetSpentMidThrowEndsTheThrowAndClosesTheThrower) {
    // A throw of three against a budget of two: two pieces go out, the third finds the budget
    // empty. It must be set before the level is built.
    SetEmitCount(3);
    ASSERT_NO_FATAL_FAILURE(BuildWith(kOpenBoard, {GoalOf("Match1", 2)}));
    const auto thrower = ContentAt<P_Gen3_Match2>(1, 1);
    ASSERT_TRUE(thrower);
    for (int i = 0; i < 3; ++i) HitCell(1, 1);
    EXPECT_EQ(Thrown(), 2u);
    EXPECT_FALSE(thrower->open);
    EXPECT_EQ(Played("Close"), 1u);
}

// The pieces replace what stood there: a power-up leaves without going off, a chip is hit away.
TEST_F(ChargedThrower, APowerUpTargetIsRemovedWithoutItsBlastAndAChipTargetIsHitAway) {
    SetEmitCount(2);
    // Boxes take no thrown piece, so the bomb and the red chip are the only targets and a throw of
    // two has to use both. The boxes also serve as witnesses: the left one stands beside the bomb
    // and would lose its layer in a blast.
    ASSERT_NO_FATAL_FAILURE(BuildWith("X B T r X", {GoalOf("Match1", 10)}, {{'B', {Id("Bomb")}}}));
    // Held by shared pointer so their state can still be read after they have left their slots.
    const auto bomb = ContentAt(1, 0);
    const auto chip = ContentAt(3, 0);
    ASSERT_TRUE(bomb && chip);
    for (int i = 0; i < 3; ++i) HitCell(2, 0);
    Frames(30);
    EXPECT_TRUE(bomb->isKilled());
    EXPECT_FALSE(bomb->destroying()) << "hidden and removed, not set off";
    ASSERT_TRUE(ContentAt<Box>(0, 0)) << "the box beside the bomb felt no blast";
    EXPECT_EQ(ContentAt<Box>(0, 0)->layer(), 1);
    EXPECT_TRUE(chip->destroying() || chip->isKilled());
    EXPECT_FALSE(chip->currentSlot()) << "the chip does not linger in the piece's slot";
    EXPECT_EQ(Thrown(), 2u);
    EXPECT_EQ(SlotAt(3, 0)->GetContent<Chip>()->ID(), "Match1");
}

TEST_F(ChargedThrower, TheColourThrowerNeverThrowsOntoAPieceThatAlreadyHasItsColour) {
    // The drawing has exactly three chips of another colour, so a throw of three must take every
    // one of them. A single piece aimed at a purple chip would leave one of the checked cells
    // unfilled.
    SetEmitCount(3);
    ASSERT_NO_FATAL_FAILURE(BuildWith("p p r\np P p\nr p r", {GoalOf("Match1", 10)}));
    std::vector<std::shared_ptr<SlotContent>> purples;
    for (const auto& chip : Contents<Chip>())
        if (chip->colorInfo().ID == P_Gen3_Chip::ThrowingColorID) purples.push_back(chip);
    ASSERT_EQ(purples.size(), 5u);
    for (int i = 0; i < 3; ++i) HitCell(1, 1);
    EXPECT_EQ(Thrown(), 3u);
    for (const auto& purple : purples) EXPECT_FALSE(purple->destroying());
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {0, 0}, {2, 0}}) {
        const auto thrown = SlotAt(x, y)->GetContent<Chip>();
        ASSERT_TRUE(thrown);
        EXPECT_EQ(thrown->ID(), "Match1");
    }
}

// The in-place cannon makes its piece in its own slot, a quarter unit up, and fires a propeller
// made so at once.
TEST_F(ChargedThrower, TheInPlaceCannonMakesItsPieceInItsOwnSlotAndFiresAPropeller) {
    auto record = AddRecord<dataholders::Cannon_PData>();
    Throwing(record);
    // Has to follow Throwing, which would otherwise put Match1 and a count of two back.
    record->EmitContentID = "Propeller";
    record->EmitCount = 1;
    ASSERT_NO_FATAL_FAILURE(BuildWith("g Q r", {}, {{'Q', {Id("CannonBP")}}}));
    const auto cannon = ContentAt<CannonBP>(1, 0);
    ASSERT_TRUE(cannon);
    for (int i = 0; i < 3; ++i) HitCell(1, 0);
    ASSERT_TRUE(RunUntil([&] { return cannon->content != nullptr; }, 50));
    const auto propeller = std::dynamic_pointer_cast<Propeller>(cannon->content);
    ASSERT_TRUE(propeller);
    EXPECT_TRUE(propeller->destroying()) << "fired at once";
    ASSERT_TRUE(propeller->hit);
    EXPECT_EQ(propeller->hit->distance, 0);
    EXPECT_FALSE(ContentAt(0, 0)->destroying()) << "the chips the throw counted were left alone";
    EXPECT_FALSE(ContentAt(2, 0)->destroying());
}

// The rocket-or-piece cannon finds the row rocket when the templates store it under another id
// than its own, and a toss for a rocket when no row rocket is stored at all still gives a piece:
// a throw that made nothing would spend the budget and leave its target slot empty.
struct RocketCannon : ChargedThrower {
    void ThrowEightTimes(bool rowRocketStored) {
        auto record = AddRecord<dataholders::Cannon_RData>();
        Throwing(record);
        record->EmitCount = 1;
        if (!rowRocketStored) {
            // Turns the RocketH record into a column rocket by giving it the vertical sides, so
            // that a search by side finds no rocket that runs along a row.
            auto column = AddRecord<dataholders::RocketData>("RocketH");
            column->Hit->Side = Side::Top | Side::Bottom;
        }
        // Opened before the build because the warning is expected by the time the cannon stands on
        // the board, before any hit.
        platform::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(BuildWith("r g b\ng R r\nb r g", {}, {{'R', {Id("CannonBR")}}}));
        const auto cannon = ContentAt<CannonBR>(1, 1);
        ASSERT_TRUE(cannon);
        EXPECT_EQ(cannon->emitContentInfoRocket != nullptr, rowRocketStored);
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "no row rocket"), rowRocketStored ? 0u : 1u);
        int rockets = 0;
        int pieces = 0;
        for (int thrown = 0; thrown < 8; ++thrown) {
            // A copy of the pointer, which keeps the previous piece alive through the wait. A new
            // piece therefore cannot reuse its address, and the comparison below reliably tells
            // one throw's piece from the next.
            const auto before = cannon->content;
            for (int i = 0; i < 3; ++i) HitCell(1, 1);
            ASSERT_TRUE(RunUntil([&] { return cannon->content != before; }, 50)) << "no piece from throw " << thrown;
            if (const auto rocket = std::dynamic_pointer_cast<Rocket>(cannon->content)) {
                ++rockets;
                ASSERT_TRUE(rocket->hit);
                EXPECT_EQ(rocket->hit->side, Side::Left | Side::Right) << "a row rocket";
            } else {
                EXPECT_EQ(cannon->content->ID(), "Match1");
                ++pieces;
            }
        }
        if (rowRocketStored) {
            // Both outcomes must turn up within eight tosses, which rests on the fixed seed; a
            // different seed or an extra random draw beforehand may shift the results.
            EXPECT_GT(rockets, 0);
            EXPECT_GT(pieces, 0);
        } else {
            EXPECT_EQ(pieces, 8);
        }
    }
};

TEST_F(RocketCannon, FindsTheRowRocketStoredUnderAnotherId) { ThrowEightTimes(true); }

TEST_F(RocketCannon, WithoutARowRocketEveryTossStillGivesItsOwnPiece) { ThrowEightTimes(false); }

// No free slot for some of the pieces: they count for their goal at once, and the board's first
// slot keeps what stands in it, whatever it is.
struct MissingPieces : ChargedThrower {
    // Of three cells, one holds the thrower and the first is unavailable, so a throw of three
    // places one piece and leaves two without a slot. The Box goal is there to reveal a piece
    // credited to whatever stands in the first slot.
    void ThrowPastAFullBoard(const char* drawing, bool closeFirstSlot) {
        SetEmitCount(3);
        ASSERT_NO_FATAL_FAILURE(BuildWith(drawing, {GoalOf("Match1", 10), GoalOf("Box", 1)}));
        const auto first = field->slots->all.begin()->second;
        ASSERT_EQ(first, SlotAt(0, 0)) << "the board's first slot is its lower left";
        // A box refuses pieces by itself, but a chip would be a valid target, so for the chip
        // drawing the slot has to be closed by hand.
        first->CanThrowable = !closeFirstSlot;
        const auto standing = first->GetCurrentContent();
        ASSERT_TRUE(standing);

        platform::LogCapture log;
        for (int i = 0; i < 3; ++i) HitCell(1, 0);
        Frames(30);
        // Logged once for the whole throw, although two pieces found no slot. The text must match
        // the logged message letter for letter.
        EXPECT_EQ(log.count(platform::LogLevel::Exception, "Level da Match1 atacak hiç bir slot yok"), 1u);
        EXPECT_EQ(first->GetCurrentContent(), standing);
        EXPECT_TRUE(standing->IsAlive());
        EXPECT_FALSE(standing->destroying());
        EXPECT_EQ(GoalFor("Box")->collected, 0) << "the box's goal is not credited";
        EXPECT_EQ(GoalFor("Match1")->collected, 2) << "the two pieces without a slot";
        EXPECT_EQ(Thrown(), 1u);
        const auto thrower = ContentAt<P_Gen3_Match2>(1, 0);
        ASSERT_TRUE(thrower);
        EXPECT_FALSE(thrower->isAnyContentMissing);
        // Pieces without a slot are paid for too: ten less the three of the throw, not less the
        // one that landed.
        EXPECT_EQ(thrower->countController->budget, 7);
    }
};

TEST_F(MissingPieces, AnUnrelatedBoxInTheFirstSlotIsNeitherHitNorCredited) { ThrowPastAFullBoard("X T r", false); }

TEST_F(MissingPieces, AChipInTheFirstSlotStaysThereAlive) { ThrowPastAFullBoard("g T r", true); }

}  // namespace
}  // namespace velmora_test
