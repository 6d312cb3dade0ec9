// The buttons that move the player between rooms, over a real content server: the new-room
// button in the last room, the room it unlocks by the loaded and the current room, the download
// behind the processing screen (succeeded, dismissed part way, failed), the preview button, the
// preview's close with its order and its lock, the reload button and the photo screen's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/screens/ScreenAnimations.h"
#include "decoration/unlock/ConceptRoomsPreviewListener.h"
#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"
#include "decoration/unlock/IConceptScenes.h"
#include "decoration/unlock/RoomButtons.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/ICameraToTexture.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "platform/anim/Animator.h"
#include "platform/files/DataFolder.h"
#include "tests/decoration/RoomMapSupport.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace events = ombrix::signals;
using velmora::tools::ReplyMode;

// One counter with two weights: a plain slide adds 1 and a dialogue slide 100. A total of 1
// therefore means exactly one plain slide and no dialogue slide.
class UnlockTestSlides final : public ombrix::map::IConceptSlideListedItems {
public:
    void ToNewPosition(bool dialog) override { newPositions += dialog ? 100 : 1; }
    void ToDefaultPosition(bool) override {}
    int newPositions = 0;
};

// Records scene calls instead of loading anything. The three kinds share one list, so a test can
// compare their order as well as their names.
class UnlockTestScenes final : public deco::IConceptScenes {
public:
    void LoadSceneAdditive(const std::string& name) override { calls.push_back("load " + name); }
    void SetActiveScene(const std::string& name) override { calls.push_back("active " + name); }
    void UnloadSceneAsync(const std::string& name) override { calls.push_back("unload " + name); }
    std::vector<std::string> calls;
};

// Reads the whole file. A file that cannot be opened yields no characters, so a missing photo
// reads as an empty text and not as an error.
std::string UnlockTestFileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Writes what it was told into the photo file, as a photo replaces the earlier one.
class UnlockTestCamera final : public ombrix::map::ICameraToTexture {
public:
    // The name comes without its extension, which is added here. The file is written and closed
    // before the call returns, so a test can read the new photo straight after the click.
    void GetScreenshotFromCamera(const std::string& fileName) override {
        names.push_back(fileName);
        std::ofstream(platform::files::persistentDataPath() / (fileName + ".jpg")) << "new photo";
    }
    std::vector<std::string> names;
};

// Combines the map fixture's four rooms with the new-room button and two records. `finished` holds
// the room numbers of ConceptFinished in order, and `openings` the popups in the order they
// opened. Comparing a whole record also catches a signal sent twice.
class RoomUnlockTest : public ::testing::Test, public RoomMapFixture {
protected:
    RoomUnlockTest() : RoomMapFixture(4) {
        for (const char* name : {"Popup_NoConnection", "Popup_NewStoriesComingSoon", "Screen_DecorationNewRoomUnlocked",
                                 "Screen_DecorationNewRoomButton", "Screen_AreaCompletedPhoto"})
            AddPopup(name);
        AddProcessingScreen();
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::ConceptFinished>(
            [this](const events::IConceptEvents::ConceptFinished& e) { finished.push_back(e.ConceptIndex); }));
        // Popups() tells what is open now, while this list keeps popups that have closed since. It
        // is how a test learns that the processing screen came and went, or never came.
        opened = manager->PopupOpened.connect(
            [this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) { openings.push_back(popup->name()); });
    }
    // In SetUp and not in the constructor, because ASSERT_TRUE needs a function returning void,
    // and a fatal failure here makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_TRUE(StartAssets()); }

    // The map in room `loaded` while `current` is the current room, with the new-room button.
    void MapIn(int loaded, int current) {
        // The loader starts while the model is in `loaded`, and just the model moves on
        // afterwards. MapIn(2, 3) thus leaves the map showing room 2 with the player already in
        // room 3. The asserts leave this helper alone and not the calling test: after a failure
        // `unlock` is still null.
        ReachRoom(loaded);
        for (int room = 2; room <= loaded; ++room) ASSERT_TRUE(Download(room));
        ASSERT_TRUE(StartLoader());
        ReachRoom(current);
        auto& object = scene.createGameObject(deco::DecorationUnlockNewRoomButtonListener::ObjectName);
        object.addComponent<platform::Button>();
        unlock = &object.addComponent<deco::DecorationUnlockNewRoomButtonListener>();
        // Filled field by field and passed as one. The services are the fixture's own, so a test
        // sees the button's effects in the same bus, model, slides and popups it checks.
        deco::NewRoomButtonServices services;
        services.signalBus = &bus;
        services.popupManager = manager;
        services.conceptAssetLoader = assets;
        services.coroutineRunner = &runner;
        services.conceptSlideListedItems = &slides;
        services.conceptLoader = loader;
        services.conceptDataModel = model;
        services.tasks = &tasks;
        unlock->Construct(services);
    }
    // Compares the whole text, so an extra popup on the screen fails the wait just as a missing
    // one does. It waits in real time, as the downloads come from a running server.
    bool WaitForPopups(const std::string& names) {
        return realWaitUntil([&] { return Popups() == names; });
    }

    deco::DecorationUnlockNewRoomButtonListener* unlock = nullptr;
    UnlockTestSlides slides;
    std::vector<int> finished;
    std::vector<std::string> openings;
    std::vector<platform::SignalSubscription> subscriptions;
    platform::Connection opened;
};

