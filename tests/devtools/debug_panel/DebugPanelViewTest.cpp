// The debug panel as a player of a development build meets it, made from its template on a scene
// stepped by the frame loop and pressed through the canvas's pointer: groups shown by their
// buttons, redraws held while a field is typed in, the full-size display, the lock, the five
// seconds' close, and the editors of typed variables, a reused view included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelTemplate.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "devtools/debug_panel/DebugVariable.h"
#include "devtools/debug_panel/DebugVariableMessage.h"
#include "foundation/common/OmbUtil.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UICanvas.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

using ombrix::gameplay::match3::DebugPanel;
using ombrix::gameplay::match3::DebugPanelEntryUI;
using ombrix::gameplay::match3::DebugPanelUI;
using ombrix::gameplay::match3::DebugVariableMessage;
using ombrix::gameplay::match3::DebugVariableOf;
using ombrix::gameplay::match3::DebugVariableRange;
using ombrix::gameplay::match3::MessageUI;

// Seconds of game time per step, so fifty steps make one second.
constexpr float frame = 0.02f;

// Each test gets its own loop, scene and panel, while the model behind them is static and shared.
// Input goes through pointer and time passes only through Step, so a test decides exactly which
// frame a change may appear in.
class DebugPanelView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
        ASSERT_TRUE(ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild());
    }

    DebugPanelView() {
        scene.attach(loop);
        // The model is cleared before the panel is made, because making the panel posts its
        // settings group; clearing afterwards would wipe those entries.
        DebugPanel::Clear();
        panelTemplate = ombrix::gameplay::match3::MakeDebugPanelTemplate();
        panel = DebugPanelUI::CreateViewUI(scene, panelTemplate.get());
    }
    // The destructor's body runs before the members are destroyed, so the posts go while the panel
    // that the settings variables act on still exists.
    ~DebugPanelView() override { DebugPanel::Clear(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.step(frame);
    }
    // A press and release at the middle of the object, as the window's pointer gives it.
    void Tap(const platform::GameObject& object) {
        // The corners are only as fresh as the last layout, so without this a row that has just
        // appeared or moved would be pressed at its old place.
        platform::CanvasSystem::Layout(scene);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 40) and
        // (300, 80) give (200, 60).
        pointer.Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    }
    void Tap(const platform::Component& part) { Tap(part.gameObject()); }
    // A panel starts locked and then reacts to its unlock button but not to its rows, so tests
    // that press anything else call this first. A failed assertion here leaves only the helper;
    // the test itself carries on.
    void Unlock() {
        Tap(*panel->unlockButton);
        ASSERT_FALSE(panel->isLocked());
    }
    // The rows the list shows now, by entry name.
    DebugPanelEntryUI* Row(const std::string& name) {
        // The list may hold infos that are out of view or have no body, so both are checked before
        // the title is compared. The cast is unchecked and relies on the bodies being entry rows.
        for (auto& info : panel->virtualizedScroll->infos) {
            auto* row = static_cast<DebugPanelEntryUI*>(info.body.get());
            if (info.visible && row && row->title && row->title->text == name) return row;
        }
        return nullptr;
    }
    // Null when the entry has no visible row, and also when its row has no message view.
    MessageUI* View(const std::string& name) {
        DebugPanelEntryUI* row = Row(name);
        return row ? row->messageUI.get() : nullptr;
    }
    // Two frames are needed: the first makes the button of a group that was just posted, and the
    // second draws the rows once the button has been pressed.
    void ShowGroup(const std::string& group) {
        Step();
        ASSERT_NE(panel->GroupButton(group), nullptr);
        Tap(*panel->GroupButton(group));
        Step();
    }

    // The order of these members matters, as they are destroyed in reverse: pointer goes before
    // the scene it refers to, and the scene before the loop it is attached to.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    // Fixed window positions in the tests, such as (790, 10), count on this size.
    platform::ScopedScreen screen{platform::ScreenInfo{800, 800}};
    platform::Scene scene;
    platform::EventSystem pointer{scene};
    std::unique_ptr<platform::GameObject> panelTemplate;
    // Not owned here: the panel lives in the scene. It stays null if none could be made.
    DebugPanelUI* panel = nullptr;
};

TEST_F(DebugPanelView, StartsLockedWithItsSettingsAndEveryGroupHidden) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DebugPanelUI::Instance(), panel);
    EXPECT_EQ(panel->gameObject().name(), "DebugPanelUI");
    EXPECT_TRUE(panel->isLocked());
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0.5f);
    // The five settings are in the model as soon as the panel exists, before any frame has run;
    // only the group's button waits for the step below.
    EXPECT_EQ(DebugPanel::GetEntries(DebugPanelUI::SettingsGroup).size(), 5u);
    Step();
    ASSERT_NE(panel->GroupButton(DebugPanelUI::SettingsGroup), nullptr);
    EXPECT_TRUE(panel->groupVisibile().empty());
    EXPECT_TRUE(panel->virtualizedScroll->infos.empty());
}

