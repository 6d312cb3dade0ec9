// The share buttons and views of the current room: what each opens and fires (with the share
// events heard), and the view's picture: the room's photo once the file exists, else its
// shipped full picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/CameraToTexture.h"
#include "decoration/photos/NativeShare.h"
#include "decoration/photos/RoomPhoto.h"
#include "decoration/photos/ShareAnalyticsEventHandler.h"
#include "decoration/photos/ShareButtons.h"
#include "decoration/photos/SharePopups.h"
#include "decoration/photos/ShareViews.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/files/DataFolder.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Graphic.h"
#include "platform/render/ImageEncode.h"
#include "platform/scene/Camera.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace signals = ombrix::signals;

// A render of one colour the size asked.
class ShareButtonsTestCapture final : public platform::ICameraCapture {
public:
    // The camera is ignored. The buffer holds four bytes a pixel, all 90, so a 10 by 10 render
    // carries 400 of them. The sizes are widened before they are multiplied, so the product is not
    // taken in int.
    std::shared_ptr<platform::Texture2D> Render(const platform::Camera&, int width, int height) override {
        return std::make_shared<platform::Texture2D>(platform::Texture2D{
            "", width, height,
            std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 90)});
    }
};

// Drives the share buttons and views against a real signal bus, popup manager and analytics
// handler. `ui` and `progress` come from the base bed, which is built before the members here and
// destroyed after them.
class ShareButtonsTest : public ::testing::Test, public RoomSequenceBed {
protected:
    ShareButtonsTest() {
        // The three signals are declared before the analytics handler and the counter below are
        // given the bus.
        signalBus.DeclareSignal<signals::IShareScreenShoot::OnShareButton>();
        signalBus.DeclareSignal<signals::IShareScreenShoot::OnShareButtonClick>();
        signalBus.DeclareSignal<signals::IShareScreenShoot::OnShareButtonOpen>();
        auto& coroutines = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        // The motto's view is only an empty window under the right name, enough to tell that it
        // was opened. The room's view, added further down, is the one built by code.
        catalog->Add(EmptyWindowPopup("Screen_Share_DecorationMotto"));
        popups = std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(),
                                                                    coroutines, container, catalog);
        // Names count from 1 while the list counts from 0: index 2 holds "Room_Name_3", the room
        // shown when `progress->current` is 3.
        std::vector<deco::AddressableConcept> rooms(6);
        for (size_t i = 0; i < rooms.size(); ++i) {
            rooms[i].ConceptName = "Room_Name_" + std::to_string(i + 1);
            rooms[i].ConceptMotto = "Room_Motto_" + std::to_string(i + 1);
            rooms[i].FullImage = "Room_Full_" + std::to_string(i + 1);
        }
        holder = std::make_shared<deco::ConceptReferenceHolder>(std::move(rooms));
        events = std::make_unique<deco::ShareAnalyticsEventHandler>(analytics, signalBus, holder);
        // The template's buttons are given `popups`, so it can be made only once the manager
        // exists. The manager shares this catalogue, so a template added afterwards is still found
        // when its view is opened.
        catalog->Add(deco::MakeShareRoomPopup(deco::ShareButtonServices{popups, &signalBus, progress}, holder));
        // Counts share requests apart from the analytics, so a test can tell a share that sent an
        // event from one that sent none.
        shareOpens = signalBus.Subscribe<signals::IShareScreenShoot::OnShareButton>([this] { ++shares; });
        progress->current = 3;
    }
    // The popups' templates hold the stack their buttons act on, and the stack the catalogue, as
    // a scene's end would clear it.
    ~ShareButtonsTest() override {
        // Left in place, that ring of references would keep the manager and the catalogue alive
        // after the fixture's own pointers are gone.
        popups->ForgetStack();
        catalog->Clear();
    }
    // Fits the listeners whose `Construct` takes the whole `ShareButtonServices`. Those that take
    // only the bus are wired by hand in their tests.
    template <class Button>
    Button& MakeButton(const std::string& name) {
        auto& button = ui.Rect(name).addComponent<Button>();
        button.Construct(deco::ShareButtonServices{popups, &signalBus, progress});
        return button;
    }
    // Compares only the active popup, so one covered by another counts as not open, and with no
    // popup at all the answer is false.
    bool Open(const char* name) const {
        const auto active = popups->ActivePopup();
        return active && active->name() == name;
    }

    TempDataFolder data;
    platform::SignalBus signalBus;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    // Has `layer` as its parent, so it must stay declared after it.
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    // Made in place because the constructor's body fills it before `popups` is assigned.
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<deco::ConceptReferenceHolder> holder;
    std::shared_ptr<RecordingAnalyticsEvent> analytics = std::make_shared<RecordingAnalyticsEvent>();
    std::unique_ptr<deco::ShareAnalyticsEventHandler> events;
    // Declared after the bus, as `events` is, so both are destroyed before it.
    platform::SignalSubscription shareOpens;
    int shares = 0;
};