TEST_F(RoomUnlockTest, TheButtonHidesAtTheClickAndTheLastRoomOnlyAnnouncesNewStories) {
    MapIn(4, 4);
    // Guards the premise: if the loader did not count room 4 as the last, the checks below would
    // be testing the ordinary unlock.
    ASSERT_TRUE(loader->IsLastConcept());
    unlock->OnClickListener();
    // Read before any frame has run, so the button hides within the click itself and cannot be
    // pressed a second time while the popup opens.
    EXPECT_FALSE(unlock->gameObject().activeSelf());
    ASSERT_TRUE(WaitForPopups("Popup_NewStoriesComingSoon"));
    EXPECT_TRUE(BackgroundShown());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(slides.newPositions, 0);
}

// `loaded` is the room the map shows and `current` the one in the model. The other two are
// expectations: the room announced as finished, and the model's room afterwards.
struct UnlockChoice {
    int loaded, current, unlocked, currentAfter;
};

class RoomUnlockChoiceTest : public RoomUnlockTest, public ::testing::WithParamInterface<UnlockChoice> {};

// With 3 loaded and 3 current, the button unlocks room 4 and the model moves to 4. With 2 loaded
// and 3 current, the player is already one room ahead of the map: room 3 is announced and the
// model stays at 3.
TEST_P(RoomUnlockChoiceTest, TheRoomAfterTheCurrentOneIsUnlockedOnlyFromTheCurrentRoom) {
    const UnlockChoice c = GetParam();
    // Put on the device beforehand, so that the click needs no download and the processing screen
    // has no reason to open.
    ASSERT_TRUE(Download(c.unlocked));
    MapIn(c.loaded, c.current);
    unlock->OnClickListener();
    ASSERT_TRUE(WaitForPopups("Screen_DecorationNewRoomUnlocked"));
    // Waits for the PopupOpened record separately, so the comparison of `openings` below cannot
    // run before the event has been heard.
    ASSERT_TRUE(realWaitUntil([&] { return !openings.empty(); }));
    EXPECT_EQ(finished, std::vector<int>{c.unlocked});
    EXPECT_EQ(model->CurrentConcept(), c.currentAfter);
    EXPECT_EQ(slides.newPositions, 1) << "the meta UI slides aside, not the dialogue's";
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(openings, std::vector<std::string>{"Screen_DecorationNewRoomUnlocked"}) << "no processing screen";
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DownloadDismissedException"), 0u);
}

INSTANTIATE_TEST_SUITE_P(LoadedAndCurrentRoom, RoomUnlockChoiceTest,
                         ::testing::Values(UnlockChoice{3, 3, 4, 4}, UnlockChoice{2, 3, 3, 3}));

