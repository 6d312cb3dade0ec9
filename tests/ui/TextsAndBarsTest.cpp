// The small texts and bars: the version text, the test users' commit and level texts that follow
// the flag, the win's coin text, the time text, a group of texts sharing the fitted size of the
// longest, a fill bar's tweens, a slider that hides an empty fill, and the top bar's animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CommitHashLoader.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/content/TextAsset.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Resources.h"
#include "tests/support/Inventory.h"
#include "tests/support/ScopedSetting.h"
#include "tests/ui/UiScene.h"
#include "ui/bars/FillBarController.h"
#include "ui/bars/SliderController.h"
#include "ui/screens/GameTopBarUI.h"
#include "ui/texts/DebugTexts.h"
#include "ui/texts/GameplayReachCoinText.h"
#include "ui/texts/TimerTextController.h"
#include "ui/texts/TmpTextGroup.h"

namespace velmora_test {
namespace {

using ombrix::data::CoreDataModel;
using platform::UIText;

// Forty characters, the length of a full hash, with a different character at each of the first
// sixteen places, so the check for "01234567" proves that the first eight are shown.
constexpr const char* kCommit = "0123456789abcdef0123456789abcdef01234567";

TEST(DebugTextsTest, OnlyATestUserSeesTheCommitAndLevelTextsAndTheFlagSwitchesThemWithoutAReload) {
    UiScene ui;
    // Stands in for the shipped resources while this object is in scope. Just the path
    // "commit-hash" finds an asset; any other lookup gets null.
    platform::ScopedResources shipped(
        platform::ResourcesInfo{[](const std::string& path) -> std::shared_ptr<platform::Object> {
            return path == "commit-hash" ? std::make_shared<platform::TextAsset>(kCommit) : nullptr;
        }});
    auto model = std::make_shared<CoreDataModel>();
    model->SetCurrentLevel(12);
    platform::GameObject& commitObject = ui.Rect("Commit");
    auto& commit = commitObject.addComponent<ombrix::ui::texts::CommitHashText>();
    commit.tmpText = &commitObject.addComponent<UIText>();
    commit.Construct(std::make_shared<ombrix::utilities::common::CommitHashLoader>(), model);
    platform::GameObject& levelObject = ui.Rect("Level");
    auto& level = levelObject.addComponent<ombrix::ui::texts::CurrentLevelDebugText>();
    level.tmpText = &levelObject.addComponent<UIText>();
    level.Construct(model);

    // A new model has no test user, so both texts are hidden as soon as Construct has run, before
    // the flag has changed at all.
    EXPECT_FALSE(commit.tmpText->enabled());
    EXPECT_FALSE(level.tmpText->enabled());
    model->SetIsTestUser(true);
    EXPECT_TRUE(commit.tmpText->enabled());
    EXPECT_TRUE(level.tmpText->enabled());
    EXPECT_EQ(commit.tmpText->VisibleText(), "01234567");
    EXPECT_EQ(level.tmpText->text, "Level 12");
    // A level change alone refreshes nothing; the flag's next change does.
    model->SetCurrentLevel(13);
    EXPECT_EQ(level.tmpText->text, "Level 12");
    model->SetIsTestUser(false);
    EXPECT_FALSE(level.tmpText->enabled());
    // Switching the flag off also rewrites the text. The label is hidden but already holds level
    // 13, so it would not show an old number when it is next switched on.
    EXPECT_EQ(level.tmpText->text, "Level 13");

    // Destroyed, a text hears the model no more.
    levelObject.destroy();
    ui.Step();
    // The flag's change still reaches the commit text, which shows that the model goes on
    // notifying after one of its listeners was destroyed.
    model->SetIsTestUser(true);
    EXPECT_TRUE(commit.tmpText->enabled());
}

TEST(VersionTextTest, ShowsTheApplicationsVersion) {
    ScopedSetting version("VELMORA_BUILD_VERSION", "1.4.2");
    UiScene ui;
    platform::GameObject& object = ui.Rect("Version");
    // The label is assigned before the activation, since the text is written when the object wakes
    // and no call from the test asks for it.
    object.setActive(false);
    auto& text = object.addComponent<ombrix::ui::texts::VersionText>();
    text.verisonText = &object.addComponent<UIText>();
    object.setActive(true);
    EXPECT_EQ(text.verisonText->text, "Version: 1.4.2");
}

TEST(GameplayReachCoinTextTest, ShowsTheWinsCoinsAndFollowsThem) {
    UiScene ui;
    auto carrier = std::make_shared<ombrix::ui::texts::GameplayReachCoinText::Carrier>();
    carrier->Data = SharedInventory({{"VirtualCurrency", 40}});
    platform::GameObject& object = ui.Rect("Coins");
    // The label is added before the coin text, which is never handed it and has to find it on its
    // own object.
    auto& label = object.addComponent<UIText>();
    auto& text = object.addComponent<ombrix::ui::texts::GameplayReachCoinText>();
    text.Construct(carrier);
    EXPECT_EQ(label.text, "40");
    auto more = Inventory({{"VirtualCurrency", 25}});
    // No call is made on the text here: the change in the inventory is enough to move the label
    // from 40 to 40 + 25 = 65.
    carrier->Data->Add(more);
    EXPECT_EQ(label.text, "65");

    platform::LogCapture log;
    // An inventory without the currency gives one warning and leaves the label alone, so it keeps
    // 65 rather than falling to 0 or going blank.
    carrier->Data = std::make_shared<ombrix::data::ConsumableData>();
    text.Construct(carrier);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "no VirtualCurrency"), 1u);
    EXPECT_EQ(label.text, "65");
}

