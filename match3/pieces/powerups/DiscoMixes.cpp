// The disco's combinations: with a plain piece that a mix-table row pairs it with, with another
// power-up (every chip of its colour becomes such a power-up and all of them go off), and with a
// second disco (the whole board is hit).
#include <algorithm>

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

// After the last trail the swapped power-up acts this long later, in board time.
constexpr float SwappedPieceDelay = 0.1f;
// The created power-ups (but area bombs, which go together) go off this far apart.
constexpr float CreatedPieceInterval = 0.05f;

// Without a clock the wait ends at once, so callers go straight on to their next step.
platform::Routine BoardWait(SpaceTime* clock, float seconds) {
    if (!clock) co_return;
    auto wait = clock->Wait(seconds);
    co_yield wait;
}

// The swapped rocket's line, run apart from the rocket, which the combination kills meanwhile.
// The routine steps the blast itself, so the blast never outlives the hit it belongs to, and
// holds a ticket and a register entry: the board is not stable while the line still sweeps.
platform::Routine RunLine(std::shared_ptr<LinedBombHit> line, std::shared_ptr<void> ticket,
                          std::unique_ptr<BombReactionTracker::Hold> reacting) {
    // The ticket and the register entry are not read here. They live in the coroutine frame and
    // are given back when the routine ends or is dropped.
    auto blast = line->Logic(true);
    while (blast.MoveNext()) co_yield nullptr;
}

// No match is taken while the whole board is hit; the mark goes with the routine.
struct NoMatching {
    // The parameter hides the member and has been moved from by the time the body runs, hence the
    // explicit this.
    explicit NoMatching(std::shared_ptr<LevelGameplay> mode) : mode(std::move(mode)) {
        if (this->mode) this->mode->SetState(State::MatchingAllowed, false);
    }
    // A copy would allow matching again as soon as the first of the two went, while the other
    // still counted on the ban.
    NoMatching(const NoMatching&) = delete;
    NoMatching& operator=(const NoMatching&) = delete;
    // Runs on every way out of the routine that holds it, an early co_return included.
    ~NoMatching() {
        if (mode) mode->SetState(State::MatchingAllowed, true);
    }
    std::shared_ptr<LevelGameplay> mode;
};

// Turns a target cell's chip into one of the combination's power-ups.
class PowerUpMaker {
public:
    // The disco is held weakly because it owns the hit, the hit keeps the action, and the action
    // keeps this maker; a strong pointer would close that ring.
    PowerUpMaker(std::vector<std::shared_ptr<LevelContent>> prototypes, std::weak_ptr<Disco> disco)
        : prototypes(std::move(prototypes)), disco(std::move(disco)) {}

    // Called once a trail reaches its target. The new piece is made and coloured before the old
    // chip is hit, so when creation fails the chip stays in its cell.
    void operator()(const std::shared_ptr<Slot>& target) {
        const auto piece = disco.lock();
        const auto board = piece ? piece->field.lock() : nullptr;
        if (!target) return;
        // A cell nothing is made for is not kept from the matching and the placements for good.
        target->RemoveMarkForPowerUpOrItemSpawn();
        const auto prototype = brintel::utilities::QRandomExtensions::GetRandom(prototypes);
        // A disco that is gone leaves board null, and the test stops there before piece is used.
        if (!board || !prototype || !piece->GameplayItemCreator) return;
        // typeid gives the runtime class only for an object or a reference to one, so the
        // prototype is dereferenced first. With the pointer the creator would be asked for the
        // pointer's type instead of the prototype's class.
        const auto& model = *prototype;
        const auto item = std::dynamic_pointer_cast<pieces::BombChipBase>(
            piece->GameplayItemCreator->CreateItem(std::type_index(typeid(model)), prototype->ID()));
        if (!item) return;
        item->SetIsInfected(piece->IsInfected());
        // A seeking piece made here hits its own cell only, and shows no take-off.
        if (auto* seeking = dynamic_cast<JumpingBomb*>(item.get())) {
            if (seeking->hit) seeking->hit->distance = 0;
            seeking->jumpingExplosionEffectName.clear();
        }
        // Has to come before the chip is hit, because the colour is read from what the cell holds
        // now.
        if (const ItemColorInfo colour = target->GetCurrentColor(); colour.type == ItemColor::Known)
            item->SetColorInfo(colour);
        if (const auto current = target->GetCurrentContent(); current && current->kinds().chip) {
            current->HitAndScore(std::make_shared<HitContext>(
                piece->context(), std::vector<std::shared_ptr<Slot>>{target}, HitReason::Unknown, ItemColorInfo{},
                nullptr, nullptr, true, false, false, MixHitType::Null));
            // The chip makes room: it finishes its destruction out of the cell, or goes at once
            // when the hit could not take it, rather than live on in no cell.
            if (current->destroying())
                current->BreakParent(false);
            else
                current->DestroyWithoutCollect();
        }
        // The piece enters the field and its cell only after the old chip has made room, so the
        // two never share the cell as chips.
        board->AddContent(item);
        target->AddContent(item, false);
        item->SetLocalPosition(platform::Vector2::zero());
        // Listed only once it is in place, since MixWithPowerUp reads the module's cells of each
        // listed piece.
        created.push_back(item);
        if (piece->events) piece->events->onCreateBombWithDiscoMerge(*item, *target);
    }

