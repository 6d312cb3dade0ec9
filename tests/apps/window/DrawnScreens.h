#pragma once
// The screens a player spends time on, each brought up in a window game drawn off-screen at the
// window's size, the same way every time (fixed levels, seeds and frames): the 9 x 9 board in
// play, the map with its room and menus, the end of a won level and the play-on bar. The render
// benchmark times their frames; the drawing test compares their pixels between two ways of
// drawing them.
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "offers/playon/LevelEndServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdl/Display.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

struct DrawnScreen {
    using WindowGame = velmora::window::WindowGame;
    // Brings a loaded game to the screen: false with the reason when it cannot.
    using Prepare = std::function<bool(WindowGame&, std::string& reason)>;

    std::string name;
    velmora::app::GameOptions options;
    bool toMap = false;
    Prepare prepare;
    // Frames the screen lasts once prepared; a benchmark prepares it afresh after them.
    int frames = 1500;
    // The seeded player plays on; with the person nobody touches the board.
    WindowGame::Player player = WindowGame::Player::Seeded;

    // A new player's game brought to the screen, null with the reason.
    // Drawn off-screen, or in a window of its own on the display there is (SDL's video session).
    std::unique_ptr<WindowGame> Start(std::string& reason, bool inWindow = false) const {
        auto display = inWindow ? platform::sdl::Display::OpenWindow("Velmora", velmora::window::windowWidth,
                                                                     velmora::window::windowHeight, reason)
                                : platform::sdl::Display::OffScreen(velmora::window::windowWidth,
                                                                    velmora::window::windowHeight, reason);
        if (!display) return nullptr;
        UseTemporaryDataFolder();
        StartAsNewPlayer();
        // The preferences live in the process: a new player's start has none (the star repair a
        // first game marked done would be skipped by the next, whose coins would then differ).
        platform::PlayerPrefs::DeleteAll();
        velmora::app::GameOptions started = options;
        started.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        auto game = std::make_unique<WindowGame>(started, std::move(display), player);
        if (!(toMap ? game->LoadToMap() : game->Load())) {
            reason = game->error();
            return nullptr;
        }
        if (prepare && !prepare(*game, reason)) return nullptr;
        return game;
    }
};

namespace drawn_screens {

inline velmora::app::GameOptions Level(int32_t level, int64_t seed,
                                       velmora::devtools::PlayerKind player = velmora::devtools::PlayerKind::Drag) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.player = player;
    return options;
}

inline void StepFrames(velmora::window::WindowGame& game, int frames) {
    for (int i = 0; i < frames; ++i) game.Step();
}

}  // namespace drawn_screens

// Level 5 with seed 2 played by the seeded player: after the warm-up the board has filled and
// chips fall and clear; a level ends after a few thousand frames, well after the screen's.
inline DrawnScreen BoardInPlay() {
    return {"board", drawn_screens::Level(5, 2), false, [](DrawnScreen::WindowGame& game, std::string&) {
                drawn_screens::StepFrames(game, 200);
                return true;
            }};
}

// Level 5 with seed 2 from its first frame, as a player meets it: the window's frame loop.
inline DrawnScreen LevelFromStart() { return {"level 5", drawn_screens::Level(5, 2), false, nullptr}; }

// A new player's map with room 1 behind its menus, once the map's opening run has played.
inline DrawnScreen MapWithRoom() {
    return {"map", drawn_screens::Level(1, 1), true, [](DrawnScreen::WindowGame& game, std::string&) {
                drawn_screens::StepFrames(game, 300);
                return true;
            }};
}

// Level 1 with seed 1 played by the move player to its win; the screen is the frames after the
// last move: the remaining moves fly, the win's coins fly, the win screen opens.
inline DrawnScreen WonLevel() {
    return {"win", drawn_screens::Level(1, 1, velmora::devtools::PlayerKind::Moves), false,
            [](DrawnScreen::WindowGame& game, std::string& reason) {
                for (int i = 0; i < 6000 && !game.game().Won(); ++i) game.Step();
                if (game.game().Won()) return true;
                reason = "level 1 was not won";
                return false;
            },
            400};
}

// The play-on bar over level 5's settled board, opened as a lost level's end opens it; nobody
// plays, as nobody answers the bar (the seeded player would take its offer at once).
inline DrawnScreen PlayOnBar() {
    return {"play-on",
            drawn_screens::Level(5, 2),
            false,
            [](DrawnScreen::WindowGame& game, std::string& reason) {
                drawn_screens::StepFrames(game, 200);
                auto& composition = game.game().composition();
                const auto cover =
                    composition.root->Project().tryResolve<ombrix::systems::levels::LoadingToGameManager>();
                for (int i = 0; i < 1500 && cover && cover->CurrentScreen(); ++i) game.Step();
                // One play-on behind the level, so the bar offers its paid rescue.
                composition.levelEnd->playOnMoves().TryIncreaseGameFailCountForLevel();
                composition.popups->OpenPopup("Bar_PlayOn");
                drawn_screens::StepFrames(game, 60);
                const auto bar = composition.popups->ActivePopup();
                if (bar && bar->name() == "Bar_PlayOn") return true;
                reason = "the play-on bar did not open";
                return false;
            },
            1500,
            DrawnScreen::WindowGame::Player::Person};
}

// A test's parameter is named by its screen.
inline void PrintTo(const DrawnScreen& screen, std::ostream* out) { *out << screen.name; }

inline std::vector<DrawnScreen> AllDrawnScreens() { return {BoardInPlay(), MapWithRoom(), WonLevel(), PlayOnBar()}; }

}  // namespace velmora_test
