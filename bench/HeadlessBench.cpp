// How fast the headless game plays: whole shipped levels with a fixed seed (frames a level, wall
// time a drag and a counted turn: the seeded player makes several drags for each turn the board
// counts, since most of its drags are undone), and one frame step of a 9 x 9 board in play beside
// the plain reference kernel: in play, at rest and falling, each piece with its scene body.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "bench/Reference.h"
#include "bench/ShippedLevel.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;
using namespace ombrix::gameplay::match3;
using namespace velmora_bench;

void PlayShippedLevel(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const auto level = static_cast<int32_t>(state.range(0));
    int64_t frames = 0;
    int64_t moves = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = LoadShippedLevel(state, level);
        if (!game) break;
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
BENCHMARK(PlayShippedLevel)->DenseRange(1, 16)->Unit(benchmark::kMillisecond);

// Loaded, and played until it has filled and waits for the player; null (the benchmark skipped
// with the reason) when the level cannot be played.
std::unique_ptr<HeadlessGame> WaitingGame(benchmark::State& state, int32_t level) {
    auto game = LoadShippedLevel(state, level);
    if (!game) return nullptr;
    using State = LevelGameplay::State;
    for (int frame = 0; frame < 1000 && !HasFlag(game->board()->gameplay->state(), State::WaitTurn); ++frame)
        game->Step();
    return game;
}

// Level 5 is a 9 x 9 board; it is timed once it has filled and waits for the player, with the
// player dragging as it would. A level ends after a few thousand frames: the frames of a board
// already won or lost are not the game's, so a fresh game takes its place, outside the timing.
void FrameStepOf9x9Board(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    constexpr int32_t level = 5;
    auto game = WaitingGame(state, level);
    if (!game) return;
    double total = 0.0;
    for (auto _ : state) {
        if (game->Ended()) {
            game.reset();
            game = WaitingGame(state, level);
            if (!game) return;
        }
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game->Step());
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(spent);
        total += spent;
    }
    velmora_bench::ReportAgainstCascade(state, total / static_cast<double>(state.iterations()) * 1e9);
}
BENCHMARK(FrameStepOf9x9Board)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The pieces of the board that have a scene body: what the frame moves and the window draws.
int64_t BodiesOn(const Field& board) {
    int64_t bodies = 0;
    for (const auto& slot : board.slots->GetAllVisible())
        for (const auto& content : slot->GetAllContent()) bodies += content && content->body() ? 1 : 0;
    return bodies;
}

// The 9 x 9 board with every piece's scene body, at rest: no drag, nothing falls, the frame only
// steps the scene's bodies and the board's idle checks.
void FrameOf9x9BoardWithBodiesAtRest(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    auto game = WaitingGame(state, 5);
    if (!game) return;
    double total = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game->composition().Frame();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(spent);
        total += spent;
    }
    state.counters["bodies"] = static_cast<double>(BodiesOn(*game->board()));
    velmora_bench::ReportAgainstCascade(state, total / static_cast<double>(state.iterations()) * 1e9);
}
BENCHMARK(FrameOf9x9BoardWithBodiesAtRest)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same board while its pieces fall: the player's drag starts a cascade outside the timing, and
// only the frames in which the board is not waiting for a turn are timed.
void FrameOf9x9BoardWithBodiesFalling(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    constexpr int32_t level = 5;
    // A drag the board turns down settles within a few frames: more than this without a fall is
    // a board that will not start one.
    constexpr int tries = 2000;
    auto game = WaitingGame(state, level);
    if (!game) return;
    using State = LevelGameplay::State;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < tries && game && HasFlag(game->board()->gameplay->state(), State::WaitTurn); ++i) {
            if (game->Ended()) game = WaitingGame(state, level);
            if (game) game->Step();
        }
        state.ResumeTiming();
        if (!game) return;
        const auto begin = std::chrono::steady_clock::now();
        game->composition().Frame();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(spent);
        total += spent;
    }
    if (game) state.counters["bodies"] = static_cast<double>(BodiesOn(*game->board()));
    velmora_bench::ReportAgainstCascade(state, total / static_cast<double>(state.iterations()) * 1e9);
}
BENCHMARK(FrameOf9x9BoardWithBodiesFalling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
