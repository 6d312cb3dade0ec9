// The moves between rooms in the window, off-screen: with room 1 finished, the new-room button's
// click unlocks room 2, which the map then shows with nothing placed; the top bar's rooms button
// shows the room list with finished room 1 and its photo; room 1's preview button shows room 1
// with every item over the map, and the preview's close returns to the map's room 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/composition/GameRoot.h"
#include "apps/window/WindowGame.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/placement/DecorationViewButtons.h"
#include "decoration/placement/ItemBarButtons.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/preview/ConceptPreviewScene.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/stages/RoomPanel.h"
#include "decoration/stages/RoomStage.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/files/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/decoration/RoomPhotoJpeg.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;

struct RoomUnlockWindow : OffScreenGameTest {
    platform::Scene* Map() { return Root().InMapScene() ? Root().Scenes().activeScene() : nullptr; }
    // The drawn colour at the middle of the element's rectangle.
    platform::sdl::Rgba RoomUnlockDrawnAt(platform::GameObject& object) {
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const int height = game->display().height();
        const int x = static_cast<int>(std::lround((corners[0].x + corners[2].x) * 0.5f));
        const int y = height - static_cast<int>(std::lround((corners[0].y + corners[2].y) * 0.5f));
        return game->display().ReadBack().at(x, y);
    }
    void Click(platform::GameObject& object) { object.getComponent<platform::Button>()->onClick.Invoke(); }
    int64_t Stars() {
        const auto items = Root().Project().resolve<ombrix::data::PlayerData>()->consumableData();
        const auto stars = (*items)["MetaCurrency"];
        return stars ? stars->amount() : 0;
    }

    TempDataFolder data;
};

