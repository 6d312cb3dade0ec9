// The profile's popups on a popup stack of their own over the loopback game server: the avatar
// grid's rows, selection and save, the first name and picture, the name editor's three steps and
// the profile popup's preview and save.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/ProfilePopups.h"
#include "online/profile/ProfileScreens.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "tests/online/ProfileRig.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace velmora_test {

namespace {

namespace nk = ombrix::nakama;
using Names = nk::NakamaProfilePopupNames;
using Parts = ombrix::nakama::ProfileScreenParts;
using platform::LogLevel;

// Seconds a frame takes. The wait sign's test counts in these frames: 25 of them are half a
// second.
constexpr float ProfileFrame = 0.02f;

// Lets the tests name a text by its key and not its wording. Call it while a rig lives, since the
// rig's resources supply the shipped texts.
std::string English(const std::string& key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// The profile's popups on a stack of a scene of the profile rig's frame loop.
class ProfileScreensRig {
public:
    // Texts loaded under an earlier test's resources are dropped first. The scene joins the rig's
    // loop so that Frames drives the popups too, and the manager has to exist before the services
    // and the catalog entries that are built on it.
    explicit ProfileScreensRig(int pictures = 12) : rig(pictures) {
        ombrix::localization::LocalizationEditorClasses::Unload();
        scene.attach(rig.online.loop);
        const auto layer = ombrix::ui::popups::MakePopupLayer(scene, "Popups", 1000, platform::Color{0, 0, 0, 0.5f});
        background = &layer.background.gameObject();
        popups = std::make_shared<ombrix::ui::popups::PopupManager>(layer.layer, &layer.background, layer.runner,
                                                                    container, catalog);
        // The lambda reads the profile when it is called and not here, because the tests call the
        // rig's start only after this constructor has run.
        services = ombrix::nakama::MakeProfilePopupServices(popups, container, [this] { return rig.profile; });
        ombrix::nakama::AddProfilePopups(*catalog, services);
    }
    // Runs while the scene and the container still exist, as members are destroyed after this
    // body. Unloading the texts keeps this rig's resources from deciding what a later test reads.
    ~ProfileScreensRig() {
        popups->ForgetStack();
        catalog->Clear();
        ombrix::localization::LocalizationEditorClasses::Unload();
    }

    void Frames(int count, float delta = ProfileFrame) {
        for (int i = 0; i < count; ++i) rig.online.loop.step(delta);
    }
    void Open(const char* name) {
        popups->OpenPopup(name);
        Frames(3);
    }
    // An empty name means that no popup is open, which is how the tests see that one has closed.
    std::string Top() const {
        const auto top = popups->ActivePopup();
        return top ? top->name() : std::string();
    }
    // Needs an open popup: the active one is dereferenced without a check, so the part helpers
    // below need one as well.
    platform::GameObject& Window() const { return *popups->ActivePopup()->ObjectInScene; }
    platform::GameObject* Part(const char* name) const { return FindActiveNamedObject(Window(), name); }
    template <class T>
    T* PartOf(const char* name) const {
        // Unlike Part, this also finds inactive objects, so a test can ask whether a hidden part
        // is hidden. The result is null when either the object or the component is missing.
        auto* part = FindNamedObject(Window(), name);
        return part ? part->getComponent<T>() : nullptr;
    }
    // Calls the handler directly, so no frame passes between the press and the checks after it. A
    // missing button fails the test but returns only from this helper; the calling test runs on.
    void Click(const char* name) {
        auto* button = PartOf<platform::Button>(name);
        ASSERT_TRUE(button) << name;
        button->OnPointerClick({});
    }
    void Type(const std::string& text) { PartOf<platform::InputField>(Parts::NameInput)->setText(text); }
    nk::AvatarSelectionController& Grid() const { return *PartOf<nk::AvatarSelectionController>(Parts::Grid); }
    // The floating text now showing, and then its end, so the next one is not dropped.
    std::string TakeFlyText() {
        // The text is copied before the frames run, because the object showing it may be gone
        // afterwards.
        auto* shown = services->texts->CurrentText();
        const std::string text = shown && shown->text ? shown->text->text : std::string();
        // At most 400 frames, 8 seconds of game time, so a text that stays cannot hang the test.
        // Whatever else is on the loop moves on by the same frames.
        for (int i = 0; i < 400 && services->texts->CurrentText(); ++i) Frames(1);
        return text;
    }
    template <class Condition>
    bool Network(Condition condition) {
        // Replies come over a real loopback connection, so a fixed number of frames could not tell
        // when they have arrived.
        return stepUntilNetwork(rig.online.loop, condition);
    }
    // The cells of the rows shown now, row by row.
    std::vector<nk::AvatarCellView*> ShownCells() const {
        std::vector<nk::AvatarCellView*> cells;
        // The argument leaves out inactive cells. Ask again after a scroll, since the rows shown
        // then are different ones.
        for (auto* cell : Window().getComponentsInChildren<nk::AvatarCellView>(false)) cells.push_back(cell);
        return cells;
    }

    // The shipped English texts.
    platform::ScopedResources resources{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    // Members are built in this order and destroyed in reverse: the shipped texts are there before
    // the rig, and the rig's loop outlives the scene attached to it.
    ProfileRig rig;
    platform::ScopedScreen screen{platform::ScreenInfo{800, 600}};
    platform::Scene scene{"Map"};
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<nk::ProfilePopupServices> services;
    // Owned by the scene. Set in the constructor and read by tests that check whether the dimming
    // behind a popup is on.
    platform::GameObject* background = nullptr;
};

// Ten pictures make four rows with 10 - 3 * 3 = 1 in the last, nine fill three rows exactly, and
// none make no row at all.
TEST(AvatarGridTest, RowsHoldThreePicturesAndTheLastRowHidesWhatItLacks) {
    struct Case {
        int pictures;
        int rows;
    };
    for (const Case& wanted : {Case{10, 4}, Case{9, 3}, Case{0, 0}}) {
        SCOPED_TRACE(wanted.pictures);
        ProfileScreensRig screens(wanted.pictures);
        ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
        screens.Open(Names::SetProfilePicturePopup);
        auto& grid = screens.Grid();
        auto& list = *grid._enhancedScroller;
        EXPECT_EQ(list.NumberOfCells(), wanted.rows);
        // Without rows there is no last one to jump to; the index below would be -1.
        if (wanted.rows == 0) continue;
        EXPECT_EQ(grid.GetCellViewSize(list, 0), 150.0f);
        list.JumpToDataIndex(wanted.rows - 1);
        // The frame gives the scroller its chance to lay out the rows at the new place before they
        // are read.
        screens.Frames(1);
        const auto& rows = list.ActiveCellViews();
        ASSERT_FALSE(rows.empty());
        auto& last = static_cast<nk::AvatarRowCellView&>(*rows.back());
        ASSERT_EQ(last.dataIndex, wanted.rows - 1);
        int shown = 0;
        for (const auto& cell : last.avatarCellViews) shown += cell->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, wanted.pictures - (wanted.rows - 1) * 3);
    }
}

TEST(AvatarGridTest, OneSelectionAtATimeAndTheSaveSendsItsPlaceWithTheUnchangedName) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn);
    // Set before the start, so that the profile loads with this name and a save that dropped it
    // would show on the server.
    ASSERT_TRUE(screens.rig.online.production->setDisplayName(screens.rig.userId(), "Bob"));
    ASSERT_TRUE(screens.rig.start());
    screens.Open(Names::SetProfilePicturePopup);
    auto& list = *screens.Grid()._enhancedScroller;
    platform::LogCapture log;
    // Selects picture 0 first, so the later choice has an earlier one to undo.
    screens.ShownCells().at(0)->gameObject().getComponent<platform::Button>()->OnPointerClick({});
    // The fifth picture: the second row's middle.
    list.JumpToDataIndex(1);
    screens.Frames(1);
    // The jump counts rows, so row 1 and cell 1 give 1 * 3 + 1 = 4, the index the log and the
    // models are checked for.
    auto* fifth = static_cast<nk::AvatarRowCellView&>(*list.ActiveCellViews().front()).avatarCellViews.at(1).get();
    ASSERT_EQ(list.ActiveCellViews().front()->dataIndex, 1);
    fifth->gameObject().getComponent<platform::Button>()->OnPointerClick({});
    EXPECT_EQ(log.count(LogLevel::Info, "Avatar Selected: Index 4"), 1u);
    const auto& models = screens.Grid().AvatarModels();
    // Counted over the models and not the cells, because the first choice's row may no longer be
    // on screen.
    EXPECT_EQ(std::count_if(models.begin(), models.end(), [](const auto& model) { return model->IsSelected; }), 1);
    EXPECT_TRUE(models[4]->IsSelected);
    int framed = 0;
    for (auto* cell : screens.ShownCells())
        framed += cell->selectionFrame->activeSelf() && cell->selectionIndicator->activeSelf() ? 1 : 0;
    EXPECT_EQ(framed, 1);
    EXPECT_TRUE(fifth->selectionFrame->activeSelf());
    // Going back shows the first row again; its cell must take its frame from the model, which has
    // lost the selection.
    list.JumpToDataIndex(0);
    screens.Frames(1);
    EXPECT_FALSE(screens.ShownCells().at(0)->selectionFrame->activeSelf());

