#pragma once
// Routines written as C++20 coroutines. A function returning Routine may
//   co_yield nullptr;                 // continue in the next step (the next frame)
//   co_yield nested;                  // a nested Routine: wait until it ended
//   co_yield wait;                    // any std::shared_ptr to an IEnumerator (a wait, a handle)
//   co_yield operation;               // a std::shared_ptr to an AsyncOperation
//   co_yield 42;                      // any other copyable value: handed out as Current().value
//                                     // for the helpers that read values; waits one frame
//   co_yield IdleWhile{test, state};  // as nullptr; a scheduler may skip the steps in which
//                                     // test(state) holds (see IdleWhile)
// and ends at co_return or at the end of its body. Build what is yielded in a statement of its
// own (`auto nested = someRoutine(); co_yield nested;`): g++ 12 destroys a temporary made inside
// the yield expression wrongly when the routine is dropped while suspended there. The body does not start before the
// first step (like the enumerators it stands for). A failure inside the body ends the routine and is raised from the
// step that met it.
//
// The coroutine frame belongs to the routine object: when the last reference goes (a stopped or
// cleared routine, a finished one), the frame is destroyed and the locals of the body are
// destroyed with it, so RAII holds (locks, tickets) are released however the routine ends.
//
// Lambdas that are coroutines must not capture by reference anything that dies before the
// routine; prefer parameters, which the frame copies.
#include <any>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/BlockPool.h"
#include "platform/routine/IEnumerator.h"

namespace platform {

class Routine;

// A pause that says when the next steps would be idle: while test(state) holds, the body's step
// would do nothing but yield the same pause again, so a scheduler that reads it may leave the
// frame suspended and run the test in its place. One that does not read it steps the body as it
// would after nullptr, which gives the same play. The test only reads: it is run once a step,
// and the state (most often a local of the body) must live while the body is paused on it.
//
// A pause may also promise that its test holds at least until `*clock` reaches `until`, unless
// the routine is woken first: then a scheduler that keeps the promise need not even ask the test
// before that time. Whoever changes what the test reads must wake the routine (the scheduler's
// record says how); the clock must live while the body is paused on it.
struct IdleWhile {
    bool (*test)(const void* state) = nullptr;
    const void* state = nullptr;
    const float* clock = nullptr;
    float until = 0.0f;
};

namespace detail {

template <class T>
struct IsWaitPointer : std::false_type {};
template <class T>
struct IsWaitPointer<std::shared_ptr<T>>
    : std::bool_constant<std::derived_from<T, IEnumerator> || std::derived_from<T, AsyncOperation>> {};

// A yielded value that is neither a pause, an instruction, a routine nor a wait: the overload
// that takes it must not compete with theirs. A routine or an operation object itself (not
// shared) is no plain value either: yielding one is a mistake the compiler should report rather
// than a copy nobody waits on.
template <class T>
concept PlainYield =
    !std::same_as<std::remove_cvref_t<T>, std::nullptr_t> && !std::same_as<std::remove_cvref_t<T>, Instruction> &&
    !std::same_as<std::remove_cvref_t<T>, IdleWhile> && !std::same_as<std::remove_cvref_t<T>, Routine> &&
    !std::derived_from<std::remove_cvref_t<T>, IEnumerator> &&
    !std::derived_from<std::remove_cvref_t<T>, AsyncOperation> && !IsWaitPointer<std::remove_cvref_t<T>>::value &&
    std::copy_constructible<std::decay_t<T>>;

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Instruction current;
        std::exception_ptr error;
        // Whether a step left anything in `current`: most steps are plain pauses, and the next
        // step then has nothing to clear.
        bool left = false;
        // The pause the body is suspended on, when it said when its steps would be idle; empty
        // from its next step on.
        IdleWhile idle;

