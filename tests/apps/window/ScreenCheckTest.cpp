// The screens a player reaches, drawn off-screen at 640 and at 480 pixels wide and checked as
// drawn, from the canvas's draw list: no label's text outside its rectangle or the window, a
// caption or a picture on every button, and none of the map's own widgets over the store and
// events pages that slide over the map. A picture of each screen is kept in "screens" beside the
// test binary in the build folder, for a reviewer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameSceneInstaller.h"
#include "apps/window/WindowGame.h"
#include "decoration/scene/DecorationHudRows.h"
#include "foundation/scenes/SceneLoader.h"
#include "level_entry/settings/SettingsScreens.h"
#include "map/menu/MapPages.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Frame.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

using drawn::ButtonFaults;
using drawn::LabelFaults;
using drawn::Listed;
using drawn::Seen;

// The items drawn below an object of the scene named `root`.
size_t SeenBelow(const platform::CanvasDrawList& list, const std::string& root) {
    size_t seen = 0;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item)) continue;
        for (const platform::GameObject* up = item.object; up; up = up->parent())
            if (up->name() == root) {
                ++seen;
                break;
            }
    }
    return seen;
}

class ScreenCheck : public OffScreenWidthCheck {
protected:
    void BeforeGame(velmora::app::GameOptions&) override {
        UseTemporaryDataFolder();
        StartAsNewPlayer();
    }
    bool LoadsToMap() const override { return true; }
    // The screen as drawn now: its faults, and its picture kept.
    std::vector<std::string> Check(const std::string& name) {
        game->Render();
        KeepPicture(name);
        const platform::CanvasDrawList list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
        std::vector<std::string> faults = LabelFaults(list, Window());
        for (std::string& fault : ButtonFaults(list)) faults.push_back(std::move(fault));
        hudSeen = SeenBelow(list, ombrix::decoration::DecorationHud::CanvasName) + SeenBelow(list, "RoomListButton");
        themeCaptions.clear();
        for (const platform::CanvasDrawItem& item : list)
            if (item.kind == platform::CanvasDrawKind::Text && Seen(item) && !item.text.empty() &&
                drawn::Where(item).find(ombrix::map::menu::MapPages::ThemeBannerName) != std::string::npos)
                themeCaptions.push_back(item);
        return faults;
    }
    size_t hudSeen = 0;
    // The campaign theme's banner's captions as drawn on the last screen checked.
    std::vector<platform::CanvasDrawItem> themeCaptions;
};

TEST_P(ScreenCheck, TheMapAndItsPagesShowTheirTextsInTheirBoxesAndTheMapsWidgetsOnlyOnTheMap) {
    ASSERT_TRUE(Root().InMapScene());
    Seconds(2.0f);
    // A new player's map opens on the room's dialogue.
    const auto dialogue = Check("map_dialogue");
    EXPECT_TRUE(dialogue.empty()) << Listed(dialogue);
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    for (int i = 0; i < 100 && !popups->PopupStack().empty(); ++i) {
        popups->CloseAllPopups();
        Seconds(0.5f);
    }
    Seconds(1.0f);
    const auto map = Check("map");
    EXPECT_TRUE(map.empty()) << Listed(map);
    EXPECT_GT(hudSeen, 0u) << "the map shows its room's widgets";
    const auto slider = Root().SceneContainer()->tryResolve<ombrix::ui::slider::ISliderMenuController>();
    ASSERT_NE(slider, nullptr);
    for (const auto& [page, name] : {std::pair{0, "store_page"}, std::pair{2, "events_page"}}) {
        SCOPED_TRACE(name);
        slider->SlideScreen(page);
        Seconds(1.0f);
        const auto faults = Check(name);
        EXPECT_TRUE(faults.empty()) << Listed(faults);
        EXPECT_EQ(hudSeen, 0u) << "the room's widgets show over the page";
        if (page != 0) continue;
        // The store page's carousel opens on the campaign theme's banner: its caption is read at
        // a size a player reads, on lines inside its box (checked above with every label).
        ASSERT_FALSE(themeCaptions.empty()) << "the store page shows the campaign theme's banner";
        for (const platform::CanvasDrawItem& caption : themeCaptions) {
            EXPECT_GE(caption.fontSize, 20.0f) << "\"" << caption.text << "\" drawn at " << caption.fontSize << " px";
            EXPECT_FALSE(caption.lines.empty());
        }
    }
    slider->SlideScreen(1);
    Seconds(1.0f);
    Check("map_again");
    EXPECT_GT(hudSeen, 0u) << "back on the map, its widgets show again";
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenCheck, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& tested) { return std::to_string(tested.param); });

