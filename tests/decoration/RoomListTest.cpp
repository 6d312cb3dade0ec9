// The room list over a real content server: ten rooms newest first, opened at the current room
// and following it; the three row states; the current row's bar waiting for its room to start;
// finished rooms' photos read once and refreshed a frame after the preview's close (the last
// room's too); the locked row's message and the current row's slide to the room.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "decoration/stages/RoomPanel.h"
#include "decoration/stages/RoomStage.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "foundation/signals/GameSignals.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/files/DataFolder.h"
#include "platform/render/Material.h"
#include "tests/decoration/RoomMapSupport.h"
#include "tests/decoration/RoomPhotoJpeg.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "ui/texts/FloatingText.h"
#include "ui/texts/TmpTextGroup.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace events = ombrix::signals;

// Shared by the row template and the viewport, so that exactly three whole rows fit: 3 * 100 =
// 300.
constexpr float kRoomRowHeight = 100.0f;

// Gives each room its own picture name for each state, so a sprite's name alone tells both:
// "Full_3" is room 3 finished, "Empty_10" is room 10 locked.
std::shared_ptr<deco::ConceptReferenceHolder> RoomListCatalogue(int rooms) {
    std::vector<deco::AddressableConcept> entries = TestRoomCatalogue(rooms, 10)->Entries();
    for (auto& entry : entries) {
        const std::string n = std::to_string(entry.ConceptIndex);
        entry.EmptyImage = "Empty_" + n;
        entry.FullImage = "Full_" + n;
        entry.InProgressImage = "Progress_" + n;
    }
    return std::make_shared<deco::ConceptReferenceHolder>(entries);
}

