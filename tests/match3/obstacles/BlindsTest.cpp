// Runs of blinds over chips: the direction and turn each run takes from its fixed end, the step
// every hit makes (the part at the fixed end goes, the others roll one cell toward it, the roller
// passes to the part that arrives), the last step that waits for the rolls and takes the roller,
// one step per hit however many parts it reaches, the seeking pieces' aim, the sealed chips, and
// the shipped cover levels' runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/blinds/Cover.h"
#include "match3/obstacles/blocks/blinds/CoverController.h"
#include "match3/obstacles/blocks/blinds/CoverFixedLooking.h"
#include "match3/obstacles/framework/BoardSetUpSteps.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using obstacles::Cover;
using obstacles::CoverContainer;
using obstacles::CoverController;
using obstacles::CoverDirection;
using obstacles::CoverFixedLooking;

constexpr int32_t group = 7;

m3::ContentInfoData Blind(bool fixed) {
    m3::ContentInfoData placed = Id("Cover");
    placed.variablesData.push_back(
        {"{\"groupID\":" + std::to_string(group) + ",\"isFixedPart\":" + (fixed ? "true" : "false") + "}",
         "CoverVariable"});
    return placed;
}

const AsciiTable blinds{{'F', {Blind(true)}}, {'M', {Blind(false)}}};

struct Blinds : ObstacleBoard {
    std::shared_ptr<CoverController> Controller() const { return instantiator->resolve<CoverController>(); }
    const CoverContainer* Run() const { return Controller()->blindsContainers.tryGet(group); }
    std::shared_ptr<Cover> CoverAt(int x, int y) const { return ContentAt<Cover>(x, y); }
    std::shared_ptr<CoverFixedLooking> RollerAt(int x, int y) const {
        const auto modifiers = SlotAt(x, y)->GetAllContent<SlotModifier>();
        if (!modifiers) return nullptr;
        for (const auto& modifier : *modifiers)
            if (auto roller = std::dynamic_pointer_cast<CoverFixedLooking>(modifier); roller && !roller->isKilled())
                return roller;
        return nullptr;
    }
    // The board as the level flow leaves it: built, its parts registered, the looks set.
    void BuildBlinds(const std::string& drawing) {
        AsciiField board{drawing};
        board.extensions.push_back(ContentGoal("Cover", 4));
        Build(AsciiLevel({board}, blinds));
        BoardSetUpSteps::RunSetUpSteps(*instantiator);
    }
    // Every part has stopped rolling and as many parts are gone as the run's steps have ended.
    bool StepDone(const std::vector<std::shared_ptr<Cover>>& parts) const {
        int32_t gone = 0;
        for (const auto& part : parts) {
            if (!part->IsMoveAnimDone) return false;
            gone += part->isKilled();
        }
        return gone == Run()->DeletedBlindsCount;
    }
    // A hit reaches its run one frame after it lands; then the step plays out.
    bool StepFrom(int x, int y, const std::vector<std::shared_ptr<Cover>>& parts) {
        HitCell(x, y);
        Frame();
        return RunUntil([&] { return StepDone(parts); }, 100);
    }
    std::vector<std::shared_ptr<Cover>> Parts() const {
        std::vector<std::shared_ptr<Cover>> parts;
        for (const auto& [at, part] : Run()->AllParts) parts.push_back(part.lock());
        return parts;
    }
    // The cells a blind covers now, in board order.
    std::vector<int2> Covered() const {
        std::vector<int2> cells;
        for (const auto& [at, slot] : field->slots->all)
            if (const auto part = CoverAt(at.X(), at.Y()); part && !part->destroying()) cells.push_back(at);
        std::sort(cells.begin(), cells.end(),
                  [](int2 a, int2 b) { return std::pair(a.X(), a.Y()) < std::pair(b.X(), b.Y()); });
        return cells;
    }
};

struct Layout {
    const char* name;
    const char* drawing;
    CoverDirection direction;
    int32_t turn;
    int2 fixedEnd;
    // The cells covered after one step, in board order, and the cell it uncovers.
    std::vector<int2> afterOneStep;
    int2 uncovered;
};

