#pragma once
// Level 1 with seed 1 in a window drawn off-screen, for the drawing tests: null with the reason
// when the display or the level does not come up. Its fixture steps and draws frames, waits a
// bounded number of them for a condition (the map's room among them), clicks and reads pixels,
// and opens the map for a player at a later level with the map's own run answered.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/base/Log.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/View.h"
#include "tests/support/Inventory.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

// A test's game on the display given (off-screen, or a window of its own), with the repository's
// assets, loaded into its level or onto the map: null with the reason when the display (null) or
// the game does not come up.
inline std::unique_ptr<velmora::window::WindowGame> LoadedGame(std::unique_ptr<platform::sdl::Display> display,
                                                               velmora::window::WindowGame::Player player,
                                                               velmora::app::GameOptions options, bool toMap,
                                                               std::string& reason) {
    if (!display) return nullptr;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    auto game = std::make_unique<velmora::window::WindowGame>(options, std::move(display), player);
    if (!(toMap ? game->LoadToMap() : game->Load())) {
        reason = game->error();
        return nullptr;
    }
    return game;
}

// A game drawn off-screen at the window's height and `width` (the window's own unless given),
// loaded into its level or onto the map.
inline std::unique_ptr<velmora::window::WindowGame> OffScreenGameOf(velmora::window::WindowGame::Player player,
                                                                    velmora::app::GameOptions options, bool toMap,
                                                                    std::string& reason,
                                                                    int width = velmora::window::windowWidth) {
    return LoadedGame(platform::sdl::Display::OffScreen(width, velmora::window::windowHeight, reason), player,
                      std::move(options), toMap, reason);
}

inline std::unique_ptr<velmora::window::WindowGame> OffScreenGame(velmora::window::WindowGame::Player player,
                                                                  velmora::app::GameOptions options,
                                                                  std::string& reason,
                                                                  int width = velmora::window::windowWidth) {
    options.level = 1;
    options.seed = 1;
    return OffScreenGameOf(player, std::move(options), false, reason, width);
}

// A canvas object's rectangle's centre in renderer pixels (top-left origin) on the game's display.
inline platform::Vector2 CentreOnDisplay(velmora::window::WindowGame& game, platform::GameObject& object) {
    platform::CanvasSystem::RefreshPlacement(object);
    const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
    const float height = static_cast<float>(game.display().height());
    return {(corners[0].x + corners[2].x) * 0.5f, height - (corners[0].y + corners[1].y) * 0.5f};
}

// A left-button press and release at a renderer pixel (top-left origin), each followed by
// `frame`, which reads the events and steps the game, as a person clicks.
inline void ClickOnDisplay(platform::Vector2 pixel, const std::function<void()>& frame) {
    for (const Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(std::lround(pixel.x));
        event.button.y = static_cast<Sint32>(std::lround(pixel.y));
        SDL_PushEvent(&event);
        frame();
    }
}

// The map's own run answered as a player answers it: its popups closed, half a second apart
// (`halfSecond` lets it pass), until two seconds pass with none open. The bound only stops a hang.
inline void CloseMapPopupsUntilQuiet(velmora::app::GameRoot& root, const std::function<void()>& halfSecond) {
    const auto popups = [&] {
        auto* container = root.SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    };
    for (int round = 0, quiet = 0; round < 80 && quiet < 4; ++round) {
        quiet = popups() && popups()->PopupStack().empty() ? quiet + 1 : 0;
        if (popups()) popups()->CloseAllPopups();
        halfSecond();
    }
}

