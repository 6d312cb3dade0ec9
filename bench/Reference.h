#pragma once
// The reference figure every board benchmark is divided by: one cascade of the plain kernel, a
// seeded 9 x 9 board of five colours with its first valid swap resolved to rest. It is measured
// once per program run, the first time a benchmark asks, so that a ratio and the kernel it
// divides by always come from the same run on the same machine.
#include <benchmark/benchmark.h>

#include "bench/ReferenceKernel.h"

namespace velmora_bench {

struct ReferenceCascade {
    static constexpr int size = 9;
    static constexpr int colours = 5;
    static constexpr uint64_t boardSeed = 15;
    static constexpr uint64_t refillSeed = 1515;

    ColourGrid start = ColourGrid(size, size);
    KernelSwap swap;
};

// The seeded board and its swap; the same in every run.
const ReferenceCascade& Cascade();
// Resolves the cascade once on a copy of its board; the number of passes it took.
int ResolveCascade();

// Nanoseconds of one cascade resolve in this run: the fastest of many timed batches.
double CascadeNanos();
// Adds the counter "x_reference": `nanos` as a multiple of one cascade resolve.
void ReportAgainstCascade(benchmark::State& state, double nanos);

}  // namespace velmora_bench