    // Weak, because one created piece may destroy another before its turn; MixWithPowerUp drops
    // the dead entries on each pass.
    std::vector<std::weak_ptr<pieces::BombChipBase>> created;

private:
    std::vector<std::shared_ptr<LevelContent>> prototypes;
    std::weak_ptr<Disco> disco;
};

}  // namespace

// The unlock callback is not used: each of the two mix branches locks its targets' cells itself
// and opens them at its end.
platform::Routine Disco::MixLogic(std::function<void()>, pieces::ChipMix& mix) {
    return MixRoutine(std::static_pointer_cast<Disco>(shared_from_this()),
                      std::static_pointer_cast<pieces::ChipMix>(mix.shared_from_this()));
}

// Keeps the disco, the mix and the second piece in its frame until the branch has finished.
// Anything that is not a power-up goes to MixWithSimpleChip, a missing second piece included, and
// that method deals with null.
platform::Routine Disco::MixRoutine(std::shared_ptr<Disco> self, std::weak_ptr<pieces::ChipMix> mix) {
    std::unique_ptr<BombReactionTracker::Hold> reacting;
    if (self->_bombReactionTracker) reacting = self->_bombReactionTracker->Enter(*self);
    const auto held = mix.lock();
    const auto second = held ? held->second : nullptr;
    if (const auto bomb = std::dynamic_pointer_cast<pieces::BombChipBase>(second)) {
        auto run = self->MixWithPowerUp(held, bomb);
        co_yield run;
    } else {
        auto run = self->MixWithSimpleChip(second);
        co_yield run;
    }
    // The tracker entry and the hit's state go first, so nothing of the combination is still held
    // when the piece is killed.
    reacting.reset();
    if (self->hit) self->hit->Clear();
    // Skipped for a piece already in destruction, as it can be after the fallback in
    // MixWithSimpleChip has run Destroying.
    if (!self->destroying()) self->HideAndKill();
}

// The chip arrives by reference, which holds across the waits only because MixRoutine keeps the
// pointer in its own frame. The hit is not initialized here: PrepareMixWith did that with the
// chip's cell, so it has to run first.
platform::Routine Disco::MixWithSimpleChip(const std::shared_ptr<match3::Chip>& chip) {
    const auto self = std::static_pointer_cast<Disco>(shared_from_this());
    if (!chip || !chip->kinds().colored || !ItemColorInfoExtensions::IsMatchableColor(chip->colorInfo()) || !hit) {
        // A partner without a usable colour gives nothing to aim at, so the disco goes through its
        // own destruction instead.
        auto own = Destroying();
        co_yield own;
        co_return;
    }
    // Overrides a colour chosen earlier, and has to precede GetNodeTargets, whose filter reads it.
    targetColor = chip->colorInfo();
    std::vector<std::shared_ptr<SlotContent>> targets;
    for (const auto& content : GetNodeTargets()) {
        const auto* plain = dynamic_cast<const SimpleChip*>(content.get());
        // Chips of the match that the swap made with this disco are left to that match. Only the
        // targets' cells are locked below, so leaving them out here also leaves their cells open.
        if (plain && plain->LastInteractedBombChip() == self) continue;
        targets.push_back(content);
    }
    hit->Prepare(targets, ReachAction(), &random(), trailEffectPosition, false, HitReason::Matching, nullptr);
    VisualIssuesForDestroy();
    auto lock = LockTargets(targets);
    auto blast = hit->Logic(true);
    co_yield blast;
    if (lock) lock->Dispose();
}

