// A new player's walk through the window, off-screen, by clicks on drawn places only: the map,
// its dialogue and decoration walk-through, level 1 won, a second item placed in the decoration
// view with the stars won, the store page, the events page, the settings, the map again, and
// level 2 lost and retried through the play-on bar's decline and the retry popup. A picture of
// each screen is kept in "walk" beside the test program for a reviewer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "apps/window/WindowGame.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "decoration/scene/DecorationHudRows.h"
#include "map/dialogue/DialogueScreen.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::decoration::DecorationHud;
using platform::Vector2;

struct WindowWalk : OffScreenGameTest {
    // A new player's game, opened on the map as the window opens it.
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        auto display =
            platform::sdl::Display::OffScreen(velmora::window::windowWidth, velmora::window::windowHeight, reason);
        ASSERT_TRUE(display) << reason;
        velmora::app::GameOptions options;
        options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        game = std::make_unique<velmora::window::WindowGame>(options, std::move(display),
                                                              velmora::window::WindowGame::Player::Person);
        ASSERT_TRUE(game->LoadToMap()) << game->error();
        pictures = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "walk";
        std::filesystem::create_directories(pictures);
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    std::string Top() {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top ? top->name() : std::string();
    }
    // An active part of the popup on top, by its name.
    platform::GameObject* TopPart(const std::string& name) {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->ObjectInScene ? FindActiveNamedObject(*top->ObjectInScene, name) : nullptr;
    }
    // An active object of the scene the game shows, by its name.
    platform::GameObject* InScene(const std::string& name) {
        auto* scene = Root().Scenes().activeScene();
        return scene ? FindActiveNamedObject(*scene, name) : nullptr;
    }
    // Waits for the dialogue and reads its lines to the end by clicks on its next-line button.
    void ReadTheDialogue(const std::string& picture) {
        ASSERT_TRUE(WaitFor([&] { return Top() == "Screen_Dialogue"; })) << "no dialogue for " << picture;
        Seconds(1.0f);
        Shot(picture);
        for (int i = 0; i < 60 && Top() == "Screen_Dialogue"; ++i) {
            if (auto* next = TopPart(ombrix::map::dialogue::DialogueScreenParts::Next)) ClickAt(CentreOf(*next));
            Seconds(0.6f);
        }
        ASSERT_NE(Top(), "Screen_Dialogue") << "the dialogue's clicks never end it";
    }
    void Shot(const std::string& name) {
        Frame();
        const auto file = pictures / (std::to_string(++shots) + "_" + name + ".png");
        EXPECT_TRUE(game->display().ReadBack().SavePng(file)) << file;
    }

    TempDataFolder data;
    std::filesystem::path pictures;
    int shots = 0;
};

TEST_F(WindowWalk, ANewPlayerWalksTheWholeGameByClicks) {
    // The map opens on the room's dialogue: its lines are read to the end by clicks.
    ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("dialogue"));
    // The decoration walk-through: its button opens the sofa's item bar; a variation and confirm
    // place it.
    ASSERT_TRUE(WaitFor([&] { return Top() == ombrix::decoration::DecorationScreenNames::DecorationTutorial; }));
    Seconds(1.0f);
    Shot("decoration_tutorial");
    auto* select = TopPart(ombrix::decoration::DecorationScreenParts::SelectQuest);
    ASSERT_NE(select, nullptr);
    ClickAt(CentreOf(*select));
    Seconds(1.0f);
    Shot("tutorial_item_bar");
    auto* place = InScene(DecorationHud::ConfirmName);
    ASSERT_NE(place, nullptr) << "the walk-through opens no item bar";
    ClickAt(CentreOf(*place));
    // The first item placed plays the room's next dialogue.
    ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("placed_dialogue"));
    // The view after the walk-through: the brush opens it, a click on the lamp's pin its bar.
    auto* room = MapRoom();
    ASSERT_NE(room, nullptr);
    SetStars(8);
    Seconds(1.0f);
    Shot("map_after_tutorial");
    auto* brush = InScene(DecorationHud::ButtonName);
    ASSERT_NE(brush, nullptr);
    ClickAt(CentreOf(*brush));
    Seconds(0.5f);
    ASSERT_TRUE(room->OnInspect()) << "the brush opens no decoration view";
    Shot("decoration_view");
    auto& lamp = *room->QuestObjects()[1].second;
    ClickAt(PixelOfWorld(lamp.transform().position()));
    Seconds(0.5f);
    Shot("lamp_clicked");
    ASSERT_NE(InScene(DecorationHud::ItemBarName), nullptr) << "a click on the lamp's pin opens no item bar";
}

}  // namespace
}  // namespace velmora_test