TEST_F(RoomUnlockTest, ARoomNotOnTheDeviceIsDownloadedBehindTheProcessingScreenFirst) {
    // MapIn downloads rooms 2 and 3, which leaves room 4 to be fetched by the click.
    MapIn(3, 3);
    unlock->OnClickListener();
    ASSERT_TRUE(realWaitUntil([&] { return ProcessingScreen() && ProcessingScreen()->Operation(); }));
    EXPECT_TRUE(BackgroundShown());
    // A copy of the handle outlives the screen, so its validity can still be read once the button
    // has let the download go.
    const auto handle = ProcessingScreen()->Operation();
    ASSERT_TRUE(WaitForPopups("Screen_DecorationNewRoomUnlocked"));
    EXPECT_EQ(finished, std::vector<int>{4});
    EXPECT_EQ(model->CurrentConcept(), 4);
    EXPECT_FALSE(handle->isValid()) << "the button releases its download";
    EXPECT_EQ(openings.front(), "Screen_LoadProcessing");
}

TEST_F(RoomUnlockTest, ADismissedDownloadLogsItsBytesAndTimeThenOnlyNoConnectionShows) {
    MapIn(3, 3);
    // Set after MapIn, whose own downloads need normal replies. The server now sends 300 bytes and
    // holds the rest, which freezes the progress at 300 of 900 for the log text below.
    server->setReply("*", ReplyMode::Hold, 300);
    unlock->OnClickListener();
    ASSERT_TRUE(realWaitUntil([&] { return ProcessingScreen() && ProcessingScreen()->Operation(); }));
    const auto handle = ProcessingScreen()->Operation();
    ASSERT_TRUE(realWaitUntil([&] { return handle->bytesReceived() == 300; }));
    EXPECT_EQ(handle->totalBytes(), 900);
    // Moves the loop's clock on by 2.5 seconds, which is the 02.500s expected in the log.
    loop.step(2.5f);
    // No frame runs between this click and the log check, so the dismissal is handled and the
    // download released inside the click.
    ProcessingScreen()->closeButton->onClick.Invoke();
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "DownloadDismissedException: Concept download Dismissed. 300/900 in 02.500s"),
              1u);
    EXPECT_FALSE(handle->isValid());
    ASSERT_TRUE(WaitForPopups("Popup_NoConnection"));
    EXPECT_TRUE(BackgroundShown());

    // The download ending after the dismissal changes nothing more.
    server->release();
    ASSERT_TRUE(realWaitUntil([&] { return handle->isDone(); }));
    // Ten frames give a late continuation of the download the chance to run. Without them the
    // checks below would pass merely because nothing had happened yet.
    for (int frame = 0; frame < 10; ++frame) loop.step(0.016f);
    EXPECT_EQ(Popups(), "Popup_NoConnection");
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(model->CurrentConcept(), 3);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Concept download Dismissed"), 1u);
}

TEST_F(RoomUnlockTest, AFailedDownloadLogsItsReasonReleasesTheRoomAndShowsNoConnection) {
    MapIn(3, 3);
    // The failure is set up after MapIn, since rooms 2 and 3 have to arrive normally first.
    server->setReply("*", ReplyMode::ServerError);
    unlock->OnClickListener();
    ASSERT_TRUE(realWaitUntil([&] { return ProcessingScreen() && ProcessingScreen()->Operation(); }));
    const auto handle = ProcessingScreen()->Operation();
    ASSERT_TRUE(WaitForPopups("Popup_NoConnection"));
    EXPECT_FALSE(handle->isValid());
    // The same exception type as for a dismissal, but with a reason after the arrow in place of
    // bytes and time. The match stops at the arrow and leaves the wording of the reason open.
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DownloadDismissedException: Concept download Dismissed. ---> "),
              1u);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(model->CurrentConcept(), 3);
}

// One way for the previewed room to arrive, with the popups expected at the end and whether the
// preview scene opens.
struct PreviewButtonCase {
    const char* name;
    bool onDevice;
    ReplyMode reply;
    const char* popupsAfter;
    bool previewed;
};

