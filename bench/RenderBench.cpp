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
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "app/level/LevelEndServices.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "bench/NewPlayer.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "platform/base/Log.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace {

using platform::sdl::WindowGame;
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
            platform::sdl::Display::OffScreen(platform::sdl::windowWidth, platform::sdl::windowHeight, reason);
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

// A game brought to the screen to draw: false with the reason when it cannot be.
using Prepare = std::function<bool(WindowGame&, std::string& reason)>;

struct Screen {
    velmora::app::GameOptions options;
    bool toMap = false;
    Prepare prepare;
    // Frames drawn from one prepared game before it is prepared afresh.
    int framesPerGame = 1500;
    // The seeded player plays on; with the person nobody touches the board.
    WindowGame::Player player = WindowGame::Player::Seeded;
};

std::unique_ptr<WindowGame> StartGame(const Screen& screen, std::string& reason) {
    auto display = platform::sdl::Display::OffScreen(platform::sdl::windowWidth, platform::sdl::windowHeight, reason);
    if (!display) return nullptr;
    velmora_bench::StartNewPlayer();
    velmora::app::GameOptions options = screen.options;
    options.assets = Assets();
    auto game = std::make_unique<WindowGame>(options, std::move(display), screen.player);
    if (!(screen.toMap ? game->LoadToMap() : game->Load())) {
        reason = game->error();
        return nullptr;
    }
    if (screen.prepare && !screen.prepare(*game, reason)) return nullptr;
    return game;
}

void StepFrames(WindowGame& game, int frames) {
    for (int i = 0; i < frames; ++i) game.Step();
}

void RenderScreen(benchmark::State& state, const Screen& screen) {
    platform::Log::setConsoleEnabled(false);
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    std::string reason;
    auto game = StartGame(screen, reason);
    if (!game) {
        state.SkipWithError(reason.c_str());
        return;
    }
    int played = 0;
    double drawingMs = 0.0;
    platform::sdl::DrawStats totals;
    for (auto _ : state) {
        if (++played > screen.framesPerGame) {
            state.PauseTiming();
            game.reset();
            game = StartGame(screen, reason);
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
        totals.pixels / frames / (platform::sdl::windowWidth * platform::sdl::windowHeight);
    state.counters["texture_switches"] = static_cast<double>(totals.textureSwitches) / frames;
    state.counters["kept_meshes"] = static_cast<double>(totals.keptMeshes) / frames;
}

velmora::app::GameOptions Level(int32_t level, int64_t seed,
                                velmora::app::PlayerKind player = velmora::app::PlayerKind::Drag) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.player = player;
    return options;
}

// Level 5 with seed 2 played by the seeded player: the board has filled and chips fall and
// clear after the warm-up; a level ends after a few thousand frames, so the game is started
// again well before that.
void RenderNineByNineBoard(benchmark::State& state) {
    RenderScreen(state, {Level(5, 2), false, [](WindowGame& game, std::string&) {
                             StepFrames(game, 200);
                             return true;
                         }});
}

// A new player's map with room 1 behind its menus, once the map's opening run has played.
void RenderMap(benchmark::State& state) {
    RenderScreen(state, {Level(1, 1), true, [](WindowGame& game, std::string&) {
                             StepFrames(game, 300);
                             return true;
                         }});
}

// Level 1 with seed 1 played by the move player to its win; the frames drawn are those after
// the last move: the remaining moves fly as particles, the win's coins fly, the win screen opens.
void RenderWinScreen(benchmark::State& state) {
    RenderScreen(state, {Level(1, 1, velmora::app::PlayerKind::Moves), false,
                         [](WindowGame& game, std::string& reason) {
                             for (int i = 0; i < 6000 && !game.game().Won(); ++i) game.Step();
                             if (game.game().Won()) return true;
                             reason = "level 1 was not won";
                             return false;
                         },
                         400});
}

// The play-on bar over level 5's settled board, opened as a lost level's end opens it; nobody
// plays, as nobody answers the bar (the seeded player would take its offer at once).
void RenderPlayOnBar(benchmark::State& state) {
    RenderScreen(state,
                 {Level(5, 2), false,
                  [](WindowGame& game, std::string& reason) {
                      StepFrames(game, 200);
                      auto& composition = game.game().composition();
                      const auto cover =
                          composition.root->Project().tryResolve<ombrix::systems::levels::LoadingToGameManager>();
                      for (int i = 0; i < 1500 && cover && cover->CurrentScreen(); ++i) game.Step();
                      // One play-on behind the level, so the bar offers its paid rescue.
                      composition.levelEnd->playOnMoves().TryIncreaseGameFailCountForLevel();
                      composition.popups->OpenPopup("Bar_PlayOn");
                      StepFrames(game, 60);
                      const auto bar = composition.popups->ActivePopup();
                      if (bar && bar->name() == "Bar_PlayOn") return true;
                      reason = "the play-on bar did not open";
                      return false;
                  },
                  1500, WindowGame::Player::Person});
}

BENCHMARK(ReferenceFullWindowCopy)->Iterations(1);
BENCHMARK(RenderNineByNineBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderMap)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderWinScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPlayOnBar)->Unit(benchmark::kMillisecond);

}  // namespace
