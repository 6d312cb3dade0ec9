#pragma once
// A board the way the level flow builds it, with the real match-three mode and colour rules: a
// launched puzzle space, one board built from an ASCII drawing with the shipped settings
// records, then activated. The chips are stand-ins whose rest the test sets.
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

class SilentAudio : public AudioController {
public:
    void PlayOneShot(const std::string&, const std::string&) override {}
};

class NoEffects : public EffectCreator {
public:
    std::shared_ptr<Effect> Emit(Field&, const std::string&, platform::Vector2, Callbacks) override { return nullptr; }
};

class NoPools : public LevelContentPools {
public:
    SpaceObject* Get(const std::string&) override { return nullptr; }
};

class WholeArea : public IFieldArea {
public:
    bool IsActiveAndEnabled() const override { return true; }
    platform::Rect WorldRect() const override { return {-5.0f, -10.0f, 10.0f, 20.0f}; }
    std::array<platform::Vector3, 4> WorldCorners() const override {
        return {platform::Vector3(-5, -10), platform::Vector3(-5, 10), platform::Vector3(5, 10),
                platform::Vector3(5, -10)};
    }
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

struct RulesBoard : ::testing::Test {
    static constexpr float dt = 0.02f;

    RulesBoard() : mainLoop(loop) {
        RegisterRules();
        MatchThreeRules::Install();
        const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        loader = std::make_unique<GameplayPrefabsContainerLoader>(
            std::make_shared<platform::ContentStore>(std::vector{assets}));
        container = loader->Load();
        creator = std::make_shared<GameplayItemCreator>(container, instantiator);

        PuzzleSpace::Register(*instantiator);
        MatchThreeGameplay::Register(*instantiator);
        instantiator->bindInstance(scene);
        // The fixture owns the instantiator; its own binding only points at it.
        instantiator->bindInstance(std::shared_ptr<platform::Instantiator>(instantiator.get(), [](auto*) {}));
        instantiator->bindInstance(carrier);
        instantiator->bindInstance(container);
        instantiator->bindInstance(std::shared_ptr<GameplayItemCreator>(creator.get(), [](auto*) {}));
        instantiator->bindInstance<AudioController>(std::make_shared<SilentAudio>());
        instantiator->bindInstance<EffectCreator>(std::make_shared<NoEffects>());
        instantiator->bindInstance<LevelContentPools>(std::make_shared<NoPools>());
        GlobalCoroutine::Instance();
        controller.Construct(instantiator, carrier, nullptr, nullptr);
        controller.fieldRect = area;
    }
    ~RulesBoard() override {
        if (field) field->Kill();
        if (field && field->fieldContext) field->fieldContext->Destroy();
        field.reset();
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
        MatchThreeRules::Uninstall();
    }

    void Frame() { loop.step(dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    // Launches the space and builds the level's first board; it is shown, not yet active.
    void Build(const ScriptableLevel& record) {
        carrier->Data = std::make_shared<ScriptableLevel>(record);
        PuzzleSpace::Start(*instantiator);
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& made : Space::all())
                if (auto typed = std::dynamic_pointer_cast<PuzzleSpace>(made);
                    typed && typed->context()->GetArgument<ProcessLocker>()) {
                    space = typed;
                    return true;
                }
            return false;
        }));
        layout = std::make_shared<Level>();
        layout->LoadData(record.FieldsData[0]);
        layout->randomSeed = seed;
        field = Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
        const auto build = space->core->Run(field->BuildStage());
        ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }));
        gameplay = std::dynamic_pointer_cast<MatchThreeGameplay>(field->gameplay);
        ASSERT_TRUE(gameplay) << "every board plays the match-three mode";
    }

    std::shared_ptr<TestChip> ChipAt(int x, int y) const {
        const auto* slot = field->slots->all.tryGet(int2(x, y));
        return slot && *slot ? std::dynamic_pointer_cast<TestChip>((*slot)->GetCurrentContent()) : nullptr;
    }

    int64_t seed = 4242;
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    std::shared_ptr<platform::Instantiator> instantiator = std::make_shared<platform::Instantiator>();
    std::shared_ptr<DataCarrier<ScriptableLevel>> carrier = std::make_shared<DataCarrier<ScriptableLevel>>();
    std::unique_ptr<GameplayPrefabsContainerLoader> loader;
    std::shared_ptr<GameplayPrefabsContainer> container;
    std::shared_ptr<GameplayItemCreator> creator;
    std::shared_ptr<WholeArea> area = std::make_shared<WholeArea>();
    Controller controller;
    std::shared_ptr<PuzzleSpace> space;
    std::shared_ptr<Level> layout;
    std::shared_ptr<Field> field;
    std::shared_ptr<MatchThreeGameplay> gameplay;
};

}  // namespace velmora_rules_test
