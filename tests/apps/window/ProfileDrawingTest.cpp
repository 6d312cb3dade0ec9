// The profile popup as the window draws it, off-screen, against the loopback game server: opened
// by a click on the map's Profile button, it shows the saved name, the avatar and the grid's rows
// of three pictures, and a clicked cell draws its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/composition/OnlineComposition.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/ProfileScreens.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

namespace nk = ombrix::nakama;
using ProfileParts = ombrix::nakama::ProfileScreenParts;

// Each channel may differ by up to 12 and alpha is ignored. The two colours compared below,
// 217,209,194 and 255,204,38, lie 38 apart in red and 156 in blue, so one can't pass for the
// other.
bool ProfileColourNear(platform::sdl::Rgba a, int r, int g, int b) {
    return std::abs(a.r - r) <= 12 && std::abs(a.g - g) <= 12 && std::abs(a.b - b) <= 12;
}

struct ProfileDrawing : OffScreenGameTest {
    // The preferences are wiped before the base set-up, so that nothing an earlier test saved is
    // there when it runs, and again after its tear-down, so that what is written until then goes
    // too.
    void SetUp() override {
        platform::PlayerPrefs::DeleteAll();
        OffScreenGameTest::SetUp();
    }
    void TearDown() override {
        OffScreenGameTest::TearDown();
        platform::PlayerPrefs::DeleteAll();
    }
    // A point of the object's rectangle by its share across and up, in renderer pixels.
    platform::Vector2 PointOf(platform::GameObject& object, float across, float up) {
        // The placement is refreshed first, since the corners are read straight after and must
        // match the current layout.
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const float height = static_cast<float>(game->display().height());
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, so a share of 0.5
        // across and 0.03 up is the middle of the bottom edge, just inside it.
        const float x = corners[0].x + (corners[2].x - corners[0].x) * across;
        const float y = corners[0].y + (corners[1].y - corners[0].y) * up;
        // World y grows upwards and renderer rows grow downwards: on a display 800 high, a point
        // at y 200 is on row 600.
        return {x, height - y};
    }

    // The order of these members matters: the server starts while `port` is initialised, and the
    // settings below copy that port. All of them are in place before SetUp runs, and they are
    // undone in reverse order.
    TempDataFolder data;
    velmora::tools::GameServer server;
    std::string port = std::to_string(server.start());
    ScopedSetting enabled{"VELMORA_GAMESERVER_ENABLED", "true"};
    // Both port settings name the one loopback server, so it answers whichever of them is read.
    ScopedSetting production{"VELMORA_GAMESERVER_PRODUCTIONPORT", port};
    ScopedSetting test{"VELMORA_GAMESERVER_TESTPORT", port};
    ScopedSetting device{"VELMORA_GAMESERVER_DEVICEID", "profile-drawing-device-01"};
};

TEST_F(ProfileDrawing, TheMapsProfileButtonOpensTheNameTheAvatarAndRowsOfThreeAndAClickedCellIsFramed) {
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(WaitForMap());
    CloseEveryPopup();
    const auto profile = Root().Project().tryResolve<nk::NakamaProfileController>();
    ASSERT_TRUE(profile);
    // The name is set only once the profile is initialised, and before the popup opens, so the
    // popup has to show it from the model.
    ASSERT_TRUE(WaitFor([&] { return profile->IsInitialized(); }));
    profile->Model()->SetDisplayName(std::string("Painter"));
    // Capturing starts here, so the log counts at the end cover the popup and not the map's
    // loading.
    platform::LogCapture log;
    platform::Scene& scene = *Root().Scenes().activeScene();
    platform::GameObject* button = FindActiveNamedObject(scene, velmora::app::OnlineComposition::ProfileButtonName);
    ASSERT_TRUE(button);
    ClickAt(CentreOf(*button));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == nk::NakamaProfilePopupNames::ProfilePopup && top->ObjectInScene;
    }));
    Seconds(0.5f);
    auto& window = *popups->ActivePopup()->ObjectInScene;

    // The list covers the whole scene, so the items are told apart by object name and sprite name.
    const auto list = platform::CanvasSystem::BuildDrawList(scene);
    bool named = false;
    std::string avatar;
    std::map<const platform::GameObject*, int> picturesByRow;
    for (const auto& item : list) {
        if (!item.object) continue;
        if (item.kind == platform::CanvasDrawKind::Text && item.object->name() == ProfileParts::Username)
            named = item.text == "Painter";
        if (item.kind != platform::CanvasDrawKind::Image) continue;
        if (item.object->name() == ProfileParts::Avatar) avatar = item.sprite.name;
        // A picture's parent is its cell and the cell's parent is the row, which is the key: six
        // pictures in two full rows give two entries of 3.
        if (item.object->name() == "Picture" && item.sprite.name.starts_with("ProfileAvatar_"))
            ++picturesByRow[&item.object->transform().parent()->parent()->gameObject()];
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(avatar.starts_with("ProfileAvatar_")) << avatar;
    // With no rows the loop below would check nothing and pass.
    ASSERT_FALSE(picturesByRow.empty());
    for (const auto& [row, pictures] : picturesByRow) EXPECT_EQ(pictures, 3) << row->name();

    auto cells = window.getComponentsInChildren<nk::AvatarCellView>(false);
    ASSERT_GE(cells.size(), 3u);
    auto& cell = cells[1]->gameObject();
    // Between the cell's edge and its picture: the cell's colour, then the frame's.
    const auto edge = PointOf(cell, 0.5f, 0.03f);
    // The plain colour is checked before the click, so the frame found afterwards must come from
    // the click.
    EXPECT_TRUE(ProfileColourNear(PixelAt(edge), 217, 209, 194));
    ClickAt(CentreOf(cell));
    // One more frame is run so that the pixels read next include the click's result.
    Frame();
    EXPECT_TRUE(ProfileColourNear(PixelAt(edge), 255, 204, 38));
    // The neighbouring cell is read at the same relative point, to show that the frame belongs to
    // the clicked cell alone.
    EXPECT_FALSE(ProfileColourNear(PixelAt(PointOf(cells[0]->gameObject(), 0.5f, 0.03f)), 255, 204, 38));
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

}  // namespace
}  // namespace velmora_test
