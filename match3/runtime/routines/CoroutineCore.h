#pragma once
// A scheduler of routines stepped from the frame loop: the global one, one per space and one
// per board. Routines of order 0 run in start order; the others by order, the negative ones
// before and the positive ones after the order-0 routines. Starting or stopping a routine
// while the scheduler steps its routines takes effect at the end of that pass, so the lists
// never change under the pass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "match3/runtime/routines/CoroutineOptions.h"
#include "platform/base/BlockPool.h"
#include "platform/routine/IEnumerator.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class CoroutineCore {
public:
    enum class Loop : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    // The scheduler's state machine of one routine. It is itself a routine, so a parent can
    // yield it to wait for it. What its body waits on (a nested routine, a wait, another running
    // routine) is stepped from here, level by level, as a routine of its own would step it: the
    // body's step, then the nested one's first step at once with Immediate, each step of the
    // nested one in place of the body's until it ended, a failure in it logged and ending it
    // alone; no routine record is made for what is waited on.
    class Routine : public platform::IEnumerator {
        // Only Create makes routines; the key lets it do so through std::allocate_shared.
        struct Key {
            explicit Key() = default;
        };

    public:
        // A routine of the body with the options and loop; with Complete the body is replaced
        // by its flattening, with Immediate the first step is taken here.
        static std::shared_ptr<Routine> Create(platform::Enumerator logic, CoroutineOptions options, Loop loop);

        // One step of the body, or of the nested routine it waits on. A failure is logged and
        // ends the routine. A body that waits on nothing and is paused on an IdleWhile whose test
        // holds is idle: its step would only pause it again, so it is left as it is. The test runs
        // where the step would have, so it sees what the step would have seen; a routine that
        // ended keeps no frame to ask.
        void Update();
        // The step used when this routine is waited on by another.
        bool MoveNext() override;
        // It never hands out an instruction of its own: a waiting parent needs only whether it ended.
        const platform::Instruction* Step() override { return MoveNext() ? &none() : nullptr; }
        // Steps until it ends.
        void Complete();
        // Drops body and nested routine and marks the routine complete.
        void Destroy();
        bool IsComplete() const { return isComplete; }

        const platform::Enumerator& Logic() const { return logic; }
        int Order() const { return order; }
        Loop GetLoop() const { return loop; }
        CoroutineOptions Options() const { return options; }
        // How many routines the body waits on, one inside the other (0: it runs itself).
        size_t WaitDepth() const { return waits_.size(); }
        // Tells a routine paused on a test that promised to hold until a time that what the test
        // reads may have changed: the next pass asks the test again.
        void Wake() { LetGoOfHold(); }

        Routine(Key, platform::Enumerator&& logic, CoroutineOptions options, Loop loop);
        Routine(const Routine&) = delete;
        Routine& operator=(const Routine&) = delete;
        ~Routine() override;

    private:
        friend class CoroutineCore;
        // Create's work, written out where a start makes its record: the body is handed down
        // rather than passed on by value at each call.
        static std::shared_ptr<Routine> Make(platform::Enumerator&& logic, CoroutineOptions options, Loop loop);
        // A routine waited on: the enumerator, its frame when it is a coroutine body (resumed
        // straight), and whether it has ended.
        struct Level {
            platform::Routine::Handle frame;
            platform::Enumerator logic;
            bool complete = false;
        };

        // The step of a routine whose body waits on nothing, written out where the pass steps it:
        // the frame is resumed straight.
        void StepFrame(platform::Routine::Handle frame);
        // The step of a routine whose body waits on something or is no coroutine body, out of line.
        void StepWaiting();
        // Ends the routine: it keeps no frame to resume from then on, so that the pass needs no
        // second look at whether it ended before it asks the frame. No promise of a pause is kept
        // for it then: a step let that go when it began.
        void MarkComplete() {
            isComplete = true;
            direct_ = nullptr;
            if (registrar_) registrar_->NoteEnded(*this);
        }
        // Lets go of what the pause promised, kept by the scheduler that holds the routine; any
        // step does, as a wake does. Written out where it is called: a chip's fall is woken at
        // every change of a cell its rest read.
        void LetGoOfHold();
        // One step of a level: of what it waits on while that goes on, else of its body. The
        // steps of what a level waits on are written out in it, so that a nested step is one
        // call a level.
        void StepLevel(size_t depth);
        // The step of the level's own body, once what it waited on ended or when it waits on nothing.
        void StepOwn(size_t depth);
        // StepLevel(0) for a body that waits on one routine and takes no extra slices (most
        // waiting routines: a fall's pace, a destruction's delay), written out where StepWaiting
        // takes it.
        void StepWaitingOnOne();
        // A level's step as its own routine took it: nothing once it ended, a failure logged.
        void UpdateLevel(size_t depth);
        // The step of a level that is waited on, with the slices SkipFrames grants; false once it ended.
        bool MoveNextLevel(size_t depth);
        // Steps what the level waits on; false (and what it waited on let go) once that ended.
        bool StepNested(size_t depth);
        // Starts waiting on what the level's step left.
        void WaitOn(size_t depth, const platform::Instruction& current);
        // Lets go of the levels below the depth, the innermost first; a body that waits on
        // nothing again is resumed straight, unless the routine ended meanwhile.
        void DropLevels(size_t depth) {
            while (waits_.size() > depth) waits_.pop_back();
            if (waits_.empty() && !isComplete) direct_ = frame_;
        }
        // What a step leaves behind: a body destroyed during it goes with it.
        void endStep() {
            inStep_ = false;
            if (dying_) dying_.reset();
        }

        // Read on every step, so kept together at the front: the pass reads the frame of every
        // routine it asks or steps, a step the flags and the body a Destroy parked.
        bool isComplete = false;
        bool inStep_ = false;
        Loop loop;
        // The frame while the body waits on nothing and the routine has not ended: what most
        // steps resume, read in one go.
        platform::Routine::Handle direct_;
        // The scheduler whose lists hold the routine, while they do: what its pause promised is
        // kept there (see Entry), and a step or a wake from outside its pass lets it go there.
        CoroutineCore* registrar_ = nullptr;
        // The body a Destroy took away during a step of it: the step still runs in it, and the
        // body's locals are released when the step ends, as they would be after any step.
        platform::Enumerator dying_;
        // The body's frame when it is a coroutine body (most are), so that a step resumes it
        // directly; null whenever the body is not one or is gone.
        platform::Routine::Handle frame_;
        // Whether the body is itself a scheduler's record (a yielded or re-run handle).
        bool bodyIsRecord_ = false;
        int order = 0;
        // Where the scheduler that registered it keeps it in the list its order puts it in, so
        // that a stop of the record finds it without a search; a stop checks that the place
        // holds this record (one that ended or another scheduler's does not).
        size_t slot_ = 0;
        CoroutineOptions options;
        std::vector<Level, platform::PoolAllocator<Level>> waits_;
        platform::Enumerator logic;
    };
    using RoutinePtr = std::shared_ptr<Routine>;

