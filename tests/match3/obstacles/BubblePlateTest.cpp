// The bubble-plate block on a real board: a rocket wears the plates of the slots it crosses, a
// match the plates straight beside it, one hit context each plate once; a worn-out plate leaves
// and stops drawing seeking pieces, and the block goes with its last plate.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/multi_slot/BubblePlate.h"
#include "match3/obstacles/blocks/multi_slot/S_Match2_22.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"

namespace velmora_test {
namespace {

using m3::HitReason;
using m3::int2;

// The block at (1, 1) over the red match at (1, 0), (2, 0), (3, 0), and a row rocket at (0, 1)
// whose line crosses its two lower slots.
constexpr const char* board = R"(
    g b g b g
    b _ _ y b
    H S _ y g
    b r r r p
)";

// Plate offsets from the anchor, in the order the designers list them.
const std::vector<int2> plates{{0, 0}, {0, 1}, {1, 0}, {1, 1}};

struct BubblePlates : MultiSlotBoard {
    void BuildBoard() {
        ASSERT_NO_FATAL_FAILURE(Build(board, {{'S', {Id("S_Match2_22")}}, {'H', {Id("RocketH")}}}));
        block = ContentAt<m3::S_Match2_22>(1, 1);
        ASSERT_TRUE(block);
        GiveBody();
    }
    // A body with one plate of two layers per covered slot, each layer with its own look.
    void GiveBody() {
        auto& body = scene->createGameObject("S_Match2_22");
        auto& sounds = body.addComponent<m3::SlotContentSoundContainer>();
        sounds.breakSound = "PlatePop";
        sounds.destroySound = "PlatesGone";
        block->SlotContentSoundContainer = &sounds;
        // Obstacles are not made through the container yet: the board's sound interface by hand.
        block->AudioController = audio;
        manager = &body.addComponent<m3::BubblePlateChildManager>();
        for (const int2 offset : plates) {
            auto& plateObject = body.createChild("plate");
            auto& plate = plateObject.addComponent<m3::BubblePlateChild>();
            plate.ChildLocalCoordinate = offset;
            for (const int32_t id : {1, 2}) {
                auto& look = plateObject.createChild("layer").addComponent<m3::BubblePlateChildLayer>();
                look.LayerID = id;
                look.visualObject = &look.gameObject().createChild("visual");
                look.particleObject = &look.gameObject().createChild("particle");
                look.particleObject->setActive(false);
                plate.ChildLayers.emplace_back(&look);
            }
            manager->childs.emplace_back(&plate);
        }
        block->SetBody(&body.addComponent<m3::SpaceObject>());
        ASSERT_EQ(block->childManager.get(), manager);
    }
    // The layers left on each plate, in the order of `plates`; 0 for a plate that has left.
    std::vector<int32_t> Layers() const {
        std::vector<int32_t> left;
        for (const int2 offset : plates) {
            const auto* plate = manager->Find(offset);
            left.push_back(plate ? plate->Layer : 0);
        }
        return left;
    }

    std::shared_ptr<m3::S_Match2_22> block;
    m3::BubblePlateChildManager* manager = nullptr;
};

TEST_F(BubblePlates, ARocketAcrossTwoCoveredSlotsWearsTheirTwoPlatesOnly) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard());
    SlotAt(0, 1)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(0, 1), HitReason::Player));
    ASSERT_TRUE(RunUntil([&] { return Layers() != std::vector<int32_t>{2, 2, 2, 2}; }, 100));
    Frames(30);
    EXPECT_EQ(Layers(), (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(audio->Count("PlatePop"), 2);
    EXPECT_TRUE(block->IsAlive());
}

TEST_F(BubblePlates, AMatchBelowWearsTheTwoLowerPlatesAndEveryHitScoresNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard());
    bool matched = false;
    const auto heard = field->events->onMatch.Add([&] { matched = true; });
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return matched; }, 100));
    Frames(5);
    EXPECT_EQ(Layers(), (std::vector<int32_t>{1, 2, 1, 2}));

    EXPECT_EQ(Blast({{1, 2}, {2, 2}}), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Layers(), (std::vector<int32_t>{1, 1, 1, 1}));
}

