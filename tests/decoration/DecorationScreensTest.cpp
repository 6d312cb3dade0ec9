// The finished room's screens on a popup stack, opened as the room-completion steps open them:
// the photo screen's photo or picture, the motto and new-room texts of the current room, the
// new-room screen closing itself, the coming-soon picture, the key frames of the motto and the
// photo screens, the popover's fade and the social background.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <png.h>
#include <string>
#include <vector>

#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "decoration/screens/DecorationScreens.h"
#include "decoration/screens/ScreenAnimations.h"
#include "foundation/common/CoroutineRunner.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphic.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/SocialMediaRewards.h"
#include "ui/statemodifiers/ChangePositionBase.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
using deco::DecorationScreenNames;

// A meta-UI element that notes where it is sent.
class ScreensTestSlide final
    : public platform::Cloneable<ScreensTestSlide, ombrix::utilities::common::ui::statemodifiers::ChangePositionBase> {
public:
    // The targets in the order they were asked for, so a test sees both where the element was sent
    // and how often.
    std::vector<std::string> moves;

protected:
    void ChangePosition(platform::Vector3 position) override {
        // Whatever differs from the default position is noted as "new", so the two targets must
        // not be equal.
        moves.push_back(position == defaultPosition ? "default" : "new");
    }
    // 100 units above the default keeps the two targets apart.
    platform::Vector3 GetNewPosition() override { return defaultPosition + platform::Vector3{0.0f, 100.0f, 0.0f}; }
    // Left empty together with the unsubscribing, so no signal moves this element; a recorded move
    // comes from the slide list that holds it.
    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}
};

// Five rooms with their name, motto and finished picture.
std::shared_ptr<deco::ConceptReferenceHolder> ScreensTestCatalogue() {
    // A vector of its own, so the entries can be changed here before a new holder is built from
    // them.
    std::vector<deco::AddressableConcept> entries = TestRoomCatalogue(5, 10)->Entries();
    for (auto& entry : entries) {
        // These are text keys and not the texts themselves: room 4 gets ConceptMotto_4, which the
        // fixture's English texts turn into "Light in every corner".
        entry.ConceptMotto = "ConceptMotto_" + std::to_string(entry.ConceptIndex);
        // The picture name is what the tests compare with: Room4_Full for the current room.
        entry.FullImage = "Room" + std::to_string(entry.ConceptIndex) + "_Full";
    }
    return std::make_shared<deco::ConceptReferenceHolder>(entries);
}

