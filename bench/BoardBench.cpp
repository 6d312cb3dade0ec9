// How fast the board engine plays a frame and a move, each figure beside the plain reference
// kernel measured in the same run ("x_reference": how many reference cascade resolves the figure
// costs). Boards are square, 6 x 6, 9 x 9 and 12 x 12, built and played the way the headless game
// plays: an idle frame waiting for the player, a frame while chips fall after a swap (median of
// single frames), and a valid swap from the press until the board rests again (all its frames).
// Each benchmark times its frames one by one, so that the playing between them (waiting for the
// board to rest, finding a swap) stays out of the figure. Growth with the board is read from
// "ns_per_cell" across the three sizes: it does not grow while the cost is at most linear.
// (Google Benchmark's own complexity fit is not used: the installed version crashes when it fits
// a family one of whose runs skipped itself with an error, and a broken board should read as a
// clear error, not a crash.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/BenchBoard.h"
#include "bench/Reference.h"
#include "platform/base/Log.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_HAS_CALLGRIND 1
#endif

namespace {

using namespace velmora_bench;
using Clock = std::chrono::steady_clock;

constexpr int64_t firstSeed = 1;
// A swap plays out within a few hundred frames; this bound only stops a stuck board.
constexpr int moveFrames = 3000;

double SecondsOf(Clock::duration spent) { return std::chrono::duration<double>(spent).count(); }

// Under callgrind with VELMORA_FRAME_DUMPS=1 in the environment (and `--collect-atstart=no`), each
// timed frame is counted alone and dumped to a file of its own, so that the frames near the median
// can be told from the heavy ones (see bench/profile_frames). Without the variable the requests are
// not made, and a whole-run profile (`--toggle-collect=...Frame()`) counts every frame as before;
// outside valgrind they are a few instructions that do nothing.
#ifdef VELMORA_HAS_CALLGRIND
bool FrameDumps() {
    static const bool asked = [] {
        const char* value = std::getenv("VELMORA_FRAME_DUMPS");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return asked;
}
#endif

void BeginFrameProfile() {
#ifdef VELMORA_HAS_CALLGRIND
    if (!FrameDumps()) return;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

void EndFrameProfile() {
#ifdef VELMORA_HAS_CALLGRIND
    if (!FrameDumps()) return;
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
#endif
}

// One frame of the board, timed alone.
double TimedFrame(BenchBoard& board) {
    BeginFrameProfile();
    const auto begin = Clock::now();
    board.Frame();
    const double spent = SecondsOf(Clock::now() - begin);
    EndFrameProfile();
    return spent;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The frame figures: the mean is Google Benchmark's own time; the median beside it, and the
// median against the reference cascade.
void ReportFrames(benchmark::State& state, const std::vector<double>& seconds, int cells) {
    const double median = Median(seconds);
    state.counters["median_us"] = median * 1e6;
    ReportAgainstCascade(state, median * 1e9);
    state.counters["ns_per_cell"] = median * 1e9 / cells;
}

// Built, started and settled; null (the benchmark skipped with the reason) when it failed.
std::unique_ptr<BenchBoard> SettledBoard(benchmark::State& state, int64_t boardSeed) {
    platform::Log::setConsoleEnabled(false);
    auto board = std::make_unique<BenchBoard>(static_cast<int>(state.range(0)), boardSeed);
    if (!board->Load()) {
        state.SkipWithError(board->error().c_str());
        return nullptr;
    }
    return board;
}

// Drags a valid swap. A board can run out of the plain swaps this looks for (its moves may be
// power-up taps, or it waits on its shuffle): then the next seed's board takes its place, built
// and settled outside the timed frames.
bool DragValidSwap(benchmark::State& state, std::unique_ptr<BenchBoard>& board, int64_t& boardSeed) {
    if (board->DragValidSwap()) return true;
    board.reset();
    board = SettledBoard(state, ++boardSeed);
    if (board && !board->DragValidSwap()) {
        state.SkipWithError("a fresh board offers no swap that lines up three");
        return false;
    }
    return board != nullptr;
}

void ReferenceFindSwaps(benchmark::State& state) {
    const ColourGrid& board = Cascade().start;
    for (auto _ : state) benchmark::DoNotOptimize(board.FindSwaps());
    state.counters["swaps"] = static_cast<double>(board.FindSwaps().size());
}
BENCHMARK(ReferenceFindSwaps);

void ReferenceCascadeResolve(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ResolveCascade());
    state.counters["passes"] = ResolveCascade();
    state.counters["measured_ns"] = CascadeNanos();
}
BENCHMARK(ReferenceCascadeResolve);

// The board waits for the player: nothing moves, nothing is pressed.
void IdleFrame(benchmark::State& state) {
    const auto board = SettledBoard(state, firstSeed);
    if (!board) return;
    std::vector<double> seconds;
    for (auto _ : state) {
        const double spent = TimedFrame(*board);
        state.SetIterationTime(spent);
        seconds.push_back(spent);
    }
    if (!board->Settled()) state.SkipWithError("the idle board did not stay at rest");
    ReportFrames(state, seconds, board->cells());
}
BENCHMARK(IdleFrame)->Arg(6)->Arg(9)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Only the frames in which gravity is at work are timed; between them the board is played on:
// a valid swap whenever it rests, the frames of the swap itself until the chips fall.
void FallingFrame(benchmark::State& state) {
    int64_t boardSeed = firstSeed;
    auto board = SettledBoard(state, boardSeed);
    if (!board) return;
    std::vector<double> seconds;
    for (auto _ : state) {
        for (int frame = 0; frame < moveFrames && !board->Falling(); ++frame) {
            if (board->Settled() && !DragValidSwap(state, board, boardSeed)) return;
            board->Frame();
        }
        if (!board->Falling()) {
            state.SkipWithError("no swap set the chips falling");
            return;
        }
        const double spent = TimedFrame(*board);
        state.SetIterationTime(spent);
        seconds.push_back(spent);
    }
    ReportFrames(state, seconds, board->cells());
}
BENCHMARK(FallingFrame)->Arg(6)->Arg(9)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the frame of the press to the one in which the board rests again and waits for the next
// turn: the swap, the matches, the falls and refills, and any cascade they set off.
void ValidMove(benchmark::State& state) {
    int64_t boardSeed = firstSeed;
    auto board = SettledBoard(state, boardSeed);
    if (!board) return;
    int64_t frames = 0;
    double total = 0.0;
    for (auto _ : state) {
        if (!DragValidSwap(state, board, boardSeed)) return;
        double spent = 0.0;
        int frame = 0;
        for (; frame < moveFrames && !board->Settled(); ++frame) spent += TimedFrame(*board);
        if (!board->Settled()) {
            state.SkipWithError(("the swap did not play out: " + board->StateText()).c_str());
            return;
        }
        state.SetIterationTime(spent);
        frames += frame;
        total += spent;
    }
    const auto moves = static_cast<double>(state.iterations());
    state.counters["frames_per_move"] = static_cast<double>(frames) / moves;
    ReportAgainstCascade(state, total / moves * 1e9);
    state.counters["ns_per_cell"] = total / moves * 1e9 / board->cells();
}
BENCHMARK(ValidMove)->Arg(6)->Arg(9)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond);
// The same first moves of the 9 x 9 boards every run, for counting instructions under callgrind:
// the timed run above plays as many moves as the machine's speed allows, and its boards differ.
BENCHMARK(ValidMove)->Arg(9)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