// A run of four takes its direction from where its fixed end stands, and rolls toward it.
TEST_F(Blinds, ARunRollsTowardItsFixedEndOneCellPerHit) {
    const std::vector<Layout> layouts{
        {"a row fixed at its left end",
         "[rF] [gM] [bM] [yM]",
         CoverDirection::RightToLeft,
         90,
         {0, 0},
         {{0, 0}, {1, 0}, {2, 0}},
         {3, 0}},
        {"a row fixed at its right end",
         "[rM] [gM] [bM] [yF]",
         CoverDirection::LeftToRight,
         270,
         {3, 0},
         {{1, 0}, {2, 0}, {3, 0}},
         {0, 0}},
        {"a column fixed at its top",
         "[rF]\n[gM]\n[bM]\n[yM]",
         CoverDirection::DownToUp,
         0,
         {0, 3},
         {{0, 1}, {0, 2}, {0, 3}},
         {0, 0}},
        {"a column fixed at its bottom",
         "[rM]\n[gM]\n[bM]\n[yF]",
         CoverDirection::UpToDown,
         180,
         {0, 0},
         {{0, 0}, {0, 1}, {0, 2}},
         {0, 3}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        ASSERT_NO_FATAL_FAILURE(BuildBlinds(layout.drawing));
        ASSERT_TRUE(Run());
        EXPECT_EQ(Run()->Direction, layout.direction);
        EXPECT_EQ(CoverController::GetDirectionTurnOffset(Run()->Direction), layout.turn);
        const auto fixed = CoverAt(layout.fixedEnd.X(), layout.fixedEnd.Y());
        ASSERT_TRUE(fixed && fixed->IsFixedPart);
        ASSERT_TRUE(RollerAt(layout.fixedEnd.X(), layout.fixedEnd.Y())) << "the fixed end carries the roller";
        const auto roller = RollerAt(layout.fixedEnd.X(), layout.fixedEnd.Y());
        const auto parts = Parts();

        ASSERT_TRUE(StepFrom(layout.fixedEnd.X(), layout.fixedEnd.Y(), parts));
        EXPECT_EQ(Run()->DeletedBlindsCount, 1);
        EXPECT_TRUE(fixed->isKilled());
        EXPECT_EQ(Covered(), layout.afterOneStep);
        const auto next = CoverAt(layout.fixedEnd.X(), layout.fixedEnd.Y());
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->IsFixedPart) << "the part that arrives at the fixed end becomes fixed";
        EXPECT_EQ(next->coverFixedLooking, roller);
        EXPECT_EQ(RollerAt(layout.fixedEnd.X(), layout.fixedEnd.Y()), roller) << "the roller stays for it";
        EXPECT_FALSE(CoverAt(layout.uncovered.X(), layout.uncovered.Y()));
        field->Kill();
        field->fieldContext->Destroy();
        field.reset();
        BoardSetUpSteps::RunClearSteps(*instantiator);
        EXPECT_TRUE(Controller()->blindsContainers.empty()) << "the next level starts with no runs";
    }
}

TEST_F(Blinds, TheFixedPartBreaksAtOnceAndGoesATenthOfASecondLater) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM]"));
    const auto fixed = CoverAt(0, 0);
    HitCell(0, 0);
    EXPECT_GT(gameplay->DestroyingContents(), 0) << "the board is not calm while the hit travels to the run";
    Frames(4);
    EXPECT_FALSE(fixed->destroying()) << "80 ms after the hit it waits still";
    EXPECT_GT(gameplay->DestroyingContents(), 0) << "nor while the part waits to go";
    EXPECT_TRUE(RunUntil([&] { return fixed->isKilled(); }, 10));
}

// Four steps end the run; the last waits until every roll has ended and takes the roller along,
// with the destroy sound in place of the break sound, and every part counts for the goal.
TEST_F(Blinds, TheFourthStepEndsTheRunAndItsRollerAfterTheLastRoll) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM]"));
    const auto parts = Parts();
    auto& sounds = scene->createGameObject("BlindSounds").addComponent<SlotContentSoundContainer>();
    sounds.breakSound = "BlindRoll";
    sounds.destroySound = "BlindGone";
    for (const auto& part : parts) part->SlotContentSoundContainer = platform::Ref<SlotContentSoundContainer>(&sounds);
    const auto roller = RollerAt(0, 0);
    ASSERT_TRUE(roller);

    for (int step = 1; step <= 2; ++step) ASSERT_TRUE(StepFrom(0, 0, parts)) << "step " << step;
    EXPECT_EQ(Covered(), (std::vector<int2>{{0, 0}, {1, 0}}));
    const auto last = CoverAt(1, 0);
    HitCell(0, 0);
    Frame();
    ASSERT_FALSE(last->IsMoveAnimDone) << "the third step rolls the last part to the fixed end";
    EXPECT_TRUE(last->IsFixedPart);
    EXPECT_EQ(Controller()->GetMissileHitCount(*last), 4);

    // The fourth step comes while the last part still rolls: it waits for the roll.
    HitCell(0, 0);
    Frames(3);
    EXPECT_FALSE(last->destroying());
    EXPECT_FALSE(roller->isKilled());
    ASSERT_TRUE(RunUntil([&] { return last->isKilled(); }, 100));
    EXPECT_TRUE(last->IsMoveAnimDone);
    EXPECT_TRUE(roller->isKilled()) << "the roller goes with the run's last part";
    EXPECT_EQ(audio->Count("BlindGone"), 1) << "the last part sounds its end";
    EXPECT_EQ(audio->Count("BlindRoll"), 3) << "each earlier part sounds its break";
    EXPECT_TRUE(Covered().empty());
    EXPECT_EQ(Run()->DeletedBlindsCount, 4);
    EXPECT_EQ(field->fieldContext->Get<ContentCollectionGoal>()->CountToCollect(), 0);
}

