/*
 * Gives a layered item one lost layer back after a later move. A hit raises a flag, each
 * move-counter change after it raises a wait count, and each successful move starts a routine that
 * waits for the board to settle. Only then does CanChangeState read the count and the cover, and
 * IncreaseLayer clears both flag and count. The listeners are connected once the board is
 * initialized.
 */
#include "match3/obstacles/slot_layers/Match2_Regen.h"

#include <algorithm>

#include "core/geometry/QMath.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/LayerTrigger.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/obstacles/framework/MoveSettleWait.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void Match2_Regen::Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
    _bombReactionTracker = std::move(bombReactionTracker);
}

void Match2_Regen::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Match1::LoadData(data);
    // A record that is no Match1Data was reported once already.
    if (!match1Data || !ValidateData(data, match2RegenData)) return;
    if (match2RegenData->LayeredData) LoadLayered(*match2RegenData->LayeredData);
}

void Match2_Regen::OnAddToSpace(Space& space) {
    Match1::OnAddToSpace(space);
    const auto board = field.lock();
    if (!board) return;
    fieldInitialized_ = board->OnFieldInitialized.connect([this] { SubscribeObjectEvents(); });
}

void Match2_Regen::SubscribeObjectEvents() {
    // Connecting again drops the earlier connection, so a second call never doubles a handler.
    moveChange_ = LevelMovements::OnMoveChange.connect([this](int32_t movesLeft) { SetMovesCount(movesLeft); });
    // The move counter above is a static event and needs no board; the success event belongs to
    // the board, so without its events nothing starts a regrowth.
    const auto board = field.lock();
    if (!board || !board->events) return;
    moveSuccess_ = board->events->onMoveSuccess.Add([this] { IncreaseObjectLayer(); });
}

int32_t Match2_Regen::Hit(const std::shared_ptr<HitContext>& hit) {
    // Raised before the base handles the hit, and whatever the base returns.
    _isGetHit = true;
    return Match1::Hit(hit);
}

void Match2_Regen::SetMovesCount(int32_t movesLeft) {
    if (!IsAlive()) return;
    _movesCount = movesLeft;
    // The count goes by announcements, not by the value of movesLeft. A hit after this move's
    // announcement leaves it at 0, so that move's routine changes nothing; the next announcement
    // makes it 1 and allows the regrowth.
    if (_isGetHit) ++_layerIncreaseWaitCount;
}

void Match2_Regen::IncreaseObjectLayer() {
    if (!IsAlive()) return;
    CoroutineExtensions::Run(IncreaseObjectLayerCor(std::static_pointer_cast<Match2_Regen>(shared_from_this())));
}

platform::Routine Match2_Regen::IncreaseObjectLayerCor(std::weak_ptr<Match2_Regen> self) {
    {
        const auto item = self.lock();
        if (!item || item->waitingStateChange) co_return;
        // While one routine waits, another successful move starts no second one.
        item->waitingStateChange = true;
    }
    std::weak_ptr<Field> board;
    std::weak_ptr<BombReactionTracker> tracker;
    if (const auto item = self.lock()) {
        board = item->field;
        tracker = item->_bombReactionTracker;
    }
    // Only weak pointers go into the wait, and no lock on the item is held across it, so the item
    // may disappear meanwhile. Everything about it is checked afresh afterwards.
    auto settling = MoveSettleWait::Wait(board, tracker, StateChangeDelay);
    co_yield settling;
    const auto item = self.lock();
    if (!item) co_return;
    // Cleared before the checks, so a refused regrowth does not block the next move's attempt.
    item->waitingStateChange = false;
    if (item->IsAlive() && !item->destroying() && !item->GetIsDestroyed() && item->CanChangeState())
        item->IncreaseLayer();
}

bool Match2_Regen::CanChangeState() const {
    if (const auto slot = currentSlot()) {
        const auto shown = slot->GetCurrentContent();
        // A cover decides what happens in its cell while it stands; the item waits under it.
        if (dynamic_cast<const Cover*>(shown.get()) || dynamic_cast<const B_Blocker*>(shown.get())) return false;
    }
    // Under a cover the count keeps growing, to 2 or 3, but it serves only as a yes or no: one
    // layer returns once the cover is gone.
    return _layerIncreaseWaitCount > 0;
}

void Match2_Regen::IncreaseLayer() {
    if (layer() >= layersCount()) return;
    // Clearing both means another hit is needed before the next regrowth. An item at layer 1 of 3
    // grows to 2 and stays there until it is hit again.
    _layerIncreaseWaitCount = 0;
    _isGetHit = false;
    // Comes before SetLayer because GetAnimator looks up by the current layer; the trigger is
    // meant for the layer being left.
    PlayAnimation();
    SetLayer(layer() + 1);
    LayerTriggers() =
        LayerTriggerFinder::Trigger(LayerTriggers(), body() ? &body()->gameObject() : nullptr, layer(), false);
    BoardChanged();
}

void Match2_Regen::PlayAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(IncreaseLayerTrigger);
}

int32_t Match2_Regen::GetRating(bool inMission) const {
    const float multiplier = inMission ? MissionMultiplier : 1.0f;
    // Outside a mission, two missing layers add 4 to the base rating; a full item adds nothing.
    const int32_t missing = std::max(0, layersCount() - layer());
    return Match1::GetRating(inMission) + brintel::QMath::RoundToInt(multiplier * 2.0f * static_cast<float>(missing));
}

platform::Animator* Match2_Regen::GetAnimator() {
    return ObstacleAnimatorLookup::LayeredKind(animator_, LayerTriggers(), layer(), body());
}

}  // namespace ombrix::gameplay::match3
