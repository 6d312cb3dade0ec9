/*
 * Runs a drill that counts down a collection goal and, once the goal is complete, flies along its
 * line and hits what lies there. Setup waits for the board's initialisation, then binds a goal
 * that reports back through OnCollect. The last report makes TryFlyItem plan the path and start
 * Fly, which locks the path, records its contents, draws the drill back and works through the
 * cells in order. Movement runs in separate MoveTo routines while Fly keeps the pace with its own
 * waits, and the flight ends with the drill's own destruction.
 */
#include "match3/obstacles/collectors/E_Collector_21.h"

#include <algorithm>
#include <string>

#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/Level.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/collectors/CollectorBodyHolder.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/M_Collector.h"
#include "match3/obstacles/collectors/P_Gen3_Match2.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/jelly/Spread.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int32_t DrillCollectTrigger = platform::Animator::StringToHash("_OnCollect");
constexpr int32_t FlyTrigger = platform::Animator::StringToHash("_OnFly");
constexpr const char* DrillThrowerChip = "ChipThrowerChip";
constexpr int32_t DrillThrowerImage = 4;
constexpr float FlightStepsBeyondLast = 2.0f;

// The drill passes over jelly, which its own jelly check handles, and hits a shelf item once.
bool IsJelly(const SlotContent& content) { return dynamic_cast<const obstacles::Spread*>(&content) != nullptr; }
bool IsDividedGroupBlock(const SlotContent& content) {
    return dynamic_cast<const Groupblock_Divided*>(&content) != nullptr;
}

// Compares addresses, so two different slot objects never match, whatever their coordinates.
bool Listed(const std::vector<std::shared_ptr<Slot>>& list, const Slot* slot) {
    return std::any_of(list.begin(), list.end(), [slot](const auto& entry) { return entry.get() == slot; });
}

}  // namespace

void E_Collector_21::OnAddToSpace(Space& space) {
    CustomBigSimpleBlock::OnAddToSpace(space);
    // The longer dimension gives the axis and the facing flag the direction along it. A drill as
    // wide as it is tall counts as horizontal, and PlanFlight repeats the same test, so the two
    // must change together.
    if (CustomBigBlockXSize() < CustomBigBlockYSize())
        side = IsFacingDown() ? Side::Bottom : Side::Top;
    else
        side = IsFacingLeft() ? Side::Left : Side::Right;
    const auto board = field.lock();
    if (!board) return;
    // The handler holds the drill weakly, so the board's event does not keep it alive. It
    // disconnects before the setup, which therefore runs once per connection.
    const std::weak_ptr<E_Collector_21> self = std::static_pointer_cast<E_Collector_21>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        const auto collector = self.lock();
        if (!collector) return;
        collector->fieldInitialized_.disconnect();
        collector->SetUpCollector();
    });
}

// Disconnecting here keeps a drill killed before the board is initialised from being set up
// afterwards.
void E_Collector_21::OnKill() {
    hitContextSingle.reset();
    fieldInitialized_.disconnect();
    CustomBigSimpleBlock::OnKill();
}

// The shared binding for both goal types. The goal learns where its items fly to and which
// collector to report to, while the drill starts its count at the goal's full amount. Without a
// body the destination is null.
template <class Goal>
void E_Collector_21::Bind(const std::shared_ptr<Goal>& goal) {
    goal->SetDestination(body() ? &body()->transform() : nullptr);
    goalCount = goal->GetMaxAmount();
    activeGoalBase = goal;
    goal->SetCollectorItem(std::static_pointer_cast<E_Collector_21>(shared_from_this()));
}

void E_Collector_21::SetUpCollector() {
    if (auto* shown = body()) BodyHolder = shown->gameObject().getComponentInChildren<CollectorBodyHolder>(true);
    if (const auto board = context()) {
        auto goals = FindCollectorGoals(*board, collectorID_);
        coloredGoal = std::move(goals.colored);
        contentGoal = std::move(goals.content);
    }
    // A coloured goal takes precedence if both kinds are found. A content goal changes the image
    // just for the one content id tested below; with another id the body keeps the image it has.
    if (coloredGoal) {
        Bind(coloredGoal);
        if (BodyHolder) BodyHolder->SetCollectorImage(coloredGoal->colorInfo().ID);
    } else if (contentGoal) {
        Bind(contentGoal);
        if (BodyHolder && contentGoal->contentID == DrillThrowerChip) BodyHolder->SetCollectorImage(DrillThrowerImage);
    } else {
        platform::Log::error("Goals does not match with this item!");
    }

    if (auto* shown = body()) {
        collectorSlotContentBody = shown->gameObject().getComponentInChildren<CollectorSlotContentBody>(true);
        eCollector21ItemSoundContainer =
            shown->gameObject().getComponentInChildren<E_Collector_21ItemSoundContainer>(true);
    }
    // Both the count and the turning of the body depend on this component, so neither happens
    // without it.
    if (!collectorSlotContentBody) return;
    // A drill without a goal shows no count.
    const auto goal = activeGoalBase.lock();
    collectorSlotContentBody->SetText(goal ? std::to_string(goal->CountToCollect()) : std::string());
    if (BodyHolder) BodyHolder->RotateObject(side);
}