    screens.Click(Parts::SaveButton);
    ASSERT_TRUE(screens.Network([&] { return screens.Top().empty(); }));
    EXPECT_EQ(log.count(LogLevel::Info, "Saved avatar index: 4"), 1u);
    // The server keeps the picture as its index written as text.
    EXPECT_EQ(screens.rig.online.production->avatarUrl(screens.rig.userId()), "4");
    EXPECT_EQ(screens.rig.online.production->displayName(screens.rig.userId()), "Bob");
    EXPECT_EQ(screens.rig.provider->Model->AvatarURL(), "4");
}

TEST(AvatarGridTest, ASaveWithoutASelectionSendsNothingAndCloses) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
    screens.Open(Names::SetProfilePicturePopup);
    // Forgets the requests made by signing in and opening the popup, so the count at the end
    // covers the save alone.
    screens.rig.online.production->clearRequests();
    platform::LogCapture log;
    screens.Click(Parts::SaveButton);
    screens.Frames(5);
    EXPECT_EQ(log.count(LogLevel::Info, "No avatar selected to save."), 1u);
    EXPECT_TRUE(screens.Top().empty());
    EXPECT_EQ(screens.rig.online.production->countRequests("PUT /v2/account"), 0u);
}

TEST(SetNamePopupTest, AValidNameWhileTheServerIsStoppedShowsNoConnectionAndTakesAnotherPress) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
    screens.Open(Names::SetUsernamePopup);
    screens.Type("ab");
    screens.Click(Parts::ContinueButton);
    // The refusal is already showing right after the press, before a frame has run.
    EXPECT_EQ(screens.TakeFlyText(), English("Profile_Username_ErrorMessage2"));

    screens.rig.online.production->stop();
    screens.Type("Player4821");
    screens.Click(Parts::ContinueButton);
    auto* next = screens.PartOf<platform::Button>(Parts::ContinueButton);
    // The button is locked while the request is out, so a second press cannot send the name twice;
    // the failure has to unlock it.
    EXPECT_FALSE(next->interactable);
    ASSERT_TRUE(screens.Network([&] { return next->interactable; }));
    EXPECT_EQ(screens.TakeFlyText(), English("Description_Popup_NoConnect"));
    EXPECT_EQ(screens.Top(), Names::SetUsernamePopup);
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_FALSE(screens.PartOf<platform::Image>(Parts::Loading)->gameObject().activeSelf());
    // The lock closing again proves that the second press was taken. The test ends there, without
    // waiting for the outcome.
    screens.Click(Parts::ContinueButton);
    EXPECT_FALSE(next->interactable);
}