TEST_F(RoomUnlockTest, ThePreviewButtonOpensThePreviewOverTheMapDownloadingTheRoomWhenNeeded) {
    ReachRoom(4);
    const PreviewButtonCase cases[] = {
        {"on the device", true, ReplyMode::Normal, "", true},
        {"downloaded", false, ReplyMode::Normal, "", true},
        {"failed", false, ReplyMode::NotFound, "Popup_NoConnection", false},
    };
    // Raised before use, so the cases take rooms 2, 3 and 4. Each needs a room of its own, or a
    // download from one case would leave the next with its room already on the device.
    int room = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++room;
        if (c.onDevice) {
            ASSERT_TRUE(Download(room));
        }
        // Comes after the preparing download, so the case's reply meets the button's own request.
        server->setReply("*", c.reply);
        auto carrier = std::make_shared<deco::ConceptRoomsPreviewListener::IndexCarrier>();
        auto scenes = std::make_shared<UnlockTestScenes>();
        auto& object = scene.createGameObject("PreviewButton");
        object.addComponent<platform::Button>();
        auto& preview = object.addComponent<deco::ConceptRoomsPreviewListener>();
        preview.Construct(carrier, assets, manager, scenes, &tasks);
        preview.SetConceptIndex(room);
        preview.OnClickListener();
        ASSERT_TRUE(realWaitUntil([&] { return !scenes->calls.empty() || Popups() == c.popupsAfter; }));
        // About half a second of frames, 30 * 0.016 = 0.48, so that screens still opening or
        // closing settle before the final state is compared.
        for (int frame = 0; frame < 30; ++frame) loop.step(0.016f);
        EXPECT_EQ(Popups(), c.popupsAfter);
        // The carrier gets the room number just when the preview opens. After a failed download it
        // stays at 0, so no stale number waits for a later preview.
        EXPECT_EQ(carrier->Data, c.previewed ? room : 0);
        EXPECT_EQ(scenes->calls,
                  c.previewed ? std::vector<std::string>{"load ConceptPreview"} : std::vector<std::string>{});
        // The processing screen has closed by now, so the record of openings is searched: it must
        // appear exactly when the room had to be downloaded.
        const bool processed = std::find(openings.begin(), openings.end(), "Screen_LoadProcessing") != openings.end();
        EXPECT_EQ(processed, !c.onDevice);
        manager->CloseAllPopups();
        ASSERT_TRUE(WaitForPopups(""));
        // The record spans the whole test. Left uncleared, the processing screen of one case would
        // count for the next.
        openings.clear();
    }
}

class PreviewCloseTest : public RoomUnlockTest {
protected:
    // Room 2 previewed over the map, its close button given its services.
    void PreviewRoom2() {
        // The player is in room 3, so room 2 has been reached and may be previewed.
        ReachRoom(3);
        ASSERT_TRUE(Download(2));
        carrier->SetData(2);
        auto& root = scene.createGameObject("ConceptPreview");
        preview = &root.addComponent<deco::ConceptPreviewController>();
        preview->Construct(carrier, {}, &bus, assets, model, catalogue);
        // Nobody calls PreviewConceptAsync here: the frame lets the new component start and show
        // the room taken from the carrier.
        loop.step(0.016f);
        ASSERT_NE(preview->GetConceptController(), nullptr);
        auto& object = scene.createGameObject("CloseButton", &root);
        object.addComponent<platform::Button>();
        close = &object.addComponent<deco::ConceptPreviewCloseButtonListener>();
        close->_cameraToTexture = &camera;
        close->_willCloseSceneName = "ConceptPreview";
        close->_willOpenSceneName = "Map";
        close->Construct(&bus, assets, preview, scenes);
    }

    std::shared_ptr<deco::ConceptPreviewController::IndexCarrier> carrier =
        std::make_shared<deco::ConceptPreviewController::IndexCarrier>();
    std::shared_ptr<UnlockTestScenes> scenes = std::make_shared<UnlockTestScenes>();
    UnlockTestCamera camera;
    deco::ConceptPreviewController* preview = nullptr;
    deco::ConceptPreviewCloseButtonListener* close = nullptr;
};

