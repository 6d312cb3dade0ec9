/*
 * Drives a slots body through rebuilds in a small scene and checks its sprites, its tile and frame
 * meshes and the links it makes between slots and bodies. The fixture builds the template parts
 * and initialises the body; Grid then binds a slot set, and Rebuild takes the cells to draw. A
 * body accepts one rebuild a frame, so the tests step the loop between two rebuilds that must both
 * count. A hide in progress also blocks rebuilds, until its clip has run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PresentationScene.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/anim/AnimationClip.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using Cells = std::vector<int2>;

struct SlotsBodyScene : PresentationScene {
    SlotsBodyScene() {
        auto& object = scene.createGameObject("SlotsBody");
        body = &object.addComponent<BoardSlotsBody>();
        auto& slot = object.createChild("Slot");
        body->slotBackground = &slot.addComponent<platform::SpriteRenderer>();
        auto& slotBody = slot.addComponent<SlotBody>();
        slotBody.GravityHint = &slot.createChild("Arrow").addComponent<GravityHintUI>();
        body->slotRenderer = &object.createChild("Tiles").addComponent<SlotRenderer>();
        body->borderRenderer = &object.createChild("Frame").addComponent<BorderRenderer>();
        // One side part is enough to give the frame a mesh, which the first test reads back as a
        // builder with vertices.
        body->borderRenderer->parts = {{PartType::Side, Side::Null, {0, 0, 1, 1}}};
        body->borderRenderer->OnValidate();
        body->Initialize();
    }

    // A slot set holding those cells, bound to the body.
    std::shared_ptr<Slots> Grid(const Cells& cells) {
        auto grid = std::make_shared<Slots>();
        for (const int2 c : cells) {
            auto slot = std::make_shared<Slot>();
            slot->coordinate = c;
            grid->all[c] = slot;
        }
        // The body and the caller share this grid, so a test can read from it what a rebuild wrote
        // into the slots.
        body->slotsClass = grid;
        return grid;
    }
    // Sprites left over from a larger rebuild stay in the list switched off, so the list's size
    // would count too many.
    size_t ActiveSprites() const {
        size_t active = 0;
        for (const auto& sprite : body->slots) active += sprite->gameObject().activeSelf() ? 1 : 0;
        return active;
    }
    // No mesh stands before the first rebuild that made one.
    size_t TileVertices() const {
        const auto& builder = body->slotRenderer->builder;
        return builder ? builder->vertices.size() : 0u;
    }

    BoardSlotsBody* body = nullptr;
};

TEST_F(SlotsBodyScene, CellsGetCheckerboardSpritesAtTheirCentresAndTheirBodiesOnce) {
    const Cells cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const auto grid = Grid(cells);
    body->Rebuild(cells);
    ASSERT_EQ(body->slots.size(), 4u);
    // Colour follows the parity of x + y: (0, 0) and (1, 1) give 0 and 2, even; (1, 0) and (0, 1)
    // give 1, odd. Sprites stand in the order of the cells passed in.
    EXPECT_EQ(body->slots[0]->color, body->evenSlotColor);
    EXPECT_EQ(body->slots[1]->color, body->oddSlotColor);
    EXPECT_EQ(body->slots[2]->color, body->oddSlotColor);
    EXPECT_EQ(body->slots[3]->color, body->evenSlotColor);
    // The centre of (1, 0) fits a cell pitch of 0.7: 1.5 * 0.7 = 1.05 across and 0.5 * 0.7 = 0.35
    // up.
    EXPECT_EQ(body->slots[1]->gameObject().transform().localPosition(), platform::Vector3(1.05f, 0.35f, 0.0f));
    EXPECT_EQ(body->slots[2]->gameObject().name(), "Slot_2");

    const auto& bound = grid->all.at({1, 0});
    EXPECT_EQ(bound->SpriteRenderer.get(), body->slots[1].get());
    ASSERT_NE(body->SlotReferences.tryGet({1, 0}), nullptr);
    auto* slotBody = body->SlotReferences.at({1, 0}).get();
    EXPECT_EQ(bound->body(), slotBody);
    EXPECT_EQ(slotBody->Coordinates, int2(1, 0));
    EXPECT_EQ(slotBody->GravityHint->SlotCoordinates, int2(1, 0));
    EXPECT_GT(TileVertices(), 0u);
    EXPECT_GT(body->borderRenderer->builder->vertices.size(), 0u);

    // A later rebuild moves and recolours the sprites but binds nothing again.
    loop.step(0.02f);
    // Two of the cells in the other order: sprite 0 goes from (0, 0) to (1, 0), because a sprite
    // is given its cell by its index in the list.
    body->Rebuild({{1, 0}, {0, 0}});
    EXPECT_EQ(body->slots[0]->gameObject().transform().localPosition(), platform::Vector3(1.05f, 0.35f, 0.0f));
    EXPECT_EQ(body->SlotReferences.at({1, 0}).get(), slotBody);
    // The slot's sprite link does follow the new order, from sprite 0 to sprite 1, while the body
    // reference above stays the one first made.
    EXPECT_EQ(grid->all.at({0, 0})->SpriteRenderer.get(), body->slots[1].get());
}

TEST_F(SlotsBodyScene, ABodyClonedFromItsTemplateDrawsWithItsOwnParts) {
    auto& copy = scene.instantiate(body->gameObject());
    auto* cloned = copy.getComponent<BoardSlotsBody>();
    ASSERT_NE(cloned, nullptr);
    // Cloning has to redirect the inner references: a copy that still pointed at the template's
    // parts would find another parent here.
    EXPECT_EQ(cloned->slotRenderer->gameObject().parent(), &copy);
    EXPECT_EQ(cloned->slotBackground->gameObject().parent(), &copy);
    auto* slotBody = cloned->slotBackground->gameObject().getComponent<SlotBody>();
    EXPECT_EQ(slotBody->GravityHint->gameObject().parent(), &cloned->slotBackground->gameObject());
}

TEST_F(SlotsBodyScene, OneRebuildAFrameAndNoneForNoCells) {
    Grid({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    body->Rebuild({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_EQ(body->slots.size(), 5u) << "the frame's first rebuild is made";
    const size_t five = TileVertices();
    ASSERT_GT(five, 0u);
    // No step lies between this call and the one before, so the mesh and the five sprites must
    // stay as they are.
    body->Rebuild({{0, 0}});
    EXPECT_EQ(TileVertices(), five) << "the second rebuild of a frame is dropped";
    EXPECT_EQ(ActiveSprites(), 5u);

    loop.step(0.02f);
    body->Rebuild({});
    EXPECT_EQ(ActiveSprites(), 5u) << "no cells never clears anything";
    // Runs in the same frame as the empty call above, which shows that an empty list does not use
    // up the frame's rebuild.
    body->Rebuild({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(body->slots.size(), 5u);
    EXPECT_EQ(ActiveSprites(), 3u);
    EXPECT_FALSE(body->slots[3]->gameObject().activeSelf());
    EXPECT_FALSE(body->slots[4]->gameObject().activeSelf());

    // The forced form passes both guards: it runs in a frame that already had a rebuild, and it
    // takes an empty list as an order to clear.
    body->ForceRebuild({});
    EXPECT_EQ(ActiveSprites(), 0u);
    EXPECT_EQ(TileVertices(), 0u);
}

TEST_F(SlotsBodyScene, TheFirstRebuildRunsEvenInTheLoopsFirstFrame) {
    // Frame 0 is the edge case: a guard that began with 0 as its last rebuilt frame would drop
    // this call.
    ASSERT_EQ(loop.time().frameCount(), 0);
    Grid({{0, 0}});
    body->Rebuild({{0, 0}});
    EXPECT_EQ(ActiveSprites(), 1u);
}

TEST_F(SlotsBodyScene, RebuildsWhileHidingChangeNothing) {
    auto& own = body->gameObject().addComponent<ContentAnimator>();
    own.clips.push_back({"Hide", false, std::make_shared<platform::AnimationClip>("Hide", 0.1f)});
    // Initialised a second time because the fixture's call came before the animator was there.
    body->Initialize();
    EXPECT_FALSE(body->animateSlots) << "the template has no clip player";
    Grid({{0, 0}, {1, 0}});
    body->Rebuild({{0, 0}});
    // With a new frame begun, the rebuild below can be refused only for the hiding, not for the
    // one-a-frame rule.
    loop.step(0.02f);

    auto hiding = GlobalCoroutine::Run(body->Hide());
    EXPECT_TRUE(body->animate);
    // A second hide during the first may end at once, but it must not clear the flag that still
    // holds rebuilds back.
    EXPECT_FALSE(GlobalCoroutine::Run(body->Hide())->IsComplete() && !body->animate);
    body->Rebuild({{0, 0}, {1, 0}});
    EXPECT_EQ(ActiveSprites(), 1u);
    // The clip lasts 0.1 s, about five steps of 0.02 s; the bound of twenty keeps a hide that
    // never ends from hanging the test.
    for (int frame = 0; frame < 20 && !hiding->IsComplete(); ++frame) loop.step(0.02f);
    EXPECT_TRUE(hiding->IsComplete());
    EXPECT_FALSE(body->animate);
    body->Rebuild({{0, 0}, {1, 0}});
    EXPECT_EQ(ActiveSprites(), 2u);
}

}  // namespace
}  // namespace velmora_test
