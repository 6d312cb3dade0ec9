/*
 * Drives slot contents through hits, destruction, level variables, bodies and pools on a small
 * board, and checks what they answer and which events they raise. A typical hit test makes a cell,
 * puts a fake content in it, calls Hit with a HitContext and reads back the score and state. Hit
 * only begins a destruction: later stages arrive as frames are stepped, so tests of those stages
 * advance the board first. DestructionBoard joins the chip's callbacks and the field's events in
 * one time-stamped list. The last test checks that services bound in a container reach the
 * contents it makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellFixture.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/field/PuzzleSimulation.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/ObjectPools.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "tests/support/NamedEffects.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// A chip that writes every stage of its destruction, with the frame it happened in.
class RecordingChip final : public FakeChip {
public:
    void OnStartDestroyingBeforeDelay() override { Note("before delay"); }
    void OnStartDestroying() override { Note("start destroying"); }
    void OnEndDestroying() override { Note("end destroying"); }
    // The frame is read through the pointer at the moment of the call, so the stamp is the board's
    // count then. Both pointers start null and must be set before the chip can reach a stage.
    void Note(const std::string& stage) { stages->push_back(stage + " @" + std::to_string(*frame)); }

    std::vector<std::string>* stages = nullptr;
    const int* frame = nullptr;
};

struct DestructionBoard : CellBoard {
    // The chip and the handlers below keep addresses inside this board, so it has to stay where it
    // was built; a copied or moved board would leave them writing to the old one.
    DestructionBoard() {
        slot = MakeSlot(0, 0);
        chip = std::make_shared<RecordingChip>();
        chip->stages = &stages;
        chip->frame = &frame;
        field->AddContent(chip);
        slot->AddContent(chip, false);
        connections.add(chip->OnObjectDestroyed.connect(
            [this] { stages.push_back("object destroyed @" + std::to_string(frame)); }));
        connections.add(field->events->onStartDestroying.Add([this](SlotContent&, HitContext* hit) {
            stages.push_back(std::string("hub start destroying") + (hit ? " with hit" : "") + " @" +
                             std::to_string(frame));
        }));
        connections.add(field->events->onSlotContentDestroyed.Add(
            [this](SlotContent&) { stages.push_back("hub destroyed @" + std::to_string(frame)); }));
        connections.add(field->events->onSomeContentDestroyed.Add(
            [this] { stages.push_back("hub some destroyed @" + std::to_string(frame)); }));
    }
    // The count goes up before the board runs, so whatever the first step raises is stamped 1, and
    // 0 marks what happened before any step.
    void Step() {
        ++frame;
        Frame();
    }
    // Frames until the stage shows up (at most `limit`).
    int FramesUntil(const std::string& stage, int limit = 100) {
        // The list is searched before stepping, so a stage already noted costs no frame. The
        // answer is the current frame count, not the stamp in the entry.
        for (int i = 0; i < limit; ++i) {
            // rfind at position 0 is a prefix test: "start destroying" finds "start destroying
            // @10" but not the entry that begins with "hub".
            for (const auto& seen : stages)
                if (seen.rfind(stage, 0) == 0) return frame;
            Step();
        }
        return -1;
    }

    std::shared_ptr<Slot> slot;
    std::shared_ptr<RecordingChip> chip;
    std::vector<std::string> stages;
    int frame = 0;
    // Declared last and so destroyed first, before the list and the counter its handlers write to.
    platform::ConnectionList connections;
};

TEST(SlotContent, DestructionRaisesItsStagesInOrderAfterTheDelay) {
    DestructionBoard board;
    board.chip->destroyingDelay = 0.2f;
    auto hit = std::make_shared<HitContext>(board.field->fieldContext, board.slot, HitReason::Matching);
    EXPECT_EQ(board.slot->Hit(hit), board.chip->reward);
    EXPECT_TRUE(board.chip->destroying());
    EXPECT_EQ(board.chip->hitContext, hit);

    const int started = board.FramesUntil("start destroying");
    // 0.2 s of space time at 0.02 s a frame.
    EXPECT_GE(started, 10);
    // Float steps need not add up to exactly 0.2, so an eleventh frame is accepted. Later stamps
    // are built from the measured start: 10 gives 11 and 12.
    EXPECT_LE(started, 11);
    ASSERT_NE(board.FramesUntil("hub some destroyed"), -1);
    // One frame after starting, the hub hears of it; the destroy show takes one more frame.
    const std::string s = std::to_string(started);
    const std::string n = std::to_string(started + 1);
    const std::string e = std::to_string(started + 2);
    EXPECT_EQ(board.stages,
              (std::vector<std::string>{"before delay @0", "start destroying @" + s,
                                        "hub start destroying with hit @" + n, "object destroyed @" + n,
                                        "end destroying @" + e, "hub destroyed @" + e, "hub some destroyed @" + e}));
    EXPECT_TRUE(board.chip->isKilled());
    EXPECT_FALSE(board.slot->HasBaseContent<Chip>());
}

TEST(SlotContent, UnderFastForwardTheDelayTakesExactlyOneFrame) {
    DestructionBoard board;
    board.field->SetSimulation(std::make_shared<FastForwardSimulation>());
    board.chip->destroyingDelay = 0.2f;
    board.slot->Hit(std::make_shared<HitContext>(board.field->fieldContext, board.slot, HitReason::Matching));
    // FastForwardSimulation does not allow waiting, so the 0.2 s that takes about ten frames on a
    // general board shrinks to one. It is still one frame and not zero, unlike a delay of 0.
    EXPECT_EQ(board.FramesUntil("start destroying"), 1);
}

TEST(SlotContent, WithoutADelayTheSequenceStartsDestroyingAtOnce) {
    DestructionBoard board;
    board.chip->destroyingDelay = 0.0f;
    board.slot->Hit(std::make_shared<HitContext>(board.field->fieldContext, board.slot, HitReason::Matching));
    EXPECT_EQ(board.stages, (std::vector<std::string>{"before delay @0", "start destroying @0"}));
    // A second start changes nothing.
    board.chip->RunRoutine(board.chip->DestroyingBase(true, false));
    EXPECT_EQ(board.stages.size(), 2u);
}

TEST(SlotContent, ALayeredContentLosesTwoLayersThenIsDestroyed) {
    CellBoard board;
    auto effects = std::make_shared<NamedEffects>();
    auto slot = board.MakeSlot(0, 0);
    auto box = std::make_shared<FakeLayeredBlock>();
    box->Construct(effects, nullptr);
    board.field->AddContent(box);
    slot->AddContent(box, false);
    int breaks = 0;
    auto connection = box->OnObjectBreak.connect([&] { ++breaks; });
    EXPECT_EQ(box->GetHitOrdersCount(), 3);

    const auto hit = [&] { return std::make_shared<HitContext>(board.field->fieldContext, slot, HitReason::Matching); };
    EXPECT_EQ(slot->Hit(hit()), box->layerReward);
    EXPECT_EQ(slot->Hit(hit()), box->layerReward);
    EXPECT_FALSE(box->destroying());
    // The layer goes 3 to 2 to 1. The third hit finds the last layer and starts the destruction
    // instead of breaking another, which is why the break count stays at 2 below.
    EXPECT_EQ(box->changes, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(effects->names, (std::vector<std::string>{"LayerDown", "LayerDown"}));
    EXPECT_EQ(effects->callbackCounts, (std::vector<size_t>{1, 1}));

    EXPECT_EQ(slot->Hit(hit()), box->reward);
    EXPECT_TRUE(box->destroying());
    EXPECT_EQ(breaks, 2);
    // Once destroying, further hits earn nothing.
    EXPECT_EQ(slot->HitCurrentContent(hit()), 0);
}

TEST(SlotContent, APieceMadeByAMatchIsOnlyHitByItsOwnSolutionWhenMatching) {
    struct Case {
        int64_t hitSolution;
        HitReason reason;
        bool hit;
    };
    // The piece carries solution 7. A hit of the same solution is refused from a bomb and accepted
    // from the match, while a hit of solution 8 is accepted even from a bomb.
    for (const Case c : {Case{7, HitReason::BombExplosion, false}, Case{7, HitReason::Matching, true},
                         Case{8, HitReason::BombExplosion, true}}) {
        SCOPED_TRACE(std::to_string(c.hitSolution) + " " + std::to_string(static_cast<int>(c.reason)));
        // A new board for each case, because an accepted hit leaves the chip destroying and would
        // spoil the next answer.
        CellBoard board;
        auto slot = board.MakeSlot(0, 0);
        auto chip = board.Place<FakeChip>(slot);
        chip->solutionID = 7;
        auto hit = std::make_shared<HitContext>(board.field->fieldContext, slot, c.reason);
        hit->solutionID = c.hitSolution;
        EXPECT_EQ(chip->Hit(hit), c.hit ? chip->reward : 0);
        EXPECT_EQ(chip->destroying(), c.hit);
    }
}

TEST(SlotContent, OneNodeBombMixHitsAContentOnce) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto box = board.Place<FakeLayeredBlock>(slot);
    const auto mixHit = [&](int32_t id) {
        auto hit = std::make_shared<HitContext>(board.field->fieldContext, slot, HitReason::BombExplosion);
        hit->IsNodeBombAndBombMix = true;
        hit->nodeBombAndBombMixId = id;
        return hit;
    };
    // A layered box outlives a hit, so the refusal of the second 4 comes from the repeated id and
    // not from a destruction under way. Layers go 3 to 2, stay at 2 on the repeat, and drop to 1
    // on id 5.
    EXPECT_EQ(box->Hit(mixHit(4)), box->layerReward);
    EXPECT_EQ(box->Hit(mixHit(4)), 0);
    EXPECT_EQ(box->Hit(mixHit(5)), box->layerReward);
    EXPECT_EQ(box->layer(), 1);
}

TEST(SlotContent, AContentThatCannotTakeAHitAnswersNothing) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto hit = std::make_shared<HitContext>(board.field->fieldContext, slot, HitReason::Matching);
    auto hidden = board.Place<FakeChip>(slot);
    hidden->SetEnabled(false);
    EXPECT_EQ(hidden->Hit(hit), 0);
    auto marked = board.Place<FakeModifier>(slot);
    marked->MarkAsDestroyed();
    EXPECT_EQ(marked->Hit(hit), 0);
    EXPECT_FALSE(marked->destroying());
}

TEST(SlotContent, VariablesFollowTheContentsCapabilities) {
    FakeChip chip;
    const auto chipKinds = chip.GetVariblesTypes();
    ASSERT_EQ(chipKinds.size(), 1u);
    EXPECT_EQ(chipKinds[0].type, std::type_index(typeid(ColoredVariable)));
    auto colour = std::make_shared<ColoredVariable>();
    colour->info = ItemColorInfo::ByID(3);
    chip.SetupVariable(colour);
    EXPECT_EQ(chip.colorInfo(), ItemColorInfo::ByID(3));

    FakeLayeredBlock box;
    ASSERT_EQ(box.GetVariblesTypes().size(), 1u);
    EXPECT_EQ(box.GetVariblesTypes()[0].type, std::type_index(typeid(LayeredVariable)));
    auto layers = std::make_shared<LayeredVariable>();
    layers->count = 2;
    box.SetupVariable(layers);
    // The box has no colour, so the colour variable passes over it, and a null variable is
    // accepted as well. The layer of 2 set just before has to survive both calls.
    box.SetupVariable(colour);
    box.SetupVariable(nullptr);
    EXPECT_EQ(box.layer(), 2);
    // A single layer is no choice for a level to make.
    box.SetLayersCount(1);
    EXPECT_TRUE(box.GetVariblesTypes().empty());
}

// A group-block piece of a conveyor that is also a shelf part.
class FakeConveyorShelf final : public FakeBlock,
                                public IConveyorItem,
                                public IGroupblock_Divided,
                                public ICustomBigBlock {
public:
    int32_t GroupId() const override { return groupId; }
    void SetGroupId(int32_t value) override { groupId = value; }
    dataholders::ConveyorSide ConveyorSide() const override { return side; }
    void SetConveyorSide(dataholders::ConveyorSide value) override { side = value; }
    bool IsMainObject() const override { return main; }
    void SetIsMainObject(bool value) override { main = value; }
    int32_t ShelfId() const override { return shelf; }
    void SetShelfId(int32_t value) override { shelf = value; }
    platform::Event<IGroupblock_Divided&>& OnGetHit() override { return onGetHit; }
    int32_t CustomBigBlockXSize() const override { return 1; }
    void SetCustomBigBlockXSize(int32_t) override {}
    int32_t CustomBigBlockYSize() const override { return 1; }
    void SetCustomBigBlockYSize(int32_t) override {}

    int32_t groupId = 0;
    dataholders::ConveyorSide side = dataholders::ConveyorSide::Left;
    bool main = false;
    int32_t shelf = 0;
    platform::Event<IGroupblock_Divided&> onGetHit;
};

TEST(SlotContent, ConveyorAndShelfPartsTakeTheirGroupVariables) {
    FakeConveyorShelf part;
    const auto kinds = part.GetVariblesTypes();
    // The kinds are compared by index below, so their order counts as well as their number.
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].type, std::type_index(typeid(dataholders::Groupblock_ConveyorVariable)));
    EXPECT_EQ(kinds[1].type, std::type_index(typeid(dataholders::Groupblock_DividedVariable)));
    EXPECT_EQ(kinds[2].type, std::type_index(typeid(CustomBigSimpleBlockVariable)));

    auto conveyor = std::make_shared<dataholders::Groupblock_ConveyorVariable>();
    conveyor->groupId = 4;
    conveyor->ConveyorSide = dataholders::ConveyorSide::Top;
    conveyor->isMainObject = true;
    auto shelf = std::make_shared<dataholders::Groupblock_DividedVariable>();
    shelf->shelfId = 9;
    // Each variable writes its own fields only: the shelf variable applied second leaves group 4,
    // the Top side and the main flag from the conveyor variable in place.
    part.SetupVariable(conveyor);
    part.SetupVariable(shelf);
    EXPECT_EQ(part.groupId, 4);
    EXPECT_EQ(part.side, dataholders::ConveyorSide::Top);
    EXPECT_TRUE(part.main);
    EXPECT_EQ(part.shelf, 9);

    // A content without the capability ignores the kind.
    FakeBlock plain;
    plain.SetupVariable(conveyor);
    EXPECT_TRUE(plain.GetVariblesTypes().empty());
}

TEST(SlotContent, TheCellsColourIsThatOfItsFirstColouredContent) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::None());
    // The block does not implement IColored, so the search has to pass over it and go on to the
    // chip instead of answering None at the first content.
    board.Place<FakeBlock>(slot);
    auto chip = board.Place<FakeChip>(slot);
    chip->SetColorInfo(ItemColorInfo::ByID(4));
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::ByID(4));
}

TEST(SlotContent, RatingRoundsTheMissionMultipleToEven) {
    FakeChip chip;
    chip.SetDefaultRating(5);
    chip.MissionMultiplier = 0.5f;
    EXPECT_EQ(chip.GetRating(false), 5);
    // 5 times 0.5 is 2.5 and goes down to 2, while 7 times 0.5 is 3.5 and goes up to 4: a tie goes
    // to the even neighbour. Rounding halves up would give 3 here.
    EXPECT_EQ(chip.GetRating(true), 2);
    chip.SetDefaultRating(7);
    EXPECT_EQ(chip.GetRating(true), 4);
}

TEST(SlotContent, HideAndKillLeavesTheCellWithoutTheHubsDestructionEvents) {
    DestructionBoard board;
    board.chip->HideAndKill();
    // The cell is empty before any frame is stepped, while the kill is checked after three.
    // Neither the chip's stages nor the hub's events may be raised on this path.
    EXPECT_TRUE(board.chip->GetIsDestroyed());
    EXPECT_FALSE(board.slot->HasBaseContent<Chip>());
    board.Frames(3);
    EXPECT_TRUE(board.chip->isKilled());
    EXPECT_TRUE(board.stages.empty());
}

TEST(SlotContent, ABodyShowsItsContentAndItsSoundsPlayInTheBoardsCategory) {
    CellBoard board;
    auto audio = std::make_shared<RecordingAudio>();
    auto slot = board.MakeSlot(0, 0);
    auto box = std::make_shared<FakeLayeredBlock>();
    // Qualified to reach the LevelContent overload that takes the audio controller; the
    // two-argument Construct used in the layer test takes the effects instead.
    box->LevelContent::Construct(nullptr, nullptr, nullptr, audio);
    auto& object = board.scene->createGameObject("Box");
    auto& sounds = object.addComponent<SlotContentSoundContainer>();
    sounds.breakSound = "Crack";
    sounds.closeSound = "  ";
    sounds.destroySound = "Smash";
    auto& body = object.addComponent<SlotContentBody>();
    int told = 0;
    auto connection = body.OnSlotContentAdded.connect([&](SlotContentBody&) { ++told; });
    box->OnEmitBody(body);
    board.field->AddContent(box);
    slot->AddContent(box, false);
    EXPECT_EQ(body.slotContent(), box);
    EXPECT_EQ(told, 1);

    const auto hit = [&] { return std::make_shared<HitContext>(board.field->fieldContext, slot, HitReason::Matching); };
    slot->Hit(hit());
    EXPECT_EQ(audio->played, (std::vector<std::string>{"GamePlaySounds/Crack"}));
    // Skips the middle layer, so that the next hit is the destroying one; the zero delay lets the
    // sequence reach its sound within the five frames.
    box->SetLayer(1);
    box->destroyingDelay = 0.0f;
    slot->Hit(hit());
    board.Frames(5);
    // The blank close sound plays nothing; the destroy sound plays once the sequence gets there.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"GamePlaySounds/Crack", "GamePlaySounds/Smash"}));
    EXPECT_TRUE(box->isKilled());
}

TEST(SlotContent, AFastForwardedBoardGivesContentsNoBody) {
    CellBoard board;
    auto chip = std::make_shared<FakeChip>();
    // The simulation is given straight to the chip, which never joins a field here. It does not
    // allow bodies, so OnEmitBody has to leave both the chip and the body unlinked.
    chip->OnChangeSimulation(std::make_shared<FastForwardSimulation>());
    auto& body = board.scene->createGameObject("Chip").addComponent<SlotContentBody>();
    chip->OnEmitBody(body);
    EXPECT_EQ(chip->body(), nullptr);
    EXPECT_FALSE(body.slotContent());
}

// A pool of bodies as the game integration keeps them: bodies given back are parked, not
// destroyed, and handed out again.
class BodyPool final : public GenericObjectPool, public std::enable_shared_from_this<BodyPool> {
public:
    explicit BodyPool(platform::Scene& scene) : scene_(scene) {}
    // Hands out the body parked last, or makes one when none is parked. Both ways pass through
    // OnGetFromPool, so a body leaves here active and marked as out of the pool.
    platform::Ref<SpaceObject> Get() override {
        SlotContentBody* body = nullptr;
        if (!parked.empty()) {
            body = parked.back();
            parked.pop_back();
        } else {
            body = &scene_.createGameObject("PooledBody").addComponent<SlotContentBody>();
            // shared_from_this works only while a shared_ptr owns the pool, so the tests create it
            // with make_shared before the first Get; a pool on the stack would throw here.
            body->SetParentPool(shared_from_this());
        }
        body->OnGetFromPool();
        body->gameObject().setActive(true);
        return platform::Ref<SpaceObject>(body);
    }
    void Release(SpaceObject& body) override {
        // The reference cast throws std::bad_cast for a SpaceObject of another type. The pool
        // parks a plain pointer and does not own the object, which must therefore not be destroyed
        // while parked.
        auto& pooled = dynamic_cast<SlotContentBody&>(body);
        pooled.OnReleaseToPool();
        pooled.gameObject().setActive(false);
        parked.push_back(&pooled);
        ++released;
    }
    std::vector<SlotContentBody*> parked;
    int released = 0;

private:
    platform::Scene& scene_;
};

TEST(SlotContent, AKilledContentGivesItsBodyBackToItsPool) {
    CellBoard board;
    auto pool = std::make_shared<BodyPool>(*board.scene);
    auto slot = board.MakeSlot(0, 0);
    // The Ref is also the probe for whether the object still exists: it tests false once the body
    // is destroyed, which the raw pointer beside it could not show.
    const platform::Ref<SpaceObject> taken = pool->Get();
    auto* body = dynamic_cast<SlotContentBody*>(taken.get());
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsInPool());
    EXPECT_EQ(body->ParentPool(), pool);
    auto chip = std::make_shared<FakeChip>();
    chip->OnEmitBody(*body);
    board.field->AddContent(chip);
    slot->AddContent(chip, false);

    chip->Kill();
    board.Frames(2);
    EXPECT_EQ(pool->released, 1);
    EXPECT_TRUE(body->IsInPool());
    ASSERT_TRUE(taken) << "a pooled body outlives its content";
    EXPECT_FALSE(body->gameObject().isDestroying());

    // Killed again while parked, it stays parked once; taken again, it is out of the pool.
    body->Kill();
    // A second release would park the same pointer twice, and two later calls of Get would hand
    // one body to two contents.
    EXPECT_EQ(pool->released, 1);
    EXPECT_EQ(pool->Get().get(), body);
    EXPECT_FALSE(body->IsInPool());
}

TEST(SlotContent, ABodyWithoutALivePoolIsDestroyedWithItsContent) {
    CellBoard board;
    auto& loose = board.scene->createGameObject("Loose").addComponent<SlotContentBody>();
    const platform::Ref<SpaceObject> looseRef(&loose);
    auto orphanPool = std::make_shared<BodyPool>(*board.scene);
    const platform::Ref<SpaceObject> orphan = orphanPool->Get();
    // Drops the only owner of the pool. The body still has that pool as its parent, but a kill now
    // finds none to go back to and has to end in destruction.
    orphanPool.reset();

    auto first = std::make_shared<FakeChip>();
    first->OnEmitBody(loose);
    auto second = std::make_shared<FakeChip>();
    second->OnEmitBody(*orphan);
    first->Kill();
    second->Kill();
    board.scene->endFrame();
    EXPECT_FALSE(looseRef);
    EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

class SilentHaptics final : public GameplayHapticController {
public:
    void StartConstant(const std::string&, GameplayHapticSource) override {}
};
class SilentSounds final : public AudioController {
public:
    void PlayOneShot(const std::string&, const std::string&) override {}
};

// A slot content made by the container receives the level content's services and its own,
// whether it is asked for as itself, as a slot content or as a level content.
TEST(SlotContent, AContentMadeByTheContainerGetsBothSetsOfServices) {
    const auto sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Aliasing pointer: it points at the instantiator but shares ownership of the container, which
    // stays alive as long as this pointer does.
    auto instantiator = std::shared_ptr<platform::Instantiator>(sceneScope, &sceneScope->instantiator());
    // This one owns nothing, as its deleter is empty. It is bound into the container itself, where
    // an owning pointer would make the container keep itself alive.
    const std::shared_ptr<platform::Instantiator> self(instantiator.get(), [](platform::Instantiator*) {});
    auto templates = std::make_shared<GameplayPrefabsContainer>();
    auto creator = std::make_shared<GameplayItemCreator>(templates, self);
    auto sounds = std::make_shared<SilentSounds>();
    auto effects = std::make_shared<NoEffects>();
    auto haptics = std::make_shared<SilentHaptics>();
    sceneContainer.rebindInstance(self);
    sceneContainer.rebindInstance(templates);
    sceneContainer.rebindInstance(creator);
    // The base type is spelled out because the contents hold the service by that type; left to
    // deduction, the binding would be filed under SilentSounds.
    sceneContainer.rebindInstance<AudioController>(sounds);
    sceneContainer.rebindInstance<EffectCreator>(effects);
    sceneContainer.rebindInstance<GameplayHapticController>(haptics);
    SlotContent::Register<FakeChip>(*instantiator);

    const std::vector<std::shared_ptr<SlotContent>> made{
        instantiator->instantiate<FakeChip>(),
        instantiator->instantiate<SlotContent>(std::type_index(typeid(FakeChip))),
        std::dynamic_pointer_cast<SlotContent>(
            instantiator->instantiate<LevelContent>(std::type_index(typeid(FakeChip)))),
    };
    for (const auto& content : made) {
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->Instantiator, self);
        EXPECT_EQ(content->GameplayPrefabsContainer, templates);
        EXPECT_EQ(content->GameplayItemCreator, creator);
        EXPECT_EQ(content->AudioController, sounds);
        EXPECT_EQ(content->effectCreator, effects);
        EXPECT_EQ(content->gameplayHapticController, haptics);
    }
}

}  // namespace
}  // namespace velmora_test