void E_Collector_21::OnCollect(int32_t count) {
    goalCount = count;
    if (collectorSlotContentBody) collectorSlotContentBody->SetText(std::to_string(count));
    // The collect animation and sound are left out at zero, where the launch animation and sound
    // take over if the goal is complete.
    if (count > 0) {
        if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(DrillCollectTrigger);
        if (eCollector21ItemSoundContainer) PlaySound(eCollector21ItemSoundContainer->itemCollectSound);
    }
    TryFlyItem();
}

// The animator is looked up on first use and then kept. A failed lookup is not remembered, so a
// later call searches again, for instance once the body exists.
platform::Animator* E_Collector_21::GetAnimator() {
    if (animator_) return animator_.get();
    if (auto* shown = body()) animator_ = shown->gameObject().getComponentInChildren<platform::Animator>(true);
    return animator_.get();
}

void E_Collector_21::TryFlyItem() {
    const auto goal = activeGoalBase.lock();
    if (!goal || !goal->IsComplete() || _flyEffectStarted) return;
    // Set before the routine starts, so a further report from the completed goal cannot launch a
    // second flight. The path is planned now, while the drill still stands in its starting cells.
    _flyEffectStarted = true;
    RunRoutine(Fly(std::static_pointer_cast<E_Collector_21>(shared_from_this()), PlanFlight()));
}

// Collects the rear cell, the ordered cells to hit and the point where the flight ends. If the
// drill's slots or the board are not available the plan stays empty, and Fly then ends at once.
E_Collector_21::FlightPlan E_Collector_21::PlanFlight() const {
    FlightPlan plan;
    const SlotModule* module = slotModule();
    const auto board = field.lock();
    const auto main = module ? module->Slot() : nullptr;
    if (!module || !main || !board || !board->level || !board->slots) return plan;
    const auto own = module->Slots();

    // The cells from the one next to the main cell out to the board's edge.
    std::vector<int2> line;
    // From a main cell at (3, 4) a drill facing left gets (2, 4), (1, 4), (0, 4). Only the main
    // cell's own row or column is followed.
    const int2 r = main->coordinate;
    const bool vertical = CustomBigBlockXSize() < CustomBigBlockYSize();
    if (vertical && IsFacingDown())
        for (int y = r._y - 1; y >= 0; --y) line.emplace_back(r._x, y);
    else if (vertical)
        for (int y = r._y + 1; y < board->level->height(); ++y) line.emplace_back(r._x, y);
    else if (IsFacingLeft())
        for (int x = r._x - 1; x >= 0; --x) line.emplace_back(x, r._y);
    else
        for (int x = r._x + 1; x < board->level->width(); ++x) line.emplace_back(x, r._y);

    // The rear cell: the own cell farthest against the facing, the earlier on a tie.
    const auto against = [&](const Slot& slot) {
        // A larger result means farther behind. Facing left, cells at x 3 and 4 score 3 and 4, so
        // x 4 is the rear; facing right they score -3 and -4, so x 3 is.
        const int2 c = slot.coordinate;
        switch (side) {
            case Side::Bottom: return c._y;
            case Side::Top: return -c._y;
            case Side::Left: return c._x;
            default: return -c._x;
        }
    };
    plan.backSlot = main;
    for (const auto& slot : own)
        if (slot && against(*slot) > against(*plan.backSlot)) plan.backSlot = slot;

    // The drill's own cells come first and the line follows outwards, and Fly visits them in
    // exactly this order. Null and repeated slots are dropped.
    for (const auto& slot : own)
        if (slot && !Listed(plan.hitGroup, slot.get())) plan.hitGroup.push_back(slot);
    for (const int2 cell : line) {
        const auto* found = board->slots->all.tryGet(cell);
        // A gap does not stop the drill: the cells after it are still hit.
        if (found == nullptr || !*found || Listed(own, found->get()) || Listed(plan.hitGroup, found->get())) continue;
        plan.hitGroup.push_back(*found);
    }

    if (plan.hitGroup.empty()) return plan;
    const auto& last = plan.hitGroup.back();
    plan.lastPosition = last->position();
    // The step runs from the rear cell to the first group cell other than it, and is added twice
    // to the last cell's position. With positions one unit apart, rear at x 4, next at x 3 and
    // last at x 0, the flight ends at 0 + (-1 * 2) = -2. If the group holds nothing but the rear
    // cell, the end is the last cell itself.
    const auto first = std::find_if(plan.hitGroup.begin(), plan.hitGroup.end(),
                                    [&](const auto& slot) { return !(slot->coordinate == plan.backSlot->coordinate); });
    if (first != plan.hitGroup.end())
        plan.lastPosition =
            last->position() + ((*first)->position() - plan.backSlot->position()) * FlightStepsBeyondLast;
    return plan;
}