TEST_F(DebugPanelView, ANewGroupIsListedOnlyOnceItsButtonOrShowAllIsPressed) {
    Unlock();
    DebugPanel::Log("speed", "Board", 3);
    Step();
    auto* button = panel->GroupButton("Board");
    ASSERT_NE(button, nullptr);
    // Half opacity marks a hidden group's button and full opacity a shown one.
    EXPECT_FLOAT_EQ(button->background->color().a, 0.5f);
    EXPECT_EQ(Row("speed"), nullptr);

    Tap(*button);
    Step();
    EXPECT_FLOAT_EQ(button->background->color().a, 1.0f);
    ASSERT_NE(View("speed"), nullptr);
    EXPECT_EQ(View("speed")->text->text, "3");
    // "Int" is the name of a settings entry, used to show that pressing one group's button leaves
    // the others as they were, while show-all brings in the settings as well.
    EXPECT_EQ(Row("Int"), nullptr) << "the settings stay hidden";

    Tap(*panel->hideAllButton);
    Step();
    EXPECT_EQ(Row("speed"), nullptr);
    Tap(*panel->showAllButton);
    Step();
    EXPECT_NE(Row("speed"), nullptr);
    EXPECT_NE(Row("Int"), nullptr);

    // A new value refreshes the row in place.
    DebugPanel::Log("speed", "Board", 4);
    Step();
    EXPECT_EQ(View("speed")->text->text, "4");
}

TEST_F(DebugPanelView, LockedThePanelIsHalfSeenAndLetsPressesThrough) {
    int runs = 0;
    // A callable posted as a value becomes an action that its row runs when pressed.
    DebugPanel::Log("reshuffle", "Board", [&runs] { ++runs; });
    Unlock();
    ShowGroup("Board");
    MessageUI* action = View("reshuffle");
    ASSERT_NE(action, nullptr);
    Tap(*action);
    EXPECT_EQ(runs, 1);

    Tap(*panel->lockButton);
    EXPECT_TRUE(panel->isLocked());
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0.5f);
    EXPECT_FALSE(panel->controls->activeSelf());
    // No frame has run since the lock, so action is still the same view and the lock takes effect
    // within the press itself.
    Tap(*action);
    EXPECT_EQ(runs, 1) << "a locked panel takes no press";
    platform::CanvasSystem::Layout(scene);
    const auto corners = action->gameObject().getComponent<platform::RectTransform>()->GetWorldCorners();
    // Nothing at all is hit, so the press passes on to whatever lies beneath instead of being
    // swallowed by the panel.
    EXPECT_EQ(pointer.Hit({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f}), nullptr);
}

TEST_F(DebugPanelView, WhileAFieldIsTypedInPostsWaitAndTheFirstFrameAfterRedraws) {
    std::string stored = "abc";
    auto text = std::make_shared<DebugVariableOf<std::string>>([&] { return stored; },
                                                               [&](std::string v) { stored = std::move(v); });
    DebugPanel::Log("name", "Player", text);
    Unlock();
    ShowGroup("Player");
    MessageUI* field = View("name");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->input, nullptr);
    // Focus is what holds the redraws back, so the field must really have it before anything is
    // posted.
    Tap(*field);
    ASSERT_TRUE(field->input->isFocused());
    pointer.Type("d");
    EXPECT_EQ(stored, "abcd") << "a text is set on every change";

    DebugPanel::Log("coins", "Player", 10);
    Step(3);
    // Three frames pass and the full redraw is still owed, not lost: the new row is missing and
    // the typed text is untouched.
    EXPECT_TRUE(panel->isDirtyFull());
    EXPECT_EQ(Row("coins"), nullptr);
    EXPECT_EQ(field->input->text(), "abcd");

    pointer.Tap({790.0f, 10.0f});  // nothing there: the field lets go
    ASSERT_FALSE(field->input->isFocused());
    // One frame is enough, since the redraw was already marked as due; nothing needs to be posted
    // again.
    Step();
    EXPECT_FALSE(panel->isDirtyFull());
    EXPECT_NE(Row("coins"), nullptr);
}