// Runs in four steps: mark and lock the chips of the colour, let trails turn them into power-ups,
// act for the swapped power-up, then set the created ones off. Both arguments are references into
// MixRoutine's frame and rely on it waiting for this routine.
platform::Routine Disco::MixWithPowerUp(const std::shared_ptr<pieces::ChipMix>& mix,
                                        const std::shared_ptr<pieces::BombChipBase>& second) {
    const auto self = std::static_pointer_cast<Disco>(shared_from_this());
    const auto owner = context();
    // A mix of another class yields an empty prototype list.
    const auto* booster = dynamic_cast<const DiscoBoosterMix*>(mix.get());
    auto maker = std::make_shared<PowerUpMaker>(
        booster ? booster->_contentInfos : std::vector<std::shared_ptr<LevelContent>>{}, std::weak_ptr<Disco>(self));
    std::vector<std::shared_ptr<SlotContent>> targets;
    for (const auto& content : GetNodeTargetsForBombMix()) {
        if (content == second) continue;
        targets.push_back(content);
        // The mark makes TargetFilterForBombMix refuse the cell, so a second disco mix does not
        // claim the same chip. The target list is already complete here, so marking cannot shorten
        // it, and the maker takes the mark off when the trail lands.
        if (const SlotModule* module = content->slotModule())
            if (const auto main = module->Slot()) main->MarkForPowerUpOrItemSpawn();
    }
    // The action shares the maker, so the pieces it creates on landing can be read from the same
    // object after the trails.
    if (hit)
        hit->Prepare(
            targets,
            [maker](const std::shared_ptr<Effect>&, const std::shared_ptr<Slot>& target,
                    const std::shared_ptr<HitContext>&) { (*maker)(target); },
            &random(), trailEffectPosition, false, HitReason::Unknown, nullptr);
    VisualIssuesForDestroy();
    auto lock = LockTargets(targets);
    if (hit) {
        auto trails = hit->Logic(true);
        co_yield trails;
    }
    // Can be gathered only now, as the power-ups come into being while the trails run. The one
    // context built from these cells then serves every hit of the combination.
    std::vector<std::shared_ptr<Slot>> group;
    for (const auto& weak : maker->created)
        if (const auto made = weak.lock())
            if (const SlotModule* module = made->slotModule())
                for (auto& cell : module->Slots()) group.push_back(std::move(cell));
    auto combined = std::make_shared<HitContext>(owner, group, HitReason::BombExplosion, ItemColorInfo{}, nullptr,
                                                 nullptr, true, false, false, MixHitType::Null);
    auto pause = BoardWait(time(), SwappedPieceDelay);
    co_yield pause;
    const auto secondCell = secondChipSlot.lock();
    // The line gets a hit of its own, built from the rocket's data and placed on the remembered
    // cell, because the rocket will not live to carry it. It runs as a separate routine, so the
    // created pieces start going off while it sweeps.
    if (auto* rocket = dynamic_cast<Rocket*>(second.get()); rocket && rocket->rocketData && secondCell) {
        auto line = MakeHit<LinedBombHit>(Instantiator);
        line->LoadData(rocket->rocketData->Hit);
        line->Initialize(secondCell->GetTempModule(), rocket->context(), nullptr);
        line->Prepare(false);
        std::shared_ptr<void> ticket;
        if (owner) ticket = MatchingPool::Get(owner)->Use("Disco_SwappedRocketLine");
        // A second entry besides the one MixRoutine holds: the line may still be running after
        // that one is released.
        std::unique_ptr<BombReactionTracker::Hold> reacting;
        if (_bombReactionTracker) reacting = _bombReactionTracker->Enter(*this);
        RunRoutine(RunLine(line, std::move(ticket), std::move(reacting)));
    } else if (auto* bomb = dynamic_cast<Bomb*>(second.get()); bomb && bomb->hit && secondCell) {
        combined->IsNodeBombAndBombMix = true;
        // The id comes from the bomb's address, cut to 32 bits: a hash of 0x7F0012345678 gives
        // 0x12345678. Every area bomb set off below gets the same number, which ties their blasts
        // to one combination.
        combined->nodeBombAndBombMixId = static_cast<int32_t>(std::hash<const void*>{}(bomb));
        bomb->hit->Initialize(secondCell->GetTempModule(), bomb->context(), std::static_pointer_cast<Bomb>(second));
        bomb->hit->SetDiscoBombMixData(true, combined->nodeBombAndBombMixId);
        // The combination marked the swapped bomb destroyed, and a destroyed piece takes no hit:
        // it goes without its own blast, as levels have always played it.
        if (bomb->GetIsDestroyed())
            platform::Log::info("DiscoBoosterMix: the swapped Bomb is spent by the combination and does not go off");
        bomb->HitAndScore(combined);
    } else if (dynamic_cast<JumpingBomb*>(second.get())) {
        // The swapped seeking piece gets no hit here; the flag travels in the shared context to
        // the created ones.
        combined->IsNodeBombAndJumpingBombMix = true;
    }
    auto& pending = maker->created;
    // Each pass drops the pieces that are gone or going, then hits one at random, so the loop
    // relies on a hit piece being in destruction by the next pass. Four pieces that do not destroy
    // each other go off at 0, 0.05, 0.10 and 0.15 after the pause, and the cells open at 0.20.
    while (!pending.empty()) {
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [](const auto& weak) {
                                         const auto made = weak.lock();
                                         return !Alive(made) || made->destroying();
                                     }),
                      pending.end());
        const auto chosen = brintel::utilities::QRandomExtensions::GetRandom(pending, &random());
        const auto made = chosen.lock();
        // An empty draw means that nothing is left to set off.
        if (!made) break;
        if (combined->IsNodeBombAndBombMix)
            if (auto* area = dynamic_cast<Bomb*>(made.get()); area && area->hit)
                area->hit->SetDiscoBombMixData(true, combined->nodeBombAndBombMixId);
        made->HitAndScore(combined);
        // Skipping the interval sets all the pieces off in the same step when the swapped piece
        // was an area bomb.
        if (combined->IsNodeBombAndBombMix) continue;
        auto interval = BoardWait(time(), CreatedPieceInterval);
        co_yield interval;
    }
    // The targets' cells stay locked until the last created piece has been hit, so nothing else
    // moves in between the blasts.
    if (lock) lock->Dispose();
}

void DiscoBoosterMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::DiscoBoosterMixData> record;
    if (!ValidateData(data, record)) return;
    _discoBoosterMixData = record;
    _discoMixContentInfoIDs = record->DiscoMixContentInfoIDs;
}

// Turns the ids into prototypes before the base call, so the list is complete when the base runs.
// Clearing first keeps a second adding from doubling it. Two ids of which one is unknown give one
// entry and one logged error.
void DiscoBoosterMix::OnAddToSpace(Space& space) {
    _contentInfos.clear();
    for (const auto& id : _discoMixContentInfoIDs) {
        std::shared_ptr<LevelContent> prototype;
        try {
            // A stored item of the wrong type is reported by bad_cast and treated like a missing
            // one; other exceptions pass through.
            prototype = storage().GetItemByID(id);
        } catch (const std::bad_cast&) {
            prototype.reset();
        }
        // A power-up the store does not hold is left out rather than made from nothing.
        if (!std::dynamic_pointer_cast<pieces::BombChipBase>(prototype)) {
            platform::Log::error("EXCEPTION! DiscoBoosterMix: no stored power-up for id '" + id + "'");
            continue;
        }
        _contentInfos.push_back(prototype);
    }
    pieces::ChipMix::OnAddToSpace(space);
}

void DiscoDiscoMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::DiscoDiscoMixData> record;
    // Without a valid record the logic skips the animation and its wait, but still hits the board.
    if (!ValidateData(data, record)) return;
    _discoDiscoMixData = record;
}

platform::Routine DiscoDiscoMix::Logic() {
    return LogicRoutine(std::static_pointer_cast<DiscoDiscoMix>(shared_from_this()));
}

platform::Routine DiscoDiscoMix::LogicRoutine(std::shared_ptr<DiscoDiscoMix> self) {
    // Declared first and so destroyed last: matching is allowed again only after the tracker entry
    // has been released, also when the routine leaves early.
    const NoMatching hold(self->gameplay.lock());
    std::unique_ptr<BombReactionTracker::Hold> reacting;
    if (self->_bombReactionTracker) reacting = self->_bombReactionTracker->Enter(*self);
    const auto record = self->_discoDiscoMixData;
    if (record && !record->EffectPrefabName.empty()) {
        for (const auto& piece : {self->center, self->second})
            if (piece) piece->SetEnabled(false);
        std::shared_ptr<Effect> effect;
        if (const auto board = self->field.lock(); board && self->EffectCreator)
            effect = self->EffectCreator->Emit(*board, record->EffectPrefabName, self->position(), {});
        // The two discos' own animation plays on the effect this logic makes.
        self->HandToMixBody(effect);
        self->OnBoosterMixExplode.raise();
        if (self->AudioController && !record->DiscoDiscoSoundKey.empty())
            self->AudioController->PlayOneShot(BoardSoundBank, record->DiscoDiscoSoundKey);
        auto pause = BoardWait(self->time(), record->DiscoDiscoAnimationWaitTime);
        co_yield pause;
    }
    // Read after the animation, so it reflects where the second disco is by then. If that piece
    // has no module any more, the mix's own cell serves as the centre, and with neither there is
    // nothing to hit from.
    const SlotModule* module = self->second ? self->second->slotModule() : nullptr;
    const auto cell = self->slot.lock();
    if (!module && !cell) co_return;
    auto blast = MakeHit<BombHit>(self->Instantiator);
    // On a 9 by 9 board the farthest column is 8 away, so 99 covers the board from whichever cell
    // the blast starts.
    blast->distance = WholeBoard;
    // The blast is a new object and knows nothing of the mix, so the infection is handed over
    // before it is prepared.
    blast->SetIsInfected(self->IsInfected());
    blast->Initialize(module ? *module : cell->GetTempModule(), self->context(), nullptr);
    blast->Prepare();
    auto run = blast->Logic(false);
    co_yield run;
}

}  // namespace ombrix::gameplay::match3
