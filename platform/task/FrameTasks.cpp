#include "platform/task/FrameTasks.h"

#include <algorithm>
#include <utility>

#include "platform/loop/FrameLoop.h"

namespace platform {

FrameTasks::FrameTasks(FrameLoop& loop) : loop_(loop) {
    step_ = loop_.insertStep(
        LoopPhase::Update, [this] { update(); }, UpdateOrder);
}

FrameTasks::~FrameTasks() {
    step_.disconnect();
    auto timers = std::move(timers_);
    timers_.clear();
    for (const auto& timer : timers) {
        if (!timer->state->connected || !timer->abandon) continue;
        timer->state->connected = false;
        timer->abandon();
    }
}

double FrameTasks::now(DelayType type) const {
    return type == DelayType::Realtime ? loop_.time().unscaledTime() : loop_.time().time();
}

Task<> FrameTasks::delay(double seconds, DelayType type, CancellationToken token) {
    if (seconds <= 0.0) return token.isCancellationRequested() ? Task<>::fromCanceled(token) : completedTask();
    return wait(Timer{type, now(type) + seconds, -1, {}, {}, {}}, std::move(token));
}

Task<> FrameTasks::delayMilliseconds(int64_t milliseconds, DelayType type, CancellationToken token) {
    return delay(static_cast<double>(milliseconds) / 1000.0, type, std::move(token));
}

Task<> FrameTasks::nextFrame(CancellationToken token) { return delayFrame(1, std::move(token)); }

Task<> FrameTasks::delayFrame(int frames, CancellationToken token) {
    if (frames <= 0) return token.isCancellationRequested() ? Task<>::fromCanceled(token) : completedTask();
    return wait(Timer{DelayType::DeltaTime, 0.0, loop_.time().frameCount() + frames, {}, {}, {}}, std::move(token));
}

Connection FrameTasks::schedule(double seconds, DelayType type, std::function<void()> callback) {
    return add(Timer{type, now(type) + seconds, -1, std::move(callback), {}, {}});
}

size_t FrameTasks::pending() const {
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->state->connected; }));
}

Connection FrameTasks::add(Timer timer) {
    auto entry = std::make_shared<Timer>(std::move(timer));
    entry->state = std::make_shared<detail::ConnectionState>();
    timers_.push_back(entry);
    return Connection(entry->state);
}

Task<> FrameTasks::wait(Timer timer, CancellationToken token) {
    if (token.isCancellationRequested()) return Task<>::fromCanceled(token);
    TaskCompletionSource<> source;
    timer.fire = [source]() mutable { source.trySetResult(); };
    timer.abandon = [source]() mutable { source.abandon(); };
    // The timer holds the task; the connection is released so the timer stays until it fires,
    // and a cancellation ends the task and the timer together.
    Connection connection = add(std::move(timer));
    auto state = timers_.back()->state;
    if (token.canBeCanceled()) {
        auto registration = std::make_shared<CancellationRegistration>();
        *registration = token.registerCallback([source, state, token]() mutable {
            state->connected = false;
            source.trySetCanceled(token);
        });
        source.task().onCompleted([registration] { registration->dispose(); });
    }
    connection.release();
    return source.task();
}

void FrameTasks::update() {
    if (timers_.empty()) return;
    const int64_t frame = loop_.time().frameCount();
    // Timers added by what fires wait for the next update: only those there when the update
    // began are tested. The list is walked by index and not copied, so that the frame takes no
    // share of every timer: what fires may add timers, which moves the list's entries but not
    // the timers they own, and nothing but an update takes a timer out of the list (the bound
    // on the list's own size only guards a frame stepped from inside a firing).
    // Most updates find every timer waiting on: a timer leaves the list only once it fired or was
    // found cut off, and only what fires runs code that could cut one off meanwhile.
    const size_t count = timers_.size();
    bool anyOut = false;
    for (size_t i = 0; i < count && i < timers_.size(); ++i) {
        Timer* const timer = timers_[i].get();
        if (!timer->state->connected) {
            anyOut = true;
            continue;
        }
        const bool due = timer->dueFrame >= 0 ? frame >= timer->dueFrame : now(timer->type) >= timer->due;
        if (!due) continue;
        anyOut = true;
        timer->state->connected = false;
        timer->fire();
    }
    if (anyOut) std::erase_if(timers_, [](const auto& timer) { return !timer->state->connected; });
}

}  // namespace platform