// Writes a square photo under the file name the panel looks for, replacing any earlier one. The
// size is the photo's mark: the tests tell an old photo from a new one by 32 against 48. The
// stream is a temporary, so the file is closed and complete when the function returns.
void WriteRoomListPhoto(int room, int size) {
    const auto bytes = PhotoJpeg(size, size);
    std::ofstream(platform::files::persistentDataPath() / ("Decoration_" + std::to_string(room) + "_ScreenShot.jpg"),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Starts each test with rooms 1 to 3 finished, room 4 current and room 4's bundle downloaded. A
// test then makes the room loader and builds the list itself, because the order of those two is
// part of what is tested.
class RoomListTest : public ::testing::Test, public RoomMapFixture {
protected:
    // Replaces the base's catalogue, which has no such picture names. This has to happen before
    // `StartAssets` hands the catalogue to the asset loader.
    RoomListTest() : RoomMapFixture(10) { catalogue = RoomListCatalogue(10); }
    void SetUp() override {
        ASSERT_TRUE(StartAssets());
        ReachRoom(4);
        ASSERT_TRUE(Download(4));
    }

    // Adds the RectTransform at once, since the callers go on to read it without a null check.
    platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
        auto& object = parent.createChild(name);
        object.addComponent<platform::RectTransform>();
        return object;
    }

    // The list in a viewport three rows high; its row template carries every part of a row.
    void BuildList() {
        auto& panelObject = Child(canvas, "RoomPanel");
        auto& view = Child(panelObject, "ScrollView");
        auto& viewport = Child(view, "Viewport");
        viewport.getComponent<platform::RectTransform>()->sizeDelta = {400.0f, 3 * kRoomRowHeight};
        auto& content = Child(viewport, "Content");
        auto* contentRect = content.getComponent<platform::RectTransform>();
        // Anchored and pivoted at the top left, so the content grows downwards from the viewport's
        // upper edge and row 0 is at the top.
        contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 1.0f};
        contentRect->sizeDelta = {400.0f, 0.0f};
        auto& scroll = view.addComponent<platform::ScrollRect>();
        scroll.content = contentRect;
        scroll.viewport = viewport.getComponent<platform::RectTransform>();
        auto& list = view.addComponent<platform::RecyclingScroller>();
        list.scrollRect = &scroll;

        auto& row = Child(panelObject, "RoomRow");
        row.getComponent<platform::RectTransform>()->sizeDelta = {400.0f, kRoomRowHeight};
        auto& stage = row.addComponent<deco::RoomStage>();
        stage.cellIdentifier = "RoomRow";
        stage._conceptName = &Child(row, "Name").addComponent<platform::UIText>();
        stage._conceptImage = &Child(row, "Picture").addComponent<platform::Image>();
        stage._grayScaleMaterial = grey;
        auto& spawn = Child(row, "SpawnButtonGroup");
        auto& previewObject = Child(spawn, "PreviewButton");
        previewObject.addComponent<platform::Button>();
        // Sits on a child of the button group; the tests find it by searching the group's
        // children.
        previewObject.addComponent<deco::ConceptRoomsPreviewListener>();
        stage._spawnButtonGroup = &spawn;
        stage._lockObject = &Child(row, "Lock");
        stage._completedBadge = &Child(row, "Badge");
        stage._slideDecorationButton = &Child(row, "Slide").addComponent<platform::Button>();
        stage._lockMessageButton = &Child(row, "LockMessage").addComponent<platform::Button>();
        stage._flyTextPosition = &Child(row, "FlyText").transform();
        auto& bar = Child(row, "ProgressBar");
        stage._progressBarGroup = &bar;
        stage._progressBarText = &Child(bar, "Text").addComponent<platform::UIText>();
        stage._progressBar = &Child(bar, "Slider").addComponent<platform::Slider>();
        // The row gets the pointers as they stand now, so a test that needs the loader or the
        // floating texts must make them before it calls `BuildList`. Until then both are null.
        stage.Construct({model, texts, slider, loader, &bus});
        // The template is a real object in the canvas; hidden, it can't be seen as an extra row.
        row.setActive(false);

        panel = &panelObject.addComponent<deco::RoomPanel>();
        panel->theList = &list;
        panel->_tmpTextGroup = &panelObject.addComponent<ombrix::ui::texts::TmpTextGroup>();
        panel->rowTemplate = &stage;
        // Comes after the list, the text group and the template are set, so the panel has its
        // parts when it gets the model.
        panel->Construct(model, &bus, catalogue, &tasks);
        // Runs one frame before the tests look at the rows. A loader that has been made but not
        // settled also begins its first load here.
        loop.step(0.016f);
    }
    void MakeTexts() {
        auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
        // The label is a detached template, held by the settings and not part of the scene.
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("FloatingText");
        label->addComponent<platform::RectTransform>();
        label->addComponent<platform::UIText>();
        label->addComponent<ombrix::ui::texts::FloatingTextUI>();
        settings->text = label;
        texts = std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, canvas.transform(), container);
    }
    platform::RecyclingScroller& List() { return *panel->theList; }
    // The row showing list row r, or null when it is not in view.
    deco::RoomStage* Row(int r) {
        for (const auto& view : List().ActiveCellViews())
            if (view && view->dataIndex == r) return static_cast<deco::RoomStage*>(view.get());
        return nullptr;
    }
    // Looks at the part's own active flag and not at its parents', and counts a missing part as
    // not shown.
    static bool Shown(const platform::Ref<platform::GameObject>& part) { return part && part->activeSelf(); }
    static bool Shown(const platform::Ref<platform::Button>& part) { return part && part->gameObject().activeSelf(); }

    std::shared_ptr<platform::Material> grey = std::make_shared<platform::Material>("GrayScale");
    std::shared_ptr<ombrix::economy::store::ScriptedSliderMenu> slider =
        std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    std::shared_ptr<ombrix::ui::texts::FloatingTextProvider> texts;
    deco::RoomPanel* panel = nullptr;
};

