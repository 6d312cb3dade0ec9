/*
 * Clears one colour from the board: the explosion gathers targets, hands them to a hit that sends
 * trails, and hits each target's cell as its trail lands. The colour sits in targetColor, set from
 * the swapped chip or settled when a filter first runs, so a swap has to be prepared before
 * targets are asked for. LoadData builds the hit, and without it an explosion ends at once. Cells
 * are locked and the piece is entered in the reaction tracker while the trails fly; both are
 * released before the disco's own cell is hit.
 */
#include "match3/pieces/powerups/Disco.h"

#include <algorithm>

#include "match3/model/contents/Effect.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/ports/INodeBombBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// A trail position this close to the origin was never set by a swap.
constexpr float UnsetTrailPosition = 1e-10f;
constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");
// The coloured blockers, which only the disco alone clears.
constexpr const char* ColouredBlockers[] = {"B_Blocker", "Chip_Blocker"};

// The kind flag is tested first, so a blocker of these classes that carries no colour is refused,
// and so is a coloured content of another class.
bool IsColouredBlocker(const SlotContent& content) {
    return content.kinds().colored && std::any_of(std::begin(ColouredBlockers), std::end(ColouredBlockers),
                                                  [&](const char* name) { return content.ClassName() == name; });
}

const SimpleChip* PlainChip(const SlotContent& content) { return dynamic_cast<const SimpleChip*>(&content); }

// The holder's animator goes first; a holder that has none gives way to an animator on the object
// itself. The result is null without a body, so the caller has to test it.
platform::Animator* AnimatorOf(const SpaceObject* body) {
    if (!body) return nullptr;
    const platform::GameObject& object = body->gameObject();
    if (const auto* holder = object.getComponent<AnimatorHolder>())
        if (platform::Animator* found = holder->GetAnimator()) return found;
    return object.getComponent<platform::Animator>();
}

}  // namespace

void Disco::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::BombChipBase::LoadData(data);
    std::shared_ptr<const dataholders::DiscoData> record;
    // A record that does not validate leaves hit and the effect names as they were, null and empty
    // on a new piece. The routines and PrepareMixWith test hit for this reason.
    if (!ValidateData(data, record)) return;
    discoData = record;
    hit = MakeHit<NodeBombHit>(Instantiator);
    hit->LoadData(record->Hit);
    if (record->SpecialHapticData) SpecialGameHapticSo = record->SpecialHapticData->SpecialGameHapticSo;
    discoEffect = record->DiscoEffectPrefabName;
    DiscoDiscoAnimationEffect = record->DiscoDiscoAnimationEffectPrefabName;
    DiscoDiscoAnimationWaitTime = record->DiscoDiscoAnimationWaitTime;
    mixPriority = record->MixPriority;
}

void Disco::OnAddToSpace(Space& space) {
    // Each trail that reaches its target plays the special haptic once.
    specialHaptic = OnNodeBombHit.connect([this] {
        if (_gameplayHapticController && !SpecialGameHapticSo.empty())
            _gameplayHapticController->StartConstant(SpecialGameHapticSo, GameplayHapticSource::DiscoBase);
    });
    pieces::BombChipBase::OnAddToSpace(space);
}

void Disco::OnRemoveFromSpace(Space& space) {
    // The handler captures the bare piece pointer, so it is cut off before the base takes the
    // piece out of the space.
    specialHaptic.disconnect();
    pieces::BombChipBase::OnRemoveFromSpace(space);
}