TEST(TimerTextControllerTest, ShowsHoursOfTheDayMinutesAndSeconds) {
    UiScene ui;
    platform::GameObject& object = ui.Rect("Timer");
    auto& timer = object.addComponent<ombrix::ui::texts::TimerTextController>();
    timer.timerText = &object.addComponent<UIText>();
    // The first case is 26 hours, 3 minutes and 4 seconds in all. Whole days are dropped, so the
    // hours read 02 and not 26, and the display goes back to 00 after 23:59:59.
    const std::pair<platform::TimeSpan, const char*> cases[] = {
        {platform::TimeSpan::FromDays(1) + platform::TimeSpan(2, 3, 4), "02:03:04"},
        {platform::TimeSpan(0, 0, 9), "00:00:09"},
        {platform::TimeSpan(23, 59, 59), "23:59:59"},
    };
    for (const auto& [time, expected] : cases) {
        timer.UpdateTimer(time);
        EXPECT_EQ(timer.timerText->text, expected);
    }
}

class TmpTextGroupTest : public ::testing::Test {
protected:
    UIText& Text(const std::string& text, platform::Vector2 box = {200, 100}) {
        platform::GameObject& object = ui.Rect("Text", nullptr, box, false);
        auto& label = object.addComponent<UIText>();
        label.text = text;
        // A starting size that none of the tests expects, so a text still at 30 was not reached by
        // the resize.
        label.fontSize = 30;
        return label;
    }
    UiScene ui;
    // Both references are filled by member initialisers, which run in the order of declaration, so
    // the scene above must stay ahead of them.
    platform::GameObject& groupObject = ui.Rect("Group");
    ombrix::ui::texts::TmpTextGroup& group = groupObject.addComponent<ombrix::ui::texts::TmpTextGroup>();
};

// The fixed measurer: a character is half the font size wide, so 8 characters fit 200 at 50.
TEST_F(TmpTextGroupTest, EveryTextTakesTheFittedSizeOfTheLongestVisibleText) {
    // Tags do not count towards the length: this text has 9 characters with its tags but 2 visible
    // ones, against 6 and 8 for the others. Eight characters at half of size 50 fill the 200 units
    // exactly.
    UIText& shortText = Text("<b>ab</b>");
    UIText& middle = Text("abcdef");
    UIText& longest = Text("<color=red>abcdefgh</color>");
    for (UIText* text : {&shortText, &middle, &longest}) group.AddTmpText(*text);
    // Adding a text a second time changes nothing; the group still holds three.
    group.AddTmpText(middle);
    EXPECT_EQ(group.tmpTexts.size(), 3u);
    group.Resize();
    for (UIText* text : {&shortText, &middle, &longest}) {
        EXPECT_NEAR(text->fontSize, 50.0f, 0.05f);
        // Automatic sizing has to be off afterwards, or each text would go back to a size of its
        // own and the group would no longer match.
        EXPECT_FALSE(text->enableAutoSizing);
    }
}

TEST_F(TmpTextGroupTest, TheFirstOfTwoEqualLongestTextsDecides) {
    // Equal lengths in boxes of different widths: the first box's fit wins.
    UIText& first = Text("abcd", {100, 100});
    // In its own box this text could grow well past 50, as 4 characters at size 50 take just 100
    // of the 400 units. Its 50 therefore comes from the first text's box.
    UIText& second = Text("wxyz", {400, 100});
    group.AddTmpText(first);
    group.AddTmpText(second);
    group.Resize();
    EXPECT_NEAR(second.fontSize, 50.0f, 0.05f);
}