TEST_F(RoomListTest, TenRoomsStandNewestFirstWithTheListOpenAtTheCurrentRoomAndFollowingIt) {
    ASSERT_TRUE(StartLoader());
    BuildList();
    EXPECT_EQ(List().NumberOfCells(), 10);
    // The row is 10 minus the room, as the newest room is on top: room 10 is row 0, room 4 is row
    // 6.
    ASSERT_EQ(List().ActiveCellViews().front()->dataIndex, 6) << "opened at room 4's row";
    auto* current = Row(6);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetRoomData().Concept.ConceptIndex, 4);
    EXPECT_EQ(current->_conceptImage->sprite.name, "Progress_4");
    EXPECT_TRUE(Shown(current->_slideDecorationButton));
    EXPECT_FALSE(Shown(current->_spawnButtonGroup) || Shown(current->_lockObject) || Shown(current->_completedBadge));
    EXPECT_EQ(current->_progressBarText->text, "0/2");
    // The viewport shows rows 6 to 8, so these two are the finished rooms in view: 10 - 7 = 3 and
    // 10 - 8 = 2.
    for (int r : {7, 8}) {
        auto* finished = Row(r);
        ASSERT_NE(finished, nullptr);
        const int room = 10 - r;
        EXPECT_EQ(finished->_conceptImage->sprite.name, "Full_" + std::to_string(room)) << "no photo yet";
        EXPECT_EQ(finished->_conceptImage->material, nullptr);
        EXPECT_TRUE(Shown(finished->_spawnButtonGroup) && Shown(finished->_completedBadge));
        EXPECT_FALSE(Shown(finished->_lockObject) || Shown(finished->_progressBarGroup) ||
                     Shown(finished->_slideDecorationButton) || Shown(finished->_lockMessageButton));
        EXPECT_EQ(finished->_spawnButtonGroup->getComponentInChildren<deco::ConceptRoomsPreviewListener>(true)
                      ->ConceptIndex(),
                  room);
        EXPECT_EQ(finished->GetRoomPanel(), panel);
    }

    // Row 0 is out of view until the list jumps to it, and `Row` would give null for it.
    List().JumpToDataIndex(0);
    auto* locked = Row(0);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->GetRoomData().Concept.ConceptIndex, 10);
    EXPECT_EQ(locked->_conceptImage->sprite.name, "Empty_10");
    EXPECT_EQ(locked->_conceptImage->material, grey);
    EXPECT_TRUE(Shown(locked->_lockObject) && Shown(locked->_lockMessageButton));
    EXPECT_FALSE(Shown(locked->_spawnButtonGroup) || Shown(locked->_progressBarGroup) ||
                 Shown(locked->_completedBadge) || Shown(locked->_slideDecorationButton));

    // A new current room moves the list to its row, and the rows take their new states.
    model->SetCurrentConcept(8);
    // Room 8 is at row 10 - 8 = 2. Room 7, locked until now, is just below it and counts as
    // finished.
    EXPECT_EQ(List().ActiveCellViews().front()->dataIndex, 2);
    EXPECT_EQ(Row(2)->_conceptImage->sprite.name, "Progress_8");
    EXPECT_EQ(Row(3)->_conceptImage->sprite.name, "Full_7");
}

TEST_F(RoomListTest, TheCurrentRowShowsItsBarOnlyOnceItsOwnRoomHasStarted) {
    // The loader is made but not run to its end, so the list is built while room 4 is still
    // loading.
    MakeLoader();
    BuildList();
    auto* current = Row(6);
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(Shown(current->_progressBarGroup));
    // The hidden bar is a matter of waiting: the row has yet to hear that its room has started.
    EXPECT_TRUE(current->WaitsForConceptStarted());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown(current->_progressBarGroup));
    EXPECT_EQ(current->_progressBarText->text, "0/2");
    EXPECT_FALSE(current->WaitsForConceptStarted());
    // The same row follows the model's progress without being set up again: 1 of 2 gives the text
    // "1/2" and the slider 0.5.
    model->ChangeCurrentConceptVariationQuest(1, 2);
    EXPECT_EQ(current->_progressBarText->text, "1/2");
    EXPECT_FLOAT_EQ(current->_progressBar->value(), 0.5f);
}