private:
    // A registered routine as the lists keep it: the share, and beside it what the pass reads of
    // most routines without a look at their records: the loop, and what the pause the frame is
    // on promised (see platform::IdleWhile) once its test was found holding. Most routines a pass
    // meets are held or of another loop, and their records stay unread. Any step and Wake let
    // the promise go.
    struct Entry {
        RoutinePtr routine;
        const float* holdClock = nullptr;
        float holdUntil = 0.0f;
        Loop loop = Loop::Update;

        // Whether the pause's promise stands: its test holds, unasked, until the clock's time.
        bool Held() const { return holdClock && !(*holdClock >= holdUntil); }
    };

public:
    CoroutineCore();
    CoroutineCore(const CoroutineCore&) = delete;
    CoroutineCore& operator=(const CoroutineCore&) = delete;
    ~CoroutineCore();

    RoutinePtr Run(platform::Enumerator routine, CoroutineOptions options = CoroutineOptions::Default,
                   Loop loop = Loop::Update, int order = 0);
    // Removes every registered routine that is this one or whose body is this one; at the end
    // of the pass when called during one. A stopped routine is not marked complete.
    void Stop(const platform::Enumerator& routine);
    // The same for a share the caller gives up: a stop put off to the end of the pass keeps it
    // rather than a copy.
    void Stop(platform::Enumerator&& routine);
    void StopAll(const platform::Enumerator& routine);
    void Update(Loop loop);
    // Queued for the start of the next update pass of any loop.
    void SingleCall(std::function<void()> call);
    // Destroys every registered routine and drops everything queued. Not from inside a step
    // of this scheduler.
    void Clear();
    RoutinePtr RunConsistently(std::vector<platform::Enumerator> routines);
    RoutinePtr RunParallel(std::vector<platform::Enumerator> routines);

    size_t Count() const { return sortedRoutines.size() + routines.size() - vacantSlots; }
    bool InUpdate() const { return inUpdate; }

    // A disabled scheduler ignores updates.
    bool Enable = true;
    // While set, the scheduler does nothing when the engine is not playing.
    bool playModeOnly = true;

    // Lets code that hands work over from another thread find out whether the scheduler still
    // exists when the main thread gets to it.
    std::weak_ptr<CoroutineCore*> Token() const { return token; }

