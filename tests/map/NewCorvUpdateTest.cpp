// The one-time update announcement: the step's once-per-device rule over the preference, a popup
// that cannot open, and the content's introduction timeline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "map/sequence/NewCorvUpdate.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/map/SequenceFixture.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::map::sequence::NewCorvUpdateManager;
using ombrix::map::sequence::NewCorvUpdateSequenceController;
using Reports = std::vector<std::string>;
// The same constant the step uses, so the fixture and the tests look at the very entry the step
// writes.
constexpr const char* kNewCorvKey = NewCorvUpdateSequenceController::PreferenceKey;

// Runs the step against a real PopupManager over a small catalog. The step and a
// SequenceElementBase sit on one game object, and the step's outcome comes back through that
// element's two callback lists, which append "complete" or "none" to reports. The tests therefore
// check both the outcome and how many times it was reported. Popups need time to open and close,
// so the tests advance the scene with ui.Seconds.
class NewCorvUpdateTest : public ::testing::Test {
protected:
    NewCorvUpdateTest() {
        platform::Log::setConsoleEnabled(false);
        // The preference outlives a fixture. A value left by an earlier test would make the step
        // answer "none" straight away, so the key is removed here and again in the destructor.
        platform::PlayerPrefs::DeleteKey(kNewCorvKey);
        auto& runner = ui.scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        catalog->Add(EmptyWindowPopup(NewCorvUpdateSequenceController::SequencePopup));
        catalog->Add(EmptyWindowPopup("Popup_Other"));
        popups =
            std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), nullptr, runner, container, catalog);
        auto& object = ui.scene.createGameObject("NewCorvStep");
        step = &object.addComponent<NewCorvUpdateSequenceController>();
        auto& connector = object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        connector.OnElementComplete.push_back([this] { reports.push_back("complete"); });
        connector.OnElementNoAction.push_back([this] { reports.push_back("none"); });
        step->Construct(core, popups);
    }
    ~NewCorvUpdateTest() override {
        platform::PlayerPrefs::DeleteKey(kNewCorvKey);
        // The manager is built on this catalog, and one test adds an entry made from the manager.
        // Emptying the catalog undoes any ring of shared pointers between the two.
        catalog->Clear();
        platform::Log::setConsoleEnabled(true);
    }
    void Close(const std::string& name) {
        popups->ClosePopup(name);
        // Half a second lets the closing play out, so a report that hangs on it has arrived when
        // the caller checks.
        ui.Seconds(0.5f);
    }
    bool Open(const std::string& name) const {
        // Searches the whole stack, so a popup covered by another one still counts as open.
        for (const auto& popup : popups->PopupStack())
            if (popup->name() == name) return true;
        return false;
    }

    // Declared first because layer is created from it in its own initializer; members are built in
    // this order and destroyed in reverse.
    UiScene ui;
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    NewCorvUpdateSequenceController* step = nullptr;
    Reports reports;
    platform::LogCapture log;
};

// At level 1 the step stores 1 without showing anything. That stored value is what stops the popup
// at level 5, a level at which a device without the key would get it.
TEST_F(NewCorvUpdateTest, AFreshPlayerIsMarkedAtLevelOneAndNeverSeesIt) {
    core->SetCurrentLevel(1);
    step->StartElementSequence();
    // The default of -1 tells a missing key apart from a stored value.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(kNewCorvKey, -1), 1);
    core->SetCurrentLevel(5);
    step->StartElementSequence();
    EXPECT_EQ(reports, (Reports{"none", "none"}));
    EXPECT_TRUE(popups->PopupStack().empty());
}