TEST(SetNamePopupTest, ASuccessOpensThePicturePopupInItsPlaceAndTheWaitSignTurns) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
    screens.Open(Names::SetUsernamePopup);
    ASSERT_TRUE(screens.background->activeSelf());
    // The held reply keeps the request open, so the sign's delay can be measured in frames
    // whatever the network's speed.
    screens.rig.online.production->setReply("PUT /v2/account", velmora::tools::GameServerReply::Hold);
    screens.Type("Player4821");
    screens.Click(Parts::ContinueButton);
    auto* sign = FindNamedObject(screens.Window(), Parts::Loading);
    screens.Frames(24);  // 0.48 s
    EXPECT_FALSE(sign->activeSelf());
    // Now 26 frames, 0.52 s: the sign appears between 0.48 s and this point and takes the button's
    // place.
    screens.Frames(2);
    ASSERT_TRUE(sign->activeSelf());
    EXPECT_FALSE(FindNamedObject(screens.Window(), Parts::ContinueButton)->activeSelf());
    // The angle is compared by plain subtraction, which works while the turn does not pass 360
    // degrees. A quarter turn in 25 frames is 180 degrees a second.
    const float shownAt = sign->transform().localRotation().eulerAngles().z;
    screens.Frames(25);  // half a second of turning
    EXPECT_NEAR(sign->transform().localRotation().eulerAngles().z - shownAt, 90.0f, 0.5f);

    platform::LogCapture log;
    // Cleared before the release, so that requests following the held one get normal answers.
    screens.rig.online.production->clearReplies();
    screens.rig.online.production->release();
    ASSERT_TRUE(screens.Network([&] { return screens.Top() == Names::SetProfilePicturePopup; }));
    screens.Frames(3);
    EXPECT_EQ(log.count(LogLevel::Info, "Username updated to: Player4821"), 1u);
    // A single entry means the picture popup replaced the name popup and was not stacked on it.
    EXPECT_EQ(screens.popups->PopupStack().size(), 1u);
    EXPECT_FALSE(screens.background->activeSelf());
    EXPECT_EQ(screens.rig.provider->Model->DisplayName(), "Player4821");
    // Choosing the first name does not use up the free change.
    EXPECT_FALSE(screens.rig.provider->Model->NameChangedFree());
}

