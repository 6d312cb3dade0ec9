// How long one rendered frame of a 9 x 9 board in play takes: level 5 played by the seeded
// player, drawn off-screen by SDL's software renderer (the slowest renderer the game may get, and
// one that needs no display), each iteration one game step and one drawing. The drawing alone is
// reported against the 16.7 ms a frame has at 60 frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "bench/NewPlayer.h"
#include "platform/base/Log.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"

namespace {

using platform::sdl::WindowGame;

// One frame's time at 60 frames per second.
constexpr double frameBudgetMs = 1000.0 / 60.0;
// The board has filled and chips fall and clear by then.
constexpr int warmUpFrames = 200;
// A level ends after a few thousand frames; the game is started again well before that.
constexpr int framesPerGame = 1500;

std::unique_ptr<WindowGame> StartGame(benchmark::State& state) {
    std::string reason;
    auto display = platform::sdl::Display::OffScreen(platform::sdl::windowWidth, platform::sdl::windowHeight, reason);
    if (!display) {
        state.SkipWithError(reason.c_str());
        return nullptr;
    }
    velmora_bench::StartNewPlayer();
    velmora::app::GameOptions options;
    options.level = 5;
    options.seed = 2;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    auto game = std::make_unique<WindowGame>(options, std::move(display), WindowGame::Player::Seeded);
    if (!game->Load()) {
        state.SkipWithError(game->error().c_str());
        return nullptr;
    }
    for (int i = 0; i < warmUpFrames; ++i) game->Step();
    return game;
}

void RenderNineByNineBoard(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    auto game = StartGame(state);
    if (!game) return;
    int played = 0;
    double drawingMs = 0.0;
    for (auto _ : state) {
        if (++played > framesPerGame) {
            state.PauseTiming();
            game.reset();
            game = StartGame(state);
            played = 0;
            state.ResumeTiming();
            if (!game) return;
        }
        game->Step();
        const auto start = std::chrono::steady_clock::now();
        game->Render();
        drawingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = drawingMs / static_cast<double>(state.iterations());
    state.counters["render_ms"] = perFrame;
    state.counters["share_of_60fps_budget"] = perFrame / frameBudgetMs;
}

BENCHMARK(RenderNineByNineBoard)->Unit(benchmark::kMillisecond);

}  // namespace