TEST_F(BubblePlates, AWornOutPlateLeavesAndTheBlockGoesWithTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard());
    for (const auto& plate : manager->childs) plate->Layer = 1;
    const auto& firstLook = *manager->childs[0]->ChildLayers[0];

    EXPECT_EQ(Blast({{1, 1}}), (std::vector<int32_t>{0}));
    EXPECT_EQ(Layers(), (std::vector<int32_t>{0, 1, 1, 1}));
    EXPECT_FALSE(firstLook.visualObject->activeSelf());
    EXPECT_TRUE(firstLook.particleObject->activeSelf());
    int32_t flights = -1;
    EXPECT_FALSE(block->CanSlotBeTargeted(*SlotAt(1, 1), flights)) << "its plate is gone";
    EXPECT_EQ(flights, 0);
    EXPECT_TRUE(block->CanSlotBeTargeted(*SlotAt(2, 2), flights));
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(block->IsAlive());
    EXPECT_EQ(audio->Count("PlatesGone"), 0);

    // One hit context over the other three slots wears each of their plates once, on its first
    // delivery; the later deliveries are refused.
    EXPECT_EQ(Blast({{1, 2}, {2, 1}, {2, 2}}), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(manager->IsAllChildsDestroyed());
    EXPECT_EQ(audio->Count("PlatesGone"), 1);
    Blast({{2, 2}});
    EXPECT_EQ(audio->Count("PlatesGone"), 1) << "a blast on the leaving block sounds nothing";
    ASSERT_TRUE(RunUntil([&] { return !block->IsAlive(); }, 20));
    EXPECT_EQ(ContentAt(2, 2), nullptr);
}

TEST_F(BubblePlates, AMixReachingOnePlateTwiceWearsItOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard());
    constexpr int32_t mix = 7;
    EXPECT_EQ(MixFrom(mix, {1, 1}, {1, 1}), 0);
    EXPECT_EQ(MixFrom(mix, {1, 1}, {1, 1}), 0);
    EXPECT_EQ(Layers(), (std::vector<int32_t>{1, 2, 2, 2}));
    MixFrom(mix + 1, {1, 1}, {1, 1});
    EXPECT_EQ(Layers(), (std::vector<int32_t>{0, 2, 2, 2})) << "another mix wears it anew";
}

TEST_F(BubblePlates, ABlockWhoseRecordAndBodyListNoPlatesBreaksAtItsFirstHit) {
    AddRecord<m3::dataholders::S_Match2_22Data>();
    ASSERT_NO_FATAL_FAILURE(Build(board, {{'S', {Id("S_Match2_22")}}, {'H', {Id("RocketH")}}}));
    const auto bare = ContentAt<m3::S_Match2_22>(1, 1);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->childManager);
    EXPECT_EQ(Blast({{2, 2}}), (std::vector<int32_t>{0}));
    ASSERT_TRUE(RunUntil([&] { return !bare->IsAlive(); }, 20));
}