TEST(EditNamePopupTest, TheThreeStepsTheirRefusalsAndTheSpentFreeChange) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
    screens.Open(Names::ProfilePopup);
    screens.Click(Parts::EditButton);
    screens.Frames(3);
    ASSERT_EQ(screens.Top(), Names::EditUsernamePopup);
    const auto editors = screens.Window().getComponentsInChildren<nk::EditUsernamePopupUI>(false);
    ASSERT_EQ(editors.size(), 1u);
    auto* editor = editors.front();
    auto* field = screens.PartOf<platform::InputField>(Parts::NameInput);

    screens.Type("Admin7");
    screens.Click(Parts::ContinueButton);
    // A refused name leaves the editor on its first step.
    EXPECT_EQ(editor->CurrentStep(), 1);
    EXPECT_EQ(screens.TakeFlyText(), English("Profile_Username_ErrorMessage3"));

    screens.Type("Voldemort");
    screens.Click(Parts::ContinueButton);
    EXPECT_EQ(editor->CurrentStep(), 2);
    EXPECT_EQ(field->text(), "");
    platform::LogCapture log;
    // Differs from the first entry only in its capital, so the repeat is compared with case and
    // the step stays at 2.
    screens.Type("voldemort");
    screens.Click(Parts::ContinueButton);
    EXPECT_EQ(editor->CurrentStep(), 2);
    EXPECT_EQ(log.count(LogLevel::Info, "Names do not match."), 1u);
    EXPECT_EQ(screens.TakeFlyText(), English("Profile_Username_ErrorMessage5"));
    screens.Type("Voldemort");
    screens.Click(Parts::ContinueButton);
    EXPECT_EQ(editor->CurrentStep(), 3);
    // The third step only confirms, so the name can no longer be edited in the field.
    EXPECT_FALSE(field->interactable);

    // The server refuses the name: back to the first step, empty, and the button works again.
    screens.Click(Parts::ContinueButton);
    auto* next = screens.PartOf<platform::Button>(Parts::ContinueButton);
    ASSERT_TRUE(screens.Network([&] { return next->interactable; }));
    EXPECT_EQ(screens.TakeFlyText(), English("Profile_Username_ErrorMessage3"));
    EXPECT_EQ(editor->CurrentStep(), 1);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholder->getComponent<platform::UIText>()->text, "");
    EXPECT_TRUE(field->interactable);
    // A name the server turned down does not spend the free change.
    EXPECT_FALSE(screens.rig.provider->Model->NameChangedFree());

    // One press for each step: enter the name, repeat it, confirm it. The third round sets the
    // same text on the locked field, which changes nothing.
    for (int press = 0; press < 3; ++press) {
        screens.Type("Alicia");
        screens.Click(Parts::ContinueButton);
    }
    ASSERT_TRUE(screens.Network([&] { return screens.Top() == Names::ProfilePopup; }));
    screens.Frames(3);
    EXPECT_EQ(log.count(LogLevel::Info, "Username updated to: Alicia"), 1u);
    // The profile popup underneath was open all along and has to show the new name without being
    // reopened.
    EXPECT_EQ(screens.PartOf<platform::UIText>(Parts::Username)->text, "Alicia");
    EXPECT_TRUE(screens.rig.provider->Model->NameChangedFree());
    EXPECT_EQ(screens.rig.online.production->displayName(screens.rig.userId()), "Alicia");
    screens.TakeFlyText();  // "Successful"
    // With the free change spent, the edit button leaves the profile popup on top and explains
    // itself with a text.
    screens.Click(Parts::EditButton);
    screens.Frames(3);
    EXPECT_EQ(screens.Top(), Names::ProfilePopup);
    EXPECT_EQ(screens.TakeFlyText(), English("Popup_Profile_EditUsername_Error"));
}

