// The map's buttons as the window lays them out with every feature's button shown at once: no two
// buttons a player can see (with all they draw: countdown bands, badges) cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/map/MapLevelEntry.h"
#include "app/map/MapScene.h"
#include "decoration/screens/MapSettingsScreens.h"
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

struct PlacedButton {
    std::string name;
    float left, bottom, right, top;
};

// What a graphic below `object` (itself included) draws: its rectangle joined into `placed`.
void JoinDrawn(platform::GameObject& object, PlacedButton& placed) {
    if (!object.activeSelf()) return;
    if (auto* graphic = object.getComponent<platform::Graphic>(); graphic && graphic->enabled()) {
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        placed.left = std::min(placed.left, corners[0].x);
        placed.bottom = std::min(placed.bottom, corners[0].y);
        placed.right = std::max(placed.right, corners[2].x);
        placed.top = std::max(placed.top, corners[2].y);
    }
    for (size_t i = 0; i < object.childCount(); ++i) JoinDrawn(object.child(i), placed);
}

// The buttons a player can see on the map's canvas, each with all it draws (a button's own
// parts, its countdown band, its badge), by its outermost button.
void VisibleButtons(platform::GameObject& object, std::vector<PlacedButton>& out) {
    if (!object.activeSelf()) return;
    if (object.getComponent<platform::Button>() != nullptr) {
        platform::CanvasSystem::RefreshPlacement(object);
        PlacedButton placed{object.name(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        JoinDrawn(object, placed);
        if (placed.left < placed.right) out.push_back(placed);
        return;
    }
    for (size_t i = 0; i < object.childCount(); ++i) VisibleButtons(object.child(i), out);
}

bool Cover(const PlacedButton& a, const PlacedButton& b) {
    constexpr float edge = 1.0f;
    return a.left + edge < b.right && b.left + edge < a.right && a.bottom + edge < b.top && b.bottom + edge < a.top;
}

TEST_F(OffScreenGameTest, NoTwoButtonsOfTheMapCoverEachOtherWithEveryFeatureButtonShown) {
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    auto* canvas = Root().Scenes().activeScene()->find(velmora::app::MapLevelEntry::CanvasName);
    ASSERT_NE(canvas, nullptr);
    // Every feature's button shows at once, as on a day when all of them run for this player.
    size_t shown = 0;
    for (const char* name :
         {ombrix::ui::layout::FeatureColumnNames::Left, ombrix::ui::layout::FeatureColumnNames::Right})
        if (auto* column = Root().Scenes().activeScene()->find(name))
            for (size_t i = 0; i < column->childCount(); ++i, ++shown) column->child(i).setActive(true);
    EXPECT_GE(shown, 5u) << "the feature buttons stand in the columns";
    Seconds(0.5f);
    std::vector<PlacedButton> buttons;
    VisibleButtons(*canvas, buttons);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Cover(buttons[i], buttons[j])) << buttons[i].name << " covers " << buttons[j].name;
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// The map's settings button, with every feature's button and the daily event's bar shown, covers
// neither the top bar nor any of them, and a click on its drawn place opens the map's settings.
TEST_F(OffScreenGameTest, TheMapsSettingsButtonStandsClearOfTheTopBarAndOpensTheSettings) {
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    CloseEveryPopup();
    auto& scene = *Root().Scenes().activeScene();
    for (const char* name :
         {ombrix::ui::layout::FeatureColumnNames::Left, ombrix::ui::layout::FeatureColumnNames::Right})
        if (auto* column = scene.find(name))
            for (size_t i = 0; i < column->childCount(); ++i) column->child(i).setActive(true);
    auto* daily = FindNamedObject(scene, ombrix::features::liveevents::DailyEventMapInstaller::BarName);
    ASSERT_NE(daily, nullptr);
    daily->setActive(true);
    Seconds(0.5f);
    auto* settings = FindNamedObject(scene, ombrix::decoration::MapSettingsParts::Button);
    ASSERT_NE(settings, nullptr);
    std::vector<PlacedButton> mine;
    VisibleButtons(*settings, mine);
    ASSERT_EQ(mine.size(), 1u) << "the settings button is not shown";
    std::vector<PlacedButton> others;
    VisibleButtons(*scene.find(velmora::app::MapLevelEntry::CanvasName), others);
    VisibleButtons(*daily, others);
    PlacedButton bar{"top bar", 0, 0, 0, 0};
    auto* topBar = scene.find(velmora::app::MapScene::TopBarName);
    ASSERT_NE(topBar, nullptr);
    platform::CanvasSystem::RefreshPlacement(*topBar);
    const auto corners = topBar->getComponent<platform::RectTransform>()->GetWorldCorners();
    bar = {"top bar", corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    others.push_back(bar);
    for (const auto& other : others) EXPECT_FALSE(Cover(mine[0], other)) << "the settings button covers " << other.name;

    ClickAt(CentreOf(*settings));
    Seconds(1.0f);
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    const auto top = popups->ActivePopup();
    ASSERT_TRUE(top && top->name() == "Popup_SettingsMap") << "the click opens no map settings";
    for (const char* part :
         {ombrix::decoration::MapSettingsParts::Privacy, ombrix::decoration::MapSettingsParts::RateUs,
          ombrix::decoration::MapSettingsParts::Facebook})
        EXPECT_NE(FindActiveNamedObject(*top->ObjectInScene, part), nullptr) << part;
}

}  // namespace
}  // namespace velmora_test
