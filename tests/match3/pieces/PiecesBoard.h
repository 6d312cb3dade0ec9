#pragma once
// A board as the level flow builds it, with the real chips and falling rules: a launched puzzle
// space, one board built from an ASCII drawing with the shipped settings records. The chips
// count their landings; boards drawn with generators refill through the real ones.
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
#include "match3/model/LevelGameplay.h"
#include "match3/model/ProcessLocker.h"
#include "match3/model/PuzzleSpace.h"
#include "match3/model/Slot.h"
#include "match3/model/SlotModule.h"
#include "match3/model/Slots.h"
#include "match3/model/ports/AudioController.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/FieldArea.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/pieces/ChipPieces.h"
#include "match3/pieces/SimpleChip.h"
#include "match3/rules/FallingRules.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/rules/MatchThreeRules.h"
#include "match3/rules/RealisticChipPhysic.h"
#include "match3/runtime/GlobalCoroutine.h"
#include "platform/base/Clock.h"
#include "platform/content/ContentStore.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_pieces_test {

using namespace ombrix::gameplay::match3;

// The real ordinary chip, counting its landings.
class LandingChip : public SimpleChip {
public:
    void OnLand() override {
        ++landings;
        SimpleChip::OnLand();
    }
    int landings = 0;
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
inline void RegisterPieces() {
    static const bool done = [] {
        ChipPieces::Install();
        FallingRules::Install();
        LevelContentTypes::Register<LandingChip>("SimpleChip");
        return true;
    }();
    (void)done;
}

class PiecesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { RegisterPieces(); }
};
inline ::testing::Environment* const piecesEnvironment = ::testing::AddGlobalTestEnvironment(new PiecesEnvironment);

struct PiecesBoard : ::testing::Test {
    static constexpr float dt = 0.02f;

    PiecesBoard() : mainLoop(loop) {
        RegisterPieces();
        MatchThreeRules::Install();
        const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        loader = std::make_unique<GameplayPrefabsContainerLoader>(
            std::make_shared<platform::ContentStore>(std::vector{assets}));
        container = loader->Load();
        creator = std::make_shared<GameplayItemCreator>(container, instantiator);

        PuzzleSpace::Register(*instantiator);
        MatchThreeGameplay::Register(*instantiator);
        instantiator->bindInstance(scene);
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
    ~PiecesBoard() override {
        if (field) field->Kill();
        if (field && field->fieldContext) field->fieldContext->Destroy();
        field.reset();
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
        MatchThreeRules::Uninstall();
    }

    void Frame() {
        clock.advanceSeconds(dt);
        loop.step(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    // Launches the space and builds the level's first board; it is shown, not yet active.
    void Build(const std::string& drawing, const velmora_test::AsciiTable& table = {}) {
        const auto record = velmora_test::AsciiLevel({velmora_test::AsciiField{drawing}}, table);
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
        layout->randomSeed = 99;
        field = Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
        const auto build = space->core->Run(field->BuildStage());
        ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }));
        ASSERT_TRUE(field->gameplay);
    }
    // Activates and starts the board: the gravity runs and the chips may move.
    void Play() {
        field->gameplay->waitBetweenFallingChips = pacing;
        field->gameplay->InitializeAsActive();
        field->Start();
        ASSERT_TRUE(field->gameplay->IsPlaying());
    }

    // Plays the board until its chips have fallen and come to rest.
    bool FallAndSettle(int maxFrames = 300) {
        // Gravity prepares the falling rules in its first frames; a board counts as settled only
        // after it had a chance to move.
        Frames(3);
        return RunUntil([&] { return Settled(); }, maxFrames);
    }
    // The falling links and flows, as gravity prepares them, for boards that are not played.
    void PrepareFalling() {
        const auto physic = field->fieldContext->Get<rules::ChipPhysic>();
        ASSERT_TRUE(physic);
        physic->SetIncomingSlotForAllSlots();
        physic->UpdateFlows();
    }

    std::shared_ptr<Slot> SlotAt(int x, int y) const {
        const auto* slot = field->slots->all.tryGet(int2(x, y));
        return slot ? *slot : nullptr;
    }
    std::shared_ptr<LandingChip> ChipAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        return slot ? std::dynamic_pointer_cast<LandingChip>(slot->GetCurrentContent()) : nullptr;
    }
    std::vector<std::shared_ptr<LandingChip>> Chips() const {
        std::vector<std::shared_ptr<LandingChip>> found;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (auto chip = std::dynamic_pointer_cast<LandingChip>(slot->GetCurrentContent())) found.push_back(chip);
        return found;
    }
    // Every chip has nowhere to fall, sits centred and has stopped.
    bool Settled() const {
        for (const auto& chip : Chips())
            if (!chip->IsStable() || !chip->IsCentered() || chip->IsSimulating()) return false;
        return HasFlag(field->gameplay->state(), LevelGameplay::State::GravityStable);
    }
    // The colour ids of the chips, row by row from the top; -1 where there is none.
    std::vector<std::vector<int>> Colours() const {
        std::vector<std::vector<int>> rows;
        for (int y = layout->height() - 1; y >= 0; --y) {
            std::vector<int> row;
            for (int x = 0; x < layout->width(); ++x) {
                const auto chip = ChipAt(x, y);
                row.push_back(chip ? chip->colorInfo().ID : -1);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Gravity paces its restarts by the wall clock; the clock is in place before any board.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    // The pause between gravity's restarts of the chips' falls; the shipped record has none.
    float pacing = 0.1f;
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
};

}  // namespace velmora_pieces_test
