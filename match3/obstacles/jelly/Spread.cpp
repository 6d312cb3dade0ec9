#include "match3/obstacles/jelly/Spread.h"

#include <utility>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/jelly/InfectionController.h"
#include "match3/runtime/space/SpaceObject.h"

namespace ombrix::gameplay::match3::obstacles {

void Spread::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    spreadData = std::dynamic_pointer_cast<const dataholders::SpreadData>(data);
    if (!spreadData) return;
    if (const auto& haptic = spreadData->SpecialHapticData) SpecialGameHapticSo = haptic->SpecialGameHapticSo;
    LoadOwnDestroyableData(*this, scoreReward_, spreadData->DestroyableData);
}

namespace {

// Jelly has nothing to show as it goes.
platform::Routine Gone() { co_return; }

}  // namespace

platform::Enumerator Spread::Destroying() {
    if (_seamlessController) seamless_.Leave(*_seamlessController, *this);
    return Gone();
}

int2 Spread::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::Null;
}

void Spread::SetSeamlessLooking(const SeamlessPieces& sameKind) {
    const int2 at = Coordinate();
    // A piece out of its cell has no neighbours to draw from; it keeps its look.
    if (at.isNull) return;
    SeamlessSideBools = SidesOf(at, sameKind);
    SeamlessCrossSideBools = CrossesOf(at, sameKind);
    if (auto* shown = _seamlessBehaviour.get()) shown->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
}

void Spread::OnSetBody() {
    SlotModifier::OnSetBody();
    if (auto* shown = dynamic_cast<InfectionSlotContentBody*>(body()))
        shown->SetSpreadSlotContent(std::static_pointer_cast<Spread>(shared_from_this()));
}

void Spread::OnKill() {
    if (_seamlessController) seamless_.Leave(*_seamlessController, *this);
    SlotModifier::OnKill();
}

void Spread::PlaySpecialHaptic() {
    if (gameplayHapticController)
        gameplayHapticController->StartConstant(SpecialGameHapticSo, GameplayHapticSource::Spread);
}

void Spread::SubscribeToSpecialHaptic() {
    specialHaptic_ = OnInfectionItemCreate.connect([this] { PlaySpecialHaptic(); });
}

void Spread::OnAddToSpace(Space& space) {
    SubscribeToSpecialHaptic();
    SlotModifier::OnAddToSpace(space);
    RunRoutine(Registering(std::static_pointer_cast<Spread>(shared_from_this())));
}

void Spread::OnRemoveFromSpace(Space& space) {
    SlotModifier::OnRemoveFromSpace(space);
    UnSubscribeToSpecialHaptic();
}

// Waits, one step at a time, for the piece to stand in a cell of a board: a piece the controller
// lays joins the board before its cell, so it always waits at least one step. A board without
// bodies gives it none, and it registers all the same: the body is only its look.
platform::Routine Spread::Registering(std::weak_ptr<Spread> weak) {
    for (;;) {
        {
            const auto self = weak.lock();
            if (!self || !self->IsAlive()) co_return;
            const SlotModule* module = self->slotModule();
            const auto slot = module ? module->Slot() : nullptr;
            if (slot && !slot->field.expired()) {
                self->Register(*slot);
                co_return;
            }
        }
        co_yield nullptr;
    }
}

void Spread::Register(Slot& slot) {
    if (const auto controller = _infectionController.lock()) {
        controller->AddInfectionToHashMap(slot.coordinate, std::static_pointer_cast<Spread>(shared_from_this()));
        registered_ = true;
    }
    SpaceObject* shown = body();
    if (shown) _seamlessBehaviour = shown->gameObject().getComponentInChildren<InfectionSeamlessBehaviour>(true);
    if (const auto* sounds = shown ? shown->gameObject().getComponent<InfectionSoundContainer>() : nullptr) {
        PlaySound(sounds->createSound);
        OnInfectionItemCreate.raise();
    }
    JoinSeamless();
    if (playAddParticle_ && _seamlessBehaviour) _seamlessBehaviour->PlayAddParticle();
}

// Draws itself from the jelly already there, then lets its neighbours redraw with it.
void Spread::JoinSeamless() {
    if (!_seamlessController || !seamless_.Join(*_seamlessController, *this)) return;
    if (const auto* sameKind = _seamlessController->GetSameTypeDict(this)) SetSeamlessLooking(*sameKind);
    _seamlessController->SetSeamlessLooking(this, false);
}

}  // namespace ombrix::gameplay::match3::obstacles