// One hit context steps a run once, whichever parts it reaches and however often.
TEST_F(Blinds, OneHitStepsARunOnceWhateverItReaches) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM]"));
    const auto parts = Parts();
    const auto blast = HitOf(0, 0);
    EXPECT_EQ(CoverAt(0, 0)->Hit(blast), 0) << "a part earns nothing itself";
    CoverAt(2, 0)->Hit(blast);
    CoverAt(3, 0)->OnNearHit(blast);
    Frame();
    ASSERT_TRUE(RunUntil([&] { return StepDone(parts); }, 100));
    EXPECT_EQ(Run()->DeletedBlindsCount, 1);
    EXPECT_EQ(Covered().size(), 3u);

    CoverAt(1, 0)->Hit(HitOf(1, 0));
    Frame();
    ASSERT_TRUE(RunUntil([&] { return StepDone(parts); }, 100));
    EXPECT_EQ(Run()->DeletedBlindsCount, 2) << "a fresh hit steps the run again";
}

// A match below two parts of a run near-hits both with one hit context: the run steps once.
TEST_F(Blinds, AMatchBesideTwoPartsMovesTheRunOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds(R"(
        [yF] [pM] [oM] [bM]
         r    r    g    r
         g    b    r    b
    )"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto parts = Parts();
    gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(3, 1));
    ASSERT_TRUE(RunUntil([&] { return !ContentAt<Chip>(0, 1); }, 200)) << "the red line is matched";
    ASSERT_TRUE(RunUntil([&] { return StepDone(parts) && Run()->DeletedBlindsCount > 0; }, 200));
    Frames(30);
    EXPECT_EQ(Run()->DeletedBlindsCount, 1);
    EXPECT_EQ(Covered(), (std::vector<int2>{{0, 2}, {1, 2}, {2, 2}}));
}

obstacles::BlindsSeamlessSpriteHolder Holder(
    std::initializer_list<std::pair<obstacles::SideBools, const char*>> sprites) {
    obstacles::BlindsSeamlessSpriteHolder holder;
    for (const auto& [sides, name] : sprites) holder.SpriteContainer.push_back({{sides}, platform::Sprite{name}});
    return holder;
}

// A part's look: its run neighbours turned to the run's direction pick its sprite (and the tail's
// when nothing of the run lies below it), its moving object turns with the run, and parts
// farther from the fixed end are drawn behind.
TEST_F(Blinds, APartsLookFollowsItsTurnedNeighbours) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM]"));
    // Turned by 90 degrees, a run that rolls left reads as one that rolls up: left is up.
    const auto moving = std::make_shared<obstacles::BlindsSeamlessSpriteHolder>(
        Holder({{{true, true, false, false}, "BlindMiddle"}, {{true, false, false, false}, "BlindEnd"}}));
    const auto tails =
        std::make_shared<obstacles::BlindsSeamlessSpriteHolder>(Holder({{{true, false, false, false}, "BlindTail"}}));
    struct Case {
        int x;
        const char* sprite;
        bool tailShown;
    };
    for (const Case& c : {Case{1, "BlindMiddle", false}, Case{3, "BlindEnd", true}, Case{2, "Drawn", false}}) {
        SCOPED_TRACE(c.x);
        auto& body = scene->createGameObject("Blind");
        auto& looks = body.addComponent<obstacles::BlindsSeamlessLookingHandler>();
        auto& image = scene->createGameObject("Image", &body).addComponent<platform::SpriteRenderer>();
        auto& tail = scene->createGameObject("Tail", &body).addComponent<platform::SpriteRenderer>();
        image.sprite = platform::Sprite{"Drawn"};
        image.sortingOrder = 10;
        tail.gameObject().setActive(false);
        looks.MoveObject = platform::Ref<platform::GameObject>(&body);
        looks.imageBaseRenderer = platform::Ref<platform::SpriteRenderer>(&image);
        looks.tailSpriteRenderer = platform::Ref<platform::SpriteRenderer>(&tail);
        looks.blindsSeamlessMovingSpriteHolder = moving;
        looks.blindsSeamlessTailSpriteHolder = tails;
        const auto part = CoverAt(c.x, 0);
        // The middle part of the run has no drawn sprite of its own here: it keeps its look.
        if (c.x == 2)
            looks.blindsSeamlessMovingSpriteHolder = std::make_shared<obstacles::BlindsSeamlessSpriteHolder>();
        part->seamlessLookingHandler = platform::Ref<obstacles::BlindsSeamlessLookingHandler>(&looks);
        part->SetLooking(90, Run()->AllParts, CoverController::FindDistanceToFixedPart(*Run(), *part));
        EXPECT_EQ(image.sprite.name, c.sprite);
        EXPECT_EQ(tail.gameObject().activeSelf(), c.tailShown);
        if (c.tailShown) {
            EXPECT_EQ(tail.sprite.name, "BlindTail");
        }
        const bool drawn = c.x != 2;
        EXPECT_EQ(image.sortingOrder, 10 - c.x) << "lowered by the distance to the fixed end, drawn or not";
        EXPECT_EQ(body.transform().localRotation() == platform::Quaternion::Euler(0.0f, 0.0f, 90.0f), drawn);
    }
    EXPECT_EQ(CoverAt(1, 0)->sideBools, (obstacles::SideBools{false, false, true, true}));
}

