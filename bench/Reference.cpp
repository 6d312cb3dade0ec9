#include "bench/Reference.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace velmora_bench {

namespace {

// Many short batches, and the fastest one counts: on a shared machine whole stretches of tens of
// milliseconds run at half speed, and the kernel's figure is meant to be its own cost, not the
// machine's. The first batches only warm the caches and the clock rate up.
constexpr int resolvesPerBatch = 500;
constexpr int warmUpBatches = 20;
constexpr int batches = 100;

double MeasureCascadeNanos() {
    using Clock = std::chrono::steady_clock;
    double fastest = std::numeric_limits<double>::infinity();
    for (int batch = 0; batch < warmUpBatches + batches; ++batch) {
        const auto begin = Clock::now();
        for (int i = 0; i < resolvesPerBatch; ++i) benchmark::DoNotOptimize(ResolveCascade());
        const std::chrono::duration<double, std::nano> spent = Clock::now() - begin;
        if (batch >= warmUpBatches) fastest = std::min(fastest, spent.count() / resolvesPerBatch);
    }
    return fastest;
}

}  // namespace

const ReferenceCascade& Cascade() {
    static const ReferenceCascade cascade = [] {
        ReferenceCascade made;
        KernelRandom random(ReferenceCascade::boardSeed);
        made.start =
            ColourGrid::Seeded(ReferenceCascade::size, ReferenceCascade::size, ReferenceCascade::colours, random);
        // The seeds are chosen: this board offers swaps, and the first one is the cascade.
        const auto swaps = made.start.FindSwaps();
        if (swaps.empty()) throw std::logic_error("the reference board offers no swap");
        made.swap = swaps.front();
        return made;
    }();
    return cascade;
}

int ResolveCascade() {
    const auto& cascade = Cascade();
    ColourGrid board = cascade.start;
    KernelRandom refill(ReferenceCascade::refillSeed);
    return board.Resolve(cascade.swap, ReferenceCascade::colours, refill);
}

double CascadeNanos() {
    static const double nanos = MeasureCascadeNanos();
    return nanos;
}

void ReportAgainstCascade(benchmark::State& state, double nanos) {
    state.counters["x_reference"] = nanos / CascadeNanos();
}

}  // namespace velmora_bench
