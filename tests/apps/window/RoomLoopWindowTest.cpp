// A room's whole loop in the window, off-screen, with clicks as a person makes them: the last item
// of room 1 placed plays the room's completion list (banner, motto with its take-photo, the photo
// screen) to the new-room button; its click names room 2 on the new room's screen and the map then
// shows room 2 with nothing placed; the room list draws finished room 1 with the photo the list
// really took, and room 1's preview draws every item over the map until its close.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/map/MapScene.h"
#include "apps/window/WindowGame.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/photos/RoomPhoto.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/preview/ConceptPreviewScene.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/scene/DecorationHudRows.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "decoration/stages/RoomPanel.h"
#include "decoration/stages/RoomStage.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/CoreDataModel.h"
#include "map/dialogue/DialogueController.h"
#include "map/scene/MapLoadingScreen.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/files/DataFolder.h"
#include "platform/render/ImageDecode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/View.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using platform::Vector2;
using platform::sdl::Rgba;
namespace deco = ombrix::decoration;
using ombrix::decoration::DecorationHud;

bool RoomLoopNear(Rgba a, Rgba b, int tolerance = 20) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct RoomLoopWindow : OffScreenGameTest {
    platform::Scene& Map() { return *Root().Scenes().activeScene(); }
    // Whether a reward chest over the map invites its tap ("Tap to Open").
    bool ChestInvites() {
        auto& map = Map();
        for (size_t i = 0; i < map.rootCount(); ++i)
            for (auto* screen :
                 map.root(i).getComponentsInChildren<ombrix::economy::flights::InOutBackgroundController>())
                if (screen->actionText && screen->actionText->gameObject().activeInHierarchy() &&
                    !screen->actionText->text.empty())
                    return true;
        return false;
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        return Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    }
    std::string TopPopup() {
        const auto top = Popups()->ActivePopup();
        return top ? top->name() : std::string();
    }
    platform::GameObject* InHud(const std::string& name) {
        return FindNamedObject(*Map().find(DecorationHud::CanvasName), name);
    }
    void Click(Vector2 pixel) { ClickAt(pixel); }
    void Click(platform::GameObject& object) { Click(CentreOf(object)); }
    // The button of the popup on top, once it is shown.
    platform::GameObject* TopPopupPart(const std::string& name) {
        const auto top = Popups()->ActivePopup();
        auto* part = top && top->ObjectInScene ? FindNamedObject(*top->ObjectInScene, name) : nullptr;
        return part && part->activeInHierarchy() ? part : nullptr;
    }

    TempDataFolder data;
};

