/*
 * Collects a LineCollect that reaches this modifier's cell, and turns an arrow to the way the cell
 * falls. Slot events for added or removed content start a Collecting routine, which waits for the
 * cell to unlock and the ingredient to centre, then marks and hits it. The routine keeps only weak
 * links across its waits and checks after each one that both still share a cell. A slot change
 * renews the subscriptions, so they follow the current cell.
 */
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/geometry/Side.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr const char* kTicketSource = "Exit_LineCollect_Collecting";
constexpr float kDegrees = 57.29577951308232f;

// The x and y angles of a rotation made z first, then x, then y (the engine's order).
platform::Vector2 XYAnglesOf(platform::Quaternion q) {
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float x = std::asin(sinX) * kDegrees;
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kDegrees;
    return {x, y};
}

// The arrow's z angle for a falling direction; none where the designed rotation stays.
std::optional<float> ArrowAngle(Side direction) {
    switch (direction) {
        case Side::Right: return 90.0f;
        case Side::Left: return 270.0f;
        case Side::Top: return 180.0f;
        default: return std::nullopt;
    }
}

}  // namespace

void Exit_LineCollect::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    ValidateData(data, ingredientTargetData);
}

platform::Rect Exit_LineCollect::ModifySlotRect(platform::Rect rect) {
    // The rect only ever grows downwards. If the position were at y 5 and the reach 2, bottom
    // would be 3: a rect starting at 4 is lowered to 3, one starting at 2 is returned as it is.
    const float bottom = position().y - ArrowReach;
    if (bottom >= rect.yMin()) return rect;
    return platform::Rect::MinMaxRect(rect.xMin(), bottom, rect.xMax(), rect.yMax());
}

void Exit_LineCollect::OnChangeSlot() {
    SlotModifier::OnChangeSlot();
    // Dropped before the slot is looked up, so without a current slot nothing stays subscribed to
    // the old one.
    onAddContent.disconnect();
    onRemoveContent.disconnect();
    if (const auto slot = currentSlot()) {
        onAddContent = slot->onAddContent.connect(
            [this](const std::shared_ptr<SlotContent>& content, bool hint) { OnAddContent(content, hint); });
        onRemoveContent = slot->onRemoveContent.connect(
            [this](const std::shared_ptr<SlotContent>& content, bool hint) { OnRemoveContent(content, hint); });
    }
    onAddGravitation.disconnect();
    if (const auto board = field.lock())
        onAddGravitation = board->OnAddGravitation.connect([this] { RotateGravityArrows(); });
    // The event only tells of later additions, so gravitation already present is applied to the
    // new cell here.
    RotateGravityArrows();
}

void Exit_LineCollect::OnRemoveFromSpace(Space& space) {
    onAddGravitation.disconnect();
    SlotModifier::OnRemoveFromSpace(space);
}

void Exit_LineCollect::RotateGravityArrows() {
    const auto board = field.lock();
    const auto slot = currentSlot();
    // The arrow is the body's first child, so a body without children has nothing to turn.
    if (!board || !slot || !body() || body()->gameObject().childCount() == 0) return;
    const auto gravitation = board->fieldContext ? board->fieldContext->GetArgument<Gravitation>() : nullptr;
    if (!gravitation || !gravitation->Info()) return;
    const Side* direction = gravitation->Info()->Find(slot->coordinate);
    if (direction == nullptr) return;
    const auto angle = ArrowAngle(*direction);
    if (!angle) return;
    platform::Transform& arrow = body()->gameObject().child(0).transform();
    // Only z is replaced; x and y are read back from the current rotation so that the arrow keeps
    // its tilt.
    const platform::Vector2 kept = XYAnglesOf(arrow.localRotation());
    arrow.setLocalEulerAngles({kept.x, kept.y, *angle});
}

bool Exit_LineCollect::HasGameplay() const {
    const auto board = field.lock();
    return board && board->gameplay;
}

void Exit_LineCollect::OnAddContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation) {
    if (fromHintCalculation) return;
    if (auto ingredient = std::dynamic_pointer_cast<LineCollect>(content)) StartCollecting(ingredient);
}

// An ingredient kept in the cell by a block is collected once the block has gone.
void Exit_LineCollect::OnRemoveContent(const std::shared_ptr<SlotContent>&, bool fromHintCalculation) {
    if (fromHintCalculation || !HasGameplay()) return;
    const auto slot = currentSlot();
    if (!slot) return;
    const auto ingredient = slot->GetContent<LineCollect>();
    _ingredient = ingredient;
    if (!ingredient) return;
    // With two blocks in the cell, removing the first still finds the second and starts nothing;
    // removing the second starts the collection.
    const auto block = slot->GetContent<Block>();
    _block = block;
    if (!block) StartCollecting(ingredient);
}

void Exit_LineCollect::StartCollecting(const std::shared_ptr<LineCollect>& ingredient) {
    RunRoutine(Collecting(std::static_pointer_cast<Exit_LineCollect>(shared_from_this()), ingredient));
}

platform::Routine Exit_LineCollect::Collecting(std::weak_ptr<Exit_LineCollect> weakExit,
                                               std::weak_ptr<LineCollect> weakIngredient) {
    // True only while both objects live and the exit has a cell that the ingredient is in. After a
    // true result both weak links can be locked and used without null checks, up to the next wait.
    const auto inExitCell = [weakExit, weakIngredient] {
        const auto exit = weakExit.lock();
        const auto ingredient = weakIngredient.lock();
        if (!exit || !ingredient) return false;
        const auto slot = exit->currentSlot();
        return slot && ingredient->currentSlot() == slot;
    };
    // Also false once the exit is gone, which ends the waiting loop; the check after it then ends
    // the routine.
    const auto cellLocked = [weakExit] {
        const auto exit = weakExit.lock();
        const auto slot = exit ? exit->currentSlot() : nullptr;
        return slot && slot->Locked;
    };
    while (cellLocked()) co_yield nullptr;
    if (!inExitCell()) co_return;
    // Held in the routine's frame through the centring and the hit, and let go however the routine
    // ends. Without a pool it stays null and the collection goes on.
    std::shared_ptr<void> ticket;
    {
        // The strong links of this block end before the centring wait begins.
        const auto exit = weakExit.lock();
        if (!exit->HasGameplay()) co_return;
        const auto board = exit->field.lock();
        if (const auto pool = board->fieldContext->GetArgument<IMatchingPool>()) ticket = pool->Use(kTicketSource);
    }
    if (const auto ingredient = weakIngredient.lock()) {
        // The wait is cancelled as soon as the ingredient leaves the cell or either object dies,
        // so its end alone does not prove that the ingredient is centred here.
        auto centred = ingredient->WaitCenteredWithCancellation([inExitCell] { return !inExitCell(); });
        co_yield centred;
    }
    if (!inExitCell()) co_return;
    const auto exit = weakExit.lock();
    const auto ingredient = weakIngredient.lock();
    const auto board = exit->field.lock();
    // A block that keeps chips holds the ingredient in the cell: its removal starts a new claim.
    if (!board || exit->currentSlot()->GetContent<Block>()) co_return;
    // Marked first, so whatever the hit sets off already finds the ingredient collected.
    ingredient->MarkAsCollected();
    ingredient->Hit(std::make_shared<HitContext>(board->fieldContext, exit->currentSlot(), HitReason::Unknown));
}

}  // namespace ombrix::gameplay::match3
