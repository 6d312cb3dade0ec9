/*
 * Registers fake slot contents once per process, then gives a test a small board that it steps by
 * hand. The CellBoard constructor makes sure the fakes are registered, opens the space, creates
 * the field in it and puts the level and the grid into the field's context; the grid starts with
 * no slots made here. A test then calls MakeSlot or Fill, files contents with Place, which needs
 * an existing slot, and moves time on with Frame. Slots and contents join the same field, and the
 * destructor kills it before the spaces and the coroutine core are emptied.
 */
#pragma once
// A board for cell tests: a main loop with the global scheduler hooked in, a plain space, one
// field with its layout and grid in its context, and helpers that make cells and place fakes.
// The fakes stand in the content storage (from the fixture container) and in the class
// registry, so cells file them in the game's order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SlotFakes.h"
#include "core/utilities/TypeRegistry.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContentFamilies.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/Match3ModelTypes.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

class CellSpace : public m3::SpaceOf<CellSpace> {
public:
    static constexpr const char* TypeName = "CellSpace";

protected:
    // Ends at once, so completing this space waits for no frames.
    platform::Routine Complete() override { co_return; }
    void OnAddItemToSpace(m3::GameEntity&) override {}
};

// Once per process, before the content storage first loads.
inline void RegisterCellFakes() {
    // The initialiser of a function-local static runs on the first call alone, so the test
    // environment and each CellBoard can both call this without registering the fakes twice.
    static const bool done = [] {
        // Names no other test of this binary registers: the class list is shared by all of them.
        setenv("VELMORA_ASSETS", VELMORA_SOURCE_DIR "/tests/match3/model/fixtures/cells", 1);
        namespace bu = brintel::utilities;
        // The test module below names this module as its dependency, so it is asked for first.
        m3::SlotContentFamilies::Module();
        auto& fakes =
            bu::TypeRegistry::Instance().AddModule("Velmora.Tests.Cells", {m3::SlotContentFamilies::ModuleName});
        fakes.Add<FakeOverlay>("Velmora.Tests.FakeOverlay").Base<m3::SlotOverlay>();
        fakes.Add<FakeCover>("Velmora.Tests.FakeCover").Base<m3::SlotOverlay>();
        fakes.Add<FakeBlock>("Velmora.Tests.FakeBlock").Base<m3::Block>();
        fakes.Add<FakeLayeredBlock>("Velmora.Tests.FakeLayeredBlock").Base<m3::Block>();
        fakes.Add<FakeBigBlock>("Velmora.Tests.FakeBigBlock").Base<m3::Block>();
        fakes.Add<FakeChip>("Velmora.Tests.FakeChip").Base<m3::Chip>();
        fakes.Add<FakeModifier>("Velmora.Tests.FakeModifier").Base<m3::SlotModifier>();
        fakes.Add<FakeUnderCollect>("Velmora.Tests.FakeUnderCollect").Base<m3::SlotModifier>();
        fakes.Add<FakeGenerator>("Velmora.Tests.FakeGenerator").Base<m3::ChipGenerator>();
        fakes.Add<FakePortal>("Velmora.Tests.FakePortal").Base<m3::SlotContent>();
        fakes.Add<FakeThrowBlocker>("Velmora.Tests.FakeThrowBlocker").Base<m3::SlotContent>();
        // The strings are the class names that content records are matched by, so a record of
        // class "Box", for example, is played by FakeLayeredBlock.
        m3::LevelContentTypes::Register<FakePortal>("Portal");
        m3::LevelContentTypes::Register<FakeChip>("Match12_22");
        m3::LevelContentTypes::Register<FakeModifier>("M_Collector");
        m3::LevelContentTypes::Register<FakeGenerator>("DefaultChipGenerator");
        m3::LevelContentTypes::Register<FakeBlock>("B_Blocker");
        m3::LevelContentTypes::Register<FakeThrowBlocker>("ThrowingObjectBlocker");
        m3::LevelContentTypes::Register<FakeOverlay>("Cover_Collector");
        m3::LevelContentTypes::Register<FakeCover>("Cover");
        m3::LevelContentTypes::Register<FakeUnderCollect>("Undercollect1");
        m3::LevelContentTypes::Register<FakeLayeredBlock>("Box");
        m3::LevelContentTypes::Register<FakeBigBlock>("CustomBigSimpleBlock");
        m3::Match3ModelTypes::Install();
        return true;
    }();
    (void)done;
}

