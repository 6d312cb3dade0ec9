// How long one drawn frame of each screen a player spends time on takes, drawn off-screen by
// SDL's software renderer (the slowest renderer the game may get, and one that needs no display)
// at the window's size: the 9 x 9 board in play, the map with its room and menus, the pre-win and
// win screens over a won board, and the play-on bar over the board. Each iteration is one game
// step and one drawing; the drawing alone is timed and set against the 16.7 ms a frame has at 60
// frames per second and against the plain reference: one full-window sprite copy, the fastest of
// 100, measured in the same run. What the frame asked of the renderer (calls, pixels, texture
// switches) is reported beside the time.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "platform/base/Log.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "tests/apps/window/DrawnScreens.h"

namespace {

using velmora::window::WindowGame;
using Clock = std::chrono::steady_clock;

// One frame's time at 60 frames per second.
constexpr double frameBudgetMs = 1000.0 / 60.0;

std::filesystem::path Assets() { return std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"; }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The fastest of 100 copies of a blended sprite as large as the window, scaled ahead of time as
// the atlas keeps its sprites: the least a frame that covers the window once can cost.
double ReferenceMs() {
    static const double measured = [] {
        std::string reason;
        auto display =
            platform::sdl::Display::OffScreen(velmora::window::windowWidth, velmora::window::windowHeight, reason);
        if (!display) return 0.0;
        platform::sdl::SpriteAtlas atlas(display->renderer(), Assets() / "sprites");
        SDL_Texture* texture = atlas.Find("ChipRed", display->width(), display->height());
        if (texture == nullptr) return 0.0;
        const SDL_Rect whole{0, 0, display->width(), display->height()};
        double fastest = std::numeric_limits<double>::max();
        for (int i = 0; i < 100; ++i) {
            const auto start = Clock::now();
            SDL_RenderCopy(display->renderer(), texture, nullptr, &whole);
            fastest = std::min(fastest, Ms(Clock::now() - start));
        }
        return fastest;
    }();
    return measured;
}

void ReferenceFullWindowCopy(benchmark::State& state) {
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceMs());
    state.counters["reference_ms"] = ReferenceMs();
}

void RenderScreen(benchmark::State& state, const velmora_test::DrawnScreen& screen) {
    platform::Log::setConsoleEnabled(false);
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    std::string reason;
    auto game = screen.Start(reason);
    if (!game) {
        state.SkipWithError(reason.c_str());
        return;
    }
    int played = 0;
    double drawingMs = 0.0;
    platform::sdl::DrawStats totals;
    for (auto _ : state) {
        if (++played > screen.frames) {
            state.PauseTiming();
            game.reset();
            game = screen.Start(reason);
            played = 0;
            state.ResumeTiming();
            if (!game) {
                state.SkipWithError(reason.c_str());
                return;
            }
        }
        game->Step();
        const auto start = Clock::now();
        game->Render();
        drawingMs += Ms(Clock::now() - start);
        const auto& drawn = game->drawStats();
        totals.copies += drawn.copies;
        totals.geometries += drawn.geometries;
        totals.triangles += drawn.triangles;
        totals.pixels += drawn.pixels;
        totals.textureSwitches += drawn.textureSwitches;
        totals.keptMeshes += drawn.keptMeshes;
        totals.keptCalls += drawn.keptCalls;
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = drawingMs / frames;
    state.counters["render_ms"] = perFrame;
    state.counters["share_of_60fps_budget"] = perFrame / frameBudgetMs;
    if (ReferenceMs() > 0.0) state.counters["x_reference"] = perFrame / ReferenceMs();
    state.counters["copies"] = static_cast<double>(totals.copies) / frames;
    state.counters["geometry_calls"] = static_cast<double>(totals.geometries) / frames;
    state.counters["triangles"] = static_cast<double>(totals.triangles) / frames;
    state.counters["pixels_per_window"] =
        totals.pixels / frames / (velmora::window::windowWidth * velmora::window::windowHeight);
    state.counters["texture_switches"] = static_cast<double>(totals.textureSwitches) / frames;
    state.counters["kept_meshes"] = static_cast<double>(totals.keptMeshes) / frames;
    state.counters["kept_calls"] = static_cast<double>(totals.keptCalls) / frames;
}

void RenderNineByNineBoard(benchmark::State& state) { RenderScreen(state, velmora_test::BoardInPlay()); }
void RenderMap(benchmark::State& state) { RenderScreen(state, velmora_test::MapWithRoom()); }
void RenderWinScreen(benchmark::State& state) { RenderScreen(state, velmora_test::WonLevel()); }
void RenderPlayOnBar(benchmark::State& state) { RenderScreen(state, velmora_test::PlayOnBar()); }

// The window's own frame loop: level 5 (seed 2) in a window on the display there is (a virtual
// one in the tests), the seeded player playing, each frame one game step, its drawing and the
// present, as the window runs them. Reported: the median frame, the longest after the first
// second (the level's opening, the atlas warming up) and how many of those frames overran the
// 16.7 ms a frame has at 60 frames per second.
constexpr int windowLoopFrames = 600;
constexpr int firstSecondFrames = 50;  // the game steps at 20 ms

void WindowFrameLoop(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    const platform::sdl::SdlSession session(true);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        std::string reason;
        auto game = velmora_test::LevelFromStart().Start(reason, true);
        if (!game) {
            state.SkipWithError(reason.c_str());
            return;
        }
        frames.clear();
        for (int i = 0; i < windowLoopFrames; ++i) {
            const auto start = Clock::now();
            game->Step();
            game->Render();
            game->display().Present();
            frames.push_back(Ms(Clock::now() - start));
        }
    }
    const std::vector<double> settled(frames.begin() + firstSecondFrames, frames.end());
    std::vector<double> sorted = frames;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    state.counters["median_frame_ms"] = sorted[sorted.size() / 2];
    state.counters["longest_after_1s_ms"] = *std::max_element(settled.begin(), settled.end());
    state.counters["frames_over_16_7ms_after_1s"] = static_cast<double>(
        std::count_if(settled.begin(), settled.end(), [](double ms) { return ms > frameBudgetMs; }));
    if (ReferenceMs() > 0.0) state.counters["reference_ms"] = ReferenceMs();
}

BENCHMARK(ReferenceFullWindowCopy)->Iterations(1);
BENCHMARK(RenderNineByNineBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderMap)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderWinScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPlayOnBar)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowFrameLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
