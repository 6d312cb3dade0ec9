// A level-27 player's map as drawn, at 640 and at 480 pixels wide, on a day the traditional offer
// runs: every widget a player can press stands clear of every other (the feature buttons in their
// columns, the top bar, the level button, the room's buttons, the bottom menu, the daily event's
// bar), read from the draw list. A picture is kept in "screens" beside the test binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/map/MapLevelEntry.h"
#include "app/map/MapScene.h"
#include "decoration/scene/DecorationHudRows.h"
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/menu/MapMenu.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/sdl/Frame.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;

// The outermost buttons below `object`: each a widget of its own, with its badges and bands.
void OutermostButtons(const platform::GameObject& object, std::vector<drawn::WidgetGroup>& out) {
    if (!object.activeSelf()) return;
    if (object.getComponent<platform::Button>() != nullptr) {
        out.push_back({&object, object.name()});
        return;
    }
    for (size_t i = 0; i < object.childCount(); ++i) OutermostButtons(object.child(i), out);
}

class MapColumnsCheck : public OffScreenWidthCheck {
protected:
    void BeforeGame(velmora::app::GameOptions& options) override {
        // 2026-06-15 12:00 UTC, a day the shipped records run the traditional offer.
        options.utcNowUnixSeconds = 1781524800;
    }

    TempDataFolder data;
};

TEST_P(MapColumnsCheck, ALevel27PlayersMapButtonsStandClearOfEachOther) {
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(27);
    Root().Project().resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::MapSceneName);
    for (int i = 0; i < 1500 && !Root().InMapScene(); ++i) Seconds(1.0f / 60);
    ASSERT_TRUE(Root().InMapScene());
    Seconds(2.0f);
    // The map's run opens its popups one after another: closed until none came back for 2 s.
    CloseMapPopupsUntilQuiet();
    ASSERT_TRUE(Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>()->PopupStack().empty());
    auto& scene = *Root().Scenes().activeScene();
    std::vector<drawn::WidgetGroup> groups;
    for (const char* root : {velmora::app::MapLevelEntry::CanvasName, velmora::app::MapScene::TopBarName,
                             ombrix::decoration::DecorationHud::CanvasName, ombrix::map::menu::MapMenu::BottomBarName})
        if (const auto* object = scene.find(root)) OutermostButtons(*object, groups);
    if (const auto* daily = FindNamedObject(scene, ombrix::features::liveevents::DailyEventMapInstaller::BarName))
        groups.push_back({daily, "daily event bar"});
    ASSERT_GT(groups.size(), 6u);
    game->Render();
    KeepPicture("map_level27");
    const auto list = platform::CanvasSystem::BuildDrawList(scene);
    const auto faults = drawn::GroupOverlapFaults(list, groups);
    EXPECT_TRUE(faults.empty()) << drawn::Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Widths, MapColumnsCheck, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace velmora_test