TEST_F(TmpTextGroupTest, OneTextIsFittedEvenWhenInactiveAndAGroupResizesWhenItStarts) {
    UIText& only = Text("abcd", {100, 100});
    // A group's one text is measured although its object is inactive: 4 characters at half of 50
    // fill the 100 units.
    only.gameObject().setActive(false);
    group.AddTmpText(only);
    group.Resize();
    EXPECT_NEAR(only.fontSize, 50.0f, 0.05f);

    platform::GameObject& later = ui.Rect("Later");
    later.setActive(false);
    auto& starting = later.addComponent<ombrix::ui::texts::TmpTextGroup>();
    UIText& text = Text("abcdefgh", {400, 100});
    starting.AddTmpText(text);
    // Nothing calls Resize on this group; the step after the activation starts it, and the start
    // does the fitting. By width alone 8 characters could reach size 100 in 400 units, so the
    // expected 72 comes from another limit.
    later.setActive(true);
    ui.Step();
    EXPECT_NEAR(text.fontSize, 72.0f, 0.05f);
}

TEST(FillBarControllerTest, AChangeTweensFromTheCurrentFillAndReportsItsEnd) {
    UiScene ui;
    platform::GameObject& object = ui.Rect("Bar");
    auto& bar = object.addComponent<ombrix::ui::bars::FillBarController>();
    bar.fillBar = &object.addComponent<platform::Image>();
    bar.fillBar->type = platform::Image::Type::Filled;
    int ended = 0;
    bar.FillBarAmountChanged = [&] { ++ended; };
    // Sets the fill at once, without a tween, and does not call the callback.
    bar.SetFillBarAmount(0.5f);
    EXPECT_EQ(ended, 0);
    // The first argument is added to the current fill and is not the target: 0.5 + 0.25 = 0.75,
    // reached over one second.
    bar.ChangeFillBarAmount(0.25f, 1.0f);
    ui.Seconds(0.5f);
    EXPECT_GT(bar.fillBar->fillAmount(), 0.5f);
    EXPECT_LT(bar.fillBar->fillAmount(), 0.75f);
    EXPECT_EQ(ended, 0);
    // Brings the total to 1.02 seconds, a little past the tween's end, so that the last frame and
    // the callback are both in. The callback must come once, and not while the fill is still
    // moving.
    ui.Seconds(0.52f);
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount(), 0.75f);
    EXPECT_EQ(ended, 1);
}

TEST(SliderControllerTest, AnEmptySliderHidesItsFill) {
    UiScene ui;
    platform::GameObject& object = ui.Rect("Slider");
    // Inactive until the fill rect is set, because the controller already hides the fill on
    // activation: the slider starts at 0 and has not changed its value by then.
    object.setActive(false);
    platform::GameObject& fill = ui.Rect("Fill", &object);
    fill.addComponent<platform::Image>();
    auto& slider = object.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    object.addComponent<ombrix::ui::bars::SliderController>();
    object.setActive(true);
    EXPECT_FALSE(fill.activeSelf());
    // Exactly 0 hides the fill, and 0.01 is already enough to show it. Going up, down and up again
    // checks that each change of the value is followed, not just the first.
    const std::pair<float, bool> steps[] = {{0.2f, true}, {0.0f, false}, {0.01f, true}};
    for (const auto& [value, shown] : steps) {
        slider.setValue(value);
        EXPECT_EQ(fill.activeSelf(), shown) << value;
    }
}

TEST(GameTopBarUITest, PlaysTheAnimatorStateTheSignalNames) {
    UiScene ui;
    auto bus = std::make_shared<platform::SignalBus>();
    using Signal = ombrix::signals::IPreWinScreenTopBarEvent::TopBarPreWinScreenAnimation;
    bus->DeclareSignal<Signal>();
    platform::GameObject& object = ui.Rect("TopBar");
    auto& bar = object.addComponent<ombrix::ui::screens::GameTopBarUI>();
    bar.animator = &object.addComponent<platform::Animator>();
    // With two states to choose from, and "Cheer" not the first, finding it current shows that the
    // name in the signal picked it.
    bar.animator->addState("Idle", 1.0f);
    bar.animator->addState("Cheer", 1.0f);
    bar.Construct(bus);
    bus->Fire(Signal{"Cheer"});
    EXPECT_EQ(bar.animator->GetCurrentAnimatorStateInfo(0).name, "Cheer");
    object.destroy();
    ui.Step();
    // The bar was the one subscriber on this bus, so a count of 0 once the step has carried out
    // the destruction proves that it let go of its subscription.
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

}  // namespace
}  // namespace velmora_test
