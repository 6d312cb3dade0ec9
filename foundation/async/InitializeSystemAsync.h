#pragma once
// The two bases of the start-up contract. Both memoise the start: InitializeAsync answers a
// completed task once the service is ready, else the task of the one start (whatever its
// outcome: a failed start is not retried until ClearInitializeTask). A service sets its own
// flag when its start succeeds. InitializeSystemAsync (plain services) adds the time-limited
// wait for starts that may hang; InitializeMonoSystemAsync is the scene component form.
#include "foundation/async/IInitializeAsync.h"
#include "platform/scene/Component.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::common {

namespace detail {

// The memoised start that both bases share; Base brings IInitializeAsync (and a component).
template <class Base>
class MemoisedInitialize : public Base {
public:
    platform::Task<> InitializeAsync() override {
        if (this->IsInitialized()) return platform::completedTask();
        if (_initializeTask.valid()) return _initializeTask;
        _initializeTask = InitializeInternalAsync();
        return _initializeTask;
    }
    // Seconds a time-limited start may take.
    virtual double Timeout() const { return DefaultTimeoutSeconds; }

protected:
    // Long enough for a healthy service on a slow phone, short enough not to hold the boot scene.
    static constexpr double DefaultTimeoutSeconds = 3.0;

    virtual void SetIsInitialized(bool value) = 0;
    virtual platform::Task<> InitializeInternalAsync() = 0;

    platform::Task<> _initializeTask;
};

class MonoInitializeBase : public platform::Component, public IInitializeAsync {};

}  // namespace detail

class InitializeSystemAsync : public detail::MemoisedInitialize<IInitializeAsync> {
public:
    // Forgets the start, so the next InitializeAsync starts the service again.
    void ClearInitializeTask();
    // Never starts the service: the running start, or a completed task.
    platform::Task<> WaitInitializationAsync() const;

protected:
    explicit InitializeSystemAsync(platform::FrameTasks& timers) : timers_(timers) {}

    // Waits for the start for at most Timeout and always ends completed: a start that ends in
    // time marks the service ready, a late one still does when it succeeds, and every other end
    // is logged.
    platform::Task<> InitializeInternalWithCancellationAsync(platform::Task<> initializeTask);

private:
    platform::Task<> WatchAfterCancel(platform::Task<> initializeTask);

    platform::FrameTasks& timers_;
};

class InitializeMonoSystemAsync : public detail::MemoisedInitialize<detail::MonoInitializeBase> {};

}  // namespace ombrix::utilities::common