// Keeps the screens in a catalogue from which the popup manager opens them by name, as the game's
// steps would. Tests look into the opened windows for named parts and let time pass through the
// scene, since entries, closings and sounds take frames to happen.
class DecorationScreensTest : public ::testing::Test {
protected:
    DecorationScreensTest() {
        // Fills and leaves rooms 1, 2 and 3 in turn, so the tests run with room 4 current. Its
        // place in the catalogue, counted from 0, is 3.
        for (int room = 1; room < 4; ++room) {
            model->FillQuestList(2, 1);
            model->SetCurrentConcept(room + 1);
        }
        auto& slideObject = ui.scene.createGameObject("Slides");
        slides = &slideObject.addComponent<deco::ConceptSlideListedItems>();
        slide = &ui.scene.createGameObject("TopBar").addComponent<ScreensTestSlide>();
        // The one listed element is the recording one, so its moves tell what a screen did with
        // the whole list.
        slides->_changePositionsList.emplace_back(slide);
        popups = std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(), runner,
                                                                    container, catalog);
        // Every service is filled in before the screens below are made from this struct.
        services.conceptDataModel = model;
        services.conceptReferenceHolder = rooms;
        services.popupManager = popups;
        services.audioController = audio;
        services.slideListedItems = slides;
        services.share = {popups, &bus, model};
        // Declared before the subscription that follows, so the bus already knows the signal.
        bus.DeclareSignal<ombrix::signals::IShareScreenShoot::OnShareButtonOpen>();
        shareOpens = bus.Subscribe<ombrix::signals::IShareScreenShoot::OnShareButtonOpen>(
            [this](const ombrix::signals::IShareScreenShoot::OnShareButtonOpen& open) {
                // Joins position and type into one string, such as "3 Room", so that content and
                // order can be checked in a single comparison.
                opened.push_back(std::to_string(open.currentIndex) + " " + open.type);
            });
        // Both share views are empty windows: the tests need them to open under their names and do
        // not look inside.
        catalog->Add(EmptyWindowPopup(deco::ShareRoomButtonListener::PopupName));
        catalog->Add(EmptyWindowPopup(deco::ShareMottoButtonListener::PopupName));
        catalog->Add(deco::MakeAreaCompletedPhotoScreen(services));
        catalog->Add(deco::MakeDecorationMottoScreen(services));
        catalog->Add(deco::MakeNewRoomUnlockedScreen(services));
        catalog->Add(deco::MakeNewStoriesComingSoonPopup(services));
        // A window with no part in the room's completion, used to cover the motto.
        catalog->Add(EmptyWindowPopup("Popup_Other"));
    }
    // The stack is forgotten before the catalogue is emptied. Both happen in the destructor's
    // body, while the scene, the runner and the container still exist; members are destroyed after
    // it.
    ~DecorationScreensTest() override {
        popups->ForgetStack();
        catalog->Clear();
    }

    // Gives null for a name the manager does not find as well as for a popup without an object in
    // the scene, so callers check a single result.
    platform::GameObject* Window(const char* name) {
        const auto popup = popups->GetPopupWithGiveName(name);
        return popup ? popup->ObjectInScene.get() : nullptr;
    }
    // Finds a component in a popup's window by its object's name. Inactive children are searched
    // too, because many checks concern parts that are hidden at the time. The first match is
    // returned, and null when the window or the part is not there.
    template <class T>
    T* Part(const char* popup, const char* name) {
        auto* window = Window(popup);
        if (!window) return nullptr;
        for (auto* part : window->getComponentsInChildren<T>(true))
            if (part->gameObject().name() == name) return part;
        return nullptr;
    }
    std::string Text(const char* popup, const char* name) {
        auto* text = Part<platform::UIText>(popup, name);
        return text ? text->text : "<none>";
    }
    std::string Picture(const char* popup) {
        auto* image = Part<platform::Image>(popup, deco::DecorationScreenParts::Picture);
        return image ? image->sprite.name : "<none>";
    }
    // Asks for the state in the hierarchy, so a part that is on but lies under a hidden parent
    // counts as not shown. A missing window or part also gives false.
    bool Shown(const char* popup, const char* name) {
        auto* part = Part<platform::RectTransform>(popup, name);
        return part && part->gameObject().activeInHierarchy();
    }
    // The fatal check leaves this helper and not the calling test. It keeps the null button from
    // being used, and the test goes on with a failure recorded.
    void Click(const char* popup, const char* name) {
        auto* button = Part<platform::Button>(popup, name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    // Looks at the active popup alone, so a popup that is in the stack beneath another one is not
    // reported as open.
    bool Open(const char* name) const {
        const auto active = popups->ActivePopup();
        return active && active->name() == name;
    }
    // Writes a small real PNG to the path where the photo screen looks for that room's photo. Size
    // and format must be set before the buffer is made, since PNG_IMAGE_SIZE is computed from
    // them: 4 by 4 pixels of 4 bytes give 64 bytes.
    static void WritePhoto(int room) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 4;
        image.height = 4;
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), 120);
        // The stride of 0 lets libpng work out the row length from the width and the format.
        png_image_write_to_file(&image, deco::RoomPhotoPath(room).c_str(), 0, pixels.data(), 0, nullptr);
    }

    // Declared first, so the folder is there before any other member is built and goes after all
    // of them.
    TempDataFolder data;
    // Texts exist for room 4 alone, so a screen that took another room's name or motto could not
    // show the expected words.
    EnglishTexts texts{{{"ConceptName_4", "Sun Room"}, {"ConceptMotto_4", "Light in every corner"}}};
    UiScene ui;
    platform::LogCapture log;
    // Both references are made from the scene, so they must stay declared after it, and the
    // background after the layer that is its parent.
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    ombrix::utilities::common::CoroutineRunner& runner =
        ui.scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<deco::ConceptDataModel> model = std::make_shared<deco::ConceptDataModel>(1);
    std::shared_ptr<deco::ConceptReferenceHolder> rooms = ScreensTestCatalogue();
    // Must stay above the audio, which is constructed with it and notes its sounds there.
    std::vector<std::string> sounds;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(sounds);
    deco::ConceptSlideListedItems* slides = nullptr;
    ScreensTestSlide* slide = nullptr;
    deco::DecorationScreenServices services;
    platform::SignalBus bus;
    platform::SignalSubscription shareOpens;
    std::vector<std::string> opened;
};