// A test over a person's off-screen game: skipped without SDL, a failure when the game does not
// come up; a frame steps the game and draws it.
class OffScreenGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        game = OffScreenGame(velmora::window::WindowGame::Player::Person, options, reason, width);
        ASSERT_TRUE(game) << reason;
    }
    // What a test sets before its game is built (its clock's start, say); the level, seed and
    // assets are the off-screen game's own.
    velmora::app::GameOptions options;
    // The width of the display its games are drawn on, set before they are built: a narrow
    // window's layout is checked at 480.
    int width = velmora::window::windowWidth;
    // 2026-06-15 12:00 UTC: the shipped records leave June 2026 to the traditional offer alone (the
    // newer offer kinds and the enchanted path take the other months in turn).
    static constexpr int64_t TraditionalOfferMonthDay = 1781524800;
    void TearDown() override {
        game.reset();
        session.reset();
    }
    void Frame() {
        game->Step();
        game->Render();
    }
    // Frames until the condition holds, at most `frames` of them: whether it held. The bound only
    // stops a hang.
    bool WaitFor(const std::function<bool()>& done, int frames = longWait) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Frames of that long a time, at the display's 60 a second.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) Frame();
    }
    velmora::app::GameRoot& Root() { return *game->game().composition().root; }
    // Whether the level cover (the loading screen into the level) is still over the game.
    bool CoverOn() {
        const auto cover = Root().Project().tryResolve<ombrix::systems::levels::LoadingToGameManager>();
        return cover && cover->CurrentScreen();
    }
    // The room the map shows: null unless the map scene is up with its room loaded.
    ombrix::decoration::ConceptController* MapRoom() {
        auto* scene = Root().InMapScene() ? Root().Scenes().activeScene() : nullptr;
        auto* object = scene ? scene->find(ombrix::decoration::ConceptLoader::ObjectName) : nullptr;
        return object ? object->getComponent<ombrix::decoration::ConceptLoader>()->GetConceptController() : nullptr;
    }
    // Loads the map scene and frames until it shows its room: the room, null when none came.
    ombrix::decoration::ConceptController* WaitForMap() {
        Root().Project().resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::MapSceneName);
        WaitFor([&] { return MapRoom() != nullptr; });
        return MapRoom();
    }
    // Closes the popups over the scene, half a second apart, until none comes back (the map's run
    // opens its next one as the last closes), then lets half a second pass.
    void CloseEveryPopup() {
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        for (int i = 0; i < 600 && !popups->PopupStack().empty(); ++i) {
            popups->CloseAllPopups();
            Seconds(0.5f);
        }
        Seconds(0.5f);
    }
    // The game opened on the map, as the window opens it, for a person at `level` who has been
    // shown `shownTutorials`, both saved before the game reads them; a failure when it does not
    // come up. A game the fixture made before is dropped first, so that it saves nothing over them.
    void AtLevel(int level, std::initializer_list<const char*> shownTutorials) {
        game.reset();
        ombrix::data::CoreDataProvider().Model->SetCurrentLevel(level);
        {
            // The provider saves its model's changes while it lives.
            ombrix::map::tutorials::TutorialDataProvider tutorials;
            for (const char* name : shownTutorials) tutorials.Model->ShownTutorialsAdd(name);
        }
        velmora::app::GameOptions atLevel = options;
        atLevel.atCurrentLevel = true;
        std::string reason;
        game = OffScreenGameOf(velmora::window::WindowGame::Player::Person, atLevel, true, reason, width);
        ASSERT_TRUE(game) << reason;
    }
    void CloseMapPopupsUntilQuiet() {
        velmora_test::CloseMapPopupsUntilQuiet(Root(), [this] { Seconds(0.5f); });
    }
    // The player's stars, in the saved inventory and in the copy the counters show.
    void SetStars(int stars) {
        const auto change = Inventory({{"MetaCurrency", stars}});
        auto& project = Root().Project();
        project.resolve<ombrix::data::PlayerData>()->consumableData()->Set(change);
        project.resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId)
            ->consumableData()
            ->Set(change);
    }
    // A left-button press and release at a renderer pixel (top-left origin), a frame each, as a
    // person clicks.
    void ClickAt(platform::Vector2 pixel) {
        ClickOnDisplay(pixel, [this] {
            game->PollEvents();
            Frame();
        });
    }

    // A canvas object's rectangle's centre in renderer pixels (top-left origin).
    platform::Vector2 CentreOf(platform::GameObject& object) { return CentreOnDisplay(*game, object); }
    // Where a world point seen by the scene's main camera is drawn, in renderer pixels.
    platform::Vector2 PixelOfWorld(platform::Vector3 world) {
        const auto camera =
            game->game().composition().root->SceneContainer()->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
        const platform::sdl::View seen{camera->GetMainCamera(), game->display().width(), game->display().height(),
                                       platform::Vector2::zero()};
        return seen.ToPixel(world);
    }
    // The colour the last drawing gave a renderer pixel, and a world point.
    platform::sdl::Rgba PixelAt(platform::Vector2 pixel) {
        return game->display().ReadBack().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    platform::sdl::Rgba PixelAtWorld(platform::Vector3 world) { return PixelAt(PixelOfWorld(world)); }

    // Far longer than any load or animation a test waits for: 25 s of frames.
    static constexpr int longWait = 1500;

    std::unique_ptr<platform::sdl::SdlSession> session;
    std::unique_ptr<velmora::window::WindowGame> game;
};

// A layout check over a person's off-screen game, 800 pixels high at the width the test's
// parameter gives: level 1 with seed 1, its lines kept out of the console; skipped without SDL, a
// failure when the game does not come up. A check sets its options and its data folder before
// the game is built, and loads into the level or onto the map.
class OffScreenWidthCheck : public ::testing::TestWithParam<int> {
protected:
    static constexpr int height = 800;

    virtual void BeforeGame(velmora::app::GameOptions&) {}
    virtual bool LoadsToMap() const { return false; }

    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        velmora::app::GameOptions options;
        BeforeGame(options);
        std::string reason;
        game = LoadedGame(platform::sdl::Display::OffScreen(GetParam(), height, reason),
                          velmora::window::WindowGame::Player::Person, options, LoadsToMap(), reason);
        ASSERT_TRUE(game) << reason;
    }
    void TearDown() override {
        game.reset();
        session.reset();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            game->Step();
            game->Render();
        }
    }
    velmora::app::GameRoot& Root() { return *game->game().composition().root; }
    void CloseMapPopupsUntilQuiet() {
        velmora_test::CloseMapPopupsUntilQuiet(Root(), [this] { Seconds(0.5f); });
    }
    // The window's rectangle in canvas units (the canvas is in pixels).
    platform::Rect Window() const { return {0.0f, 0.0f, static_cast<float>(GetParam()), static_cast<float>(height)}; }
    // The drawn screen's picture, kept in "screens" beside the test binary, in the build folder,
    // wherever the test is run from, as "<name>_<width>.png".
    void KeepPicture(const std::string& name) {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screens";
        std::filesystem::create_directories(folder);
        game->display().ReadBack().SavePng(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
    }

    platform::LogCapture quiet;
    std::unique_ptr<platform::sdl::SdlSession> session;
    std::unique_ptr<velmora::window::WindowGame> game;
};

}  // namespace velmora_test
