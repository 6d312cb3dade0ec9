// How fast the headless game plays: whole shipped levels with a fixed seed (frames a level, wall
// time a drag and a counted turn: the seeded player makes several drags for each turn the board
// counts, since most of its drags are undone), and one frame step of a 9 x 9 board in play beside
// the plain reference kernel.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/HeadlessGame.h"
#include "bench/Reference.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;
using namespace ombrix::gameplay::match3;

GameOptions Options(int32_t level) {
    GameOptions options;
    options.level = level;
    options.seed = 1;
    // A level ends won or lost well before this bound; reaching it is an error of the run.
    options.maxFrames = 30000;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

void PlayShippedLevel(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const auto level = static_cast<int32_t>(state.range(0));
    int64_t frames = 0;
    int64_t moves = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>(Options(level));
        if (!game->Load()) {
            state.SkipWithError(game->error().c_str());
            break;
        }
        state.ResumeTiming();
        const auto result = game->Play();
        if (result.outcome == GameOutcome::Unfinished) {
            state.SkipWithError("the level did not end within the frame bound");
            break;
        }
        frames += result.frames;
        moves += static_cast<int64_t>(result.moves.size());
        turns += result.movesUsed;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_level"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["seconds_per_move"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["seconds_per_turn"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["drags_per_turn"] = turns > 0 ? static_cast<double>(moves) / static_cast<double>(turns) : 0.0;
}
BENCHMARK(PlayShippedLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// Level 5 is a 9 x 9 board; it is timed once it has filled and waits for the player, with the
// player dragging as it would.
void FrameStepOf9x9Board(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    HeadlessGame game(Options(5));
    if (!game.Load()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    using State = LevelGameplay::State;
    for (int frame = 0; frame < 1000 && !HasFlag(game.board()->gameplay->state(), State::WaitTurn); ++frame)
        game.Step();
    for (auto _ : state) benchmark::DoNotOptimize(game.Step());
    // Shown divided by the time of the run: the time of one step as a multiple of the cascade.
    const double cascadeSeconds = velmora_bench::CascadeNanos() * 1e-9;
    state.counters["x_reference"] = benchmark::Counter(static_cast<double>(state.iterations()) * cascadeSeconds,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameStepOf9x9Board)->Unit(benchmark::kMicrosecond);

}  // namespace
