/*
 * Grows virus blocks over neighbouring chips as successful moves are made. Board events feed two
 * shared values: hit, set when a virus is hit or starts to be destroyed, and turns, raised by
 * MoveSuccess after a short delay. MoveSuccess then starts React, which waits for the board to
 * settle and either drops the counted moves or spends them by passing cells from Candidates to
 * Grow. Both routines take the controller weakly and lock it again after their waits, so it can
 * end in between.
 */
#include "match3/obstacles/blocks/virus/VirusController.h"

#include <algorithm>
#include <typeindex>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/virus/Infected.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr const char* GrowSound = "MoldCreate";

// A null content, such as that of an empty cell, casts to null and counts as no virus, so callers
// need no check of their own.
bool IsVirus(const SlotContent* content) { return dynamic_cast<const Infected*>(content) != nullptr; }

// An ordinary coloured chip: the only piece the virus may take. Power-up pieces derive from the
// chip too, so they are ruled out by their kind.
bool IsOrdinaryChip(const SlotContent& content) {
    return dynamic_cast<const SimpleChip*>(&content) != nullptr && content.kinds().powerUp == nullptr;
}

}  // namespace

std::shared_ptr<VirusController> VirusController::CreateOrFind(
    const std::shared_ptr<LiveContext>& context, const std::shared_ptr<platform::Instantiator>& instantiator) {
    if (!context) return nullptr;
    // Only a living controller is found, so one that has ended is replaced when a later block
    // asks.
    if (auto found = context->Get<VirusController>([](const VirusController& watch) { return watch.IsAlive(); }))
        return found;
    auto made = std::make_shared<VirusController>();
    if (instantiator)
        made->Construct(instantiator, instantiator->tryResolve<GameplayPrefabsContainer>(),
                        instantiator->tryResolve<GameplayItemCreator>(), instantiator->tryResolve<AudioController>());
    // It joins the context before OnStart, which reads the board and its events through that
    // context. OnStart may kill it at once, so the caller can receive a controller that has
    // already ended.
    context->Add(made);
    made->OnStart();
    return made;
}

void VirusController::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                                std::shared_ptr<GameplayPrefabsContainer> gameplayPrefabsContainer,
                                std::shared_ptr<GameplayItemCreator> gameplayItemCreator,
                                std::shared_ptr<AudioController> audioController) {
    _instantiator = std::move(instantiator);
    _gameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
    _gameplayItemCreator = std::move(gameplayItemCreator);
    _audioController = std::move(audioController);
}

void VirusController::OnStart() {
    original = LevelContent::storage().GetItem<Infected>();
    if (!original) {
        Kill();
        return;
    }
    const auto board = context();
    if (!board) return;
    events = board->GetArgument<LevelEvents>();
    field = board->GetArgument<Field>();
    if (!events) return;
    // The handlers capture this bare, so their connections are kept in listening_, which OnKill
    // clears.
    listening_ += events->onMoveSuccess.Add([this] { OnMoveSuccess(); });
    listening_ +=
        events->onStartDestroying.Add([this](SlotContent& content, HitContext*) { OnStartDestroying(content); });
    listening_ += events->onHit.Add([this](HitContext& hitContext) { OnHit(hitContext); });
}

// One virus in the group is enough, so the scan stops at the first. The flag belongs to the whole
// board: a hit on one block holds back the growth of all.
void VirusController::OnHit(const HitContext& hitContext) {
    for (const auto& slot : hitContext.group)
        if (slot && IsVirus(slot->GetCurrentContent().get())) {
            hit = true;
            return;
        }
}

void VirusController::OnStartDestroying(const SlotContent& content) {
    if (IsVirus(&content)) hit = true;
}

void VirusController::OnMoveSuccess() {
    if (!IsAlive()) return;
    CoroutineExtensions::Run(MoveSuccess(std::static_pointer_cast<VirusController>(shared_from_this())));
}

void VirusController::OnKill() {
    GameEntity::OnKill();
    listening_.clear();
}

