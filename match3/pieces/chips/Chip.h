#pragma once
// Every board piece that falls and can be swapped: the ordinary chips, the power-up pieces and
// the chip-like obstacles. A chip moves itself: once its fall starts it heads for the centre of
// its cell, asks the board's falling rules for the next cell as it goes and is handed on
// without stopping, speeding up to the rules' top speed, and lands once in the cell where it
// comes to rest. Its icon bounces from landings and explosions like a damped spring.
//
// It completes the board's view of a chip, under the same name in the pieces' namespace.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/geometry/Side.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipFallLog.h"
#include "match3/model/ports/chips/IChipFixTime.h"
#include "match3/model/ports/chips/IChipImpulse.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/rules/falling/ChipPhysic.h"
#include "match3/rules/ports/IChipToLand.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3::pieces {

class Chip : public match3::Chip,
             public IChipMotion,
             public IChipImpulse,
             public IChipFixTime,
             public IChipToLand,
             public IChipVelocity,
             public IChipFallLog,
             public IInfectable,
             private IRestingFall {
public:
    // A chip nearer its centre than this counts as centred.
    static constexpr float centeredDistance = 0.175f;
    // A chip that is two cell steps from the next cell is handed on only this near its own.
    static constexpr float handOnDistance = 1.4f;
    static constexpr float handOnOffset = 0.21f;
    static constexpr float settledDistance = 0.001f;

    // What a frame of the fall reads comes first, together: every running fall reads it on every
    // frame, resting chips included, and a few cache lines a chip are what the frame costs then.
private:
    bool simulationAllowed_ = false;

public:
    bool toLand = true;
    // The current falling speed; read by a generator through Velocity() so the chip it makes
    // next never overtakes this one.
    float velocity = 0.0f;
    float deltaDistance = 0.0f;

private:
    float _lastFixTime = -1.0f;
    // A frame that found the chip resting at its centre on a kept answer that takes it nowhere
    // (RestsAsKept) keeps the chip's own place count and the board's contents count it found it
    // at. While the place count stays, the chip stands where it stood (its position, its module,
    // a trial swap and its module's cell all move it); while the contents count stays, or the
    // cells the answer read were not stamped since, the answer stands. The frames after then rest
    // too without the rest of the frame's questions, whose answers would change nothing. The
    // answer it stood on is kept beside it, and rewriting that drops this.
    //
    // The fall's scheduler leaves a rest it found standing unasked (see SimulationProcess): every
    // change that could end it wakes the fall at once. The place count, the context and the kill
    // wake it through the entity's place watch; the cells the answer read, through their list of
    // resting falls; the chip's own changes (a drop of this, its fall disallowed, its rules set
    // anew, its leaving the space, its end) through WakeFall.
    struct KeptRest {
        const BoardVersion* version = nullptr;  // null for nothing kept
        uint64_t contentsAt = 0;
        uint64_t placeAt = 0;
        const rules::ChipPhysic* rules = nullptr;
        // The cell it rests in, and that cell's place count then: a held rest (restHeld_) is at
        // that cell's centre while the cell has not moved either.
        const Slot* cell = nullptr;
        uint64_t cellPlaceAt = 0;
    };
    KeptRest keptRest;
    // Whether the cells the kept answer read keep the chip among their resting falls (see
    // Slot::HoldRestingFall). They keep the chip rather than its fall, so that a fall stopped at
    // rest and started again on the same answer is woken as the first was without a new listing;
    // the chip lets go of them when the answer's reads are rewritten and when it goes. A cell
    // stamped since forgot it already, and the answer no longer stands then.
    bool restListed_ = false;
    // Set by the listing, made while the kept answer stood, and cleared by the first cell read that
    // tells of a stamp or of its end (and by the chip's letting go): while it is set, none of the
    // cells read was stamped since the answer, and the answer stands without a look at them. A
    // fall started, a board's stillness question or a woken fall asks that of every resting chip,
    // and most were woken by a change elsewhere than the cells they read.
    mutable bool listedReadsStand_ = false;
    // Set while the rest last found standing is held and nothing that could end it happened
    // since: every such change (a cell read stamped or gone, the place count, the context, the
    // kill, the chip's own changes) comes through WakeFall, which clears it. While it is set, the
    // rest stands without a look at the cells read: the board's gravity asks every chip it follows
    // on every frame, and the cells change somewhere on the board nearly every frame.
    mutable bool restHeld_ = false;
    // The fall a routine's end last let go, read only while its handle says it exists. The end
    // lets go of the fall the chip names, which is most often the ending routine's own; but a
    // fall stopped and started again within one pass leaves the stopped routine to end after the
    // new one was named, and the new one then runs on unnamed: it is woken as the named one is
    // until it ends.
    struct StrayFall {
        CoroutineCore::Routine* fall = nullptr;
        std::weak_ptr<CoroutineCore::Routine> handle;
    };
    mutable StrayFall strayFall_;

public:
    ~Chip() override;

    // Whether the running fall may go on; set by the fall's first step, and a fall disallowed ends
    // at its next frame.
    bool simulationAllowed() const { return simulationAllowed_; }
    void SetSimulationAllowed(bool value) {
        simulationAllowed_ = value;
        if (!value) WakeFall();
    }

    std::shared_ptr<rules::ChipPhysic> physic;
    std::shared_ptr<const dataholders::ChipData> _chipData;
    bool isInfected = false;
    platform::Ref<platform::Transform> icon;
    CoroutineCore::RoutinePtr simulationProcess;
    platform::Vector2 impuls;
    CoroutineCore::RoutinePtr bouncing;

    // Jelly carried into the next match.
    bool IsInfected() const override { return isInfected; }
    void SetIsInfected(bool value) override { isInfected = value; }

    // A piece's gravity and its destruction are read on every frame of every fall; no piece
    // answers them otherwise than its content does, so the fall reads them without a virtual call.
    Side gravityFlags() const final { return match3::Chip::gravityFlags(); }
    bool destroying() const final { return match3::Chip::destroying(); }

    // Whether a hit on this chip also reaches the under-collect modifiers of its cell.
    bool CanHitUnderCollectOnHit() const override { return false; }
    virtual void OnLand();

    // A negative initial speed starts at the physics' own. Asked of every chip on every pass of
    // the board's gravity, and refused nearly always: the refusal costs no more than its test.
    void StartSimulation(float initialSpeed) override {
        if (!isMovementSuspended && !Chip::IsSimulating() && !field.expired()) BeginSimulation(initialSpeed);
    }
    void StopSimulation() override;
    bool IsSimulating() override { return simulationProcess != nullptr && IsAlive(); }
    bool IsStable() override;
    bool IsStableByVelocity() override;
    float Velocity() const override { return velocity; }
    bool IsCentered() override;
    bool IsAtRest() override;
    void FixTime(bool ready) override;
    float lastFixTime() const override { return _lastFixTime; }
    void SetLastFixTime(float value) {
        _lastFixTime = value;
        // A time never fixed is fixed by the next question, which a kept rest would skip.
        if (value < 0.0f) DropRest();
    }
    void AddImpuls(platform::Vector2 impulse) override;
    void MarkToLand() override { toLand = true; }

    std::shared_ptr<Slot> GetNextSlot();
    // The same cell without taking a share of it: valid until the board's cells change.
    Slot* NextCell();
    // Ends in the first step in which the chip is centred or `cancel` answers true.
    platform::Routine WaitCenteredWithCancellation(std::function<bool()> cancel);
    platform::Routine WaitCentered();
    // The destroy sound of the body's sound container; empty without one.
    std::string GetSound() const;
    std::string TestForLog();
    ChipFallLog GetFallLog() override;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Chip"; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void OnPlaceWatchEnded() const override { WakeFall(); }

    // Hands the chip on to its next cell when it may go there now. Whether it did.
    bool GravityReaction();

private:
    void BeginSimulation(float initialSpeed);
    // Tells the running fall, which its scheduler may hold unasked on a rest, that what the rest
    // stood on may have changed: the next pass asks again.
    void WakeFall() const {
        restHeld_ = false;
        if (simulationProcess) simulationProcess->Wake();
        if (strayFall_.fall != nullptr) WakeStrayFall();
    }
    void WakeStrayFall() const;
    // Lets the named fall go at the end of a fall routine (see strayFall_).
    void LetFallGo();
    // Whether the rest held still stands at the centre of its cell: nothing woke it, so the chip
    // stands where it rested and its cell, which the rest's answer read, still exists.
    bool RestHeldInPlace() const { return restHeld_ && keptRest.cell->placeChanges() == keptRest.cellPlaceAt; }
    // Forgets the kept rest; the fall held on it is woken.
    // Nothing is held without a rest kept, and the drop that forgot the last one woke its falls.
    void DropRest() {
        if (keptRest.version == nullptr) return;
        keptRest.version = nullptr;
        WakeFall();
    }
    // The rest was just found standing for the scheduler, which holds the fall unasked from now on:
    // the entity's place watch and the cells the kept answer read are asked to wake it.
    void HoldRest();
    // Lists the chip on the cells the kept answer read: once an answer, out of the asks' way.
    [[gnu::noinline]] void ListRest();
    // A cell the kept answer read changed or went: the answer no longer stands, and the falls
    // running are woken.
    void WakeRestingFall() const override;
    // Whether no cell the kept answer read was stamped since the answer or went.
    bool KeptReadsStand() const;
    // Takes the chip off the cells the kept answer read, before the reads are rewritten.
    void UnlistRest();
    // currentCell, read inline: a chip stands by a single module nearly always.
    Slot* CellNow() const;
    // localPosition, read the same way.
    platform::Vector2 OffsetInCell() const;
    // NextCell for the chip standing in `cell`, its current one (or none), the chip alive.
    Slot* NextCellFrom(Slot* cell);
    // The search of the falling rules, when no kept answer stands.
    Slot* NextCellAnew(Slot& cell, const BoardVersion* version);
    // Whether the kept answer for the chip in `cell`, which no longer stands as it was, is what a
    // new search would find (see ChipPhysic::Renews): it is then kept as that search would keep it.
    bool RenewsKeptFall(Slot& cell, const BoardVersion* version);
    // The cell the chip in `cell` is handed on to now, or none; it only reads the board.
    Slot* HandOnCell(Slot& cell);
    // Whether the chip rests at the centre of `cell`, its current one, on a kept answer that takes
    // it nowhere now: the frame's hand-on question would answer none and change nothing. False
    // whenever that question has more to do or to find out.
    bool RestsAsKept(const Slot& cell) const;
    // Whether the chip still rests as a frame before found it (see KeptRest), read in a few
    // loads: asked first on every frame of a running fall.
    bool RestsAsBefore();
    // What a resting fall's pause is read from: the chip and the routine's handle of it, which
    // says whether the chip may be read at all.
    struct RestWatch {
        Chip* chip = nullptr;
        const std::weak_ptr<GameEntity>* weak = nullptr;
        // Set when the scheduler's test found the rest over: a scheduler steps the routine straight
        // after such an answer, and the step need not ask again.
        mutable bool over = false;
    };
    // Whether the fall watched still rests as before: its next step would only pause again.
    static bool RestsStill(const RestWatch& watch);
    // The same, asked by the scheduler in place of the step, so that most frames of a fall resume
    // no resting chip's routine; it notes a no in the watch.
    static bool StillResting(const void* watch);
    // Keeps the rest RestsAsKept just found in `cell`, when its answer takes the chip nowhere
    // whatever the cells' locks do.
    void KeepRest(const Slot& cell);
    // Files the chip in `next`, which may change the board's cells.
    void HandOn(Slot& next);
    // The board's gameplay without taking a share of it: the one locked last, while the handle
    // still names it and it lives. None without one.
    const LevelGameplay* PlayedOn();
    const LevelGameplay* LockPlayedOn();
    // The scheduler the fall runs on (see LevelContent::scheduler), found the same way: a fall
    // starts and stops on every pass of the board's gravity, and a lock of the board each time
    // is two locked counts.
    CoroutineCore& FallScheduler();
    Field* LockFieldOn();

    // What one frame of the fall simulation does before moving the chip: end the routine (the
    // chip died or its simulation was stopped), give the routine up (the chip left its cell), sit
    // the frame out (paused board, disabled, being destroyed, movement suspended) or fall.
    enum class FrameVerdict { Stop, Abandon, Skip, Fall };

    // `chip` is the chip `weak` names, read only while the handle has not expired. The handle is
    // the entity's own (what weak_from_this gives): taking it needs no lock of the chip.
    static platform::Routine SimulationProcess(Chip* chip, std::weak_ptr<GameEntity> weak, float initialSpeed);
    // The chip's cell joins a Fall: the frame's steps all read the same one.
    FrameVerdict SimulationFrameVerdict(bool destroyable, Slot*& cell);
    // Speeds the fall up for this frame and sets how far the chip may travel in it; whether the
    // fall is animated (without animations the chip arrives at once).
    bool AccelerateFall(float initialSpeed);
    // One frame of the last approach to the centre at the current speed.
    void StepTowardsCentre();
    // The chip has come to rest: it stops and, when it was marked to, lands.
    void FinishFall();
    // One frame of the icon's spring a step, until the impulse is spent. `self` is the chip `weak`
    // names, read only while the handle has not expired: a step lets go of nothing that holds the
    // chip, so it needs no share of it.
    static platform::Routine Bouncing(Chip* self, std::weak_ptr<GameEntity> weak);
    // Moves the chip towards its centre by up to deltaDistance in straight passes, landing when
    // it arrives.
    void Travel();
    platform::Vector2 SlotCentre() const;
    bool AllowAnimations() const;
    float Delta() const;

    // The falling rules' answer for this chip at the centre of its cell, kept while the cell,
    // the cells the answer read and the chip's gravity stay: a still chip is asked whether it may
    // fall every frame of every fall on the board, and the rules would search anew each time.
    // Chips are handed on somewhere on the board nearly every frame of a fall; only a change of a
    // cell the answer read (its stamp moving past the count the answer was made at) drops it.
    struct KeptFall {
        const BoardVersion* version = nullptr;  // null for nothing kept
        uint64_t answeredAt = 0;
        // The contents count at which the answer was last found standing: while the count has
        // not moved since, no cell has changed and the reads need no check.
        mutable uint64_t standsAt = 0;
        // Set by the first look at the cells read that found one stamped after the answer or gone:
        // a stamp only moves on and a cell gone does not come back, so the answer never stands
        // again, and the looks after need not read the cells. A rewrite of the answer clears it.
        mutable bool fell = false;
        const Slot* from = nullptr;
        const rules::ChipPhysic* rules = nullptr;
        Side gravity = Side::Null;
        // The cell itself takes the chip nowhere (a block or cover in it, or no way out).
        bool stays = false;
        // Whether the answer is a cell, which `next` names.
        bool toCell = false;
        std::weak_ptr<Slot> next;
        Slot* nextCell = nullptr;
        // The cells read, the chip's own among them.
        rules::ChipPhysic::CellReads reads;
    };
    // The kept answer for the chip in `slot`, when it still stands.
    const KeptFall* KeptFallFrom(const Slot& slot, const BoardVersion* version) const;
    // Whether the kept answer stands now that the board's contents count is `now`: none of the
    // cells it read was stamped since it was made.
    bool KeptFallStands(uint64_t now) const;
    // Keeps what was found for the chip in `slot`, read from `keptFall.reads`: `next`, named by
    // `handle` when it is a cell.
    void KeepFall(const Slot& slot, const BoardVersion& version, bool stays, Slot* next,
                  const std::weak_ptr<Slot>* handle);

    KeptFall keptFall;
    std::weak_ptr<LevelGameplay> playedOn_;
    const LevelGameplay* playedOnRaw_ = nullptr;
    std::weak_ptr<Field> fieldOn_;
    Field* fieldOnRaw_ = nullptr;
};

}  // namespace ombrix::gameplay::match3::pieces
