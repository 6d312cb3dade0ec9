// The seeking pieces' choice of a target on a 9 x 9 board (level 5 with seed 2, at rest): a
// fresh rating of every cell, then the best cells for a plain flight and for a flight that
// carries an area bomb, whose every cell is weighed by the bomb's square around it. A propeller
// does this at take-off and again whenever its reservation is dropped in the air.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "bench/ShippedLevel.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/ContentRating.h"
#include "match3/rules/matching/MatchingPool.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora::app;
using namespace ombrix::gameplay::match3;
using namespace velmora_bench;
using State = LevelGameplay::State;

void TargetChoiceOnANineByNineBoard(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const bool carriesBomb = state.range(0) != 0;
    const auto game = LoadShippedLevel(state, 5);
    if (!game) return;
    Field& board = *game->board();
    for (int64_t frame = 0; frame < shippedLevelFrameBound && !BoardAtRest(board); ++frame) game->composition().Frame();
    const auto bomb = board.InstantiateAndCopyData<Bomb>("Bomb", "Bomb");
    const auto rating = bomb ? ContentRating::CreateOrFind(board.fieldContext, bomb->Instantiator) : nullptr;
    if (!rating || !bomb) {
        state.SkipWithError("the rating or the carried bomb could not be made");
        return;
    }
    const IRatingShapeProvider* shape = carriesBomb ? bomb.get() : nullptr;
    size_t best = 0;
    for (auto _ : state) {
        // A refresh runs once per board time: each round is one frame later.
        state.PauseTiming();
        game->composition().Frame();
        state.ResumeTiming();
        rating->Refresh();
        best += rating->GetTopRated(shape, false).size();
    }
    benchmark::DoNotOptimize(best);
}
BENCHMARK(TargetChoiceOnANineByNineBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