TEST_F(ShareButtonsTest, TheRoomAndMottoButtonsOpenTheirViewsAndTheActionButtonShares) {
    MakeButton<deco::ShareRoomButtonListener>("RoomShare").OnClickListener();
    EXPECT_TRUE(Open("Screen_Share_DecorationRoom"));
    EXPECT_TRUE(background.activeSelf());
    // Opened on top of the room's view, which stays beneath: closing the motto below brings it
    // back without opening it again.
    MakeButton<deco::ShareMottoButtonListener>("MottoShare").OnClickListener();
    EXPECT_TRUE(Open("Screen_Share_DecorationMotto"));
    popups->ClosePopup("Screen_Share_DecorationMotto");
    // Gives the close half a second before the room's view is expected on top again.
    ui.Seconds(0.5f);
    ASSERT_TRUE(Open("Screen_Share_DecorationRoom"));
    // The code-built view shows the current room, and its share button shares as "Room".
    platform::GameObject* window = popups->ActivePopup()->ObjectInScene.get();
    ASSERT_NE(window, nullptr);
    ui.Step();
    EXPECT_EQ(window->getComponentInChildren<platform::UIText>()->text, "Room_Name_3");
    auto* action = window->getComponentInChildren<deco::ShareActionButtonListener>();
    ASSERT_NE(action, nullptr);
    action->OnClickListener();
    EXPECT_EQ(shares, 1);

    using Texts = RecordingAnalyticsEvent::EventListsData::TextList;
    // Two opens and one click make three. Closing the motto and uncovering the room's view send
    // nothing. The size is asserted because the lines below index into the list.
    ASSERT_EQ(analytics->sent().size(), 3u);
    EXPECT_EQ(analytics->sent()[0].eventName, "share_open");
    EXPECT_EQ(analytics->sent()[0].parameters,
              (Texts{{"item", "Room_Name_3"}, {"type", "Room"}, {"ShareScreen", "1"}}));
    // The motto's view reports its type as "Quote". Both opens carry "ShareScreen" 1, while the
    // click further down carries 2.
    EXPECT_EQ(analytics->sent()[1].parameters,
              (Texts{{"item", "Room_Name_3"}, {"type", "Quote"}, {"ShareScreen", "1"}}));
    EXPECT_EQ(analytics->sent()[2].eventName, "share_click");
    // The type is "Room" although the motto was the last view opened: the event follows the view
    // whose button was pressed.
    EXPECT_EQ(analytics->sent()[2].parameters,
              (Texts{{"item", "Room_Name_3"}, {"type", "Room"}, {"ShareScreen", "2"}}));

    // The area-completed photo's share starts a share and sends no event.
    auto& areaButton = ui.Rect("AreaShare");
    areaButton.addComponent<platform::Button>();
    // Switched off while the listener gets its button and bus, so that it first becomes active
    // with both set. The click then goes through the button's own `onClick`, which shows that the
    // listener has hooked itself up.
    areaButton.setActive(false);
    auto& area = areaButton.addComponent<deco::AreaCompletedPhotoShareButtonListener>();
    area._button = areaButton.getComponent<platform::Button>();
    area.Construct(&signalBus);
    areaButton.setActive(true);
    areaButton.getComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(shares, 2);
    EXPECT_EQ(analytics->sent().size(), 3u);
}

TEST_F(ShareButtonsTest, TheViewShowsThePhotoOnceTheFileExistsElseTheFullPicture) {
    progress->current = 5;
    auto& viewObject = ui.Rect("ShareView");
    // Inactive until the image, the title and the services are set, since the view fills itself
    // once it is active.
    viewObject.setActive(false);
    auto& image = ui.Rect("Picture", &viewObject).addComponent<platform::Image>();
    auto& title = ui.Rect("Title", &viewObject).addComponent<platform::UIText>();
    auto& view = viewObject.addComponent<deco::ShareDecorationRoom>();
    view._image = &image;
    view._roomTitle = &title;
    view.Construct(progress, holder);
    viewObject.setActive(true);
    ui.Step();
    EXPECT_EQ(title.text, "Room_Name_5");
    // No photo of room 5 has been written yet, so the shipped picture is used.
    EXPECT_EQ(image.sprite.name, "Room_Full_5");

    platform::Texture2D photo{"", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)};
    // The file name carries the same number as `progress->current`, here 5. A failed write would
    // leave the full picture in place and make the checks below meaningless, hence the assertion.
    ASSERT_TRUE(deco::RoomPhoto::WriteJpeg(photo, deco::RoomPhoto::PhotoPath("Decoration_5_ScreenShot")));
    // The file is looked for again on this call, so the photo appears without the view being
    // switched off and on.
    view.SetImage();
    EXPECT_NE(image.sprite.name, "Room_Full_5");
    // The photo is 8 pixels wide, so this width shows that the sprite came from the written file.
    EXPECT_EQ(image.sprite.textureSize.x, 8.0f);
}