// A photo of room 4 is shown by its file path. With a photo of room 3 alone, the screen falls back
// to room 4's catalogue picture, so another room's file is not taken for this one's.
TEST_F(DecorationScreensTest, ThePhotoScreenShowsTheCurrentRoomsPhotoOnlyWhenThatRoomsFileIsThere) {
    struct Case {
        int photoOf;
        bool shown;
    };
    for (const Case& c : {Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.photoOf);
        // Removes the photo left by the first case, without which the second would still find room
        // 4's file. On the first pass there is no file, and remove then simply returns false.
        std::filesystem::remove(deco::RoomPhotoPath(4));
        WritePhoto(c.photoOf);
        popups->OpenPopup(DecorationScreenNames::AreaCompletedPhoto, false);
        ui.Step(2);
        EXPECT_EQ(Picture(DecorationScreenNames::AreaCompletedPhoto),
                  c.shown ? deco::RoomPhotoPath(4) : std::string("Room4_Full"));
        EXPECT_EQ(Text(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::RoomTitle), "Sun Room");
        popups->ClosePopup(DecorationScreenNames::AreaCompletedPhoto);
        // Lets the closing finish, so the next case opens the screen afresh.
        ui.Seconds(0.5f);
    }
}

// The wait is checked from both sides: 0.2 seconds before its end the new-room screen is still
// open and has moved nothing, and about 0.2 seconds after it the screen is gone.
TEST_F(DecorationScreensTest, MottoAndNewRoomScreensShowTheCurrentRoomAndTheNewRoomScreenClosesItselfAfterItsWait) {
    popups->OpenPopup(DecorationScreenNames::Motto, true);
    ui.Step(2);
    EXPECT_EQ(Text(DecorationScreenNames::Motto, deco::DecorationScreenParts::Motto), "Light in every corner");
    popups->ClosePopup(DecorationScreenNames::Motto);
    ui.Seconds(0.5f);

    popups->OpenPopup(DecorationScreenNames::NewRoomUnlocked, false);
    ui.Step(2);
    EXPECT_EQ(Text(DecorationScreenNames::NewRoomUnlocked, deco::DecorationScreenParts::RoomTitle), "Sun Room");
    ui.Seconds(deco::DecorationScreenParts::NewRoomUnlockedSeconds - 0.2f);
    EXPECT_TRUE(Open(DecorationScreenNames::NewRoomUnlocked));
    EXPECT_TRUE(slide->moves.empty());
    ui.Seconds(0.4f);
    // Exactly one entry: the listed elements were sent back to their default place once, and not
    // before the screen closed itself.
    EXPECT_EQ(slide->moves, std::vector<std::string>{"default"});
    EXPECT_FALSE(popups->IsPopupInStack(popups->GetPopupWithGiveName(DecorationScreenNames::NewRoomUnlocked)));
}

// No photo is written here; the picture has to come from the current room's catalogue entry.
TEST_F(DecorationScreensTest, TheComingSoonPopupShowsTheCurrentRoomsFinishedPicture) {
    popups->OpenPopup(DecorationScreenNames::NewStoriesComingSoon, true);
    ui.Step(2);
    EXPECT_EQ(Picture(DecorationScreenNames::NewStoriesComingSoon), "Room4_Full");
    Click(DecorationScreenNames::NewStoriesComingSoon, deco::DecorationScreenParts::Close);
    ui.Seconds(0.5f);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
}

