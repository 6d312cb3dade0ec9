// The mode's matching: one pass finds every match of the board, keeps the best ones that share no
// piece and whose pieces are at rest, and matches them together; the straight neighbours of
// matched chips get near hits.
#include <algorithm>

#include <fmt/format.h>

#include "core/geometry/EasingFunctions.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/GameplayModeParts.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/matching/MatchingProcessor.h"
#include "match3/rules/ports/ILastInteractedBombChip.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;
using SlotList = std::vector<std::shared_ptr<Slot>>;

constexpr const char* MatchSource = "MatchThreeGameplay_MatchSolution";
// The gather of a match into its power-up lasts 1 / 5 s of board time.
constexpr float GatherSpeed = 5.0f;

SlotList CellsOf(const SlotContent& content) {
    const SlotModule* module = content.slotModule();
    return module ? module->Slots() : SlotList{};
}

// The cells of the matched contents, each once, in the order of the contents.
SlotList GroupOf(const Solution& match) {
    SlotList group;
    for (const auto& content : match.contents)
        for (auto& cell : CellsOf(*content))
            if (cell && std::find(group.begin(), group.end(), cell) == group.end()) group.push_back(std::move(cell));
    return group;
}

std::shared_ptr<HitContext> MatchHit(const std::shared_ptr<LiveContext>& owner, const SlotList& group,
                                     const Solution& match) {
    auto hit = std::make_shared<HitContext>(owner, group, HitReason::Matching, match.colorInfo, nullptr, nullptr, false,
                                            false, false, MixHitType::Null);
    hit->willMakePowerUp = match.bombData && match.bombSlot;
    hit->solutionID = match.ID;
    return hit;
}

// A cell the match holds may not take a thrown piece meanwhile.
void SetThrowable(const SlotList& group, bool value) {
    for (const auto& cell : group) cell->CanThrowable = value;
}

// Moves the plain matched pieces the share `t` of their way from their cells to the target.
void GatherTowards(const Solution& match, platform::Vector2 target, float t) {
    for (const auto& content : match.contents) {
        if (!content || !content->IsAlive() || !content->IsDefault()) continue;
        // The board keeps the cell: no share of it is taken for a read of its place.
        const Slot* cell = content->currentCell();
        if (cell == nullptr) continue;
        const platform::Vector2 from = cell->position();
        content->SetPosition(from + (target - from) * t);
        if (auto* chip = content->kinds().chip) chip->lockPosition = true;
    }
}

// A chip being swapped, or falling on its own, holds the match back.
bool IsMoving(const SlotContent& content) {
    const auto* chip = content.kinds().chip;
    if (!chip) return false;
    if (chip->isSwapping) return true;
    auto* motion = content.kinds().motion;
    return motion && !motion->IsStable() && !chip->isMovementSuspended;
}

bool AnyMoving(const Solution& match) {
    return std::any_of(match.contents.begin(), match.contents.end(),
                       [](const auto& content) { return content && IsMoving(*content); });
}

// A hit the near-hit targets may keep: contents hold the last hit that reached them, and the
// hub hands the hit over by reference only. The copy keeps the hit's id, so it counts as the
// same hit.
std::shared_ptr<HitContext> Keepable(const HitContext& hit) {
    auto copy =
        std::make_shared<HitContext>(nullptr, hit.group, hit.reason, hit.colorInfo, hit.driver, hit.driverBomb, false,
                                     hit.IsNodeBombAndBombMix, hit.IsNodeBombAndJumpingBombMix, hit.mixHitType);
    copy->currentHitId = hit.currentHitId;
    copy->solutionID = hit.solutionID;
    copy->nodeBombAndBombMixId = hit.nodeBombAndBombMixId;
    copy->nodeBombAndBombMixCurrentHitSlot = hit.nodeBombAndBombMixCurrentHitSlot;
    copy->allHitSlots = hit.allHitSlots;
    copy->willMakePowerUp = hit.willMakePowerUp;
    // The original was raised already: the copy is marked raised (with no handler to call yet)
    // before it takes the handlers, so it never raises the hub again.
    copy->TriggerOnHit();
    copy->onHit = hit.onHit;
    return copy;
}

