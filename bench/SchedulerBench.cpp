// The board's routine scheduler alone: one pass over a list shaped like a falling board's (most
// routines held on a pause's promise, a few stepped), and a fall's routine started, stopped and
// dropped. The board benchmarks show these inside a frame; here they are read without the bodies'
// work, so that a change of the scheduler is measured on its own.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"

namespace {

using ombrix::gameplay::match3::CoroutineCore;
using ombrix::gameplay::match3::CoroutineOptions;
using Loop = CoroutineCore::Loop;

constexpr float kFrame = 1.0f / 60.0f;

// A waiting blink: paused until its next time on the clock, with a promise of it.
struct Blink {
    const float* clock = nullptr;
    float until = 0.0f;
    static bool Waiting(const void* state) {
        const auto& blink = *static_cast<const Blink*>(state);
        return *blink.clock < blink.until;
    }
};

platform::Routine blinking(Blink* blink, float period) {
    for (;;) {
        co_yield platform::IdleWhile{&Blink::Waiting, blink, blink->clock, blink->until};
        blink->until += period;
    }
}

// A fall at rest: held until a wake, which never comes here.
bool Resting(const void*) { return true; }
constexpr float kRestClock = 0.0f;

platform::Routine resting() {
    for (;;) co_yield platform::IdleWhile{&Resting, nullptr, &kRestClock, std::numeric_limits<float>::infinity()};
}

platform::Routine moving(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

// A pass of a scheduler of N routines: of every eight, five blinks (each due about every two
// seconds, the times spread), two resting falls and one routine stepped every frame.
void SchedulerPass(benchmark::State& state) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop(loop);
    CoroutineCore core;
    float clock = 0.0f;
    int steps = 0;
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<Blink>> blinks;
    for (size_t i = 0; i < count; ++i) {
        switch (i % 8) {
            case 1:
            case 5: core.Run(resting(), CoroutineOptions::Default); break;
            case 7: core.Run(moving(&steps), CoroutineOptions::Default); break;
            default: {
                blinks.push_back(std::make_unique<Blink>(Blink{&clock, 2.0f * static_cast<float>(i) / count}));
                core.Run(blinking(blinks.back().get(), 2.0f), CoroutineOptions::Default);
            }
        }
    }
    // The first passes find every pause and keep its promise.
    for (int frame = 0; frame < 3; ++frame) {
        clock += kFrame;
        core.Update(Loop::Update);
    }
    for (auto _ : state) {
        clock += kFrame;
        core.Update(Loop::Update);
    }
    benchmark::DoNotOptimize(steps);
    // Seconds a place walked (shown as n for nanoseconds).
    state.counters["per_place"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SchedulerPass)->Arg(64)->Arg(192);

// A fall's routine: its handle of the chip, a first step inside the start that pauses at rest.
platform::Routine fallLike(std::weak_ptr<int> chip) {
    for (;;) {
        if (chip.expired()) co_return;
        co_yield platform::IdleWhile{&Resting, nullptr, &kRestClock, std::numeric_limits<float>::infinity()};
    }
}

// A fall started, stopped and dropped beside a board's other routines, as the gravity does for
// every chip that comes to rest and moves again: the start, the stop, and the pass that closes
// the list up again.
void FallStartAndStop(benchmark::State& state) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop(loop);
    CoroutineCore core;
    for (int i = 0; i < 64; ++i) core.Run(resting(), CoroutineOptions::Default);
    const auto chip = std::make_shared<int>(0);
    for (auto _ : state) {
        auto fall = core.Run(fallLike(chip), CoroutineOptions::Default);
        core.Stop(fall);
        fall.reset();
        core.Update(Loop::Update);
    }
}
BENCHMARK(FallStartAndStop);

}  // namespace
