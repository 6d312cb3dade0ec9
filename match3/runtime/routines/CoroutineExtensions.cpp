#include "match3/runtime/routines/CoroutineExtensions.h"

#include <atomic>
#include <memory>
#include <utility>

#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

CoroutineCore& coreOr(CoroutineCore* core) { return core ? *core : GlobalCoroutine::GetCore(); }

bool onMainThread() {
    const auto* loop = platform::FrameLoop::main();
    return !loop || loop->queue().isMainThread();
}

// Raised when the last holder lets go: after the handed-over work ran, or when it was dropped
// (the scheduler died, was cleared, or the routine failed), so a waiting thread never hangs.
class EndSignal {
public:
    EndSignal() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    EndSignal(const EndSignal&) = delete;
    EndSignal& operator=(const EndSignal&) = delete;
    ~EndSignal() {
        flag_->store(true);
        flag_->notify_all();
    }
    std::shared_ptr<std::atomic<bool>> flag() const { return flag_; }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

void waitFor(const std::shared_ptr<std::atomic<bool>>& flag) { flag->wait(false); }

// Hands `work` to the scheduler on the main thread: through the loop's queue (which is locked),
// then the scheduler's single calls. The scheduler is named by its token: it may die before the
// main thread drains the queue.
void handOver(CoroutineCore& core, std::function<void()> work, std::shared_ptr<EndSignal> signal) {
    auto* loop = platform::FrameLoop::main();
    if (!loop) {
        platform::Log::error("RunInMainThread: there is no main loop to run on");
        return;
    }
    loop->queue().post([token = core.Token(), work = std::move(work), signal = std::move(signal)] {
        const auto alive = token.lock();
        if (!alive) return;
        (*alive)->SingleCall([work, signal] {
            try {
                work();
            } catch (const std::exception& e) {
                platform::Log::exception(e.what());
            } catch (...) {
                platform::Log::exception("RunInMainThread: unknown failure");
            }
        });
    });
}

platform::Routine signalWhenGone(platform::Enumerator routine, std::shared_ptr<EndSignal>) { co_yield routine; }

}  // namespace

CoroutineCore::RoutinePtr CoroutineExtensions::Run(platform::Enumerator routine, CoroutineCore* core,
                                                   CoroutineOptions options, CoroutineCore::Loop loop, int order) {
    return coreOr(core).Run(std::move(routine), options, loop, order);
}

void CoroutineExtensions::Stop(const platform::Enumerator& routine, CoroutineCore* core) { coreOr(core).Stop(routine); }

platform::Routine CoroutineExtensions::ContinueWith(platform::Enumerator routine, platform::Enumerator next) {
    co_yield routine;
    co_yield next;
}

platform::Routine CoroutineExtensions::ContinueWith(platform::Enumerator routine, std::function<void()> callback) {
    co_yield routine;
    if (callback) callback();
}

std::vector<platform::Enumerator> CoroutineExtensions::With(platform::Enumerator routine,
                                                            std::vector<platform::Enumerator> others) {
    std::vector<platform::Enumerator> all{std::move(routine)};
    for (auto& other : others) all.push_back(std::move(other));
    return all;
}

platform::Routine CoroutineExtensions::CoroutineConsistently(std::vector<platform::Enumerator> routines) {
    for (auto& routine : routines) co_yield routine;
}

platform::Routine CoroutineExtensions::Parallel(std::vector<platform::Enumerator> routines) {
    std::vector<CoroutineCore::RoutinePtr> running;
    for (auto& routine : routines)
        running.push_back(
            CoroutineCore::Routine::Create(std::move(routine), CoroutineOptions::Default, CoroutineCore::Loop::Update));
    co_yield nullptr;
    while (!running.empty()) {
        std::erase_if(running, [](const auto& r) { return r->IsComplete(); });
        for (auto& r : running) r->Update();
        co_yield nullptr;
    }
}

void CoroutineExtensions::RunInMainThread(std::function<void()> callback, CoroutineCore* core, bool wait) {
    if (!callback) return;
    if (onMainThread()) {
        callback();
        return;
    }
    auto signal = std::make_shared<EndSignal>();
    const auto flag = signal->flag();
    handOver(coreOr(core), std::move(callback), std::move(signal));
    if (wait) waitFor(flag);
}

void CoroutineExtensions::RunInMainThread(platform::Enumerator routine, CoroutineCore* core, bool skipFrames) {
    auto options = CoroutineOptions::Complete;
    if (skipFrames) options = options | CoroutineOptions::SkipFrames;
    auto& target = coreOr(core);
    if (onMainThread()) {
        platform::Log::error("It is already the main thread");
        target.Run(std::move(routine), options);
        return;
    }
    auto signal = std::make_shared<EndSignal>();
    const auto flag = signal->flag();
    // The signal travels with the started routine and is raised once that routine is gone,
    // however it ended. The work runs on `target` itself, so the pointer is alive then.
    handOver(
        target,
        [core = &target, routine = std::move(routine), options, signal = std::move(signal)] {
            core->Run(signalWhenGone(routine, signal), options);
        },
        nullptr);
    waitFor(flag);
}

}  // namespace ombrix::gameplay::match3
