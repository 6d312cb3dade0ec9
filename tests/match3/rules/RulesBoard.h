#pragma once
// The shared board with the real match-three mode and colour rules, whose chips, falling rules
// and boxes are stand-ins: the test sets a chip's rest.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/model/ports/chips/ChipPhysicsPort.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipFixTime.h"
#include "match3/model/ports/chips/IChipGeneratorController.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/MatchThreeRules.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/content/ContentStore.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/support/AsciiLevel.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

// An ordinary chip whose rest the test decides.
class TestChip : public m3::Chip,
                 public m3::IColored,
                 public m3::IDestroyable,
                 public m3::IChipMotion,
                 public m3::IChipFixTime {
public:
    m3::ItemColorInfo colorInfo() const override { return m3::SlotContent::colorInfo(); }
    void SetColorInfo(m3::ItemColorInfo value) override { m3::SlotContent::SetColorInfo(value); }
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
    static inline std::vector<m3::int2>* coloured = nullptr;
    void InitializeColor() override {
        if (coloured)
            if (const auto* module = slotModule())
                if (const auto cells = module->Slots(); !cells.empty() && cells.front())
                    coloured->push_back(cells.front()->coordinate);
        m3::Chip::InitializeColor();
    }

    bool slow = true;
    bool centred = true;
    bool isDestroying = false;
    float fixTime = 0.0f;
};

class TestBox : public m3::Block {
public:
    std::string ClassName() const override { return "TestBox"; }
};

// Chips that never fall: the board is stable as soon as gravity looks at it.
class TestPhysic : public m3::ChipPhysic {
public:
    void SetIncomingSlotForAllSlots() override {}
};

// A board without generators; without one gravity never starts, so a test adds it when it
// wants the board to settle.
class NoGenerators : public m3::LevelContent, public m3::IChipGeneratorController {
public:
    bool Generate() override { return false; }
    bool IsReadyToGenerate() override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(NoGenerators); }
};

// The stand-ins behind the names of the ordinary chip, the falling rules and the box.
inline void RegisterRules() {
    m3::LevelContentTypes::Register<TestChip>("SimpleChip");
    m3::LevelContentTypes::Register<TestPhysic>("RealisticChipPhysic");
    m3::LevelContentTypes::Register<TestBox>("Box");
}

struct StandInPieces {
    static void Register() { RegisterRules(); }
};

struct RulesBoard : velmora_test::BoardFixture<StandInPieces> {
    std::shared_ptr<TestChip> ChipAt(int x, int y) const { return ContentAt<TestChip>(x, y); }
};

}  // namespace velmora_test
