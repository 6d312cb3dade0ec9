/*
 * Sends trails to a set of target cells and acts on each through the caller's callback. Prepare,
 * which needs the epicentre from Initialize, builds targets and targetsSlotContents as lists that
 * match index by index, and Logic walks them. With noMix the trails all leave first, then the hit
 * context is made and every target is shocked and reached; otherwise each is reached as its trail
 * leaves and the context comes last. Logic does not call Clear itself, so the lists and callback
 * stay until that is done.
 */
#include "match3/pieces/hits/NodeBombHit.h"

#include <algorithm>

#include "core/collections/ExtensionsIEnumerator.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/IDiscoTrail.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {

// Waits until the engine's game time reaches the moment. The trails keep to their own schedule
// from the first one, so the hits land when they are due however the frames fall.
platform::Routine Until(double moment) {
    while (EngineGameTime() < moment) co_yield nullptr;
}

}  // namespace

void NodeBombHit::LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) {
    const auto record = std::dynamic_pointer_cast<const dataholders::NodeBombHitData>(data);
    if (!record) return;
    explosion = {};
    if (record->ExplosionData) explosion = {record->ExplosionData->Radius, record->ExplosionData->Force};
    discoTrailEffect = record->DiscoTrailEffectName;
    discoChipEffect = record->DiscoChipEffectName;
    totalDestroyWaitTime = record->TotalDestroyWaitTime;
}

void NodeBombHit::Prepare(const std::vector<std::shared_ptr<SlotContent>>& targetContents, OnReach onReach,
                          brintel::utilities::QRandom* generator, platform::Vector2 trailPosition, bool noMixing,
                          HitReason reason, const std::shared_ptr<BombChipBase>& driver) {
    noMix = noMixing;
    onReachTarget = std::move(onReach);
    random = generator;
    driverBomb = driver;
    trailEffectPosition = trailPosition;
    hitReason = reason;
    hitGroup = epicenter().Slots();
    targets.clear();
    targetsSlotContents.clear();
    // Each target cell once, in the order the contents were given, then shuffled.
    std::vector<std::shared_ptr<Slot>> cells;
    std::vector<std::shared_ptr<SlotContent>> standing;
    for (const auto& content : targetContents) {
        const SlotModule* module = content ? content->slotModule() : nullptr;
        const auto cell = module ? module->Slot() : nullptr;
        // Contents that are null or stand in no cell are dropped. Of two contents in one cell, the
        // first given represents it.
        if (!cell || std::find(cells.begin(), cells.end(), cell) != cells.end()) continue;
        cells.push_back(cell);
        standing.push_back(content);
    }
    // One shuffled order fills both lists, so index i names a cell and the content that stood in
    // it; EmitTrail depends on that pairing.
    for (const size_t i : brintel::extensions::ExtensionsIEnumerator::ShuffleOrder(cells.size(), random)) {
        targets.push_back(cells[i]);
        targetsSlotContents.push_back(standing[i]);
    }
    hitGroup.insert(hitGroup.end(), targets.begin(), targets.end());
    // The colour is that of the first content as given, before the shuffle, even if it was dropped
    // above for having no cell. Other reasons leave itemColorInfo as it was.
    if (hitReason == HitReason::Matching)
        itemColorInfo = targetContents.empty() || !targetContents.front() ? ItemColorInfo::None()
                                                                          : targetContents.front()->colorInfo();
    // The epicentre's main cell stands in the jelly's group twice, as the jelly rules expect.
    if (const auto main = epicenter().MainSlot()) hitGroup.push_back(main);
}

// The hit takes each cell once, while the jelly gets hitGroup with its repeats. With an epicentre
// of one cell E and targets A and B, hitGroup is E, A, B, E and distinct is E, A, B.
void NodeBombHit::CreateHitContext() {
    std::vector<std::shared_ptr<Slot>> distinct;
    for (const auto& slot : hitGroup)
        if (slot && std::find(distinct.begin(), distinct.end(), slot) == distinct.end()) distinct.push_back(slot);
    hitContext = std::make_shared<match3::HitContext>(context(), distinct, hitReason, itemColorInfo, nullptr,
                                                      driverBomb.lock(), true, false, false, MixHitType::Null);
    hitContext->mixHitType = MixHitType::DiscoHit;
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    _infectionController->CheckInfect(
        InfectionHitContext{InfectionType::NodeBomb, epicenter().MainSlot(), hitGroup, IsInfected(), std::nullopt});
}

void NodeBombHit::Clear() {
    hitContext.reset();
    hitGroup.clear();
    targets.clear();
    targetsSlotContents.clear();
    // Dropping the callback releases whatever it captured. flashLinks_ is kept, since trails still
    // in the air add to it when they land.
    onReachTarget = nullptr;
}

// Passes hitContext as it stands at the moment of the call, so the order in Logic decides whether
// the callback sees one. Without a board only the callback runs.
void NodeBombHit::ShockAndReach(Field* board, size_t index) {
    const auto& target = targets[index];
    if (board) board->Explode(target->position(), &explosion);
    if (onReachTarget) onReachTarget(nullptr, target, hitContext);
}