// Seeking pieces aim at the fixed end alone, which draws as many of them as the run has parts.
TEST_F(Blinds, SeekingPiecesAimOnlyAtTheFixedEnd) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM]"));
    for (int x = 0; x < 4; ++x) {
        const auto part = CoverAt(x, 0);
        EXPECT_EQ(part->CanBeTargeted(), x == 0) << "part " << x;
        int32_t allowance = -1;
        EXPECT_TRUE(part->CanSlotBeTargeted(*SlotAt(x, 0), allowance));
        EXPECT_EQ(allowance, 4);
    }
    const auto roller = RollerAt(0, 0);
    EXPECT_EQ(roller->Hit(HitOf(0, 0)), 0);
    EXPECT_EQ(roller->GetHitOrdersCount(), 0);
}

// The chip under a part is out of reach until the run has rolled off its cell.
TEST_F(Blinds, AChipUnderAPartIsSealedUntilTheRunRollsPastIt) {
    ASSERT_NO_FATAL_FAILURE(BuildBlinds("[rF] [gM] [bM] [yM] b"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto parts = Parts();
    const auto sealed = SlotAt(3, 0)->GetContent<Chip>();
    ASSERT_TRUE(sealed);
    gameplay->SwapByPlayer(SlotAt(3, 0), SlotAt(4, 0));
    Frames(30);
    EXPECT_EQ(SlotAt(3, 0)->GetContent<Chip>(), sealed) << "a sealed chip does not swap";
    EXPECT_FALSE(sealed->destroying()) << "the hit of its cell went to the part over it";
    ASSERT_EQ(Run()->DeletedBlindsCount, 0) << "the swap was no hit";

    ASSERT_TRUE(StepFrom(3, 0, parts));
    EXPECT_EQ(Run()->DeletedBlindsCount, 1);
    EXPECT_FALSE(sealed->destroying());
    EXPECT_FALSE(CoverAt(3, 0));
    HitCell(3, 0);
    EXPECT_TRUE(sealed->destroying()) << "rolled past, the chip takes hits again";
}

// The shipped cover levels: every run has one fixed part, at its left end, and rolls left.
TEST_F(Blinds, EveryShippedCoverRunHasOneFixedPartAtItsLeftEnd) {
    for (const int32_t number : {7, 9, 10}) {
        SCOPED_TRACE("level " + std::to_string(number));
        auto loaded = LoadLevel(*store, *container, number);
        ASSERT_TRUE(loaded.level) << loaded.error;
        ASSERT_NO_FATAL_FAILURE(Build(*loaded.level));
        Frame();
        BoardSetUpSteps::RunSetUpSteps(*instantiator);
        const auto& runs = Controller()->blindsContainers;
        ASSERT_FALSE(runs.empty());
        for (const auto& [id, run] : runs) {
            ASSERT_EQ(run.FixedParts.size(), 1u) << "group " << id;
            const auto fixed = run.FirstFixedPart();
            EXPECT_EQ(run.Direction, run.AllParts.size() > 1 ? CoverDirection::RightToLeft : CoverDirection::None);
            for (const auto& [at, part] : run.AllParts) {
                EXPECT_EQ(at.Y(), fixed->Coordinate().Y());
                EXPECT_GE(at.X(), fixed->Coordinate().X());
            }
        }
        field->Kill();
        field->fieldContext->Destroy();
        field.reset();
        BoardSetUpSteps::RunClearSteps(*instantiator);
    }
}

}  // namespace
}  // namespace velmora_test
