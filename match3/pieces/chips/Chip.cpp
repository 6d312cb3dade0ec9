#include "match3/pieces/chips/Chip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/Block.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/pieces/chips/SimpleChipIconReferencer.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3::pieces {

namespace {

// Positions finer than this are below what a physical item resolves: its setter ignores such a
// change, so an offset this small is the centre itself.
bool AtCentre(platform::Vector2 offset) { return offset.sqrMagnitude() < 1e-10f; }

bool Within(platform::Vector2 v, float length) {
    if (std::fabs(v.x) > length || std::fabs(v.y) > length) return false;
    return v.sqrMagnitude() <= length * length;
}

// The cell's own position, without the virtual call of its clickable face: a falling chip reads
// it on every question.
platform::Vector2 CellPosition(const Slot& cell) { return cell.LevelContent::position(); }

// A rest's pause promises its test holds until this clock passes a time it never reaches: only a
// wake (see Chip::KeptRest) ends the hold.
constexpr float chipRestClock = 0.0f;
constexpr float chipRestUntil = std::numeric_limits<float>::infinity();

// A share of the chip a fall's handle names, or none once it went.
std::shared_ptr<Chip> LockedChip(const std::weak_ptr<GameEntity>& weak) {
    return std::static_pointer_cast<Chip>(weak.lock());
}

}  // namespace

// A chip nobody holds any more ends its fall at the next step; the fall must not stay held, and the
// cells must not keep the chip.
Chip::~Chip() {
    WakeFall();
    UnlistRest();
}

void Chip::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    match3::Chip::LoadData(data);
    if (auto record = CachedPointerCast<const dataholders::ChipData>(data)) {
        _chipData = record;
        swapable = record->IsSwapable;
    }
}

void Chip::OnAddToSpace(Space& joined) {
    const auto owner = context();
    physic = owner ? owner->Get<rules::ChipPhysic>() : nullptr;
    DropRest();
    match3::Chip::OnAddToSpace(joined);
    icon = nullptr;
    if (auto* shown = body())
        if (auto* marker = shown->gameObject().getComponentInChildren<SimpleChipIconReferencer>(true))
            icon = &marker->transform();
}

void Chip::OnRemoveFromSpace(Space& left) {
    match3::Chip::OnRemoveFromSpace(left);
    WakeFall();
    if (auto* moved = icon.get()) {
        moved->setLocalRotation(platform::Quaternion::identity());
        moved->setLocalPosition(platform::Vector3());
        moved->setLocalScale(platform::Vector3::one());
    }
}

inline Slot* Chip::CellNow() const {
    const SlotModule* module = slotModule();
    SingleSlotModule* single = singleSlotModule();
    if (module != nullptr && module == single) return single->Held();
    return currentCell();
}

inline platform::Vector2 Chip::OffsetInCell() const {
    // Every module places the content by its centre cell, and by the origin without one.
    const Slot* cell = CellNow();
    return cell ? position() - CellPosition(*cell) : position();
}

platform::Vector2 Chip::SlotCentre() const {
    if (slotModule() == nullptr) return position();
    // A module without a cell places its content at the origin.
    const Slot* cell = CellNow();
    return cell ? CellPosition(*cell) : platform::Vector2();
}

bool Chip::AllowAnimations() const { return simulation && simulation->AllowAnimations(); }

float Chip::Delta() const {
    const SpaceTime* clock = time();
    return clock ? clock->Delta : 0.0f;
}

void Chip::BeginSimulation(float initialSpeed) {
    // A rest kept stands for the new fall as it did for the last: it is the chip's, and every
    // change that could end it ends it whether a fall runs or not. The board's gravity starts
    // the falls of every chip at once when a fall begins, and each resting one then rests from
    // its first ask.
    // The routine keeps the chip's own handle to it; a chip no share owns cannot fall, as
    // shared_from_this would have said.
    std::weak_ptr<GameEntity> weak = weak_from_this();
    if (weak.expired()) throw std::bad_weak_ptr();
    // As RunRoutine would run it.
    simulationProcess = FallScheduler().Run(SimulationProcess(this, std::move(weak), initialSpeed),
                                            CoroutineOptions::Default, CoroutineCore::Loop::Update, 0);
}

void Chip::StopSimulation() {
    // A stop within a pass takes effect at its end: the routine may still be stepped before then.
    WakeFall();
    if (simulationProcess) {
        if (const BoardVersion* version = boardVersion()) version->FallEnded();
        // The scheduler takes the chip's share over: the deferred stop holds it in its place.
        FallScheduler().Stop(std::move(simulationProcess));
    }
    simulationAllowed_ = false;
    velocity = 0.0f;
}

