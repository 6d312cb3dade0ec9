#pragma once
// A board the way the level flow builds it: a launched puzzle space and one board built from an
// ASCII drawing (or a level record) with the shipped settings records, the real match-three
// mode, a fake clock and a bounded frame loop.
//
// `BoardFixture<Pieces>` takes the kinds of pieces as a parameter: `Pieces::Register()` says which
// classes stand behind the records' names (the real chips and falling rules, or a test's
// stand-ins). The class list and the content storage are process-wide, so a fixture puts its
// classes in place with a fresh storage and gives the previous list back when it ends: boards of
// different kinds can share one test binary. `PlayBoard` is the board with the real ones.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/BoardWiring.h"
#include "match3/rules/falling/ChipPhysic.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/ports/FirstMovePort.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Clock.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

using m3::RecordingInput;

// The real chips and falling rules.
struct RealPieces {
    static void Register() { m3::InstallBoardPieces(); }
};

template <class Pieces>
struct BoardFixture : ::testing::Test {
    static constexpr float dt = 0.02f;

    BoardFixture() : mainLoop(loop) {
        const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        store = std::make_shared<platform::ContentStore>(std::vector{assets});
        loader = std::make_unique<m3::GameplayPrefabsContainerLoader>(store);
        container = loader->Load();
        creator = std::make_shared<m3::GameplayItemCreator>(container, instantiator);

        // The board is wired as the game wires it, with this board's kinds of pieces.
        m3::BoardServices services;
        services.contentClasses = &Pieces::Register;
        services.scene = scene;
        services.loop = &loop;
        services.carrier = carrier;
        services.container = container;
        services.creator = creator;
        services.store = store;
        services.audio = audio;
        services.input = input;
        m3::Bind(sceneContainer, services);
        m3::LevelContent::ResetStorage();
        controller.Construct(instantiator, carrier, nullptr, nullptr);
        controller.fieldRect = area;
    }
    ~BoardFixture() override {
        if (field) field->Kill();
        if (field && field->fieldContext) field->fieldContext->Destroy();
        field.reset();
        gameplay.reset();
        m3::Space::ResetAll();
        m3::GlobalCoroutine::GetCore().Clear();
        m3::LevelContentTypes::Restore(std::move(savedKinds));
        m3::LevelContent::ResetStorage();
    }

    // One frame: the fake clock and the frame loop move on by dt.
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

    // Launches the space and builds the record's first board; it is shown, not yet active.
    void Build(const m3::ScriptableLevel& record) {
        carrier->Data = std::make_shared<m3::ScriptableLevel>(record);
        m3::PuzzleSpace::Start(*instantiator);
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& made : m3::Space::all())
                if (auto typed = std::dynamic_pointer_cast<m3::PuzzleSpace>(made);
                    typed && typed->context()->template GetArgument<m3::ProcessLocker>()) {
                    space = typed;
                    return true;
                }
            return false;
        }));
        layout = std::make_shared<m3::Level>();
        layout->LoadData(record.FieldsData[0]);
        layout->randomSeed = seed;
        field = m3::Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
        const auto build = space->core->Run(field->BuildStage());
        ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }));
        gameplay = std::dynamic_pointer_cast<m3::MatchThreeGameplay>(field->gameplay);
        ASSERT_TRUE(gameplay) << "every board plays the match-three mode";
    }
    void Build(const std::string& drawing, const AsciiTable& table = {}) {
        Build(AsciiLevel({AsciiField{drawing}}, table));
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
        const auto physic = field->fieldContext->template Get<m3::rules::ChipPhysic>();
        ASSERT_TRUE(physic);
        physic->SetIncomingSlotForAllSlots();
        physic->UpdateFlows();
    }

    std::shared_ptr<m3::Slot> SlotAt(int x, int y) const {
        const auto* slot = field->slots->all.tryGet(m3::int2(x, y));
        return slot ? *slot : nullptr;
    }
    template <class T = m3::SlotContent>
    std::shared_ptr<T> ContentAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        return slot ? std::dynamic_pointer_cast<T>(slot->GetCurrentContent()) : nullptr;
    }
    template <class T = m3::Chip>
    std::vector<std::shared_ptr<T>> Contents() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (auto typed = std::dynamic_pointer_cast<T>(slot->GetCurrentContent())) found.push_back(typed);
        return found;
    }
    // Every chip has nowhere to fall, sits centred and has stopped, and gravity says so too.
    bool Settled() const {
        for (const auto& chip : Contents<m3::Chip>())
            if (auto* motion = dynamic_cast<m3::IChipMotion*>(chip.get());
                motion && (!motion->IsStable() || !motion->IsCentered() || motion->IsSimulating()))
                return false;
        return HasFlag(field->gameplay->state(), m3::LevelGameplay::State::GravityStable);
    }
    // The colour ids of the chips, row by row from the top; -1 where there is none.
    std::vector<std::vector<int>> Colours() const {
        std::vector<std::vector<int>> rows;
        for (int y = layout->height() - 1; y >= 0; --y) {
            std::vector<int> row;
            for (int x = 0; x < layout->width(); ++x) {
                const auto content = ContentAt(x, y);
                row.push_back(content && dynamic_cast<m3::Chip*>(content.get()) ? content->colorInfo().ID : -1);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // First of all members: the classes behind the records' names before this board's.
    std::vector<m3::LevelContentTypes::Entry> savedKinds = m3::LevelContentTypes::Snapshot();
    // Gravity paces its restarts by the wall clock; the clock is in place before any board.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    int64_t seed = 4242;
    // The pause between gravity's restarts of the chips' falls; the shipped record has none.
    float pacing = 0.1f;
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier =
        std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    std::shared_ptr<m3::RecordingAudio> audio = std::make_shared<m3::RecordingAudio>();
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>();
    std::shared_ptr<platform::ContentStore> store;
    std::unique_ptr<m3::GameplayPrefabsContainerLoader> loader;
    std::shared_ptr<m3::GameplayPrefabsContainer> container;
    std::shared_ptr<m3::GameplayItemCreator> creator;
    // The game's board area: 10 by 20 units around the origin.
    std::shared_ptr<m3::FixedFieldArea> area =
        std::make_shared<m3::FixedFieldArea>(platform::Rect{-5.0f, -10.0f, 10.0f, 20.0f});
    m3::Controller controller;
    std::shared_ptr<m3::PuzzleSpace> space;
    std::shared_ptr<m3::Level> layout;
    std::shared_ptr<m3::Field> field;
    std::shared_ptr<m3::MatchThreeGameplay> gameplay;
};

using PlayBoard = BoardFixture<RealPieces>;

}  // namespace velmora_test