// Level 2 with no stored key is the case that shows the popup. The test relies on the shipped
// popup being used in place of the fixture's empty window of the same name, since the prompt is
// looked up inside it later.
TEST_F(NewCorvUpdateTest, AnExistingPlayerSeesItOnceAndItsCloseMarksTheDevice) {
    // The popup the game ships, whose tap prompt closes it.
    catalog->Add(ombrix::map::sequence::MakeNewCorvUpdatePopup(popups));
    core->SetCurrentLevel(2);
    step->StartElementSequence();
    EXPECT_TRUE(Open(NewCorvUpdateSequenceController::SequencePopup));
    // Opening alone stores nothing; the mark comes with the close, so a session that ends in
    // between leaves the device unmarked.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kNewCorvKey));
    ui.Seconds(0.5f);
    // Another popup opens on top and closes again. The step must tell closes apart by name,
    // otherwise this one would end it early.
    popups->OpenPopup("Popup_Other");
    ui.Seconds(0.5f);
    Close("Popup_Other");
    EXPECT_TRUE(reports.empty());
    // Long enough for the whole introduction, whose last act is to switch the prompt on.
    ui.Seconds(4.0f);
    auto* window = popups->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    // Passing true includes inactive children, so a prompt that exists but is still hidden fails
    // on the activeSelf check and not as a missing one.
    auto* prompt = window->getComponentInChildren<ombrix::map::sequence::NewCorvTapToContinueButtonListener>(true);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->gameObject().activeSelf()) << "the introduction ends on the prompt";
    prompt->OnClickListener();
    ui.Seconds(0.5f);
    EXPECT_EQ(reports, Reports{"complete"});
    EXPECT_EQ(platform::PlayerPrefs::GetInt(kNewCorvKey, -1), 1);

    // The key is now stored, so the second start adds "none" in the same call and opens nothing.
    step->StartElementSequence();
    EXPECT_EQ(reports, (Reports{"complete", "none"}));
    EXPECT_TRUE(popups->PopupStack().empty());
}

// No time passes between the start and the checks, so the "none" has to come from within the call.
// Waiting for the close of a popup that did not open would hold the sequence forever. The key
// stays absent, which leaves the announcement for a later start.
TEST_F(NewCorvUpdateTest, APopupThatCannotOpenReportsNoActionAtOnceAndMarksNothing) {
    core->SetCurrentLevel(3);
    catalog->Clear();
    step->StartElementSequence();
    EXPECT_EQ(reports, Reports{"none"});
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kNewCorvKey));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "found no popup Popup_NewCorvFirstTimeUpdate"), 1u);
}

TEST(NewCorvUpdateManagerTest, TheBoxesGrowOneAfterAnotherAndThePromptFollowsTwoSecondsLater) {
    UiScene ui;
    platform::GameObject& content = ui.scene.createGameObject("Content");
    // Kept inactive while it is put together, so that the introduction starts on activation with
    // its references and durations already set.
    content.setActive(false);
    auto& intro = content.addComponent<NewCorvUpdateManager>();
    auto& corvane = content.createChild("Corvane");
    auto& target = content.createChild("Target");
    target.transform().setPosition({5.0f, 0.0f, 0.0f});
    auto& bar = content.createChild("Bar");
    auto& tap = content.createChild("Tap");
    std::vector<platform::GameObject*> boxes;
    for (const char* name : {"Box1", "Box2", "Box3"}) {
        boxes.push_back(&content.createChild(name));
        intro.itemBoxes.emplace_back(boxes.back());
    }
    intro.corvane = &corvane;
    intro.bar = &bar;
    intro.tapToContinue = &tap;
    intro.corvaneTargetPos = &target.transform();
    intro.corvaneMovementDuration = 0.5f;
    intro.itemBoxesScaleDuration = 0.25f;

    content.setActive(true);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(tap.activeSelf());
    EXPECT_EQ(boxes[0]->transform().localScale(), platform::Vector3::zero());
    // The slide (0.5 s) and the bar (0.1 s) come before the boxes.
    ui.Seconds(0.6f + 2 * kFrame);
    EXPECT_NEAR(corvane.transform().position().x, 5.0f, 1e-4f);
    EXPECT_TRUE(bar.activeSelf());
    ui.Seconds(0.25f);
    EXPECT_NEAR(boxes[0]->transform().localScale().x, 1.0f, 0.07f);
    // The second box has had about two frames by now. Were the boxes growing together, it would be
    // near 1 like the first.
    EXPECT_LT(boxes[1]->transform().localScale().x, 0.3f);
    ui.Seconds(0.5f);
    // Compared exactly: the growth has to land on full scale, not merely close to it.
    EXPECT_EQ(boxes[2]->transform().localScale(), platform::Vector3::one());
    EXPECT_FALSE(tap.activeSelf());
    // About 3.25 s in, just short of the prompt's time; the next 0.15 s carries the clock past
    // 3.35 s.
    ui.Seconds(1.9f);
    EXPECT_FALSE(tap.activeSelf());
    ui.Seconds(0.15f);
    EXPECT_TRUE(tap.activeSelf());
    EXPECT_FALSE(bar.activeSelf());

    // Shown again, it starts over.
    content.setActive(false);
    // No frame runs before the checks, so the reset has to happen during activation itself.
    content.setActive(true);
    EXPECT_FALSE(tap.activeSelf());
    EXPECT_EQ(boxes[2]->transform().localScale(), platform::Vector3::zero());
}

}  // namespace
}  // namespace velmora_test