TEST(ProfilePopupTest, APictureChoiceOnlyPreviewsAndSaveClosesAtOnceWhileTheUpdateLands) {
    ProfileScreensRig screens;
    ASSERT_TRUE(screens.rig.signedIn && screens.rig.start());
    screens.Open(Names::ProfilePopup);
    const auto cells = screens.ShownCells();
    ASSERT_GE(cells.size(), 3u);
    // Cleared after the popup has opened, so any request counted below would come from the choice
    // itself.
    screens.rig.online.production->clearRequests();
    cells[2]->gameObject().getComponent<platform::Button>()->OnPointerClick({});
    // The preview changes within the press, before any frame or request.
    EXPECT_EQ(screens.PartOf<platform::Image>(Parts::Avatar)->sprite.name, "Avatar2");
    screens.Frames(3);
    EXPECT_EQ(screens.rig.online.production->requests().size(), 0u);

    platform::LogCapture log;
    screens.Click(Parts::SaveButton);
    // Logged during the press itself, so it does not tell that the server has the picture; the
    // wait below does.
    EXPECT_EQ(log.count(LogLevel::Info, "Avatar selection saved to system."), 1u);
    screens.Frames(3);
    EXPECT_TRUE(screens.Top().empty());
    // The popup is already closed here, so the update must not depend on it to reach the model.
    ASSERT_TRUE(screens.Network([&] { return screens.rig.provider->Model->AvatarURL() == std::string("2"); }));
    EXPECT_EQ(screens.rig.online.production->avatarUrl(screens.rig.userId()), "2");
}

}  // namespace

}  // namespace velmora_test