TEST_F(RoomLoopWindow, TheLastItemOfRoomOneLeadsToRoomTwoAndRoomOneStaysInTheListWithItsPhoto) {
    const auto model = Root().Project().resolve<deco::ConceptDataModel>();
    model->FillQuestList(5, 0);
    for (int item = 1; item <= 4; ++item) model->CompleteQuest(item, 1);
    // A player who has rated the game: the even room 2 would otherwise offer the rating popup.
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetRatingByUser(5);
    ASSERT_NE(WaitForMap(), nullptr) << "the map shows no room";
    WaitFor([&] { return !ombrix::map::MapLoadingScreen::IsUp(Map()); });
    CloseEveryPopup();
    auto* room = MapRoom();
    ASSERT_EQ(room->ConceptIndex(), 1);
    SetStars(50);

    // The last item: brush, the item, its first variation, confirm.
    Click(*InHud(DecorationHud::ButtonName));
    ASSERT_TRUE(room->OnInspect());
    auto& last = *room->QuestObjects()[4].second;
    Click(PixelOfWorld(last.transform().position()));
    ASSERT_TRUE(InHud(DecorationHud::ItemBarName)->activeSelf()) << "the item bar opens";
    Click(*InHud("Variation1"));
    Seconds(0.5f);
    Click(*InHud(DecorationHud::ConfirmName));

    // The completion list: the room's photo is written while the room is drawn as the player sees
    // it; the banner closes on a tap, the motto on its take-photo, the photo screen on its tap.
    const auto photoPath = platform::files::persistentDataPath() / deco::RoomPanel::ScreenshotPath(1);
    std::vector<Rgba> drawnItems;
    std::vector<Vector2> itemPixels;
    std::vector<std::string> screens;
    auto* newRoom = Map().find(deco::DecorationUnlockNewRoomButtonListener::ObjectName);
    ASSERT_NE(newRoom, nullptr);
    bool chestTapped = false;
    const bool reached = WaitFor(
        [&] {
            if (drawnItems.empty() && MapRoom() == room && std::filesystem::exists(photoPath)) {
                const auto frame = game->display().ReadBack();
                for (const auto& [quest, item] : room->QuestObjects()) {
                    const auto pixel = PixelOfWorld(item->transform().position());
                    itemPixels.push_back(pixel);
                    drawnItems.push_back(frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
                }
            }
            const std::string top = TopPopup();
            if (!top.empty() && (screens.empty() || screens.back() != top)) screens.push_back(top);
            // The room's reward chest opens on a tap anywhere on its dimmed screen.
            if (ChestInvites()) {
                chestTapped = true;
                Click(Vector2{game->display().width() * 0.5f, game->display().height() * 0.9f});
            } else if (top == deco::DecorationScreenNames::AreaCompleted)
                Click(Vector2{game->display().width() * 0.5f, game->display().height() * 0.9f});
            else if (auto* takePhoto = TopPopupPart(deco::DecorationScreenParts::TakePhoto))
                Click(*takePhoto);
            else if (auto* tap = TopPopupPart(deco::DecorationScreenParts::TapToContinue))
                Click(*tap);
            // The room is replaced once the next one opens: its objects are not read after.
            return newRoom->activeInHierarchy() && Popups()->PopupStack().empty();
        },
        3000);
    std::string seen;
    for (const auto& name : screens) seen += name + " ";
    ASSERT_TRUE(reached) << "the list stops before the new-room button; screens: " << seen;
    EXPECT_TRUE(chestTapped) << "the room's reward came without its chest";
    const std::vector<std::string> expected{deco::DecorationScreenNames::AreaCompleted,
                                            deco::DecorationScreenNames::Motto,
                                            deco::DecorationScreenNames::AreaCompletedPhoto};
    EXPECT_EQ(screens, expected) << seen;
    ASSERT_EQ(drawnItems.size(), 5u) << "no photo was written";
    for (int entry : model->Concepts()[0].List) EXPECT_NE(entry, 0) << "every item of room 1 placed";

    // The photo the list took shows the items where the frame drew them.
    std::ifstream in(photoPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto photo = platform::ImageDecode::Decode(bytes);
    ASSERT_NE(photo, nullptr);
    const auto square = deco::RoomPhoto::CaptureSquare(game->display().width(), game->display().height());
    for (size_t i = 0; i < drawnItems.size(); ++i) {
        const auto pixel = itemPixels[i];
        const int x = static_cast<int>(pixel.x) - square.x;
        const int y = static_cast<int>(pixel.y) - square.top;
        ASSERT_TRUE(x >= 0 && y >= 0 && x < photo->width && y < photo->height) << "item " << i << " outside the photo";
        const uint8_t* shot = &photo->rgba[(static_cast<size_t>(y) * static_cast<size_t>(photo->width) + x) * 4u];
        EXPECT_TRUE(RoomLoopNear(Rgba{shot[0], shot[1], shot[2], 255}, drawnItems[i]))
            << "item " << i << ": photo " << int(shot[0]) << "," << int(shot[1]) << "," << int(shot[2]) << " frame "
            << int(drawnItems[i].r) << "," << int(drawnItems[i].g) << "," << int(drawnItems[i].b);
    }

    // The new-room button: room 2's screen names it, then room 2 with nothing placed.
    Click(*newRoom);
    ASSERT_TRUE(WaitFor([&] { return TopPopup() == deco::DecorationScreenNames::NewRoomUnlocked; }))
        << "no new room's screen";
    bool named = false;
    for (auto* text : Popups()->ActivePopup()->ObjectInScene->getComponentsInChildren<platform::UIText>())
        named = named || text->VisibleText() == "Garden Kitchen";
    EXPECT_TRUE(named) << "the screen shows room 2's name";
    // Room 2 opens with its dialogue, which the player skips.
    ASSERT_TRUE(WaitFor([&] { return TopPopup() == ombrix::map::dialogue::DialogueController::PopupName; }))
        << "room 2 opens without its dialogue";
    auto* opening =
        Popups()->ActivePopup()->ObjectInScene->getComponentInChildren<ombrix::map::dialogue::DialogueController>(true);
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(WaitFor([&] { return opening->CurrentLine().has_value(); }));
    EXPECT_EQ(opening->CurrentLine()->Text, "DLG_2.0.1");
    opening->EndDialogue();
    ASSERT_TRUE(WaitFor([&] {
        auto* shown = MapRoom();
        return shown && shown->ConceptIndex() == 2 && Popups()->PopupStack().empty();
    })) << "room 2 is not shown";
    EXPECT_EQ(model->CurrentConcept(), 2);
    for (int entry : model->Concepts()[1].List) EXPECT_EQ(entry, 0) << "nothing placed in room 2";
    for (const auto& [quest, item] : MapRoom()->QuestObjects())
        EXPECT_EQ(item->CurrentVariationIndex(), 0) << "room 2's items wait unplaced";

    // The room list: finished room 1 drawn with that photo.
    auto* roomsButton = Map().find("RoomListButton");
    ASSERT_NE(roomsButton, nullptr);
    Click(*roomsButton);
    auto* panelObject = Map().find("RoomPanel");
    ASSERT_TRUE(panelObject && panelObject->activeInHierarchy()) << "the room list is not shown";
    auto* panel = panelObject->getComponent<deco::RoomPanel>();
    panel->theList->JumpToDataIndex(panel->RowOf(1));
    Seconds(0.5f);
    deco::RoomStage* roomOne = nullptr;
    for (const auto& view : panel->theList->ActiveCellViews())
        if (view && view->dataIndex == panel->RowOf(1)) roomOne = static_cast<deco::RoomStage*>(view.get());
    ASSERT_NE(roomOne, nullptr);
    EXPECT_TRUE(roomOne->_completedBadge->activeSelf());
    const auto rowCentre = CentreOf(roomOne->_conceptImage->gameObject());
    const Rgba rowDrawn = PixelAt(rowCentre);
    const uint8_t* middle =
        &photo->rgba[(static_cast<size_t>(photo->height / 2) * photo->width + photo->width / 2) * 4u];
    EXPECT_TRUE(RoomLoopNear(rowDrawn, Rgba{middle[0], middle[1], middle[2], 255}, 24))
        << "the row draws the photo: row " << int(rowDrawn.r) << "," << int(rowDrawn.g) << "," << int(rowDrawn.b)
        << " photo " << int(middle[0]) << "," << int(middle[1]) << "," << int(middle[2]);

    // Room 1's preview: every item drawn where it stood when finished; the close returns to the map.
    auto* previewButton = roomOne->_spawnButtonGroup->getComponentInChildren<deco::ConceptRoomsPreviewListener>(true);
    ASSERT_NE(previewButton, nullptr);
    Click(previewButton->gameObject());
    deco::ConceptPreviewController* preview = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        auto* root = Map().find(ombrix::decoration::MapConceptScenes::PreviewSceneName);
        preview = root ? root->getComponent<deco::ConceptPreviewController>() : nullptr;
        return preview && preview->GetConceptController();
    })) << "no preview";
    Seconds(1.0f);
    EXPECT_FALSE(panelObject->activeInHierarchy()) << "the list steps aside for the preview";
    auto* previewed = preview->GetConceptController();
    EXPECT_EQ(previewed->ConceptIndex(), 1);
    const auto previewFrame = game->display().ReadBack();
    for (size_t i = 0; i < previewed->QuestObjects().size() && i < drawnItems.size(); ++i) {
        auto& item = *previewed->QuestObjects()[i].second;
        EXPECT_NE(item.CurrentVariationIndex(), 0) << "item " << i << " shown";
        const auto pixel = PixelOfWorld(item.transform().position());
        const Rgba drawn = previewFrame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        EXPECT_TRUE(RoomLoopNear(drawn, drawnItems[i]))
            << "item " << i << " in the preview " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
    }
    // Its share shows room 1's name and photo on a panel the panel's close hides again.
    auto* share = Map().find(ombrix::decoration::MapConceptScenes::ShareButtonName);
    auto* sharePanel = Map().find(ombrix::decoration::MapConceptScenes::SharePanelName);
    ASSERT_TRUE(share && sharePanel);
    Click(*share);
    ASSERT_TRUE(sharePanel->activeInHierarchy()) << "the share panel is not shown";
    bool roomOneNamed = false;
    for (auto* text : sharePanel->getComponentsInChildren<platform::UIText>())
        roomOneNamed = roomOneNamed || text->VisibleText() == "Cosy Living Room";
    EXPECT_TRUE(roomOneNamed) << "the share panel names the previewed room";
    Click(*FindNamedObject(*sharePanel, "CloseButton"));
    EXPECT_FALSE(sharePanel->activeInHierarchy());
    auto* close = Map().find(ombrix::decoration::MapConceptScenes::CloseButtonName);
    ASSERT_NE(close, nullptr);
    Click(*close);
    ASSERT_TRUE(WaitFor([&] { return !Map().find(ombrix::decoration::MapConceptScenes::PreviewSceneName); }, 30))
        << "the preview stays";
    EXPECT_TRUE(MapRoom()->gameObject().activeSelf());
    EXPECT_EQ(MapRoom()->ConceptIndex(), 2);
    EXPECT_TRUE(panelObject->activeInHierarchy()) << "the list the preview was opened from is back";
}

}  // namespace
}  // namespace velmora_test