// The clock is followed through the entry. The waits are measured from one another and not from
// the opening, so changing one shifts all the checks after it.
TEST_F(DecorationScreensTest, ThePhotoScreenDropsTheSharedBackgroundAFrameLaterAndPlaysItsKeyFrames) {
    popups->OpenPopup(DecorationScreenNames::AreaCompletedPhoto, true);
    ASSERT_TRUE(Window(DecorationScreenNames::AreaCompletedPhoto));
    // Still on right after the opening; it goes a frame later, which is why it is checked both
    // before and after the single step.
    EXPECT_TRUE(background.activeSelf());
    ui.Step(1);
    EXPECT_FALSE(background.activeSelf());
    EXPECT_TRUE(sounds.empty());
    // 0.05 seconds past the camera sound, and short of the tape sound, so just the first may have
    // been heard.
    ui.Seconds(deco::DecorationScreenParts::CameraSoundAt + 0.05f);
    EXPECT_EQ(sounds, std::vector<std::string>{"sound UISounds/cameraSound"});
    // Waits the tape sound's full time on top of what has passed, which brings the clock beyond it
    // by at least the camera sound's time.
    ui.Seconds(deco::DecorationScreenParts::TapeStickSoundAt);
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound UISounds/cameraSound", "sound UISounds/tapeStickSound"}));
    EXPECT_FALSE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::TapToContinue));
    // Takes off the two waits already made. Together they come to the entry's length plus 0.05 and
    // 0.1, so the clock stands about 0.15 seconds past its end.
    ui.Seconds(deco::DecorationScreenParts::PhotoInSeconds - deco::DecorationScreenParts::TapeStickSoundAt -
               deco::DecorationScreenParts::CameraSoundAt + 0.1f);
    EXPECT_TRUE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::TapToContinue));

    Click(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::TapToContinue);
    // Checked without a step in between: the tap hides these parts at once, while the window
    // itself still needs time to close.
    EXPECT_FALSE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::TapToContinueText));
    EXPECT_FALSE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::PhotoBackground));
    ui.Seconds(0.5f);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
}

// Taking the photo starts a clip that closes the motto at its end. The first pass leaves the motto
// on top and it goes; the second covers it while the clip runs, and it must stay in the stack.
TEST_F(DecorationScreensTest, TheMottoShowsTheTakePhotoButtonAndItsClipClosesTheMottoOnlyWhenItIsOnTop) {
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered);
        popups->OpenPopup(DecorationScreenNames::Motto, true);
        // 0.2 seconds before the entry's end the button is still hidden; the next wait passes that
        // end by the same amount.
        ui.Seconds(deco::DecorationScreenParts::MottoInSeconds - 0.2f);
        EXPECT_FALSE(Shown(DecorationScreenNames::Motto, deco::DecorationScreenParts::TakePhoto));
        ui.Seconds(0.4f);
        ASSERT_TRUE(Shown(DecorationScreenNames::Motto, deco::DecorationScreenParts::TakePhoto));
        Click(DecorationScreenNames::Motto, deco::DecorationScreenParts::TakePhoto);
        // Opened on top of the motto after the click and before the clip ends, so the clip finds
        // another popup active when it tries to close its own.
        if (covered) popups->OpenPopupAdditively("Popup_Other", false);
        ui.Seconds(deco::DecorationScreenParts::TakePhotoSeconds + 0.5f);
        const auto motto = popups->GetPopupWithGiveName(DecorationScreenNames::Motto);
        EXPECT_EQ(popups->IsPopupInStack(motto), covered);
        if (!covered) continue;
        // The log runs through both passes, so a count of 1 also says that the uncovered pass gave
        // no such message.
        EXPECT_EQ(log.countAny("You tried to close 'Screen_DecorationMotto'"), 1u);
        // The covering popup goes first, since the motto can be closed once it is on top again.
        popups->ClosePopup("Popup_Other");
        ui.Seconds(0.5f);
        popups->ClosePopup(DecorationScreenNames::Motto);
        ui.Seconds(0.5f);
    }
    EXPECT_EQ(popups->ActivePopup(), nullptr);
}