TEST_F(DebugPanelView, ALongTextOpensInTheFullSizeAreaAndComesBack) {
    DebugPanel::Log("short", "Texts", std::string(20, 's'));
    DebugPanel::Log("long", "Texts", std::string(21, 'l'));
    Unlock();
    ShowGroup("Texts");
    ASSERT_NE(Row("short"), nullptr);
    // Twenty characters still fit the row, so the button appears only from the twenty-first on.
    EXPECT_FALSE(Row("short")->moreButton->gameObject().activeSelf());
    ASSERT_TRUE(Row("long")->moreButton->gameObject().activeSelf());

    // The switch happens within the press, without a frame in between. The text is shown by an
    // entry view of its own, fullScreenEntryUI, while the list is switched off.
    Tap(*Row("long")->moreButton);
    EXPECT_TRUE(panel->expandedMessage->activeSelf());
    EXPECT_FALSE(panel->list->activeSelf());
    EXPECT_EQ(panel->fullScreenEntryUI->title->text, "long");
    ASSERT_NE(panel->fullScreenEntryUI->messageUI, nullptr);
    EXPECT_EQ(panel->fullScreenEntryUI->messageUI->text->text, std::string(21, 'l'));

    // The same kind of button that opens the full size also closes it when pressed on the
    // full-size view.
    Tap(*panel->fullScreenEntryUI->moreButton);
    EXPECT_FALSE(panel->expandedMessage->activeSelf());
    EXPECT_TRUE(panel->list->activeSelf());
}

TEST_F(DebugPanelView, CloseForFiveSecondsHidesThePanelForFiveSecondsOfGameTime) {
    Unlock();
    Tap(*panel->close5Button);
    Step();
    EXPECT_FALSE(panel->visible());
    // Closing also locks the panel, so it comes back locked once the time is up.
    EXPECT_TRUE(panel->isLocked());
    // 4.9 / 0.02 is 245 frames, which with the one above makes 246, or 4.92 seconds: still hidden.
    // Ten more reach 256 frames, or 5.12 seconds, just past the five.
    Step(static_cast<int>(4.9f / frame));
    EXPECT_FALSE(panel->visible());
    Step(10);
    EXPECT_TRUE(panel->visible());
}

TEST_F(DebugPanelView, TheScaleSettingRoundsToTensTiesToEven) {
    const auto entries = DebugPanel::GetEntries(DebugPanelUI::SettingsGroup);
    ASSERT_FALSE(entries.empty());
    // Both casts are unchecked and count on the scale being the first of the settings, held as a
    // float range. A change in the order of the settings has to be carried over here.
    const auto& message = static_cast<const DebugVariableMessage&>(*entries.front()->message);
    const auto scale = std::static_pointer_cast<DebugVariableRange<float>>(message.variable);
    ASSERT_NE(scale->AsRange(), nullptr);
    EXPECT_EQ(scale->min, 500.0f);
    EXPECT_EQ(scale->max, 1000.0f);
    auto* scaler = panel->gameObject().getComponent<platform::CanvasScaler>();
    // The value is rounded in tens: 73.4 becomes 73, hence 730. Below, 745 is a tie at 74.5 and
    // goes to the even 74, hence 740 and not 750.
    scale->Set(734.0f);
    EXPECT_EQ(scaler->referenceResolution, platform::Vector2(730.0f, 730.0f));
    // Reading the variable back gives the rounded value, not the 734 that was set.
    EXPECT_EQ(scale->Get(), 730.0f);
    scale->Set(745.0f);
    EXPECT_EQ(scaler->referenceResolution.x, 740.0f);
}

TEST_F(DebugPanelView, EachVariableTypeGetsItsEditor) {
    int ranged = 0;
    int free = 1;
    bool flag = false;
    // The range is what earns this int a slider; the next one, without bounds, gets a text field.
    DebugPanel::Log(
        "ranged", "Vars",
        std::make_shared<DebugVariableRange<int>>([&] { return ranged; }, [&](int v) { ranged = v; }, 0, 8));
    DebugPanel::Log("free", "Vars",
                    std::make_shared<DebugVariableOf<int>>([&] { return free; }, [&](int v) { free = v; }));
    DebugPanel::Log("flag", "Vars",
                    std::make_shared<DebugVariableOf<bool>>([&] { return flag; }, [&](bool v) { flag = v; }));
    Unlock();
    ShowGroup("Vars");

    MessageUI* slider = View("ranged");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->slider, nullptr);
    EXPECT_TRUE(slider->slider->wholeNumbers);
    EXPECT_EQ(slider->slider->maxValue, 8.0f);
    slider->slider->setValue(2.5f);
    // 2.5 lies halfway between 2 and 3 and goes to the even 2, in the variable as well as in the
    // label.
    EXPECT_EQ(ranged, 2) << "whole numbers, ties to even";
    EXPECT_EQ(slider->valueText->text, "2");

    MessageUI* input = View("free");
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->input, nullptr);
    EXPECT_EQ(input->input->text(), "1");
    Tap(*input);
    // Typing goes on after the "1" already there: the 2 is taken and the x refused, which leaves
    // "12".
    pointer.Type("2x");
    EXPECT_EQ(input->input->text(), "12") << "an int field takes digits only";
    // Unlike a text variable, which is set at each keystroke, an int keeps its old value until the
    // line break submits the field.
    EXPECT_EQ(free, 1) << "committed only on submit";
    pointer.Type("\n");
    EXPECT_EQ(free, 12);

    MessageUI* toggle = View("flag");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->toggle, nullptr);
    Tap(*toggle->toggle);
    EXPECT_TRUE(flag);
}