private:
    // What a pass puts off to its end: a routine to register or a body to stop, in call order.
    struct Deferred {
        RoutinePtr registered;
        platform::Enumerator stopped;
    };

    // Files the routine in the list its order puts it in. Most routines are of order 0 and go to
    // the end of their list: that path is written out where a start or the pass's end files them.
    void Register(RoutinePtr&& routine);
    void RegisterSorted(RoutinePtr&& routine);
    void RunDeferred();
    // Takes the routines the test holds for off both lists; `sinceEnded`: a test that holds for
    // routines that ended alone, asked from the first place one may have ended at on.
    template <class Test>
    void Unregister(Test test, bool sinceEnded = false);
    // Takes the routines the test holds for off the list as std::erase_if does (the same tests
    // in the same order, the same releases), from the place given on, and gives the routines that
    // move their new place.
    template <class Test>
    size_t CloseUp(std::vector<Entry>& list, Test test, size_t from = 0);
    // The first place of a list at which a routine may have ended since the list was last closed
    // up after a pass, or none: the places before it hold routines that go on, and the close-up
    // after the pass need not ask them. Any ending lowers it to the routine's place, any change
    // that moves routines to the first place it moved.
    static constexpr size_t noneEnded = SIZE_MAX;
    size_t& EndedFrom(const std::vector<Entry>& list) { return &list == &routines ? endedFrom : sortedEndedFrom; }
    void NoteEnded(const Routine& routine) {
        size_t& from = routine.order == 0 ? endedFrom : sortedEndedFrom;
        if (routine.slot_ < from) from = routine.slot_;
    }
    void NoteMoved(const std::vector<Entry>& list, size_t place) {
        size_t& from = EndedFrom(list);
        if (from != noneEnded && place < from) from = place;
    }
    // Closes up the places that stops of records left empty.
    void CloseVacant();
    // Gives every routine of the list its place in it again, after the list was sorted.
    static void Renumber(std::vector<Entry>& list) {
        for (size_t i = 0; i < list.size(); ++i) list[i].routine->slot_ = i;
    }
    // The place that holds the record in the list its order puts it in, or null when none does
    // (it was taken off, or its place was emptied).
    Entry* EntryOf(const Routine& routine) {
        auto& list = routine.order == 0 ? routines : sortedRoutines;
        const size_t slot = routine.slot_;
        if (slot >= list.size() || list[slot].routine.get() != &routine) return nullptr;
        return &list[slot];
    }
    // The routine's record no longer points here once a list gave it up.
    static void Released(Routine& routine) { routine.registrar_ = nullptr; }
    // The count of registered routines a loop keeps; loops the game does not name share the last.
    static size_t LoopIndex(Loop loop) {
        const auto index = static_cast<size_t>(loop);
        return index < LoopCount ? index : LoopCount;
    }
    // A routine taken off the lists while it is being stepped is kept until its step has ended:
    // the pass steps the routines its lists hold without taking a share of each.
    void KeepWhileStepping(const RoutinePtr& routine) {
        if (routine->inStep_) keptWhileStepping.push_back(routine);
    }
    void ReleaseStepped();

    std::vector<Entry> sortedRoutines;
    std::vector<Entry> routines;
    size_t sortedEndedFrom = noneEnded;
    size_t endedFrom = noneEnded;
    std::deque<std::function<void()>> singleCallEvents;
    std::vector<Deferred> onUpdate;
    // The room of the last pass's list, handed to the next pass so that it need not grow one.
    std::vector<Deferred> spareDeferred;
    std::vector<RoutinePtr> keptWhileStepping;
    // How many registered routines each loop has: most schedulers run routines of one loop only,
    // and the passes of the others need not walk the lists.
    static constexpr size_t LoopCount = 3;
    std::array<size_t, LoopCount + 1> registeredIn{};
    // How many registered routines run a record as their body: while none does, a stop of a
    // record looks for that record alone.
    size_t recordBodies = 0;
    // How many places of the lists a stop of a record emptied: a stop takes the record out of
    // its place at once (its share goes then, as it would with an erase) and leaves the place
    // empty, and the lists are closed up before the next pass rather than at every stop.
    size_t vacantSlots = 0;
    // While the pass steps its routines: a stop then takes the record out as an erase does, so
    // that the routines after it move up under the pass as they always did.
    bool stepping = false;
    bool inUpdate = false;
    std::shared_ptr<CoroutineCore*> token;
};

inline void CoroutineCore::Routine::LetGoOfHold() {
    if (!registrar_) return;
    if (Entry* entry = registrar_->EntryOf(*this)) entry->holdClock = nullptr;
}

}  // namespace ombrix::gameplay::match3