void Disco::OnSetBody() {
    pieces::TargetablePowerUp<pieces::BombChipBase>::OnSetBody();
    if (auto* shown = body() ? body()->gameObject().getComponent<INodeBombBody>() : nullptr)
        shown->SetDisco(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

void Disco::OnKill() {
    if (effect) effect->Kill();
    effect.reset();
    // Taken before the base kill, so that starting the wait does not depend on what that call
    // leaves of the piece.
    const auto mode = gameplay.lock();
    pieces::BombChipBase::OnKill();
    // On the board's own scheduler, so that the wait ends with the board.
    if (Alive(mode)) RunRoutine(mode->WaitUntilBoardStable());
}

void Disco::ChooseColor() {
    // A colour set by an earlier call or by PrepareMixWith stands. When the board has no matchable
    // plain chip the colour stays None, and the next call looks again.
    if (targetColor.type != ItemColor::None) return;
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    if (!slots) return;
    // Colour groups in order of first appearance; the first of the largest wins.
    std::vector<std::pair<ItemColorInfo, int32_t>> groups;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || slots->hidden.contains(coordinate)) continue;
        const auto current = slot->GetCurrentContent();
        const auto* chip = current ? PlainChip(*current) : nullptr;
        if (!chip || !ItemColorInfoExtensions::IsMatchableColor(chip->colorInfo())) continue;
        const ItemColorInfo colour = chip->colorInfo();
        const auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == colour; });
        if (group == groups.end())
            groups.emplace_back(colour, 1);
        else
            ++group->second;
    }
    // max_element keeps the first of equals: with counts 5, 7 and 7 in order of appearance the
    // second group wins and the third does not replace it. With no groups it returns end, which
    // the next test catches.
    const auto largest = std::max_element(groups.begin(), groups.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (largest != groups.end()) targetColor = largest->first;
}

// Asking is enough to fix the colour, since the first call may write targetColor. That is why
// neither filter is const.
bool Disco::TargetFilter(const SlotContent& content) {
    ChooseColor();
    if (!ItemColorInfoExtensions::IsMatchWith(content.colorInfo(), targetColor)) return false;
    return PlainChip(content) || IsColouredBlocker(content);
}

// Blockers are left out, because the mix puts a power-up in place of a chip. A chip that sits in
// no cell fails as well, as it has no main cell to read the mark from.
bool Disco::TargetFilterForBombMix(const SlotContent& content) {
    ChooseColor();
    if (!PlainChip(content) || !ItemColorInfoExtensions::IsMatchWith(content.colorInfo(), targetColor)) return false;
    const SlotModule* module = content.slotModule();
    const auto main = module ? module->Slot() : nullptr;
    return main && !main->IsMarkedForPowerUpOrItemSpawn();
}

std::vector<std::shared_ptr<SlotContent>> Disco::TargetsBy(bool (Disco::*filter)(const SlotContent&)) {
    std::vector<std::shared_ptr<SlotContent>> found;
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    if (!slots) return found;
    for (const auto& [coordinate, slot] : slots->all) {
        const auto current = slot ? slot->GetCurrentContent() : nullptr;
        // The disco is passed over whatever its colour; in an explosion its own cell gets a
        // separate hit at the end.
        if (!current || current.get() == this || !current->kinds().destroyable) continue;
        if ((this->*filter)(*current)) found.push_back(current);
    }
    return found;
}

std::vector<std::shared_ptr<SlotContent>> Disco::GetNodeTargets() { return TargetsBy(&Disco::TargetFilter); }

std::vector<std::shared_ptr<SlotContent>> Disco::GetNodeTargetsForBombMix() {
    return TargetsBy(&Disco::TargetFilterForBombMix);
}

void Disco::OnReachedTheTarget(const std::shared_ptr<Effect>&, const std::shared_ptr<Slot>& target,
                               const std::shared_ptr<HitContext>& hitContext) {
    if (target) target->HitAndScore(hitContext);
}

// A strong pointer in the action would let the piece and its hit keep each other alive. With the
// weak one, a trail that lands after the piece is gone hits nothing.
NodeBombHit::OnReach Disco::ReachAction() {
    // The hit belongs to the piece, so its action only points back at it.
    const std::weak_ptr<Disco> weak = std::static_pointer_cast<Disco>(shared_from_this());
    return [weak](const std::shared_ptr<Effect>& trail, const std::shared_ptr<Slot>& target,
                  const std::shared_ptr<HitContext>& hitContext) {
        if (const auto held = weak.lock()) held->OnReachedTheTarget(trail, target, hitContext);
    };
}

