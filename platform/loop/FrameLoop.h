#pragma once
// The frame loop that stands in for the engine's player loop. One frame (step):
//   1. the clocks advance by the frame delta (scaled by the time scale for game time);
//   2. the fixed-step loop runs as many times as the fixed clock needs to catch up with game
//      time (none when the frame was shorter than the fixed delta);
//   3. the main-thread queue is drained;
//   4. the per-frame update steps run;
//   5. the late update steps run.
// Callers insert their own steps into a phase, ordered by `order` (lower first, equal orders in
// insertion order); a step lives as long as the Connection returned for it. Steps may be added
// or removed while a phase runs: a removed step is not called again, an added one first runs
// in the next pass of its phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/loop/Time.h"

namespace platform {

enum class LoopPhase { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

class FrameLoop {
public:
    // The queue is not owned; without one the loop keeps its own.
    explicit FrameLoop(MainThreadQueue* queue = nullptr);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    [[nodiscard]] Connection insertStep(LoopPhase phase, std::function<void()> step, int order = 0);

    // One frame of `dt` real seconds (negative taken as 0).
    void step(float dt);
    // Steps frames of `dt` until `pred` holds (tested before each frame) or `maxFrames` frames
    // ran. Answers whether `pred` held.
    bool runUntil(const std::function<bool()>& pred, int maxFrames, float dt = 1.0f / 60.0f);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    MainThreadQueue& queue() { return *queue_; }
    const MainThreadQueue& queue() const { return *queue_; }
    // False once stop() was called; schedulers that run in play mode only go idle then.
    bool isPlaying() const { return playing_; }
    void stop() { playing_ = false; }

    // Unique for the process, so a service can tell a new loop from a dead one at the same
    // address.
    uint64_t id() const { return id_; }

    // The loop the engine-wide services hook into: the latest one made main that still lives.
    static FrameLoop* main();
    void makeMain();

private:
    struct StepEntry {
        std::function<void()> step;
        std::shared_ptr<detail::ConnectionState> state;
        int order;
        uint64_t sequence;
    };

    using StepList = std::vector<std::shared_ptr<StepEntry>>;
    void runPhase(LoopPhase phase);

    std::vector<std::shared_ptr<StepEntry>> steps_[3];
    // The list a phase's pass walks, kept from pass to pass until a step is inserted into the
    // phase (which drops it); a pass holds it while it runs.
    std::shared_ptr<const StepList> passSteps_[3];
    uint64_t nextSequence_ = 0;
    Time time_;
    std::unique_ptr<MainThreadQueue> ownQueue_;
    MainThreadQueue* queue_;
    bool playing_ = true;
    uint64_t id_;
};

// Makes a loop the main loop for a scope (tests), restoring the previous one after.
class ScopedMainLoop {
public:
    explicit ScopedMainLoop(FrameLoop& loop);
    ~ScopedMainLoop();
    ScopedMainLoop(const ScopedMainLoop&) = delete;
    ScopedMainLoop& operator=(const ScopedMainLoop&) = delete;

private:
    FrameLoop* previous_;
};

}  // namespace platform
