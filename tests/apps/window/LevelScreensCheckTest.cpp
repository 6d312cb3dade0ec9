// The level's own screens as drawn, off-screen at 640 and at 480 pixels wide: each popup of the
// game scene opened over level 1 (the win screens, "Tap to skip", the play-on bars, the retry and
// buy popups, the in-level store, the challenge's screens) shows nothing of the level's widgets
// (the booster bar, the top bar, the pause button, a banner) over what it covers, keeps its
// labels in their boxes and the window and has a caption or a picture on every button; a bar that
// leaves the level in sight covers the booster bar's names whole where it covers the bar. A picture
// of each screen is kept in "screens" beside the test binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/window/WindowGame.h"
#include "economy/boosters/BoosterBar.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/settings/SettingsScreens.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/sdl/Frame.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/SettingsButtons.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;
using ombrix::economy::boosters::BoosterBar;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;

platform::Rect PlacedRect(platform::GameObject& object) {
    platform::CanvasSystem::RefreshPlacement(object);
    const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
    return platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

class LevelScreensCheck : public OffScreenWidthCheck {
protected:
    void BeforeGame(velmora::app::GameOptions&) override {
        UseTemporaryDataFolder();
        StartAsNewPlayer();
    }
    void Empty(PopupManager& popups) {
        for (int i = 0; i < 20 && !popups.PopupStack().empty(); ++i) {
            popups.CloseAllPopups();
            Seconds(0.5f);
        }
    }
};

TEST_P(LevelScreensCheck, EveryPopupOfTheLevelCoversTheLevelsWidgetsAndKeepsItsTextsInTheirBoxes) {
    auto& composition = game->game().composition();
    Seconds(3.0f);
    ASSERT_TRUE(composition.popupCatalog && composition.popups);
    PopupCatalog& catalog = *composition.popupCatalog;
    PopupManager& popups = *composition.popups;
    ASSERT_GT(catalog.Names().size(), 5u);
    platform::Transform* parent = popups.PopupParent();
    ASSERT_TRUE(parent && parent->gameObject().parent());
    const platform::GameObject& layer = *parent->gameObject().parent();
    const platform::GameObject* settingsButton = composition.settingsScreens && composition.settingsScreens->button()
                                                     ? &composition.settingsScreens->button()->gameObject()
                                                     : nullptr;
    const platform::Rect window = Window();
    size_t checked = 0;
    for (const auto& name : catalog.Names()) {
        SCOPED_TRACE(name);
        Empty(popups);
        const auto popup = catalog.LoadPopup(name);
        popups.OpenPopup(name);
        for (int i = 0; i < 180 && !(popups.ActivePopup() == popup && popup->ObjectInScene.get()); ++i)
            Seconds(1.0f / 60);
        // Opened and its tweens settled.
        Seconds(1.0f);
        if (popups.ActivePopup() != popup || !popup->ObjectInScene.get()) continue;
        ++checked;
        game->Render();
        KeepPicture("level_" + name);
        // The level's own scene holds its canvases.
        auto* scene = composition.scene.get();
        ASSERT_TRUE(scene);
        const platform::CanvasDrawList list = platform::CanvasSystem::BuildDrawList(*scene);
        bool dims = false;
        for (size_t i = 0; i < parent->gameObject().childCount(); ++i)
            if (const auto& child = parent->gameObject().child(i); child.name() == "Background")
                dims = child.activeInHierarchy();
        // The settings button stands over its own screen, where a second click closes it.
        std::vector<const platform::GameObject*> allowed;
        if (name == ombrix::ui::settings::SettingsScreenNames::SettingsGame) allowed.push_back(settingsButton);
        std::vector<std::string> faults = drawn::OverPopupFaults(list, layer, dims, window, allowed);
        // Beside a bar that leaves the level in sight, the moves stay in sight too.
        std::vector<const platform::GameObject*> kept;
        if (!dims && composition.topBar)
            kept.push_back(FindNamedObject(*composition.topBar->root(), "GameplayMoveText"));
        const platform::GameObject* dimming = nullptr;
        for (size_t i = 0; i < parent->gameObject().childCount(); ++i)
            if (parent->gameObject().child(i).name() == "Background") dimming = &parent->gameObject().child(i);
        // The level's own widgets: its top bar, its booster bar and its settings button.
        const std::vector<const platform::GameObject*> widgets{
            composition.topBar ? composition.topBar->root() : nullptr, scene->find(BoosterBar::BarName),
            settingsButton};
        for (std::string& fault : drawn::OnTheScreenBelowFaults(list, layer, dimming, widgets, kept))
            faults.push_back(std::move(fault));
        // A bar that leaves the level in sight covers the booster bar whole where it covers it.
        if (!dims)
            if (const auto* boosters = scene->find(BoosterBar::BarName))
                for (std::string& fault : drawn::PeekingFaults(list, layer, *boosters))
                    faults.push_back(std::move(fault));
        for (std::string& fault : drawn::LabelFaults(list, window)) faults.push_back(std::move(fault));
        for (std::string& fault : drawn::ButtonFaults(list)) faults.push_back(std::move(fault));
        EXPECT_TRUE(faults.empty()) << drawn::Listed(faults);
        // The win streak's cat, shown on the win screen while a streak runs, stands clear of its title.
        if (name == ombrix::gameplay::loop::WinScreenNames::GameWin) {
            auto* shown = popup->ObjectInScene.get();
            auto* badge = FindNamedObject(*shown, "WinStreakGameWin");
            auto* title = FindNamedObject(*shown, "Title");
            ASSERT_TRUE(badge && title) << "the win screen has its streak's badge and its title";
            EXPECT_FALSE(drawn::Cover(PlacedRect(*badge), PlacedRect(*title))) << "the cat covers the title";
        }
    }
    EXPECT_GT(checked, 10u);
}

INSTANTIATE_TEST_SUITE_P(Widths, LevelScreensCheck, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace velmora_test