platform::Rect PlacedRect(platform::GameObject& object) {
    platform::CanvasSystem::RefreshPlacement(object);
    const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
    return platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The level's settings (pause) button stands apart from the moves counter however wide the
// window, and is drawn under a popup's dimming, except over its own screen, where a second click
// closes that screen.
TEST(ScreenTopBar, ThePauseButtonKeepsClearOfTheMovesAndStaysUnderOtherPopupsDimming) {
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) GTEST_SKIP() << session.error();
    for (const int width : {480, 640, 1280}) {
        SCOPED_TRACE(width);
        platform::LogCapture quiet;
        UseTemporaryDataFolder();
        StartAsNewPlayer();
        std::string reason;
        const auto game = LoadedGame(platform::sdl::Display::OffScreen(width, 800, reason),
                                     velmora::window::WindowGame::Player::Person, {}, false, reason);
        ASSERT_TRUE(game) << reason;
        auto& composition = game->game().composition();
        for (int frame = 0; frame < 120; ++frame) {
            game->Step();
            game->Render();
        }
        ASSERT_TRUE(composition.topBar && composition.settingsScreens);
        platform::GameObject* moves = FindNamedObject(*composition.topBar->root(), "GameplayMoveText");
        platform::Button* button = composition.settingsScreens->button();
        ASSERT_TRUE(moves && button);
        platform::GameObject* pause = &button->gameObject();
        const platform::Rect a = PlacedRect(*moves);
        const platform::Rect b = PlacedRect(*pause);
        const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
        EXPECT_TRUE(apart) << "moves " << a.xMin() << ".." << a.xMax() << ", pause " << b.xMin() << ".." << b.xMax();
        EXPECT_LE(b.xMax(), static_cast<float>(width));

        ASSERT_TRUE(pause->parent());
        const auto* layer = pause->parent()->getComponent<platform::UICanvas>();
        ASSERT_TRUE(layer);
        const auto& popups = composition.popups;
        popups->OpenPopup(std::string(ombrix::ui::settings::SettingsScreenNames::SettingsGame));
        for (int frame = 0; frame < 60; ++frame) game->Step();
        EXPECT_GT(layer->sortingOrder, velmora::app::GameSceneInstaller::popupSortingOrder) << "over its own screen";
        popups->OpenPopup(std::string(ombrix::ui::settings::SettingsScreenNames::LevelQuit));
        for (int frame = 0; frame < 60; ++frame) game->Step();
        EXPECT_LT(layer->sortingOrder, velmora::app::GameSceneInstaller::popupSortingOrder) << "under another's dim";
    }
}

// The levels whose obstacles and hints once had no picture: the move hint's frame (every level,
// shown after a few idle seconds), the wooden obstacles' underlay (22), the collector's fixed part
// (23) and the cannons (27). Every sprite the board draws has an image: none is a placeholder.
TEST(ScreenArt, TheBoardsOfTheObstacleLevelsAndTheirMoveHintsDrawNoPlaceholder) {
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) GTEST_SKIP() << session.error();
    for (const int level : {1, 22, 23, 27}) {
        SCOPED_TRACE(level);
        platform::LogCapture log;
        UseTemporaryDataFolder();
        StartAsNewPlayer();
        velmora::app::GameOptions options;
        options.level = level;
        std::string reason;
        const auto game = LoadedGame(platform::sdl::Display::OffScreen(640, 800, reason),
                                     velmora::window::WindowGame::Player::Person, options, false, reason);
        ASSERT_TRUE(game) << reason;
        // Nobody moves: the hint comes up after its delay.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            game->Step();
            game->Render();
        }
        for (const auto& entry : log.entries())
            EXPECT_EQ(entry.text.find("drawn as a placeholder"), std::string::npos) << entry.text;
    }
}

}  // namespace
}  // namespace velmora_test