platform::Routine WaitAll(std::vector<CoroutineCore::RoutinePtr> running) {
    for (;;) {
        const bool done =
            std::all_of(running.begin(), running.end(), [](const auto& r) { return !r || r->IsComplete(); });
        if (done) co_return;
        co_yield nullptr;
    }
}

}  // namespace

std::shared_ptr<LevelContent> MatchThreeGameplay::CreateMatchingProcessor() {
    // The pool is there before anything waits on it.
    MatchingPool::Get(context());
    return std::make_shared<MatchingProcessor>();
}

platform::Routine MatchThreeGameplay::Matching() {
    // A board without a match has nothing to wait for: the pass ends in the step that asked.
    auto solutions = FindSolutions();
    if (solutions.empty()) return {};
    return MatchSolutions(std::move(solutions));
}

platform::Routine MatchThreeGameplay::MatchSolutions(std::vector<std::shared_ptr<Solution>> solutions) {
    return [](std::shared_ptr<MatchThreeGameplay> self,
              std::vector<std::shared_ptr<Solution>> found) -> platform::Routine {
        if (!self->IsPlaying()) co_return;
        // Stable: equal potentials keep board order, so a seed always plays the same.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a->potential > b->potential; });

        // Read before the first wait of the pass: no other pass meets it half-way. Only the cells
        // of the found matches' pieces are asked, each when it is first met.
        std::vector<int2>& taken = self->_takenCells;
        taken.clear();
        const auto isFree = [&self, &taken](int2 at) { return self->IsFreeCell(at, taken); };

        std::vector<std::shared_ptr<Solution>> kept;
        for (const auto& solution : found) {
            bool skip = false;
            for (const auto& content : solution->contents) {
                const SlotModule* module = content ? content->slotModule() : nullptr;
                if (!module || !isFree(module->Center()) || self->GetReadyState(*content) != ReadyState::Ready) {
                    skip = true;
                    break;
                }
            }
            // A moving piece of the colour beside the match: it waits to join it in a later pass.
            for (size_t i = 0; !skip && i < solution->contents.size(); ++i) {
                for (const auto& cell : CellsOf(*solution->contents[i])) {
                    for (const Side side : Sides::all) {
                        const auto near = (*cell)[side];
                        const auto other = near ? near->GetCurrentContent() : nullptr;
                        const auto* colored = other ? other->kinds().colored : nullptr;
                        if (!colored || solution->Contains(other.get()) ||
                            !ItemColorInfoExtensions::IsMatchWith(colored->colorInfo(), solution->colorInfo))
                            continue;
                        if (self->GetReadyState(*other) == ReadyState::NotReady) skip = true;
                    }
                }
            }
            if (skip) continue;
            kept.push_back(solution);
            for (const auto& content : solution->contents) taken.push_back(content->slotModule()->Center());
        }

        if (self->events) self->events->onMatch();
        std::vector<CoroutineCore::RoutinePtr> running;
        running.reserve(kept.size());
        for (const auto& solution : kept) running.push_back(self->RunRoutine(self->MatchSolution(solution)));
        kept.clear();
        auto all = WaitAll(std::move(running));
        co_yield all;
        // Every match of the pass has ended: the solutions nothing else holds any more serve the
        // next search, their lists keeping their room.
        all = {};
        for (auto& solution : found) self->RecycleSolution(std::move(solution));
    }(std::static_pointer_cast<MatchThreeGameplay>(Self()), std::move(solutions));
}