inline const Chip::KeptFall* Chip::KeptFallFrom(const Slot& slot, const BoardVersion* version) const {
    const KeptFall& kept = keptFall;
    if (version == nullptr || kept.version != version || kept.from != &slot || kept.rules != physic.get() ||
        kept.gravity != gravityFlags())
        return nullptr;
    // A target gone since is asked anew: the rules would try their next way out.
    if (kept.toCell && kept.next.expired()) return nullptr;
    // Asked many times a frame: while no cell of the board has changed since the answer was last
    // found standing, it stands without a look at its cells.
    const uint64_t now = version->contents();
    if (now == kept.standsAt || KeptFallStands(now)) return &kept;
    return nullptr;
}

inline bool Chip::KeptReadsStand() const {
    if (listedReadsStand_) return true;
    // A woken rest is asked by its scheduler, its step and the step's search in turn, each over
    // the same cells: the first look that finds one stamped since or gone answers for the others.
    if (keptFall.fell) return false;
    if (keptFall.reads.StandSince(keptFall.answeredAt)) return true;
    keptFall.fell = true;
    return false;
}

bool Chip::KeptFallStands(uint64_t now) const {
    if (!KeptReadsStand()) return false;
    keptFall.standsAt = now;
    return true;
}

void Chip::KeepFall(const Slot& slot, const BoardVersion& version, bool stays, Slot* next,
                    const std::weak_ptr<Slot>* handle) {
    DropRest();
    KeptFall& kept = keptFall;
    kept.version = &version;
    kept.answeredAt = version.contents();
    kept.standsAt = kept.answeredAt;
    kept.fell = false;
    kept.from = &slot;
    kept.rules = physic.get();
    kept.gravity = gravityFlags();
    kept.stays = stays;
    kept.toCell = next != nullptr;
    // A search most often finds the cell the last one found: a handle still alive names the
    // cell at its address, which no other live cell can hold, and is kept as it is.
    if (next == nullptr)
        kept.next.reset();
    else if (kept.nextCell != next || kept.next.expired())
        kept.next = *handle;
    kept.nextCell = next;
}

inline Slot* Chip::NextCellFrom(Slot* slot) {
    if (!slot || !slot->IsAlive() || !physic) return nullptr;
    const BoardVersion* version = slot->boardVersion();
    if (const KeptFall* kept = KeptFallFrom(*slot, version)) {
        // The chip's offset from the cell it stands in, which is `slot`.
        const platform::Vector2 offset = position() - CellPosition(*slot);
        if (kept->stays) {
            if (AtCentre(offset) && !physic->HeadsForCentre(offset)) KeepRest(*slot);
            return nullptr;
        }
        if (physic->HeadsForCentre(offset)) return slot;
        // The frames of its fall and the board's gravity ask a chip resting here again and again.
        if (kept->nextCell == nullptr && AtCentre(offset)) KeepRest(*slot);
        return kept->nextCell;
    }
    return NextCellAnew(*slot, version);
}

Slot* Chip::NextCell() { return IsAlive() ? NextCellFrom(CellNow()) : nullptr; }

Slot* Chip::NextCellAnew(Slot& slot, const BoardVersion* version) {
    // The rest kept stood on the answer about to be rewritten, and its cells are read anew.
    DropRest();
    UnlistRest();
    if (slot.HasBaseContent<Block>() || slot.HasBaseContent<Cover>() || slot.falling.empty()) {
        keptFall.version = nullptr;
        keptFall.reads.clear();
        keptFall.reads.Add(slot);
        if (version) KeepFall(slot, *version, true, nullptr, nullptr);
        return nullptr;
    }
    if (physic->HeadsForCentre(position() - CellPosition(slot))) return &slot;
    if (RenewsKeptFall(slot, version)) return keptFall.nextCell;
    // The search writes what it reads straight into the kept answer, which stands for nothing
    // until the answer proves keepable.
    keptFall.version = nullptr;
    keptFall.reads.clear();
    bool keepable = false;
    const std::weak_ptr<Slot>* handle = nullptr;
    Slot* next = physic->GetFallingSlotFromCentre(slot, *this, keepable, keptFall.reads, handle);
    if (keepable && keptFall.reads.complete && version && (next == nullptr || handle != nullptr))
        KeepFall(slot, *version, false, next, handle);
    return next;
}