void NodeBombHit::EmitTrail(Field& board, size_t index) {
    if (!_effectCreator) return;
    const auto content = targetsSlotContents[index].lock();
    std::function<void()> arrival;
    if (noMix) {
        // The trail may land after this hit is gone, so the arrival captures weak pointers and
        // copies, never this.
        const std::weak_ptr<Slot> target = targets[index];
        const std::weak_ptr<Field> field = std::static_pointer_cast<Field>(board.shared_from_this());
        const std::weak_ptr<BombChipBase> driver = driverBomb;
        // Held weakly: the creator's pools keep the trail whose flight keeps this arrival.
        const std::weak_ptr<EffectCreator> effects = _effectCreator;
        const std::string flash = discoChipEffect;
        const auto links = flashLinks_;
        arrival = [target, field, driver, effects, flash, links] {
            const auto cell = target.lock();
            const auto held = field.lock();
            const auto creator = effects.lock();
            // If the cell, the board or the creator is gone, there is neither a flash nor an
            // OnNodeBombHit.
            if (!cell || !held || !creator) return;
            const auto made = creator->Emit(*held, flash, cell->position(), {});
            if (const auto bomb = std::dynamic_pointer_cast<pieces::BombChipBase>(driver.lock()))
                bomb->OnNodeBombHit.raise();
            // The flash goes with its cell.
            if (Alive(made)) {
                const std::weak_ptr<Effect> shown = made;
                links->push_back(cell->onKill.connect([shown] {
                    if (const auto alive = shown.lock()) alive->Kill();
                }));
            }
        };
    }
    // The trail arrives once, whichever gets there first: its own flight, or a transition its
    // template carries.
    const auto arrived = std::make_shared<bool>(false);
    // The flag is shared because arriveOnce is copied into both onComplete and the flight's
    // landing; a plain bool would give each copy its own and let the arrival run twice.
    const auto arriveOnce = [arrived, arrival] {
        if (*arrived) return;
        *arrived = true;
        if (arrival) arrival();
    };
    auto trail = std::make_shared<TransitionEffectLogicProvider::Callback>();
    // Aims at where the content is now, as it may have moved since Prepare, and at its target cell
    // if it is gone.
    trail->destinationPoint = Alive(content) ? content->position() : targets[index]->position();
    if (noMix) trail->onComplete = arriveOnce;
    const auto made = _effectCreator->Emit(board, discoTrailEffect, trailEffectPosition, {trail});
    const SpaceObject* shown = made ? made->body() : nullptr;
    auto* flight = shown ? shown->gameObject().getComponent<IDiscoTrail>() : nullptr;
    // Setup needs the position of the content's body. Without that body or the trail component,
    // onComplete alone reports the arrival.
    if (flight && Alive(content) && content->body()) {
        std::function<void()> landing;
        if (noMix) landing = arriveOnce;
        flight->Setup(std::move(landing), content->body()->transform().position());
    }
}

platform::Routine NodeBombHit::Logic(bool) {
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    const auto board = slots ? slots->field.lock() : nullptr;
    const bool showEffects = board && board->simulation() && board->simulation()->AllowEffects();
    const bool wait = !board || !board->simulation() || board->simulation()->AllowToWait();
    // With no trails to pace, all targets are handled without a yield, every shock coming before
    // the first callback.
    if (discoTrailEffect.empty() || !showEffects) {
        for (size_t i = 0; i < targets.size(); ++i)
            if (board) board->Explode(targets[i]->position(), &explosion);
        for (size_t i = 0; i < targets.size(); ++i)
            if (onReachTarget) onReachTarget(nullptr, targets[i], hitContext);
        co_return;
    }
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, "DiscoBallElectricity");
    const std::weak_ptr<Field> weakBoard = board;
    const double start = EngineGameTime();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (const auto held = weakBoard.lock()) EmitTrail(*held, i);
        if (!noMix) ShockAndReach(weakBoard.lock().get(), i);
        if (wait) {
            // Counted from start and not from the previous trail, so a late frame does not delay
            // the rest: the third trail is due at start + 0.10.
            auto pause = Until(start + TrailInterval * static_cast<double>(i + 1));
            co_yield pause;
        }
    }
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, "DiscoBallExplode");
    if (noMix) {
        if (wait) {
            // With 10 targets and a totalDestroyWaitTime of 1.0, the loop ends at 0.5 and the hits
            // land together at 1.5.
            auto pause = Until(start + TrailInterval * static_cast<double>(targets.size()) + totalDestroyWaitTime);
            co_yield pause;
        }
        // Made before the loop so that every callback receives it.
        CreateHitContext();
        for (size_t i = 0; i < targets.size(); ++i) ShockAndReach(weakBoard.lock().get(), i);
        co_return;
    }
    // In a combination the callbacks have all run by now; this makes the context and reports the
    // group to the jelly.
    CreateHitContext();
}

}  // namespace ombrix::gameplay::match3