TEST_F(RoomUnlockWindow, TheNewRoomButtonUnlocksRoomTwoAndTheListPreviewsFinishedRoomOne) {
    const auto model = Root().Project().resolve<deco::ConceptDataModel>();
    model->FillQuestList(5, 1);
    // A player who has rated the game: opening the even room 2 would otherwise offer the rating
    // popup over the list.
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetRatingByUser(5);
    // The photo the room's completion took: one blue.
    const auto photo = PhotoJpeg(64, 64, 40, 120, 230);
    std::ofstream(platform::files::persistentDataPath() / "Decoration_1_ScreenShot.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(photo.data()), static_cast<std::streamsize>(photo.size()));
    ASSERT_NE(WaitForMap(), nullptr) << "the map shows no room";

    // The room's completion list shows the button; the player clicks it.
    auto* button = Map()->find(deco::DecorationUnlockNewRoomButtonListener::ObjectName);
    ASSERT_NE(button, nullptr);
    button->setActive(true);
    Frame();
    Click(*button);
    ASSERT_TRUE(WaitFor([&] {
        auto* room = MapRoom();
        return room && room->ConceptIndex() == 2;
    })) << "room 2 is not shown";
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(model->CurrentConcept(), 2);
    for (int entry : model->Concepts()[1].List) EXPECT_EQ(entry, 0) << "nothing placed in room 2";
    // The new room's screen names it, then closes by itself.
    const auto popups = Root().SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(popups);
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == "Screen_DecorationNewRoomUnlocked";
    }));
    const auto unlocked = popups->ActivePopup();
    bool named = false;
    for (auto* text : unlocked->ObjectInScene->getComponentsInChildren<platform::UIText>())
        named = named || text->VisibleText() == "Garden Kitchen";
    EXPECT_TRUE(named) << "the screen shows room 2's name";
    ASSERT_TRUE(WaitFor([&] { return popups->PopupStack().empty(); })) << "the new room's screen stays";

    // The room list on its page: finished room 1 with its photo.
    auto* roomsButton = Map()->find("RoomListButton");
    ASSERT_NE(roomsButton, nullptr);
    Click(*roomsButton);
    Frame();
    auto* panelObject = Map()->find("RoomPanel");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->activeInHierarchy());
    auto* panel = panelObject->getComponent<deco::RoomPanel>();
    panel->theList->JumpToDataIndex(panel->RowOf(1));
    Frame();
    deco::RoomStage* roomOne = nullptr;
    for (const auto& view : panel->theList->ActiveCellViews())
        if (view && view->dataIndex == panel->RowOf(1)) roomOne = static_cast<deco::RoomStage*>(view.get());
    ASSERT_NE(roomOne, nullptr);
    EXPECT_EQ(roomOne->_conceptImage->sprite.name, deco::RoomPanel::ScreenshotPath(1));
    EXPECT_TRUE(roomOne->_completedBadge->activeSelf());
    Frame();
    const auto drawn = RoomUnlockDrawnAt(roomOne->_conceptImage->gameObject());
    EXPECT_TRUE(std::abs(drawn.r - 40) <= 16 && std::abs(drawn.g - 120) <= 16 && std::abs(drawn.b - 230) <= 16)
        << "the row draws the photo: " << int(drawn.r) << " " << int(drawn.g) << " " << int(drawn.b);

    // Room 1's preview over the map, every item shown; the close returns to room 2.
    auto* preview = roomOne->_spawnButtonGroup->getComponentInChildren<deco::ConceptRoomsPreviewListener>(true);
    ASSERT_NE(preview, nullptr);
    Click(preview->gameObject());
    deco::ConceptPreviewController* shown = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        auto* root = Map()->find(ombrix::decoration::MapConceptScenes::PreviewSceneName);
        shown = root ? root->getComponent<deco::ConceptPreviewController>() : nullptr;
        return shown && shown->GetConceptController();
    }));
    EXPECT_EQ(shown->GetConceptController()->ConceptIndex(), 1);
    EXPECT_FALSE(MapRoom()->gameObject().activeSelf()) << "the map's room steps aside";
    for (int i = 0; i < 30; ++i) Frame();
    auto* close = Map()->find(ombrix::decoration::MapConceptScenes::CloseButtonName);
    ASSERT_NE(close, nullptr);

    // An item of the finished room chosen again in the preview: the bar opens in place of the share
    // and close buttons, variation 2 is chosen and placed for nothing, and the buttons come back.
    using Scenes = ombrix::decoration::MapConceptScenes;
    auto* touch = Map()->find(Scenes::TouchName);
    ASSERT_NE(touch, nullptr);
    EXPECT_NE(touch->getComponent<deco::DecorationPreviewCallRaycastButtonListener>(), nullptr);
    auto* bar = Map()->find(Scenes::ItemBarName);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    auto* share = Map()->find(Scenes::ShareButtonName);
    const int64_t stars = Stars();
    auto* sofa = shown->GetConceptController()->QuestObjects()[0].second.get();
    sofa->PreviewInspectQuest();
    Frame();
    ASSERT_TRUE(bar->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(share->activeSelf());
    platform::GameObject* second = nullptr;
    for (auto* choose : bar->getComponentsInChildren<deco::ConceptPreviewVariationSelectButtonListener>(true))
        if (choose->index == 2) second = &choose->gameObject();
    ASSERT_NE(second, nullptr);
    Click(*second);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(sofa->CurrentVariationIndex(), 2);
    Click(*Map()->find(Scenes::ConfirmName));
    ASSERT_TRUE(WaitFor([&] { return !bar->activeSelf() && close->activeSelf(); }));
    EXPECT_TRUE(share->activeSelf());
    // The choice ends a second later, when it is stored.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(model->Concepts()[0].List[0], 2) << "the preview's choice is stored for room 1";
    EXPECT_EQ(Stars(), stars) << "the preview pays nothing";
    Click(*close);
    ASSERT_TRUE(WaitFor([&] { return !Map()->find(ombrix::decoration::MapConceptScenes::PreviewSceneName); }, 10));
    EXPECT_TRUE(MapRoom()->gameObject().activeSelf());
    EXPECT_EQ(MapRoom()->ConceptIndex(), 2);
}

}  // namespace
}  // namespace velmora_test