bool Chip::RenewsKeptFall(Slot& slot, const BoardVersion* version) {
    KeptFall& kept = keptFall;
    if (version == nullptr || kept.version != version || kept.from != &slot || kept.rules != physic.get() ||
        kept.gravity != gravityFlags() || kept.stays || (kept.toCell && kept.next.expired()))
        return false;
    if (!physic->Renews(kept.reads, kept.answeredAt)) return false;
    // Kept as the search it spares would have kept it: the same answer from the same cells, made
    // now (the rest it stood on was dropped already).
    kept.answeredAt = version->contents();
    kept.standsAt = kept.answeredAt;
    kept.fell = false;
    return true;
}

std::shared_ptr<Slot> Chip::GetNextSlot() {
    Slot* next = NextCell();
    return next ? std::static_pointer_cast<Slot>(next->shared_from_this()) : nullptr;
}

bool Chip::IsStable() {
    // A kept rest is a kept answer of none: the board's gravity asks every chip many times a fall.
    if (RestsAsBefore()) return true;
    return NextCell() == nullptr;
}

bool Chip::IsStableByVelocity() {
    const float initial = physic ? physic->speedInitial : 0.0f;
    return velocity <= 1.1f * initial;
}

// The board's gravity asks both of every chip it follows on every frame of a fall, and most of
// them rest at their centres, held.
bool Chip::IsCentered() { return RestHeldInPlace() || Within(OffsetInCell(), centeredDistance); }

bool Chip::IsAtRest() { return RestHeldInPlace() || (Within(OffsetInCell(), settledDistance) && IsStable()); }

void Chip::FixTime(bool ready) {
    // The board fixes every chip's time as ready when it turns stable: no clock to read then.
    if (ready) {
        _lastFixTime = 0.0f;
        return;
    }
    const SpaceTime* clock = time();
    _lastFixTime = clock ? clock->AbsoluteTime : 0.0f;
    if (_lastFixTime < 0.0f) DropRest();
}

std::string Chip::GetSound() const {
    const auto* sounds = SlotContentSoundContainer.get();
    return sounds ? sounds->destroySound : std::string();
}

inline Slot* Chip::HandOnCell(Slot& cell) {
    if (_lastFixTime < 0.0f) FixTime(false);
    Slot* next = NextCellFrom(&cell);
    if (!next || next->Locked) return nullptr;
    toLand = true;
    const platform::Vector2 toNext = position() - CellPosition(*next);
    if (!Within(toNext, handOnDistance) && !Within(position() - CellPosition(cell), handOnOffset)) return nullptr;
    return next;
}

inline bool Chip::RestsAsKept(const Slot& cell) const {
    // A chip whose time was never fixed has it fixed by the question itself.
    if (_lastFixTime < 0.0f || !cell.IsAlive() || !physic) return false;
    const platform::Vector2 offset = position() - CellPosition(cell);
    if (!AtCentre(offset) || physic->HeadsForCentre(offset)) return false;
    const KeptFall* kept = KeptFallFrom(cell, cell.boardVersion());
    if (kept == nullptr) return false;
    return kept->stays || kept->nextCell == nullptr || kept->nextCell->Locked;
}

inline bool Chip::RestsAsBefore() {
    KeptRest& kept = keptRest;
    // The version is read only while the chip still holds it.
    if (kept.version == nullptr || kept.version != boardVersion() || kept.placeAt != placeChanges() ||
        kept.rules != physic.get())
        return false;
    // A kill anywhere moves the contents count: while it stays, the chip lives as it did.
    const uint64_t now = kept.version->contents();
    if (now == kept.contentsAt) return true;
    // Cells changed somewhere: the rest stands while none of those its answer read did. A held
    // rest would have been woken by such a change, and by a kill; one found standing is held from
    // now on, whoever asks (a chip stopped at rest is asked by the board's gravity, not its fall).
    if (!restHeld_) {
        if (!IsAlive() || !KeptReadsStand()) return false;
        HoldRest();
    }
    kept.contentsAt = now;
    keptFall.standsAt = now;
    return true;
}

inline bool Chip::RestsStill(const RestWatch& watch) {
    return !watch.weak->expired() && watch.chip->simulationAllowed_ && watch.chip->RestsAsBefore();
}

bool Chip::StillResting(const void* watch) {
    const auto& watched = *static_cast<const RestWatch*>(watch);
    // Only the answer of the test just made is noted: a no left by an ask that no step followed
    // is not taken for the next step's.
    const bool rests = RestsStill(watched);
    watched.over = !rests;
    if (rests) watched.chip->HoldRest();
    return rests;
}