TEST_F(DebugPanelView, AReusedInputViewCommitsOnlyToTheVariableItNowShows) {
    int first = 1;
    int second = 2;
    DebugPanel::Log("value", "Vars",
                    std::make_shared<DebugVariableOf<int>>([&] { return first; }, [&](int v) { first = v; }));
    Unlock();
    ShowGroup("Vars");
    const MessageUI* before = View("value");
    ASSERT_NE(before, nullptr);

    // Another variable under the same name: a new message, and the row's view comes back from the
    // reserve for it.
    DebugPanel::Log("value", "Vars",
                    std::make_shared<DebugVariableOf<int>>([&] { return second; }, [&](int v) { second = v; }));
    Step();
    MessageUI* after = View("value");
    // The very same view object is back, which is the point of the test: whatever tied it to the
    // first variable must be gone by now.
    ASSERT_EQ(after, before);
    EXPECT_EQ(after->input->text(), "2");
    Tap(*after);
    // The 5 follows the "2" on show, so 25 is submitted. Had the view kept its old tie, first
    // would have changed as well.
    pointer.Type("5\n");
    EXPECT_EQ(second, 25);
    EXPECT_EQ(first, 1);
}

TEST_F(DebugPanelView, DraggingTheListUpBringsItsLaterRowsIntoView) {
    for (int i = 0; i < 20; ++i) DebugPanel::Log("row " + std::to_string(i), "Many", i);
    Unlock();
    ShowGroup("Many");
    ASSERT_NE(Row("row 0"), nullptr);
    // Twenty rows do not fit, and those out of view are not shown, so a null here means not
    // scrolled to, not missing from the model.
    ASSERT_EQ(Row("row 19"), nullptr);
    platform::CanvasSystem::Layout(scene);
    const auto corners = panel->list->getComponent<platform::RectTransform>()->GetWorldCorners();
    // Starts in the middle of the list's width, 20 units above its lower edge, to leave room for
    // an upward drag.
    const platform::Vector2 from{(corners[0].x + corners[2].x) / 2.0f, corners[0].y + 20.0f};
    // 780 units up, short of the list's end (about 790 for twenty rows in this window).
    pointer.PointerDown(from);
    // 26 moves of 30 units make the 780, and the release is at the last move's position, so it
    // adds no distance.
    for (int i = 1; i <= 26; ++i) pointer.PointerMove({from.x, from.y + 30.0f * static_cast<float>(i)});
    pointer.PointerUp({from.x, from.y + 780.0f});
    EXPECT_NE(Row("row 19"), nullptr);
    EXPECT_EQ(Row("row 0"), nullptr);
}

TEST_F(DebugPanelView, ClearEmptiesTheModelAndTheGroupButtons) {
    DebugPanel::Log("a", "Board", 1);
    Unlock();
    ShowGroup("Board");
    // The press empties the model, settings included, and removes the group buttons at once; the
    // rows on show go with the next frame.
    Tap(*panel->clearButton);
    EXPECT_EQ(panel->GroupButton("Board"), nullptr);
    EXPECT_TRUE(DebugPanel::GetEntries().empty());
    Step();
    EXPECT_TRUE(panel->virtualizedScroll->infos.empty());
}

TEST(DebugPanelStartUp, APanelAlreadyInTheSceneIsUsedAndAMissingTemplateMakesNone) {
    setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
    platform::Scene scene;
    // With neither a panel in the scene nor a template to copy, the result is null and the scene
    // stays empty.
    EXPECT_EQ(DebugPanelUI::CreateViewUI(scene, nullptr), nullptr);
    EXPECT_EQ(scene.rootCount(), 0u);
    auto& placed = scene.createGameObject("Placed").addComponent<DebugPanelUI>();
    const auto panelTemplate = ombrix::gameplay::match3::MakeDebugPanelTemplate();
    // The panel already placed wins over the template: it is returned as it is and no second root
    // object appears.
    EXPECT_EQ(DebugPanelUI::CreateViewUI(scene, panelTemplate.get()), &placed);
    EXPECT_EQ(scene.rootCount(), 1u);
    // There is no fixture here to clear the shared model, so the test does it itself before its
    // scene goes.
    DebugPanel::Clear();
}

}  // namespace