TEST_F(PreviewCloseTest, TheCloseSignalsWithTheOldPhotoThenTakesTheNewOneReleasesTheRoomAndLeaves) {
    PreviewRoom2();
    const auto photo = platform::files::persistentDataPath() / "Decoration_2_ScreenShot.jpg";
    std::ofstream(photo) << "old photo";
    std::vector<std::string> seen;
    // The listener reads the photo file at the moment of the signal. Seeing "old photo" there
    // shows that the signal goes out before the camera replaces the file.
    subscriptions.push_back(bus.Subscribe<events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed>(
        [&](const events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed& e) {
            seen.push_back(std::to_string(e.ConceptIndex) + " " + UnlockTestFileText(photo));
        }));
    // Taken with the previewed room still loaded. One entry fewer after the close means that room
    // alone was released.
    const size_t held = assets->LoadedStack().size();
    close->OnClickListener();
    EXPECT_EQ(seen, std::vector<std::string>{"2 old photo"});
    EXPECT_EQ(camera.names, std::vector<std::string>{"Decoration_2_ScreenShot"});
    EXPECT_EQ(UnlockTestFileText(photo), "new photo");
    EXPECT_EQ(assets->LoadedStack().size(), held - 1) << "the previewed room is released";
    // The map becomes the active scene first, and the preview is unloaded after it.
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"active Map", "unload ConceptPreview"}));
}

TEST_F(PreviewCloseTest, TheCloseIsLockedWhileAnItemIsChosenAndForOneAndAHalfSecondsAfter) {
    PreviewRoom2();
    auto* button = close->gameObject().getComponent<platform::Button>();
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted{});
    EXPECT_FALSE(button->interactable);
    bus.Fire(events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted{1});
    // The delay starts at the completion signal: 14 * 0.1 gives 1.4 seconds, still inside the lock
    // of 1.5.
    for (int frame = 0; frame < 14; ++frame) loop.step(0.1f);
    EXPECT_FALSE(button->interactable) << "1.4 s after the choice";
    loop.step(0.1f);
    // A second step past the limit: sums of 0.1 are not exact in floating point, so 15 steps could
    // end a little short of 1.5.
    loop.step(0.1f);
    EXPECT_TRUE(button->interactable);
}

TEST_F(RoomUnlockTest, TheReloadButtonFinishesNoRoomAndTheTwoPhotoButtonsDriveTheirScreen) {
    manager->OpenPopup("Screen_DecorationNewRoomButton", true);
    ASSERT_TRUE(WaitForPopups("Screen_DecorationNewRoomButton"));
    auto& reloadObject = scene.createGameObject("Reload");
    reloadObject.addComponent<platform::Button>();
    auto& reload = reloadObject.addComponent<deco::DecorationLoadNewRoomButtonListener>();
    reload.Construct(&bus, manager);
    reload.OnClickListener();
    // The signal carries 0, which is no room's number, as rooms count from 1. The popup opened
    // above closes with the same click.
    EXPECT_EQ(finished, std::vector<int>{0});
    ASSERT_TRUE(WaitForPopups(""));

    auto& photoScreen = scene.createGameObject("PhotoScreen");
    auto& animator = photoScreen.addComponent<platform::Animator>();
    // The trigger is registered on the animator before the button sets it.
    animator.addTrigger(deco::AreaCompletedTakePhotoButtonListener::TakePhotoTrigger);
    auto& tapText = scene.createGameObject("TapToContinue", &photoScreen);
    auto& backdrop = scene.createGameObject("Backdrop", &photoScreen);
    auto& take =
        scene.createGameObject("Take", &photoScreen).addComponent<deco::AreaCompletedTakePhotoButtonListener>();
    take._animator = &animator;
    take.OnClickListener();
    EXPECT_TRUE(animator.IsTriggerSet("TakePhoto"));

    manager->OpenPopup("Screen_AreaCompletedPhoto", false);
    ASSERT_TRUE(WaitForPopups("Screen_AreaCompletedPhoto"));
    auto& closePhoto =
        scene.createGameObject("ClosePhoto", &photoScreen).addComponent<deco::AreaCompletedClosePhotoButtonListener>();
    closePhoto._animator = &animator;
    closePhoto._tapToContinueText = &tapText;
    closePhoto._background = &backdrop;
    // The button closes the popup held in this field, so it is given the same catalogue entry that
    // was opened above.
    closePhoto.popup = popupCatalog->LoadPopup("Screen_AreaCompletedPhoto");
    closePhoto.Construct(manager);
    closePhoto.OnClickListener();
    // The animator is switched off along with the text and the backdrop, so it cannot go on
    // driving the screen while the popup closes.
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(tapText.activeSelf());
    EXPECT_FALSE(backdrop.activeSelf());
    ASSERT_TRUE(WaitForPopups(""));
}

}  // namespace
}  // namespace velmora_test
