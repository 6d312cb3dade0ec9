#pragma once
// Asynchronous tasks bound to the main thread. A function returning Task<T> may `co_await` any
// task and `co_return` its result; it starts at once, runs until its first wait that is not
// ready yet, and resumes inside the call that completes what it waits for. Everything completes
// on the main thread: the frame loop's timers (FrameTasks) fire in its update step, and workers
// post their results to the main-thread queue first, so no task state is ever locked.
//
// A task ends in one of three outcomes: completed with its result, faulted with an error, or
// cancelled (its body raised OperationCanceledError). Awaiting a faulted task raises its error,
// awaiting a cancelled one raises OperationCanceledError. Task<T> converts to Task<> (the same
// task, its result not visible), so code that only waits takes Task<>.
//
// A waiting body is kept by the task it waits for. A task that will never end can be abandoned
// (the frame loop's timers abandon their waits when they go): the bodies waiting on it are
// destroyed where they wait, without resuming, their locals' destructors run, and the tasks of
// those bodies are abandoned in turn. Abandoned tasks stay Running; nothing that belonged to
// an owner already gone runs again.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/task/Cancellation.h"

namespace platform {

enum class TaskStatus { Running = 0, RanToCompletion = 1, Faulted = 2, Canceled = 3 };

// The status by name: "Running", "RanToCompletion", "Faulted", "Canceled".
std::string_view toString(TaskStatus status);

// The text of an error for a log line: its message, or a fixed text for an error that is no
// std::exception.
std::string describeError(const std::exception_ptr& error);

template <class T = void>
class Task;

namespace detail {

// What runs when a task ends: a plain callback, or a suspended task body that it owns until it
// resumes it (dropped unrun, with the task that could never end, it destroys the body).
class Continuation {
public:
    explicit Continuation(std::function<void()> callback) : callback_(std::move(callback)) {}
    explicit Continuation(std::coroutine_handle<> handle) : handle_(handle) {}
    Continuation(Continuation&& other) noexcept
        : callback_(std::move(other.callback_)), handle_(std::exchange(other.handle_, {})) {}
    Continuation& operator=(Continuation&&) = delete;
    Continuation(const Continuation&) = delete;
    ~Continuation() {
        if (handle_) handle_.destroy();
    }

    void run() {
        if (handle_) {
            std::exchange(handle_, {}).resume();
            return;
        }
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
    std::coroutine_handle<> handle_;
};

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    virtual ~TaskStateBase() = default;

    TaskStatus status() const { return status_; }
    bool completed() const { return status_ != TaskStatus::Running; }
    const std::exception_ptr& error() const { return error_; }

    // Runs at once when the task has ended already.
    void onCompleted(Continuation continuation);
    // The error decides the outcome: OperationCanceledError cancels, anything else faults.
    bool trySetError(std::exception_ptr error);
    bool trySetCanceled(const CancellationToken& token);
    // Raises the error of a faulted or cancelled task; nothing for a completed one.
    void rethrowIfFailed() const;
    // Drops what waits on a task that will never end (see the file's note).
    void abandon();

protected:
    bool tryFinish(TaskStatus status, std::exception_ptr error);

private:
    TaskStatus status_ = TaskStatus::Running;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    bool trySetResult(T value) {
        if (completed()) return false;
        value_.emplace(std::move(value));
        return tryFinish(TaskStatus::RanToCompletion, nullptr);
    }
    const T& value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool trySetResult() { return tryFinish(TaskStatus::RanToCompletion, nullptr); }
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->trySetError(std::current_exception()); }

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A body destroyed before it ended cannot end its task any more.
    ~TaskPromiseBase() {
        if (!state->completed()) state->abandon();
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    template <class U>
    void return_value(U&& value) {
        this->state->trySetResult(T(std::forward<U>(value)));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->trySetResult(); }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::StateOf<T>;

    // No task at all (the engine's null task); valid() is false.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // A typed task seen as a task without result: the same task.
    template <class U, class = std::enable_if_t<std::is_void_v<T> && !std::is_void_v<U>>>
    Task(const Task<U>& typed) : state_(typed.state()) {}  // NOLINT: meant to convert

    bool valid() const { return state_ != nullptr; }
    TaskStatus status() const { return state_->status(); }
    // Ended in any outcome.
    bool isCompleted() const { return state_->completed(); }
    bool isCompletedSuccessfully() const { return status() == TaskStatus::RanToCompletion; }
    bool isFaulted() const { return status() == TaskStatus::Faulted; }
    bool isCanceled() const { return status() == TaskStatus::Canceled; }
    std::exception_ptr error() const { return state_->error(); }

    // The result of a completed task; raises the error of a failed one. Only for ended tasks.
    decltype(auto) result() const {
        if (!isCompleted()) throw std::logic_error("the task has not ended");
        state_->rethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return state_->value();
    }

    // Calls back once the task has ended, whatever the outcome (at once when it has).
    void onCompleted(std::function<void()> callback) const {
        state_->onCompleted(detail::Continuation(std::move(callback)));
    }

    const std::shared_ptr<State>& state() const { return state_; }
    // The same task (not an equal result).
    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

    static Task fromError(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->trySetError(std::move(error));
        return Task(state);
    }
    static Task fromCanceled(const CancellationToken& token = {}) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->trySetCanceled(token);
        return Task(state);
    }

    struct Awaiter {
        std::shared_ptr<State> state;

        bool await_ready() const { return state->completed(); }
        void await_suspend(std::coroutine_handle<> handle) { state->onCompleted(detail::Continuation(handle)); }
        decltype(auto) await_resume() {
            state->rethrowIfFailed();
            if constexpr (!std::is_void_v<T>) return T(state->value());
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<State> state_;
};

// A task already completed with the value.
template <class T>
Task<std::decay_t<T>> fromResult(T&& value) {
    auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    state->trySetResult(std::forward<T>(value));
    return Task<std::decay_t<T>>(state);
}
Task<> completedTask();

// A task whose outcome is set by code. The try- forms answer whether they ended the task; the
// set- forms raise std::logic_error when it had ended already. Copies set the same task; when
// the last copy goes while the task is pending, nothing can end it any more and it is abandoned.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : state_(std::make_shared<detail::TaskState<T>>()), producer_(std::make_shared<Producer>(state_)) {}

    Task<T> task() const { return Task<T>(state_); }

    template <class... V>
    bool trySetResult(V&&... value) {
        return state_->trySetResult(std::forward<V>(value)...);
    }
    template <class... V>
    void setResult(V&&... value) {
        if (!trySetResult(std::forward<V>(value)...)) throw std::logic_error("the task has ended already");
    }
    bool trySetError(std::exception_ptr error) { return state_->trySetError(std::move(error)); }
    bool trySetCanceled(const CancellationToken& token = {}) { return state_->trySetCanceled(token); }
    // Gives up on the task: it will never end, and what waits on it is dropped.
    void abandon() { state_->abandon(); }

private:
    struct Producer {
        explicit Producer(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->abandon(); }
        std::shared_ptr<detail::TaskState<T>> state;
    };

    std::shared_ptr<detail::TaskState<T>> state_;
    std::shared_ptr<Producer> producer_;
};

// Completes when every task has ended; then raises the first failure in input order, if any.
Task<> whenAll(std::vector<Task<>> tasks);

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

}  // namespace platform
