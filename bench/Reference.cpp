#include "bench/Reference.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace velmora_bench {

namespace {

// Enough resolves in a batch to lift it well above the clock's resolution, and enough batches
// that one disturbed by the machine does not move the median.
constexpr int resolvesPerBatch = 2000;
constexpr int batches = 15;

double MeasureCascadeNanos() {
    using Clock = std::chrono::steady_clock;
    std::vector<double> means;
    for (int batch = 0; batch < batches; ++batch) {
        const auto begin = Clock::now();
        for (int i = 0; i < resolvesPerBatch; ++i) benchmark::DoNotOptimize(ResolveCascade());
        const std::chrono::duration<double, std::nano> spent = Clock::now() - begin;
        means.push_back(spent.count() / resolvesPerBatch);
    }
    std::nth_element(means.begin(), means.begin() + batches / 2, means.end());
    return means[batches / 2];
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