TEST_F(RoomListTest, RoomOneStandingInForACurrentRoomNotOnTheDeviceShowsNoBar) {
    model->FillQuestList(2, 1);
    // Only room 4 was downloaded, so the loader can't open room 5 and falls back on room 1.
    model->SetCurrentConcept(5);
    MakeLoader();
    BuildList();
    auto* current = Row(5);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetRoomData().Concept.ConceptIndex, 5);
    EXPECT_TRUE(current->WaitsForConceptStarted());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(loader->GetConceptController()->ConceptIndex(), 1);
    EXPECT_FALSE(Shown(current->_progressBarGroup));
    // The start of room 1 ends the wait even though it isn't this row's room; the bar stays
    // hidden, since its progress would be shown over the wrong room.
    EXPECT_FALSE(current->WaitsForConceptStarted());
}

TEST_F(RoomListTest, AFinishedRoomsPhotoIsReadOnceAndTheCloseRefreshesItsSlotAFrameLater) {
    ASSERT_TRUE(StartLoader());
    BuildList();
    auto* third = Row(7);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->_conceptImage->sprite.name, "Full_3");
    WriteRoomListPhoto(3, 32);
    // Sets the row up again so that it looks for the photo written after the list was built.
    third->SetUpRow(4);
    const std::string photo = deco::RoomPanel::ScreenshotPath(3);
    EXPECT_EQ(third->_conceptImage->sprite.name, photo);
    EXPECT_EQ(third->_conceptImage->sprite.textureSize, (platform::Vector2{32, 32}));
    third->SetUpRow(4);
    // The second set-up left the count at one: the picture came from the panel's cache and not
    // from the file.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cache used once for decoration 3"), 1u) << "then from the cache";

    // The close signals before it writes the new photo; the slot reads it once that frame is over.
    WriteRoomListPhoto(3, 48);
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed{3});
    // Slot 2 belongs to room 3, as slots count from 0. The 48-pixel file is already on disk, so
    // the old size proves that the signal itself reads nothing.
    EXPECT_EQ(panel->SpriteCache()[2]->sprite.textureSize, (platform::Vector2{32, 32}));
    loop.step(0.016f);
    loop.step(0.016f);
    EXPECT_EQ(panel->SpriteCache()[2]->sprite.textureSize, (platform::Vector2{48, 48}));
    // Refreshing the slot doesn't touch rows already on view; they keep their picture until their
    // next set-up.
    EXPECT_EQ(third->_conceptImage->sprite.textureSize, (platform::Vector2{32, 32})) << "until the row is set up";
    third->SetUpRow(4);
    EXPECT_EQ(third->_conceptImage->sprite.textureSize, (platform::Vector2{48, 48}));

    // The last room's slot is refreshed too; a number outside the rooms touches none.
    WriteRoomListPhoto(10, 16);
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed{10});
    // Room 11 would be slot 10, one past the end of the ten slots. The size check below shows that
    // the cache didn't grow for it.
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed{11});
    loop.step(0.016f);
    loop.step(0.016f);
    // Room 10 is the upper edge: its slot is 9, the last one.
    ASSERT_NE(panel->SpriteCache()[9], nullptr);
    EXPECT_EQ(panel->SpriteCache()[9]->sprite.textureSize, (platform::Vector2{16, 16}));
    EXPECT_EQ(panel->SpriteCache().size(), 10u);
}

TEST_F(RoomListTest, ALockedRowFloatsItsMessageAndTheCurrentRowSlidesTheMapToTheRoom) {
    ASSERT_TRUE(StartLoader());
    MakeTexts();
    // Moves the map to page 2 first, so that finding page 1 below can only be the work of the
    // button.
    slider->SlideScreen(2);
    BuildList();
    // Must come before the jump to row 0, which takes row 6 out of the three rows in view.
    Row(6)->_slideDecorationButton->onClick.Invoke();
    EXPECT_EQ(slider->CurrentPage(), 1);
    List().JumpToDataIndex(0);
    Row(0)->_lockMessageButton->onClick.Invoke();
    auto* message = texts->CurrentText();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject().getComponent<platform::UIText>()->text, "Description_Room_Lock");
    // The message hangs under the locked row's own text position, so it appears over the row that
    // was pressed.
    EXPECT_EQ(&message->transform().parent()->gameObject(), &Row(0)->_flyTextPosition->gameObject());
}

}  // namespace
}  // namespace velmora_test
