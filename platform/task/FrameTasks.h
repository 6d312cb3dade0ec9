#pragma once
// The task library's timers on the frame loop: delays in scaled game time or in real time,
// waits for the next frames, and callbacks scheduled after a time. They are tested once per
// frame in the loop's update step, before the scene's own steps, so a task that a timer ends
// resumes in that frame's update. Scaled delays stand still while the time scale is 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace platform {

class FrameLoop;

enum class DelayType {
    // Game time, scaled by the time scale.
    DeltaTime = 0,
    // Real time since the loop started, not scaled.
    Realtime = 1,
};

class FrameTasks {
public:
    // The timers run before the steps of the usual order 0, so tasks resume before components.
    static constexpr int UpdateOrder = -1000;

    explicit FrameTasks(FrameLoop& loop);
    // Waits still pending are abandoned: what awaits them is dropped where it waits, its locals
    // released, rather than resumed after its owners may have gone.
    FrameTasks(const FrameTasks&) = delete;
    FrameTasks& operator=(const FrameTasks&) = delete;
    ~FrameTasks();

    FrameLoop& loop() const { return loop_; }

    // Ends after `seconds` of the given time (at the first update at or past that point; a
    // non-positive delay ends at once). A cancelled token ends it cancelled.
    Task<> delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
    Task<> delayMilliseconds(int64_t milliseconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
    // Ends in the update of the next frame.
    Task<> nextFrame(CancellationToken token = {});
    // Ends in the update of the frame `frames` frames on (0 or less: at once).
    Task<> delayFrame(int frames, CancellationToken token = {});

    // Calls `callback` once after `seconds` of the given time, unless the connection ended first.
    [[nodiscard]] Connection schedule(double seconds, DelayType type, std::function<void()> callback);

    // Timers that are still waiting (for tests and the pool debugger's kind of views).
    size_t pending() const;

private:
    struct Timer {
        DelayType type;
        double due = 0.0;
        int64_t dueFrame = -1;
        std::function<void()> fire;
        // Ends a wait whose loop goes away before it is due.
        std::function<void()> abandon;
        std::shared_ptr<detail::ConnectionState> state;
    };

    double now(DelayType type) const;
    Connection add(Timer timer);
    Task<> wait(Timer timer, CancellationToken token);
    void update();

    FrameLoop& loop_;
    std::vector<std::shared_ptr<Timer>> timers_;
    Connection step_;
};

}  // namespace platform
