/*
 * Ends tasks and wakes what waits on them. Each outcome goes through tryFinish, which accepts only
 * the first one and runs the continuations before it returns, so a waiting body resumes on the
 * stack of whoever ended the task. abandon() destroys the continuations unrun instead.
 */
#include "platform/task/Task.h"

namespace platform {

std::string_view toString(TaskStatus status) {
    switch (status) {
        case TaskStatus::Running: return "Running";
        case TaskStatus::RanToCompletion: return "RanToCompletion";
        case TaskStatus::Faulted: return "Faulted";
        case TaskStatus::Canceled: return "Canceled";
    }
    return "Running";
}

std::string describeError(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

namespace detail {

void TaskStateBase::onCompleted(Continuation continuation) {
    if (completed()) {
        continuation.run();
        return;
    }
    continuations_.push_back(std::move(continuation));
}

bool TaskStateBase::trySetError(std::exception_ptr error) {
    // Rethrowing is how the type behind the pointer is found, so the error must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return tryFinish(TaskStatus::Canceled, std::move(error));
    } catch (...) {
        return tryFinish(TaskStatus::Faulted, std::move(error));
    }
}

bool TaskStateBase::trySetCanceled(const CancellationToken& token) {
    return tryFinish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledError(token)));
}

void TaskStateBase::rethrowIfFailed() const {
    if (status_ == TaskStatus::Faulted || status_ == TaskStatus::Canceled) std::rethrow_exception(error_);
}

void TaskStateBase::abandon() {
    if (completed()) return;
    // Destroying a waiting body may drop the last outside hold of this task.
    const auto keepAlive = shared_from_this();
    // This list dies before keepAlive, as locals go in reverse order, and the bodies it owns die
    // with it.
    auto continuations = std::move(continuations_);
    continuations_.clear();
}

bool TaskStateBase::tryFinish(TaskStatus status, std::exception_ptr error) {
    if (completed()) return false;
    // A continuation may drop the last outside hold of this task.
    const auto keepAlive = shared_from_this();
    // Outcome first: resumed bodies read it at once, and a continuation added meanwhile runs
    // directly instead of joining the list.
    status_ = status;
    error_ = std::move(error);
    auto continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& continuation : continuations) continuation.run();
    return true;
}

}  // namespace detail

Task<> completedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->trySetResult();
    return Task<>(state);
}

Task<> whenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // A failure doesn't stop the loop: if the third task fails early and the second later, all are
    // still awaited and the second's error is raised.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace platform