std::shared_ptr<HitContext> E_Collector_21::MakeDrillHit(const std::vector<std::shared_ptr<Slot>>& group) {
    return std::make_shared<HitContext>(context(), group, HitReason::BombExplosion,
                                        ItemColorInfo{ItemColor::KnownRandom, 0}, shared_from_this(), nullptr, true,
                                        false, false, MixHitType::LineHit);
}

void E_Collector_21::TryHit(const std::shared_ptr<Slot>& slot, const std::vector<std::shared_ptr<Slot>>& group) {
    // Every call builds a new context, unlike the hitContextSingle that Fly reuses for source
    // objects.
    hitContext = MakeDrillHit(group);
    slot->HitAndScoreCurrentContent(hitContext);
}

void E_Collector_21::CheckInfection(const std::shared_ptr<Slot>& slot) {
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    // The flag is never cleared here, so a drill that touches one infected cell stays infected for
    // the rest of its path. Starting clean over clean, infected and clean cells, it reports false,
    // true, true. The cell is tested before CheckInfect is called, so the report already includes
    // it.
    if (!isInfected_ && _infectionController->SlotHasInfectionNoContentCheck(slot->coordinate)) isInfected_ = true;
    InfectionHitContext infection;
    infection.type = InfectionType::Drill;
    infection.centerSlot = slot;
    infection.hitGroup = {slot};
    infection.isInfected = isInfected_;
    infection.centerCoordinate = slot->coordinate;
    _infectionController->CheckInfect(infection);
}

// Uses the drill's clock when it has one and a plain Wait otherwise. As a member routine it reads
// the drill through this, so the caller must keep the drill alive, as Fly does with its shared
// pointer.
platform::Routine E_Collector_21::WaitSeconds(float seconds) const {
    if (SpaceTime* clock = time()) {
        auto wait = clock->Wait(seconds);
        co_yield wait;
    } else {
        auto wait = std::make_shared<match3::Wait>(seconds);
        co_yield wait;
    }
}

// Slides the drill in a straight line from where it stands to the target. Fly does not wait for
// this routine, so the pace of the hits comes from Fly's own waits. A duration of zero or less
// moves nothing, and a killed drill stops where it is.
platform::Routine E_Collector_21::MoveTo(std::weak_ptr<E_Collector_21> self, platform::Vector2 target, float duration) {
    const auto start = self.lock();
    if (!start) co_return;
    const platform::Vector2 from = start->position();
    SpaceTime* clock = start->time();
    const float begin = clock ? clock->AbsoluteTime : 0.0f;
    float passed = 0.0f;
    while (passed < duration) {
        co_yield nullptr;
        const auto drill = self.lock();
        if (!drill || drill->isKilled()) co_return;
        // Without a clock the whole duration passes in one step, so the drill lands on the target
        // after a single yield.
        passed = clock ? clock->AbsoluteTime - begin : passed + duration;
        // Capping at 1 makes a late last frame land exactly on the target: 0.05 of 0.2 seconds
        // gives 0.25, and 0.23 gives 1 rather than 1.15.
        const float t = std::min(passed / duration, 1.0f);
        drill->SetPosition(from + (target - from) * t);
    }
}

