#pragma once
// The shared board with the real match-three mode and colour rules, whose chips, falling rules
// and boxes are stand-ins: the test sets a chip's rest.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/Controller.h"
#include "match3/model/Field.h"
#include "match3/model/GameplayItemCreator.h"
#include "match3/model/GameplayPrefabsContainerLoader.h"
#include "match3/model/Level.h"
#include "match3/model/LevelContentTypes.h"
#include "match3/model/ProcessLocker.h"
#include "match3/model/PuzzleSpace.h"
#include "match3/model/Slot.h"
#include "match3/model/SlotModule.h"
#include "match3/model/SlotContentInterfaces.h"
#include "match3/model/Slots.h"
#include "match3/model/ports/AudioController.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/Chip.h"
#include "match3/model/ports/ChipGeneratorController.h"
#include "match3/model/ports/ChipMotion.h"
#include "match3/model/ports/ChipPhysic.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/FieldArea.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/rules/ChipFixTime.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/rules/MatchThreeRules.h"
#include "match3/runtime/GlobalCoroutine.h"
#include "platform/content/ContentStore.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/support/AsciiLevel.h"
#include "tests/support/PlayBoard.h"

namespace velmora_rules_test {

using namespace ombrix::gameplay::match3;

// An ordinary chip whose rest the test decides.
class TestChip : public Chip, public IColored, public IDestroyable, public IChipMotion, public IChipFixTime {
public:
    ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(ItemColorInfo value) override { SlotContent::SetColorInfo(value); }
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return 10; }
    void SetScoreReward(int32_t) override {}
    bool destroying() const override { return isDestroying; }
    bool CanHitUnderCollectOnHit() const override { return false; }

    void StartSimulation(float) override {}
    void StopSimulation() override {}
    bool IsStable() override { return true; }
    bool IsStableByVelocity() override { return slow; }
    bool IsCentered() override { return centred; }
    bool IsSimulating() override { return false; }
    void FixTime(bool ready) override { fixTime = ready ? 0.0f : (time() ? time()->AbsoluteTime : 0.0f); }
    float lastFixTime() const override { return fixTime; }

    std::string ClassName() const override { return "TestChip"; }

    // Where a test wants to see the order in which the board colours its chips.
    static inline std::vector<int2>* coloured = nullptr;
    void InitializeColor() override {
        if (coloured)
            if (const auto* module = slotModule())
                if (const auto cells = module->Slots(); !cells.empty() && cells.front())
                    coloured->push_back(cells.front()->coordinate);
        Chip::InitializeColor();
    }

    bool slow = true;
    bool centred = true;
    bool isDestroying = false;
    float fixTime = 0.0f;
};

class TestBox : public Block {
public:
    std::string ClassName() const override { return "TestBox"; }
};

// Chips that never fall: the board is stable as soon as gravity looks at it.
class TestPhysic : public ChipPhysic {
public:
    void SetIncomingSlotForAllSlots() override {}
};

// A board without generators; without one gravity never starts, so a test adds it when it
// wants the board to settle.
class NoGenerators : public LevelContent, public IChipGeneratorController {
public:
    bool Generate() override { return false; }
    bool IsReadyToGenerate() override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(NoGenerators); }
};

// Once per process, before the content storage first loads the shipped records.
inline void RegisterRules() {
    static const bool done = [] {
        LevelContentTypes::Register<TestChip>("SimpleChip");
        LevelContentTypes::Register<TestPhysic>("RealisticChipPhysic");
        LevelContentTypes::Register<TestBox>("Box");
        return true;
    }();
    (void)done;
}

struct StandInPieces {
    static void Register() { RegisterRules(); }
};

struct RulesBoard : velmora_test::BoardFixture<StandInPieces> {
    std::shared_ptr<TestChip> ChipAt(int x, int y) const { return ContentAt<TestChip>(x, y); }
};

}  // namespace velmora_rules_test
