#pragma once
// A shipped level as the level benchmarks play it: seed 2 (chosen when seed 1 left level 10's
// board without a move, before boards reshuffled; kept so the figures stay comparable), under a
// frame bound that only a broken run reaches.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "bench/NewPlayer.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/matching/MatchingPool.h"

namespace velmora_bench {

constexpr int64_t shippedLevelFrameBound = 30000;

inline velmora::app::GameOptions ShippedLevelOptions(int32_t level) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = 2;
    options.maxFrames = shippedLevelFrameBound;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// Loaded; none, and the benchmark skipped with the reason, when the level does not load.
inline std::unique_ptr<velmora::app::HeadlessGame> LoadShippedLevel(benchmark::State& state, int32_t level) {
    StartNewPlayer();
    auto game = std::make_unique<velmora::app::HeadlessGame>(ShippedLevelOptions(level));
    if (game->Load()) return game;
    state.SkipWithError(game->error().c_str());
    return nullptr;
}

// Waiting for the player with nothing falling, flying, swapping or matching.
inline bool BoardAtRest(const ombrix::gameplay::match3::Field& board) {
    using State = ombrix::gameplay::match3::LevelGameplay::State;
    const State state = board.gameplay->state();
    return HasFlag(state, State::WaitTurn | State::GravityStable) &&
           !HasAnyFlag(state, State::ChipMixFlying | State::Swapping) &&
           ombrix::gameplay::match3::MatchingPool::Get(board.fieldContext)->IsEmpty();
}

}  // namespace velmora_bench