// The whole flight, from launch to the drill's destruction. Both parameters are taken by value and
// live in the routine, so the drill and the planned slots stay alive across its waits, and the
// reference to the hit group stays valid.
platform::Routine E_Collector_21::Fly(std::shared_ptr<E_Collector_21> self, FlightPlan plan) {
    if (plan.hitGroup.empty() || !plan.backSlot) co_return;
    const auto& group = plan.hitGroup;
    const SlotModule* module = self->slotModule();
    const auto own = module ? module->Slots() : std::vector<std::shared_ptr<Slot>>{};
    self->hitContextSingle = self->MakeDrillHit(group);

    // Covers the whole path from before the first hit until the drill's destruction has finished.
    // If the routine is dropped early, the lock pointer goes with it.
    std::shared_ptr<Slots::SlotLock> lock;
    if (const auto board = self->field.lock(); board && board->slots) lock = board->slots->Lock(group);

    // Contents are recorded before anything is hit, so in a cell that was filled at launch the
    // drill deals with those pieces and not with ones that arrive later. The shared pointers also
    // keep them valid if an earlier hit destroys them.
    std::vector<std::vector<std::shared_ptr<SlotContent>>> snapshot;
    snapshot.reserve(group.size());
    for (const auto& slot : group) snapshot.push_back(slot->GetAllContent());

    if (self->eCollector21ItemSoundContainer) self->PlaySound(self->eCollector21ItemSoundContainer->itemLaunchSound);
    if (platform::Animator* shown = self->GetAnimator()) shown->SetTrigger(FlyTrigger);
    const std::weak_ptr<E_Collector_21> weak = self;
    // The drill first pulls back to its rear cell, and the first hit waits until the draw-back
    // time is over.
    self->RunRoutine(MoveTo(weak, plan.backSlot->position(), DrawBackTime));
    auto drawBack = self->WaitSeconds(DrawBackTime);
    co_yield drawBack;

    for (size_t i = 0; i < group.size(); ++i) {
        const auto& slot = group[i];
        // The drill already stands on its own cells, so it neither moves nor waits for them, but
        // their contents are still worked through below.
        if (!Listed(own, slot.get())) {
            self->RunRoutine(MoveTo(weak, slot->position(), StepTime));
            auto step = self->WaitSeconds(StepWait);
            co_yield step;
        }
        // A cell that was empty at launch is read again on arrival. If it is still empty, the slot
        // itself gets one hit.
        auto contents = snapshot[i].empty() ? slot->GetAllContent() : snapshot[i];
        if (contents.empty()) {
            self->TryHit(slot, group);
            self->CheckInfection(slot);
        }
        for (const auto& content : contents) {
            // These skips come before the pause, so contents the drill ignores do not slow the
            // flight. The drill is among the contents of its own cells and must not destroy itself
            // here; that happens at the end.
            if (!content || !content->kinds().destroyable) continue;
            if (dynamic_cast<const LineCollect*>(content.get()) || dynamic_cast<const E_Collector_21*>(content.get()) ||
                IsJelly(*content))
                continue;
            // The delay has to be set before the power-up's destruction is started further down.
            if (content->kinds().powerUp && !dynamic_cast<const JumpingBomb*>(content.get()))
                content->destroyingDelay = PowerUpDestroyingDelay;
            // One pause for each content that is handled: a cell with three of them takes three
            // times ContentWait.
            auto pause = self->WaitSeconds(ContentWait);
            co_yield pause;
            if (auto* layered = content->kinds().layered;
                layered && !dynamic_cast<const UnderCollect2*>(content.get())) {
                // The count of its kind, read again before each hit.
                for (int32_t hit = 0; hit < layered->layersCount(); ++hit) self->TryHit(slot, group);
            } else if (dynamic_cast<const M_Collector*>(content.get())) {
                self->TryHit(slot, group);
            } else if (const auto* thrower = dynamic_cast<const P_Gen3_Match2*>(content.get())) {
                // Read once before the loop, so hits that change the charge do not change how many
                // follow: a need of 3 gives three hits, and 0 gives none.
                const int32_t need = thrower->ChargeHitNeedCount();
                for (int32_t hit = 0; hit < need; ++hit) self->TryHit(slot, group);
            } else if (dynamic_cast<const ISourceObject*>(content.get()) ||
                       dynamic_cast<const ISourceObjectChild*>(content.get())) {
                // Source objects and their children all receive the one context made at launch,
                // however many cells of the path they occupy.
                slot->HitAndScoreCurrentContent(self->hitContextSingle);
            } else if (IsDividedGroupBlock(*content)) {
                self->TryHit(slot, group);
            } else {
                // Contents that match no case above are destroyed directly instead of being hit
                // through the slot. The routine runs on the content itself, so the drill flies on
                // without waiting for it.
                content->RunRoutine(content->DestroyingBase(true, false));
            }
        }
        self->CheckInfection(slot);
    }

    // Carries the drill past the last cell before it is destroyed, so that it does not vanish on
    // top of it.
    self->RunRoutine(MoveTo(weak, plan.lastPosition, StepTime));
    auto out = self->WaitSeconds(StepWait);
    co_yield out;
    auto destruction = self->DestroyingBase(true, false);
    // Unlike the destructions started along the path, this one is waited for, and the cells are
    // unlocked only after it.
    co_yield destruction;
    lock.reset();
    co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
