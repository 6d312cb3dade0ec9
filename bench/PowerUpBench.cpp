// The power-ups in play: how many a shipped level makes and sets off with a fixed seed beside
// its frames, and how long one chain takes on a 9 x 9 board: two swapped rockets whose cross
// reaches a bomb, from the swap to the board at rest again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "bench/ShippedLevel.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/matching/MatchingPool.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;
using namespace ombrix::gameplay::match3;
using namespace velmora_bench;
using State = LevelGameplay::State;

void PowerUpsOfAShippedLevel(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const auto level = static_cast<int32_t>(state.range(0));
    int64_t frames = 0, made = 0, setOff = 0, mixed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = LoadShippedLevel(state, level);
        if (!game) break;
        state.ResumeTiming();
        const auto result = game->Play();
        state.PauseTiming();
        if (result.outcome == GameOutcome::Unfinished) {
            state.SkipWithError("the level did not end within the frame bound");
            break;
        }
        frames += result.frames;
        for (const auto& event : result.powerUps) {
            made += event.kind == PowerUpEvent::Kind::Made;
            setOff += event.kind == PowerUpEvent::Kind::SetOff;
            mixed += event.kind == PowerUpEvent::Kind::Mixed;
        }
        game.reset();
        state.ResumeTiming();
    }
    const auto average = [](int64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["frames_per_level"] = average(frames);
    state.counters["power_ups_made"] = average(made);
    state.counters["power_ups_set_off"] = average(setOff);
    state.counters["power_ups_mixed"] = average(mixed);
}
BENCHMARK(PowerUpsOfAShippedLevel)->DenseRange(1, 16)->Unit(benchmark::kMillisecond);

// Puts a power-up of that record in the cell in place of what stands there.
bool Place(Field& board, int2 at, const char* className, const char* contentId) {
    const auto* found = board.slots->all.tryGet(at);
    if (!found || !*found) return false;
    const auto& cell = *found;
    if (const auto standing = cell->GetCurrentContent()) {
        cell->RemoveContent(standing, false);
        standing->Kill();
    }
    const auto piece = board.InstantiateAndCopyData<SlotContent>(className, contentId);
    if (!piece) return false;
    piece->SetPosition(cell->position());
    board.AddContent(piece);
    cell->AddContent(piece, false);
    return true;
}

// The turn loop waits for the player again: nothing moves, mixes, matches or swaps.
// Level 5 is a 9 x 9 board. The row rocket is dragged onto the column rocket; the cross from
// the middle reaches the bomb two cells along its row.
void ChainOfTwoSwappedRocketsAndABomb(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto game = LoadShippedLevel(state, 5);
        if (!game) break;
        Field& board = *game->board();
        for (int64_t frame = 0; frame < shippedLevelFrameBound && !BoardAtRest(board); ++frame)
            game->composition().Frame();
        const auto mode = std::dynamic_pointer_cast<MatchThreeGameplay>(board.gameplay);
        if (!mode || !Place(board, int2(4, 4), "Rocket", "RocketH") || !Place(board, int2(4, 5), "Rocket", "RocketV") ||
            !Place(board, int2(6, 5), "Bomb", "Bomb")) {
            state.SkipWithError("the pieces could not be placed");
            break;
        }
        state.ResumeTiming();
        board.core().Run(
            mode->SwapByPlayerRoutine(*board.slots->all.tryGet(int2(4, 4)), *board.slots->all.tryGet(int2(4, 5))));
        int64_t frame = 0;
        // The swap takes the board out of rest in its first frames; the chain runs until it is back.
        for (; frame < shippedLevelFrameBound && BoardAtRest(board); ++frame) game->composition().Frame();
        for (; frame < shippedLevelFrameBound && !BoardAtRest(board); ++frame) game->composition().Frame();
        state.PauseTiming();
        if (frame >= shippedLevelFrameBound) {
            state.SkipWithError("the chain did not come to rest within the frame bound");
            break;
        }
        frames += frame;
        state.ResumeTiming();
    }
    state.counters["frames_to_rest"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChainOfTwoSwappedRocketsAndABomb)->Unit(benchmark::kMillisecond);

}  // namespace