bool MatchThreeGameplay::IsFreeCell(int2 at, const std::vector<int2>& taken) const {
    if (at.isNull || !slots) return false;
    if (std::find(taken.begin(), taken.end(), at) != taken.end()) return false;
    // Only looks: no share of any content is taken.
    const auto* slot = slots->all.tryGet(at);
    const SlotContent* current = slot && *slot ? (*slot)->CurrentContent() : nullptr;
    return current != nullptr && current->kinds().colored != nullptr;
}

bool MatchThreeGameplay::CheckIfSolutionIsStillValid(std::span<const std::shared_ptr<Slot>> group,
                                                     const std::vector<std::shared_ptr<SlotContent>>& contents) const {
    for (const auto& slot : group) {
        if (!slot || !slot->CanThrowable || slot->IsMarkedForPowerUpOrItemSpawn()) return false;
        const auto current = slot->GetCurrentContent();
        if (std::find(contents.begin(), contents.end(), current) == contents.end()) return false;
    }
    return true;
}

platform::Routine MatchThreeGameplay::MatchSolution(std::shared_ptr<Solution> solution) {
    // Only the yields below wait for a frame: the steps between them are plain calls, each within
    // the frame it is called in.
    return [](std::shared_ptr<MatchThreeGameplay> self, std::shared_ptr<Solution> match) -> platform::Routine {
        const auto board = self->field.lock();
        const auto owner = self->context();
        if (!board || !owner || !match) co_return;

        self->PrepareSolution(*match);
        const SlotList group = GroupOf(*match);
        const auto hit = MatchHit(owner, group, *match);

        // Both are released when the routine ends, however it ends.
        auto lock = self->slots ? self->slots->Lock(group) : nullptr;
        auto ticket = MatchingPool::Get(owner)->Use(MatchSource);
        SetThrowable(group, false);

        // The match waits for no moving chip: it is given up and a later pass finds it again.
        while (AnyMoving(*match)) {
            co_yield nullptr;
            if (!self->CheckIfSolutionIsStillValid(group, match->contents)) {
                if (lock) lock->Dispose();
                ticket.reset();
                SetThrowable(group, true);
                // The ended routine's frame outlives it with the scheduler: it lets the match go.
                match.reset();
                co_return;
            }
        }

        hit->TriggerOnHit();
        self->SpreadJellyOfMatch(*match, group);

        const auto& simulation = board->simulation();
        if (simulation && simulation->AllowAnimations() && match->combo && match->bombSlot) {
            if (self->_audioController) self->_audioController->PlayOneShot(BoardSoundBank, self->MergeForPowerUpSound);
            const platform::Vector2 target = match->bombSlot->position();
            for (float t = 0.0f; t < 1.0f;) {
                GatherTowards(*match, target, platform::Mathf::Clamp01(EasingFunctions::InQuad(t)));
                const SpaceTime* clock = self->time();
                t = platform::Mathf::Clamp01(t + GatherSpeed * (clock ? clock->Delta : 1.0f));
                co_yield nullptr;
            }
            GatherTowards(*match, target, 1.0f);
        }

        self->HitMatched(*match, hit);
        if (const auto made = self->EmitPowerUp(*board, *match)) {
            SpaceTime* clock = self->time();
            auto pause = clock ? clock->Wait(self->WaitBeforeDroppingCreatedPowerUp) : platform::Routine();
            if (pause) co_yield pause;
            if (auto* motion = made->kinds().motion; motion && made->IsAlive()) motion->StartSimulation(-1.0f);
        }

        if (match->bombSlot) Bounce(*board, match->bombSlot->position(), self->matchBouncing);
        SetThrowable(group, true);
        ticket.reset();
        if (lock) lock->Dispose();
        match.reset();
    }(std::static_pointer_cast<MatchThreeGameplay>(Self()), std::move(solution));
}

void MatchThreeGameplay::PrepareSolution(Solution& match) {
    match.ID = brintel::utilities::QRandom::main().Seed();
    match.bombSlot = match.GetCenteredSlot();
    if (GetCombo(match) && match.bombData && match.bombSlot && !match.bombSlot->IsDefault())
        match.bombSlot = match.GetCenteredSlot([](const SlotContent& content) { return content.IsDefault(); });
}