TEST_F(ShareButtonsTest, TheBackRoomViewAndButtonsAreThoseOfThePreviewedRoom) {
    // Must outlive `scopedCapture`, which holds its address. Locals are destroyed in reverse
    // order, so it stays declared first.
    ShareButtonsTestCapture capture;
    const platform::CameraCapture::Scoped scopedCapture{platform::CameraCaptureRecord{&capture}};
    auto* mainCamera = &ui.scene.createGameObject("MainCamera").addComponent<platform::Camera>();
    // Differs on purpose from the previewed room 2: a view or button that used the progress would
    // show "Room_Name_6" or write another photo.
    progress->current = 6;
    // The preview keeps the room it was asked for; this room has no progress to show.
    auto carrier = std::make_shared<deco::ConceptPreviewController::IndexCarrier>();
    carrier->Data = 2;
    auto& previewObject = ui.scene.createGameObject("ConceptPreview");
    // Stays inactive for the whole test; the preview is started by the direct call below.
    previewObject.setActive(false);
    auto& preview = previewObject.addComponent<deco::ConceptPreviewController>();
    preview.Construct(carrier, {}, nullptr, nullptr, std::make_shared<deco::ConceptDataModel>(), holder);
    EXPECT_THROW(preview.PreviewConceptAsync(), std::runtime_error);
    // Nothing hands this preview to the view or the buttons below, which get only the progress,
    // the holder or the bus. That they still answer for room 2 shows they look the preview up
    // themselves.
    ASSERT_EQ(preview.GetCurrentConceptIndex(), 2);

    auto& panel = ui.Rect("BackRoomPanel");
    panel.setActive(false);
    auto& image = ui.Rect("Picture", &panel).addComponent<platform::Image>();
    auto& title = ui.Rect("Title", &panel).addComponent<platform::UIText>();
    auto& view = panel.addComponent<deco::ShareDecorationBackRoom>();
    view._image = &image;
    view._roomTitle = &title;
    view.Construct(progress, holder);

    auto& opener = ui.Rect("BackRoomShare");
    opener.addComponent<deco::CameraToTexture>().Construct([mainCamera] { return mainCamera; });
    auto& open = opener.addComponent<deco::ShareBackRoomOpenButtonListener>();
    open._gameObject = &panel;
    open.Construct(deco::ShareButtonServices{popups, &signalBus, progress});
    ui.Step();
    const auto photo = platform::files::persistentDataPath() / "Decoration_2_ScreenShot.jpg";
    bool photoBeforeEvent = false;
    // Looks for the file at the moment the event is heard, inside the click. The flag stays false
    // if the event never comes or comes before the photo, so one check covers both.
    auto heard = signalBus.Subscribe<signals::IShareScreenShoot::OnShareButtonOpen>(
        [&] { photoBeforeEvent = std::filesystem::exists(photo); });
    open.OnClickListener();
    EXPECT_TRUE(photoBeforeEvent) << "the previewed room's photo is written first";
    EXPECT_TRUE(panel.activeSelf());
    ui.Step();
    EXPECT_EQ(title.text, "Room_Name_2");
    EXPECT_NE(image.sprite.name, "Room_Full_2") << "the photo just written";

    auto& actionObject = ui.Rect("BackRoomAction");
    actionObject.setActive(false);
    actionObject.addComponent<platform::Button>();
    auto& action = actionObject.addComponent<deco::ShareBackRoomActionButtonListener>();
    action._button = actionObject.getComponent<platform::Button>();
    action.Construct(&signalBus);
    actionObject.setActive(true);
    actionObject.getComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(shares, 1);
    using Texts = RecordingAnalyticsEvent::EventListsData::TextList;
    // One open and one click, both with an empty type, unlike the "Room" and "Quote" of the popup
    // views. The item is the previewed room's name and not that of room 6.
    ASSERT_EQ(analytics->sent().size(), 2u);
    EXPECT_EQ(analytics->sent()[0].parameters, (Texts{{"item", "Room_Name_2"}, {"type", ""}, {"ShareScreen", "1"}}));
    EXPECT_EQ(analytics->sent()[1].parameters, (Texts{{"item", "Room_Name_2"}, {"type", ""}, {"ShareScreen", "2"}}));
}

}  // namespace
}  // namespace velmora_test