void Chip::HoldRest() {
    WatchPlace();
    // The rest stands, so none of the cells read was stamped since the answer: each stamp from now
    // on wakes the chip's falls, the stray one among them. They keep the chip until their next
    // stamp or until it lets go, so one listing serves every hold of this answer, by any fall.
    restHeld_ = true;
    if (!restListed_) ListRest();
}

void Chip::ListRest() {
    restListed_ = true;
    listedReadsStand_ = true;
    const rules::ChipPhysic::CellReads& reads = keptFall.reads;
    for (size_t i = 0; i < reads.count; ++i) reads.reads[i].cell->HoldRestingFall(*this);
}

void Chip::WakeRestingFall() const {
    listedReadsStand_ = false;
    WakeFall();
}

void Chip::UnlistRest() {
    restHeld_ = false;
    listedReadsStand_ = false;
    if (!restListed_) return;
    restListed_ = false;
    // A cell gone since keeps nothing any more.
    const rules::ChipPhysic::CellReads& reads = keptFall.reads;
    for (size_t i = 0; i < reads.count; ++i)
        if (!reads.reads[i].handle.expired()) reads.reads[i].cell->LetGoOfRestingFall(*this);
}

void Chip::WakeStrayFall() const {
    if (strayFall_.handle.expired() || strayFall_.fall->IsComplete()) {
        strayFall_ = {};
        return;
    }
    strayFall_.fall->Wake();
}

void Chip::LetFallGo() {
    if (simulationProcess) strayFall_ = {simulationProcess.get(), simulationProcess};
    simulationProcess.reset();
}

void Chip::KeepRest(const Slot& cell) {
    DropRest();
    const BoardVersion* version = boardVersion();
    // A lock is no change of the contents: a rest held by a locked cell is asked again each frame.
    // A time never fixed is fixed by the frame's question.
    if (version == nullptr || _lastFixTime < 0.0f || cell.boardVersion() != version ||
        !(keptFall.stays || keptFall.nextCell == nullptr))
        return;
    keptRest = KeptRest{version, version->contents(), placeChanges(), physic.get(), &cell, cell.placeChanges()};
}

void Chip::HandOn(Slot& next) {
    next.TakeOn(*this);
    FixTime(false);
}

bool Chip::GravityReaction() {
    Slot* cell = IsAlive() ? CellNow() : nullptr;
    if (cell == nullptr) {
        if (_lastFixTime < 0.0f) FixTime(false);
        return false;
    }
    Slot* next = HandOnCell(*cell);
    if (next == nullptr) return false;
    HandOn(*next);
    return true;
}

std::string Chip::TestForLog() {
    const auto next = GetNextSlot();
    if (!next) return "Next slot is null";
    const platform::Vector2 toNext = position() - next->position();
    if (!Within(toNext, handOnDistance) && !Within(localPosition(), handOnOffset)) return "false";
    return "true";
}

ChipFallLog Chip::GetFallLog() {
    return ChipFallLog{simulationAllowed_,           velocity,     toLand, deltaDistance, _lastFixTime, TestForLog(),
                       simulationProcess == nullptr, GetNextSlot()};
}

void Chip::Travel() {
    while (deltaDistance > 0.0f) {
        const platform::Vector2 d = OffsetInCell();
        const auto axis = [](float component) {
            return std::fabs(component) <= rules::ChipPhysic::offsetThreshold ? component : 1.0f;
        };
        platform::Vector2 n(axis(d.x), axis(d.y));
        const float length = n.magnitude();
        n = length > 0.0f ? platform::Vector2(n.x / length, n.y / length) : platform::Vector2();
        if (std::fabs(d.x) <= std::fabs(n.x * deltaDistance) && std::fabs(d.y) <= std::fabs(n.y * deltaDistance) &&
            Within(d, deltaDistance)) {
            SetPosition(SlotCentre());
            deltaDistance = 0.0f;
            OnLand();
            return;
        }
        const float distance = d.magnitude();
        if (distance <= deltaDistance) {
            SetPosition(SlotCentre());
            deltaDistance -= distance;
        } else {
            SetPosition(position() - d * (deltaDistance / distance));
            deltaDistance = 0.0f;
        }
    }
}