// Without a body the block wears the plates of the shipped record: four plates of two layers,
// eight plate hits in all, each slot a target while its plate lives.
TEST_F(BubblePlates, WithoutABodyTheShippedRecordsFourTwoLayerPlatesTakeEightHits) {
    // The board's own record is a test record: it takes the plates of the shipped one.
    std::shared_ptr<m3::dataholders::S_Match2_22Data> shipped;
    ASSERT_TRUE(m3::GameplayPrefabsContainerLoader(store).Load()->TryGetData("S_Match2_22", shipped));
    ASSERT_EQ(shipped->Plates.size(), 4u);
    for (const auto& plate : shipped->Plates) EXPECT_EQ(plate.Layers, 2);
    std::shared_ptr<m3::dataholders::S_Match2_22Data> own;
    ASSERT_TRUE(container->TryGetData("S_Match2_22", own));
    own->Plates = shipped->Plates;
    ASSERT_NO_FATAL_FAILURE(Build(board, {{'S', {Id("S_Match2_22")}}, {'H', {Id("RocketH")}}}));
    const auto bodiless = ContentAt<m3::S_Match2_22>(1, 1);
    ASSERT_TRUE(bodiless);
    ASSERT_TRUE(bodiless->childManager);
    EXPECT_EQ(bodiless->childManager->childs.size(), 4u);
    const std::vector<int2> covered{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (const int2 cell : covered) {
        int32_t flights = 0;
        EXPECT_TRUE(bodiless->CanSlotBeTargeted(*SlotAt(cell._x, cell._y), flights));
        EXPECT_EQ(flights, 2);
    }
    int hits = 0;
    for (int round = 0; round < 2; ++round)
        for (const int2 cell : covered) {
            EXPECT_TRUE(bodiless->IsAlive() && !bodiless->destroying()) << "after " << hits << " hits";
            Blast({cell});
            ++hits;
        }
    EXPECT_TRUE(bodiless->childManager->IsAllChildsDestroyed());
    ASSERT_TRUE(RunUntil([&] { return !bodiless->IsAlive(); }, 20)) << "gone with its eighth plate hit";
}

// A body made from a template wears its own plates: the copy's references lead into the copy.
TEST_F(BubblePlates, ACopiedBodyWearsItsOwnPlatesAndLeavesTheTemplatesAlone) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard());
    auto& original = manager->gameObject();
    auto& copy = scene->instantiate(original);
    auto* copied = copy.getComponent<m3::BubblePlateChildManager>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->childs.size(), manager->childs.size());
    for (size_t i = 0; i < copied->childs.size(); ++i) {
        EXPECT_NE(copied->childs[i].get(), manager->childs[i].get());
        EXPECT_EQ(&copied->childs[i]->gameObject().transform().parent()->gameObject(), &copy);
        for (const auto& look : copied->childs[i]->ChildLayers) {
            EXPECT_EQ(&look->gameObject().transform().parent()->gameObject(), &copied->childs[i]->gameObject());
            EXPECT_EQ(&look->visualObject->transform().parent()->gameObject(), &look->gameObject());
        }
    }
    EXPECT_TRUE(copied->HitAChild({0, 0}, nullptr));
    EXPECT_EQ(copied->Find({0, 0})->Layer, 1);
    EXPECT_EQ(manager->Find({0, 0})->Layer, 2) << "the template's plate is untouched";
    EXPECT_TRUE(manager->Find({0, 0})->ChildLayers[1]->visualObject->activeSelf());
}

// A record's plates are bounded: a second plate at one offset is left out, layers are kept
// within 1 to 8, and a list longer than any block is cut, each with a line in the log.
TEST(RecordPlates, ARecordsPlatesAreKeptWithinBounds) {
    using Spec = m3::BubblePlateChildManager::PlateSpec;
    platform::LogCapture log;
    const auto made = m3::BubblePlateChildManager::MakePlatesBody(
        {Spec{{0, 0}, 2}, Spec{{0, 0}, 3}, Spec{{1, 0}, 0}, Spec{{0, 1}, 40}}, "S_Match2_22");
    ASSERT_TRUE(made);
    const auto* plates = made->getComponent<m3::BubblePlateChildManager>();
    ASSERT_EQ(plates->childs.size(), 3u);
    EXPECT_EQ(plates->Find({0, 0})->Layer, 2) << "the first plate at an offset stays";
    EXPECT_EQ(plates->Find({1, 0})->Layer, 1);
    EXPECT_EQ(plates->Find({0, 1})->Layer, 8);
    EXPECT_EQ(plates->Find({0, 1})->ChildLayers.size(), 8u) << "a look for each layer";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "S_Match2_22"), 3u);

    std::vector<Spec> many;
    for (int i = 0; i < 40; ++i) many.push_back({{i, 0}, 2});
    const auto cut = m3::BubblePlateChildManager::MakePlatesBody(many, "S_Match2_22");
    EXPECT_EQ(cut->getComponent<m3::BubblePlateChildManager>()->childs.size(), 16u);
    EXPECT_FALSE(m3::BubblePlateChildManager::MakePlatesBody({}, "S_Match2_22")) << "no plates, no body";
}

}  // namespace
}  // namespace velmora_test