        // Frames come from the pool: routines are made and dropped many times a frame.
        static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::deallocate(frame, size); }

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return {}; }
        std::suspend_always yield_value(IdleWhile pause) {
            idle = pause;
            left = true;
            return {};
        }
        std::suspend_always yield_value(Instruction instruction) {
            current = std::move(instruction);
            left = true;
            return {};
        }
        template <std::derived_from<IEnumerator> T>
        std::suspend_always yield_value(std::shared_ptr<T> routine) {
            current.routine = std::move(routine);
            left = true;
            return {};
        }
        template <std::derived_from<AsyncOperation> T>
        std::suspend_always yield_value(std::shared_ptr<T> operation) {
            current.operation = std::move(operation);
            left = true;
            return {};
        }
        std::suspend_always yield_value(const Routine& routine) {
            current.routine = routine.share();
            left = true;
            return {};
        }
        template <detail::PlainYield T>
        std::suspend_always yield_value(T&& value) {
            current.value = std::forward<T>(value);
            left = true;
            return {};
        }
    };

    Routine() = default;

    // The routine as a shared enumerator (what schedulers and parents hold). A routine handed
    // over as it is made (`core.Run(Fall())`) gives its share up rather than copying it: the
    // temporary would let go of its own share straight after.
    std::shared_ptr<IEnumerator> share() const& { return body_; }
    std::shared_ptr<IEnumerator> share() && { return std::move(body_); }
    operator std::shared_ptr<IEnumerator>() const& { return body_; }         // NOLINT: meant to convert
    operator std::shared_ptr<IEnumerator>() && { return std::move(body_); }  // NOLINT: meant to convert
    explicit operator bool() const { return body_ != nullptr; }

    bool MoveNext() { return body_ && body_->MoveNext(); }
    const Instruction& Current() const { return body_->Current(); }
    bool done() const;

    // The enumerator that owns the coroutine frame (what share() hands out).
    class Body;

private:
    explicit Routine(std::shared_ptr<IEnumerator> body) : body_(std::move(body)) {}

    std::shared_ptr<IEnumerator> body_;
};

class Routine::Body final : public IEnumerator {
public:
    explicit Body(Handle handle) : IEnumerator(CoroutineBodyTag{}), handle_(handle) {}
    // The body behind an enumerator, or null when it is another kind of enumerator.
    static Body* Of(IEnumerator* enumerator) {
        return enumerator && enumerator->isCoroutineBody() ? static_cast<Body*>(enumerator) : nullptr;
    }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() override {
        if (handle_) handle_.destroy();
    }

    bool MoveNext() override { return Step() != nullptr; }
    const Instruction& Current() const override { return handle_ ? handle_.promise().current : none(); }
    const Instruction* Step() override { return Resume(handle_); }
    // The frame this body owns. A scheduler that keeps it beside its share of the body resumes
    // the frame straight, without reading the body on each step; it is valid while the body is.
    Handle handle() const { return handle_; }
    // The step written out where it is called: a scheduler takes it for most of its routines
    // every frame, and the call around it would cost as much as the step does.
    [[gnu::always_inline]] static const Instruction* Resume(Handle handle) {
        if (!handle || handle.done()) return nullptr;
        auto& promise = handle.promise();
        if (promise.left) {
            promise.current.routine.reset();
            promise.current.operation.reset();
            promise.current.value.reset();
            promise.idle = {};
            promise.left = false;
        }
        handle.resume();
        if (promise.error) [[unlikely]]
            RaiseFailure(promise);
        return handle.done() ? nullptr : &promise.current;
    }
    [[gnu::always_inline]] const Instruction* Resume() { return Resume(handle_); }
    // Whether the frame is paused on an IdleWhile whose test holds now: its step would be idle.
    [[gnu::always_inline]] static bool Idle(Handle handle) {
        const IdleWhile& idle = handle.promise().idle;
        return idle.test && idle.test(idle.state);
    }
    bool done() const { return !handle_ || handle_.done(); }

private:
    [[noreturn, gnu::noinline]] static void RaiseFailure(promise_type& promise) {
        auto error = std::exchange(promise.error, nullptr);
        std::rethrow_exception(error);
    }

    Handle handle_;
};

inline Routine Routine::promise_type::get_return_object() {
    return Routine(std::allocate_shared<Body>(PoolAllocator<Body>{}, Handle::from_promise(*this)));
}

inline bool Routine::done() const { return !body_ || static_cast<const Body&>(*body_).done(); }

}  // namespace platform