inline const LevelGameplay* Chip::PlayedOn() {
    if (gameplay.expired()) return nullptr;
    // The same owner as the one locked last: the same gameplay, still alive.
    if (!gameplay.owner_before(playedOn_) && !playedOn_.owner_before(gameplay)) return playedOnRaw_;
    return LockPlayedOn();
}

const LevelGameplay* Chip::LockPlayedOn() {
    const auto board = gameplay.lock();
    playedOn_ = board;
    playedOnRaw_ = board.get();
    return playedOnRaw_;
}

inline CoroutineCore& Chip::FallScheduler() {
    if (field.expired()) return GlobalCoroutine::GetCore();
    // The same owner as the one locked last: the same board, still alive.
    if (!field.owner_before(fieldOn_) && !fieldOn_.owner_before(field)) return fieldOnRaw_->core();
    if (Field* board = LockFieldOn()) return board->core();
    return GlobalCoroutine::GetCore();
}

Field* Chip::LockFieldOn() {
    const auto board = field.lock();
    fieldOn_ = board;
    fieldOnRaw_ = board.get();
    return fieldOnRaw_;
}

inline Chip::FrameVerdict Chip::SimulationFrameVerdict(bool destroyable, Slot*& cell) {
    if (!IsAlive() || !simulationAllowed_) return FrameVerdict::Stop;
    const LevelGameplay* board = PlayedOn();
    const bool playing = board && board->IsPlaying();
    if (!enabled() || !playing || (destroyable && destroying())) return FrameVerdict::Skip;
    cell = CellNow();
    if (!cell) return FrameVerdict::Abandon;
    if (isMovementSuspended) return FrameVerdict::Skip;
    return FrameVerdict::Fall;
}

bool Chip::AccelerateFall(float initialSpeed) {
    const float delta = Delta();
    deltaDistance = 0.0f;
    if (!AllowAnimations()) {
        // Without animations the chip arrives in one step.
        velocity = 100.0f;
        deltaDistance = 10.0f;
        return false;
    }
    if (velocity == 0.0f) velocity = initialSpeed >= 0.0f ? initialSpeed : (physic ? physic->speedInitial : 0.0f);
    if (physic) {
        velocity += physic->acceleration * delta;
        velocity = std::min(velocity, physic->speedMax);
    }
    deltaDistance = delta * velocity;
    return true;
}

void Chip::StepTowardsCentre() {
    const platform::Vector2 d = OffsetInCell();
    const float step = Delta() * velocity;
    const float distance = d.magnitude();
    SetPosition(distance <= step ? SlotCentre() : position() - d * (step / distance));
}

void Chip::FinishFall() {
    velocity = 0.0f;
    if (!toLand) return;
    OnLand();
    toLand = false;
}

platform::Routine Chip::SimulationProcess(Chip* const chip, std::weak_ptr<GameEntity> weak, float initialSpeed) {
    // The chip is never held across a frame: a routine that kept its chip alive would keep a dead
    // board's chips alive with it. Within a frame it is held from the first step that may change
    // the board to the frame's end; the steps before only read, and a chip whose handle has not
    // expired is the chip the routine was made for.
    std::shared_ptr<Chip> self;
    if (weak.expired()) co_return;
    const RestWatch watch{chip, &weak};
    chip->simulationAllowed_ = true;
    const bool destroyable = chip->kinds().destroyable != nullptr;
    chip->velocity = 0.0f;
    // Every way out leaves through the end below, so that a chip still alive never keeps a
    // finished routine and reports that it falls: the board's gravity would never start it again.
    for (;;) {
        if (!chip->simulationAllowed_ || !chip->IsAlive()) break;
        self.reset();
        // Whatever else a frame would ask, a chip that rests as a frame before found it does nothing
        // in it. The scheduler asks that in place of the step, and once it found the rest standing
        // holds the fall unasked until a change wakes it; a step it did not ask for asks itself.
        do {
            co_yield platform::IdleWhile{&StillResting, &watch, &chipRestClock, chipRestUntil};
        } while (!std::exchange(watch.over, false) && RestsStill(watch));
        if (weak.expired()) break;
        Slot* cell = nullptr;
        const FrameVerdict verdict = chip->SimulationFrameVerdict(destroyable, cell);
        if (verdict == FrameVerdict::Stop || verdict == FrameVerdict::Abandon) break;
        if (verdict == FrameVerdict::Skip) continue;
        // Most frames of a fall find most chips still where they rest: nothing to ask further.
        if (chip->RestsAsKept(*cell)) {
            chip->KeepRest(*cell);
            continue;
        }
        if (Slot* next = chip->HandOnCell(*cell)) {
            self = LockedChip(weak);
            chip->HandOn(*next);
        } else if (AtCentre(chip->position() - CellPosition(*cell))) {
            // At rest where it stands: nothing to do until the next frame.
            continue;
        }
        if (!self) self = LockedChip(weak);

        // Falls cell by cell until the chip rests at the centre of a cell it is not handed on from.
        // A chip gone between frames leaves `self` empty and the routine ends.
        while (self && !AtCentre(self->OffsetInCell())) {
            while (self && self->lockPosition) {
                self.reset();
                co_yield nullptr;
                self = LockedChip(weak);
            }
            if (!self || (destroyable && self->destroying())) break;
            const bool animate = self->AccelerateFall(initialSpeed);
            const bool handedOn = self->GravityReaction();
            if (!handedOn && Within(self->OffsetInCell(), self->deltaDistance)) {
                if (!animate) self->SetLocalPosition({0.0f, 0.0f});
                while (self && animate && !Within(self->OffsetInCell(), settledDistance)) {
                    self->StepTowardsCentre();
                    self.reset();
                    co_yield nullptr;
                    self = LockedChip(weak);
                }
                if (self) self->FinishFall();
                break;
            }
            self->Travel();
            self.reset();
            co_yield nullptr;
            self = LockedChip(weak);
        }
        if (!self) break;
    }
    if (!self) self = LockedChip(weak);
    if (self) {
        if (const BoardVersion* version = self->boardVersion(); version && self->simulationProcess)
            version->FallEnded();
        self->LetFallGo();
        self->velocity = 0.0f;
    }
}