// Registers the fakes before any test runs, so whichever test first loads the content storage
// finds them.
class CellFakesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { RegisterCellFakes(); }
};
// Being inline, this variable is one object however many test sources include the header, so the
// environment is added once. GoogleTest owns the environment from here on; nothing else may delete
// it.
inline ::testing::Environment* const cellFakesEnvironment =
    ::testing::AddGlobalTestEnvironment(new CellFakesEnvironment);

struct CellBoard {
    static constexpr float dt = 0.02f;

    // Members are initialised in declaration order, so loop already exists when mainLoop takes it.
    // The body's order matters too: the space is created through the instantiator after its class
    // is registered, and the field needs the space.
    explicit CellBoard(int width = 6, int height = 6) : mainLoop(loop) {
        RegisterCellFakes();
        instantiator.registerClass<CellSpace, m3::Space>();
        sceneContainer.rebindInstance(scene);
        m3::GlobalCoroutine::Instance();
        space = m3::Space::Create<CellSpace>(instantiator);
        space->SetEnabled(true);
        field = m3::Field::Create(space, 0, 17);
        // The size is set before the layout goes into the context, so whoever reads it from there
        // finds the final width and height.
        level->size = m3::int2(width, height);
        field->fieldContext->SetArgument<m3::Level>(level);
        grid = std::make_shared<m3::Slots>();
        field->fieldContext->SetArgument<m3::Slots>(grid);
        field->AddContent(grid);
    }
    // Runs while the members are still alive, so the field, the spaces and the routines are wound
    // down before the loop and the scene go. The spaces and the coroutine core are global, and
    // what stayed in them would reach the next test.
    ~CellBoard() {
        if (field) field->Kill();
        m3::Space::ResetAll();
        m3::GlobalCoroutine::GetCore().Clear();
    }

    // Puts the slot at the centre of its cell: x = 2 gives 2.5 times Slot::Offset. The coordinate
    // is not checked against the level's size, and a second slot at the same coordinate takes over
    // the grid's entry.
    std::shared_ptr<m3::Slot> MakeSlot(int x, int y, m3::BlockingType blocking = m3::BlockingType::Obstacle) {
        auto slot = std::make_shared<m3::Slot>();
        slot->coordinate = m3::int2(x, y);
        slot->SetPosition({(x + 0.5f) * m3::Slot::Offset, (y + 0.5f) * m3::Slot::Offset});
        slot->BlockingType = blocking;
        grid->all.insert_or_assign(slot->coordinate, slot);
        field->AddContent(slot);
        return slot;
    }
    // Every cell of the board.
    void Fill() {
        // Goes column by column, each from y = 0 upwards; the default 6 by 6 board gets 36 slots,
        // all with the default Obstacle blocking.
        for (int x = 0; x < level->width(); ++x)
            for (int y = 0; y < level->height(); ++y) MakeSlot(x, y);
    }
    template <class T>
    std::shared_ptr<T> Place(const std::shared_ptr<m3::Slot>& slot) {
        // The content joins the field before the slot takes it, so it already belongs to a board
        // when it is filed.
        auto content = std::make_shared<T>();
        field->AddContent(content);
        slot->AddContent(content, false);
        return content;
    }

    void Frame() { loop.step(dt); }
    // Fifty frames of 0.02 s make one second of board time; a count of zero or less steps nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The declaration order below is also the reverse of the destruction order: the field and the
    // space go before the container, the scene and the loop they were built on.
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::DiContainer sceneContainer;
    // Refers into sceneContainer, so it has to be declared after it.
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    std::shared_ptr<m3::Space> space;
    std::shared_ptr<m3::Field> field;
    std::shared_ptr<m3::Level> level = std::make_shared<m3::Level>();
    std::shared_ptr<m3::Slots> grid;
};

}  // namespace velmora_test