platform::Routine VirusController::MoveSuccess(std::weak_ptr<VirusController> self) {
    // Cleared as the move begins, so a virus hit from here until React reads the flag cancels the
    // growth.
    if (const auto watch = self.lock()) watch->hit = false;
    auto settle = std::make_shared<match3::Wait>(MoveSettleDelay);
    co_yield settle;
    auto watch = self.lock();
    if (!watch || !watch->IsAlive()) co_return;
    ++watch->turns;
    // The earlier check goes on: whichever check settles first uses the counted moves.
    if (watch->reaction && !watch->reaction->IsComplete()) {
        // The strong pointer is dropped before the yield, so the suspended routine does not keep
        // the controller alive.
        watch.reset();
        co_yield nullptr;
        watch = self.lock();
        if (!watch || !watch->IsAlive()) co_return;
    }
    const auto board = watch->field.lock();
    if (!board) co_return;
    watch->reaction = board->core().Run(React(self));
}

platform::Routine VirusController::React(std::weak_ptr<VirusController> self) {
    std::shared_ptr<LevelGameplay> gameplay;
    if (const auto watch = self.lock())
        if (const auto board = watch->field.lock()) gameplay = board->gameplay;
    // The gameplay object is held strongly through these waits while the controller is not, which
    // is why the controller is locked again below.
    if (gameplay) {
        while (HasFlag(gameplay->state(), LevelGameplay::State::Swapping)) co_yield nullptr;
        while (HasFlag(gameplay->state(), LevelGameplay::State::MissileFlying)) co_yield nullptr;
        auto stable = gameplay->WaitStable();
        co_yield stable;
    }
    const auto watch = self.lock();
    if (!watch || !watch->IsAlive()) co_return;
    // A hit cancels all the counted moves, not just the latest: with turns at 2 both are lost, and
    // the next move counts from 1 again.
    if (watch->hit) {
        watch->reaction.reset();
        watch->hit = false;
        watch->turns = 0;
        co_return;
    }
    if (watch->VirusSlots().empty()) {
        watch->turns = 0;
        watch->Kill();
        co_return;
    }
    // The list is complete before the first Grow, so cells beside a virus made in this check wait
    // for a later one. With turns at 2 and five candidates the first two are taken; with one
    // candidate the spare move is lost, since turns returns to 0. An overlapping check that then
    // finds 0 takes nothing.
    auto candidates = watch->Candidates();
    const auto take = static_cast<size_t>(std::max(watch->turns, 0));
    if (candidates.size() > take) candidates.resize(take);
    for (const auto& slot : candidates) watch->Grow(slot);
    UIRefresh::InvokeDelayed(0.0f);
    watch->reaction.reset();
    watch->turns = 0;
}

std::vector<std::shared_ptr<Slot>> VirusController::VirusSlots() const {
    std::vector<std::shared_ptr<Slot>> slots;
    const auto board = context();
    if (!board) return slots;
    for (const auto& virus : board->GetAll<Infected>([](const Infected& block) { return block.IsAlive(); }))
        if (auto slot = virus->currentSlot()) slots.push_back(std::move(slot));
    return slots;
}

std::vector<std::shared_ptr<Slot>> VirusController::Candidates() const {
    const auto virusSlots = VirusSlots();
    std::vector<std::shared_ptr<Slot>> candidates;
    const auto listed = [](const std::vector<std::shared_ptr<Slot>>& list, const std::shared_ptr<Slot>& slot) {
        return std::find(list.begin(), list.end(), slot) != list.end();
    };
    for (const auto& virusSlot : virusSlots)
        for (const auto& near : virusSlot->GetNearStraightSlots()) {
            // A chip beside two viruses is listed once; listed twice, it would use up two counted
            // moves for one cell.
            if (!near || listed(virusSlots, near) || listed(candidates, near)) continue;
            const auto current = near->GetCurrentContent();
            if (current && IsOrdinaryChip(*current)) candidates.push_back(near);
        }
    return candidates;
}

void VirusController::Grow(const std::shared_ptr<Slot>& slot) {
    const auto board = field.lock();
    if (!board || !original || !_gameplayItemCreator) return;
    // Applied to a reference, typeid gives the prototype's runtime type, so the creator is asked
    // for the stored kind even if that is a class derived from Infected.
    const LevelContent& kind = *original;
    const auto virus =
        std::dynamic_pointer_cast<Infected>(_gameplayItemCreator->CreateItem(std::type_index(typeid(kind)), kind.ID()));
    // A virus that cannot be made leaves this cell as it is.
    if (!virus) return;
    board->AddContent(virus);
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, GrowSound);
    virus->SetPosition(slot->position());
    slot->AddContent(virus, false);
    board->Explode(slot->position(), &virus->eating);
}

}  // namespace ombrix::gameplay::match3