void Chip::OnLand() {
    Interact();
    const auto board = field.lock();
    if (physic && physic->bouncing && board) board->Explode(position(), &physic->landBouncing);
}

void Chip::AddImpuls(platform::Vector2 impulse) {
    if (!IsAlive() || !physic || !physic->bouncing || !icon || !AllowAnimations()) return;
    impuls = impuls + impulse;
    if (!Within(impuls, physic->impulsMax)) impuls = impuls.normalized() * physic->impulsMax;
    if (bouncing || !space) return;
    if (impuls.x == 0.0f && impuls.y == 0.0f) {
        // A bounce with nothing to spend would end in its first step, inside its start: the icon is
        // put back here and no bounce is kept, so the next push that leaves something bounces.
        if (auto* moved = icon.get()) moved->setLocalPosition(platform::Vector3());
        return;
    }
    // The entity's own handle names the chip to its bounce: taking it needs no lock of the chip.
    bouncing = space->core->Run(Bouncing(this, weak_from_this()));
}

platform::Routine Chip::Bouncing(Chip* self, std::weak_ptr<GameEntity> weak) {
    for (;;) {
        {
            if (weak.expired()) co_return;
            auto* moved = self->icon.get();
            if (self->impuls.x == 0.0f && self->impuls.y == 0.0f) {
                if (moved) moved->setLocalPosition(platform::Vector3());
                self->bouncing.reset();
                co_return;
            }
            const float dt = self->Delta();
            const platform::Vector3 local = moved ? moved->localPosition() : platform::Vector3();
            const platform::Vector2 p(local.x, local.y);
            const float f = std::clamp(1.0f - dt, 0.0f, 1.0f);
            const platform::Vector2 next = (p + self->impuls * dt) * f;
            platform::Vector2 impulse =
                (self->impuls - self->impuls * dt + next * (-90.0f) * dt) * std::clamp(1.0f - 6.0f * dt, 0.0f, 1.0f);
            const float minimum = self->physic ? self->physic->impulsMin : 0.0f;
            if (Within(next, 0.1f * dt) && Within(impulse, minimum)) impulse = platform::Vector2();
            self->impuls = impulse;
            if (moved) moved->setLocalPosition({next.x, next.y, 0.0f});
        }
        co_yield nullptr;
    }
}

platform::Routine Chip::WaitCenteredWithCancellation(std::function<bool()> cancel) {
    const std::weak_ptr<Chip> weak = std::static_pointer_cast<Chip>(shared_from_this());
    for (;;) {
        {
            const auto self = weak.lock();
            if (!self || self->IsCentered() || (cancel && cancel())) co_return;
        }
        co_yield nullptr;
    }
}

platform::Routine Chip::WaitCentered() { return WaitCenteredWithCancellation(nullptr); }

}  // namespace ombrix::gameplay::match3::pieces