// The motto offers sharing from its first frame, the photo screen only once its entry is over.
// Both openings send a signal, and the recorded list at the end checks their order along with
// their contents.
TEST_F(DecorationScreensTest, TheMottoAndThePhotoScreenOpenTheirShareViewsAndThePhotosShareComesWithItsTap) {
    popups->OpenPopup(DecorationScreenNames::Motto, true);
    ui.Step(1);
    ASSERT_TRUE(Shown(DecorationScreenNames::Motto, deco::DecorationScreenParts::Share));
    Click(DecorationScreenNames::Motto, deco::DecorationScreenParts::Share);
    EXPECT_TRUE(Open(deco::ShareMottoButtonListener::PopupName));
    // Clears the motto and its share view together, so the photo screen opens on an empty stack.
    popups->CloseAllPopups();
    ui.Seconds(0.5f);

    popups->OpenPopup(DecorationScreenNames::AreaCompletedPhoto, true);
    ui.Seconds(deco::DecorationScreenParts::PhotoInSeconds - 0.2f);
    EXPECT_FALSE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::Share))
        << "a share during the entry would stop it before the tap to continue shows";
    ui.Seconds(0.4f);
    ASSERT_TRUE(Shown(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::Share));
    // Fetched before the click, so its state can be checked once the share view has taken over as
    // the active popup.
    auto* animator =
        Window(DecorationScreenNames::AreaCompletedPhoto)->getComponentInChildren<platform::Animator>(true);
    ASSERT_NE(animator, nullptr);
    Click(DecorationScreenNames::AreaCompletedPhoto, deco::DecorationScreenParts::Share);
    EXPECT_TRUE(Open(deco::ShareRoomButtonListener::PopupName));
    EXPECT_FALSE(animator->enabled()) << "the window's own animator is switched off";
    // Room 4 is current: its catalogue position is 3.
    EXPECT_EQ(opened, (std::vector<std::string>{"3 Quote", "3 Room"}));
}

// With a fade of 0.5 and a stay of 1.0 the popover is full at 0.5, begins to fade at 1.5 and is
// gone at 2.0. The checks fall at 0.25, 0.6, 1.4, 1.9 and 2.4 seconds, each clear of a turning
// point so that frame rounding does not matter.
TEST_F(DecorationScreensTest, ThePopoverFadesInStaysFadesOutAndGoesAndStartsOverAtTheNextEnable) {
    auto& object = ui.Rect("Popover");
    auto& group = object.addComponent<platform::CanvasGroup>();
    group.setAlpha(0.0f);
    // Off while the component is added and its durations are set, so the fade begins with the
    // switch-on and uses these values.
    object.setActive(false);
    auto& fade = object.addComponent<deco::ConceptQuestPopoverFadeAnimation>();
    fade._canvasGroup = &group;
    fade._fadeDuration = 0.5f;
    fade._stayOpenDuration = 1.0f;
    object.setActive(true);
    ui.Seconds(0.25f);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    ui.Seconds(0.35f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    ui.Seconds(0.8f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(object.activeSelf());
    ui.Seconds(0.5f);
    EXPECT_LT(group.alpha(), 1.0f);
    ui.Seconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(object.activeSelf());

    object.setActive(true);
    // The first run left the group at alpha 0 and its object off. Being full again after 0.6
    // seconds shows that the second enable starts the fade from its beginning.
    ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(object.activeSelf());
}

// The rewards are stored in the player preferences, outside the fixture, so they would outlast a
// case or a test unless their keys are deleted.
void ScreensTestForgetSocialRewards() {
    platform::PlayerPrefs::DeleteKey(ombrix::ui::settings::InstagramRewardButtonListener::Key);
    platform::PlayerPrefs::DeleteKey(ombrix::ui::settings::FacebookRewardButtonListener::Key);
}

// All four combinations are tried: either reward alone keeps the background, and it switches
// itself off only with both.
TEST_F(DecorationScreensTest, TheSocialBackgroundGoesOnlyOnceBothRewardsWereTaken) {
    using ombrix::ui::settings::FacebookRewardButtonListener;
    using ombrix::ui::settings::InstagramRewardButtonListener;
    struct Case {
        bool instagram, facebook, stays;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.instagram) + std::to_string(c.facebook));
        // Each case starts without stored rewards, so its two flags are all that counts.
        ScreensTestForgetSocialRewards();
        InstagramRewardButtonListener::SetInstagramGetReward(c.instagram);
        FacebookRewardButtonListener::SetFacebookGetReward(c.facebook);
        auto& object = ui.Rect("SocialBackground");
        // The component is added to an object that is off. Its check then runs at the switch-on
        // below, and a new object is made for each case.
        object.setActive(false);
        object.addComponent<deco::SocialMediaBackgroundUI>();
        object.setActive(true);
        EXPECT_EQ(object.activeSelf(), c.stays);
    }
    // The last case stored both rewards as taken, which a later test would otherwise find.
    ScreensTestForgetSocialRewards();
}

}  // namespace
}  // namespace velmora_test
