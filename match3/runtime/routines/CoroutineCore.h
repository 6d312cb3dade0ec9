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
#include "platform/routine/IEnumerator.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class CoroutineCore {
public:
    enum class Loop : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    // The scheduler's state machine of one routine. It is itself a routine, so a parent can
    // yield it to wait for it.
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
        // ends the routine.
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

        Routine(Key, platform::Enumerator logic, CoroutineOptions options, Loop loop);

    private:
        friend class CoroutineCore;
        // Steps the nested routine the body waits on; false once it has ended.
        bool StepNested();
        // Starts waiting on what the body's step left.
        void WaitOn(const platform::Instruction& current);
        // What a step leaves behind: a body destroyed during it goes with it.
        void endStep() {
            inStep_ = false;
            if (dying_) dying_.reset();
        }

        platform::Enumerator logic;
        // The logic when it is a coroutine body (most are), so that a step resumes it directly;
        // null whenever logic is not one or is gone.
        platform::Routine::Body* body_ = nullptr;
        std::shared_ptr<Routine> instruction;
        // The body a Destroy took away during a step of it: the step still runs in it, and the
        // body's locals are released when the step ends, as they would be after any step.
        platform::Enumerator dying_;
        int order = 0;
        bool isComplete = false;
        bool inStep_ = false;
        CoroutineOptions options;
        Loop loop;
    };
    using RoutinePtr = std::shared_ptr<Routine>;

    CoroutineCore();
    CoroutineCore(const CoroutineCore&) = delete;
    CoroutineCore& operator=(const CoroutineCore&) = delete;
    ~CoroutineCore();

    RoutinePtr Run(platform::Enumerator routine, CoroutineOptions options = CoroutineOptions::Default,
                   Loop loop = Loop::Update, int order = 0);
    // Removes every registered routine that is this one or whose body is this one; at the end
    // of the pass when called during one. A stopped routine is not marked complete.
    void Stop(const platform::Enumerator& routine);
    void StopAll(const platform::Enumerator& routine);
    void Update(Loop loop);
    // Queued for the start of the next update pass of any loop.
    void SingleCall(std::function<void()> call);
    // Destroys every registered routine and drops everything queued. Not from inside a step
    // of this scheduler.
    void Clear();
    RoutinePtr RunConsistently(std::vector<platform::Enumerator> routines);
    RoutinePtr RunParallel(std::vector<platform::Enumerator> routines);

    size_t Count() const { return sortedRoutines.size() + routines.size(); }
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

    void Register(RoutinePtr routine);
    void RunDeferred();
    // Takes the routines the test holds for off both lists.
    template <class Test>
    void Unregister(Test test);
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

    std::vector<RoutinePtr> sortedRoutines;
    std::vector<RoutinePtr> routines;
    std::deque<std::function<void()>> singleCallEvents;
    std::vector<Deferred> onUpdate;
    // The room of the last pass's list, handed to the next pass so that it need not grow one.
    std::vector<Deferred> spareDeferred;
    std::vector<RoutinePtr> keptWhileStepping;
    // How many registered routines each loop has: most schedulers run routines of one loop only,
    // and the passes of the others need not walk the lists.
    static constexpr size_t LoopCount = 3;
    std::array<size_t, LoopCount + 1> registeredIn{};
    bool inUpdate = false;
    std::shared_ptr<CoroutineCore*> token;
};

}  // namespace ombrix::gameplay::match3