// Writing targetColor here makes ChooseColor return at its first test, so the swapped chip's
// colour beats the most frequent one. A chip without a matchable colour leaves targetColor
// untouched.
void Disco::PrepareMixWith(const std::shared_ptr<match3::Chip>& chip) {
    if (!chip) return;
    secondMixChip = chip;
    if (chip->kinds().colored && ItemColorInfoExtensions::IsMatchableColor(chip->colorInfo()))
        targetColor = chip->colorInfo();
    const auto cell = chip->currentSlot();
    // The cell is remembered apart from the chip: MixWithPowerUp needs it after the trails, when
    // the chip may have left it.
    secondChipSlot = cell;
    if (cell && hit) hit->Initialize(cell->GetTempModule(), context(), nullptr);
}

void Disco::PrepareMixWith(const std::shared_ptr<match3::Chip>& other, pieces::ChipMix&) { PrepareMixWith(other); }

// The trigger does not depend on the effect, so a piece without an effect name still plays its
// animation. The effect is kept in a member for OnKill to end.
void Disco::VisualIssuesForDestroy() {
    if (platform::Animator* shown = AnimatorOf(body())) shown->SetTrigger(HitTrigger);
    const auto board = field.lock();
    if (discoEffect.empty() || !board || !effectCreator) return;
    effect = effectCreator->Emit(*board, discoEffect, position(), {});
}

// Takes every cell a target's module covers, not only the main one. Targets without a module are
// skipped, and the result is null without a slot table, so callers test it before disposing.
std::shared_ptr<Slots::SlotLock> Disco::LockTargets(const std::vector<std::shared_ptr<SlotContent>>& targets) const {
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    if (!slots) return nullptr;
    std::vector<std::shared_ptr<Slot>> cells;
    for (const auto& target : targets)
        if (const SlotModule* module = target->slotModule())
            for (auto& cell : module->Slots())
                if (cell) cells.push_back(std::move(cell));
    return slots->Lock(cells);
}

platform::Routine Disco::Exploding() { return ExplodingRoutine(std::static_pointer_cast<Disco>(shared_from_this())); }

// The piece comes as a shared pointer parameter, which the coroutine frame keeps, so self stays
// valid across the wait even if the board lets go of the piece.
platform::Routine Disco::ExplodingRoutine(std::shared_ptr<Disco> self) {
    std::unique_ptr<BombReactionTracker::Hold> reacting;
    if (self->_bombReactionTracker) reacting = self->_bombReactionTracker->Enter(*self);
    const auto owner = self->context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    const SlotModule* module = self->slotModule();
    if (!self->hit || !slots || !module) co_return;
    // The chips of the match the player's swap made with this disco are cleared by that match:
    // they are no targets, and their cells stay open for it.
    std::vector<std::shared_ptr<Slot>> locked;
    for (const auto& [coordinate, slot] : slots->all)
        if (slot) locked.push_back(slot);
    std::vector<std::shared_ptr<SlotContent>> targets;
    for (const auto& content : self->GetNodeTargets()) {
        const auto* chip = PlainChip(*content);
        if (chip && chip->LastInteractedBombChip() == self) {
            locked.erase(std::remove(locked.begin(), locked.end(), content->currentSlot()), locked.end());
            continue;
        }
        targets.push_back(content);
    }
    // The comparison is with a squared length, so 1e-10 means a distance of 1e-5. A position of
    // (0.5, 0) gives 0.25 and is kept, while (0, 0) gives 0 and is replaced by the disco's own
    // place.
    if (self->trailEffectPosition.sqrMagnitude() < UnsetTrailPosition) self->trailEffectPosition = module->Position();
    // Read before the wait: module is a bare pointer that the blast may outdate, whereas own keeps
    // the cell for the closing hit.
    const auto own = module->Slot();
    self->hit->Initialize(*module, owner, nullptr);
    self->hit->Prepare(targets, self->ReachAction(), &self->random(), self->trailEffectPosition, true,
                       HitReason::Matching, self);
    self->VisualIssuesForDestroy();
    auto lock = slots->Lock(locked);
    auto blast = self->hit->Logic(true);
    co_yield blast;
    if (lock) lock->Dispose();
    reacting.reset();
    self->hit->Clear();
    if (own && owner) own->HitAndScore(std::make_shared<HitContext>(owner, own, HitReason::BombExplosion, self));
}

}  // namespace ombrix::gameplay::match3