void MatchThreeGameplay::SpreadJellyOfMatch(const Solution& match, const SlotList& group) {
    const auto& jelly = _infectionController;
    if (!jelly || !jelly->HasAnyInfectionInBoard()) return;
    const auto swipeA = swipeChipA.lock();
    const auto swipeB = swipeChipB.lock();
    const bool hasSwiped = (swipeA && match.Contains(swipeA.get())) || (swipeB && match.Contains(swipeB.get()));
    const auto lastA = lastChipA.lock();
    const auto lastB = lastChipB.lock();
    const bool carried = (lastSwipe || hasSwiped) && ((lastA && lastA->IsInfected()) || (lastB && lastB->IsInfected()));
    if (hasSwiped && !lastSwipe) {
        swipeChipA.reset();
        swipeChipB.reset();
    }
    jelly->CheckInfect(
        InfectionHitContext{InfectionType::Match, match.GetCenteredSlot(), group, carried, std::nullopt});
    lastSwipe = false;
}

void MatchThreeGameplay::HitMatched(Solution& match, const std::shared_ptr<HitContext>& hit) {
    for (const auto& content : match.contents) {
        if (!content) continue;
        content->solutionID = match.ID;
        for (const auto& cell : CellsOf(*content)) cell->Hit(hit);
    }
    if (events) events->onMatchSoultion(match);
}

std::shared_ptr<SlotContent> MatchThreeGameplay::EmitPowerUp(Field& board, const Solution& match) {
    if (!match.bombData || !match.bombSlot) return nullptr;
    return PlacePowerUp(board, *match.bombSlot, *match.bombData, match.colorInfo, match.ID, events.get(),
                        "MatchThreeGameplay_MatchSolution");
}

void MatchThreeGameplay::ProcessNearHits(HitContext& hit) {
    if ((static_cast<int32_t>(hit.reason) & 1) == 0) return;
    const auto targets = GetNearHits(std::span<const std::shared_ptr<Slot>>(hit.group));
    if (targets.empty()) return;
    const auto kept = Keepable(hit);
    for (const auto& content : targets)
        if (auto* reacting = (content ? content->kinds().nearHitDestroyable : nullptr)) reacting->OnNearHit(kept);
}

namespace {

std::vector<std::shared_ptr<SlotContent>> NearHitsOf(std::span<const std::shared_ptr<Slot>> group, bool skipDiscos) {
    std::vector<std::shared_ptr<Slot>> listed;
    for (const auto& slot : group) {
        if (!slot || !slot->HasBaseContent<Chip>()) continue;
        if (skipDiscos) {
            const auto current = slot->GetCurrentContent();
            if (current && dynamic_cast<const dataholders::DiscoData*>(current->data().get()) != nullptr) continue;
        }
        for (const auto& [side, weak] : slot->nearSlot) {
            if (!Sides::IsStraight(side)) continue;
            const auto near = weak.lock();
            if (near && std::find(group.begin(), group.end(), near) == group.end()) listed.push_back(near);
        }
    }
    std::vector<std::shared_ptr<SlotContent>> contents;
    for (const auto& near : listed)
        if (auto current = near->GetCurrentContent()) contents.push_back(std::move(current));
    return contents;
}

}  // namespace

std::vector<std::shared_ptr<SlotContent>> MatchThreeGameplay::GetNearHits(
    std::span<const std::shared_ptr<Slot>> group) const {
    return NearHitsOf(group, false);
}

std::vector<std::shared_ptr<SlotContent>> MatchThreeGameplay::GetNearHits(
    const std::vector<std::shared_ptr<Slot>>& group) const {
    return NearHitsOf(group, true);
}

}  // namespace ombrix::gameplay::match3
