#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellFixture.h"
#include "match3/model/HitContext.h"
#include "match3/model/LevelEvents.h"
#include "match3/model/PuzzleSimulation.h"
#include "match3/model/SlotContentBody.h"
#include "match3/model/SlotContentSoundContainer.h"
#include "match3/model/ports/AudioController.h"
#include "platform/scene/GameObject.h"

namespace velmora_test {
namespace {

// Records the effects contents ask for.
class RecordingEffects final : public EffectCreator {
public:
    std::shared_ptr<Effect> Emit(Field&, const std::string& templateName, platform::Vector2,
                                 Callbacks callbacks) override {
        emitted.push_back(templateName);
        callbackCounts.push_back(callbacks.size());
        return nullptr;
    }
    std::vector<std::string> emitted;
    std::vector<size_t> callbackCounts;
};

// A chip that writes every stage of its destruction, with the frame it happened in.
class RecordingChip final : public FakeChip {
public:
    void OnStartDestroyingBeforeDelay() override { Note("before delay"); }
    void OnStartDestroying() override { Note("start destroying"); }
    void OnEndDestroying() override { Note("end destroying"); }
    void Note(const std::string& stage) { stages->push_back(stage + " @" + std::to_string(*frame)); }

    std::vector<std::string>* stages = nullptr;
    const int* frame = nullptr;
};

struct DestructionBoard : CellBoard {
    DestructionBoard() {
        slot = MakeSlot(0, 0);
        chip = std::make_shared<RecordingChip>();
        chip->stages = &stages;
        chip->frame = &frame;
        field->AddContent(chip);
        slot->AddContent(chip, false);
        connections.add(chip->OnObjectDestroyed.connect([this] { stages.push_back("object destroyed @" + std::to_string(frame)); }));
        connections.add(field->events->onStartDestroying.Add([this](SlotContent&, HitContext* hit) {
            stages.push_back(std::string("hub start destroying") + (hit ? " with hit" : "") + " @" + std::to_string(frame));
        }));
        connections.add(field->events->onSlotContentDestroyed.Add(
            [this](SlotContent&) { stages.push_back("hub destroyed @" + std::to_string(frame)); }));
        connections.add(field->events->onSomeContentDestroyed.Add(
            [this] { stages.push_back("hub some destroyed @" + std::to_string(frame)); }));
    }
    void Step() {
        ++frame;
        Frame();
    }
    // Frames until the stage shows up (at most `limit`).
    int FramesUntil(const std::string& stage, int limit = 100) {
        for (int i = 0; i < limit; ++i) {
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
    EXPECT_LE(started, 11);
    ASSERT_NE(board.FramesUntil("hub some destroyed"), -1);
    // One frame after starting, the hub hears of it; the destroy show takes one more frame.
    const std::string s = std::to_string(started);
    const std::string n = std::to_string(started + 1);
    const std::string e = std::to_string(started + 2);
    EXPECT_EQ(board.stages, (std::vector<std::string>{"before delay @0", "start destroying @" + s,
                                                       "hub start destroying with hit @" + n, "object destroyed @" + n,
                                                       "end destroying @" + e, "hub destroyed @" + e,
                                                       "hub some destroyed @" + e}));
    EXPECT_TRUE(board.chip->isKilled());
    EXPECT_FALSE(board.slot->HasBaseContent<Chip>());
}

TEST(SlotContent, UnderFastForwardTheDelayTakesExactlyOneFrame) {
    DestructionBoard board;
    board.field->SetSimulation(std::make_shared<FastForwardSimulation>());
    board.chip->destroyingDelay = 0.2f;
    board.slot->Hit(std::make_shared<HitContext>(board.field->fieldContext, board.slot, HitReason::Matching));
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
    auto effects = std::make_shared<RecordingEffects>();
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
    EXPECT_EQ(box->changes, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(effects->emitted, (std::vector<std::string>{"LayerDown", "LayerDown"}));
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
    for (const Case c : {Case{7, HitReason::BombExplosion, false}, Case{7, HitReason::Matching, true},
                         Case{8, HitReason::BombExplosion, true}}) {
        SCOPED_TRACE(std::to_string(c.hitSolution) + " " + std::to_string(static_cast<int>(c.reason)));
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

TEST(SlotContent, RatingRoundsTheMissionMultipleToEven) {
    FakeChip chip;
    chip.SetDefaultRating(5);
    chip.MissionMultiplier = 0.5f;
    EXPECT_EQ(chip.GetRating(false), 5);
    EXPECT_EQ(chip.GetRating(true), 2);
    chip.SetDefaultRating(7);
    EXPECT_EQ(chip.GetRating(true), 4);
}

TEST(SlotContent, HideAndKillLeavesTheCellWithoutTheHubsDestructionEvents) {
    DestructionBoard board;
    board.chip->HideAndKill();
    EXPECT_TRUE(board.chip->GetIsDestroyed());
    EXPECT_FALSE(board.slot->HasBaseContent<Chip>());
    board.Frames(3);
    EXPECT_TRUE(board.chip->isKilled());
    EXPECT_TRUE(board.stages.empty());
}

class RecordingAudio final : public AudioController {
public:
    void PlayOneShot(const std::string& category, const std::string& sound) override {
        played.push_back(category + "/" + sound);
    }
    std::vector<std::string> played;
};

TEST(SlotContent, ABodyShowsItsContentAndItsSoundsPlayInTheBoardsCategory) {
    CellBoard board;
    auto audio = std::make_shared<RecordingAudio>();
    auto slot = board.MakeSlot(0, 0);
    auto box = std::make_shared<FakeLayeredBlock>();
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
    chip->OnChangeSimulation(std::make_shared<FastForwardSimulation>());
    auto& body = board.scene->createGameObject("Chip").addComponent<SlotContentBody>();
    chip->OnEmitBody(body);
    EXPECT_EQ(chip->body(), nullptr);
    EXPECT_FALSE(body.slotContent());
}

}  // namespace
}  // namespace velmora_test
