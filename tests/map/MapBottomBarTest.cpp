// The map's bottom bar: which label plays "up" or "down" as pages change, the highlight that
// follows the selected page's button, and the campaign theme button's popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/menu/MapBottomBar.h"
#include "platform/canvas/Button.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace menu = ombrix::map::menu;
namespace tweens = ombrix::ui::tweens;

constexpr float BottomBarUpScale = 1.2f;
constexpr float BottomBarDownScale = 0.8f;
constexpr float BottomBarHighlightSeconds = 0.25f;

// Builds a sequence of one linear scale tween. The same scale goes on all three axes, which is why
// Scales() can read x alone.
tweens::TweenDataList BottomBarScaleTo(platform::Transform& target, float scale, float seconds) {
    tweens::TweenData entry;
    entry.objectToTween = target;
    entry.tweenType = tweens::TweenType::Scale;
    entry.targetVector = platform::Vector3::one() * scale;
    entry.ease = platform::Ease::Linear;
    entry.duration = seconds;
    tweens::TweenDataList list;
    list.TweenDatas.push_back(entry);
    return list;
}

struct MapBottomBarTest : ::testing::Test {
    MapBottomBarTest() {
        auto& bar = stack.ui.Rect("BottomBar", &stack.ui.Canvas());
        auto& back = stack.ui.Rect("Highlight", &bar);
        highlight = back.getComponent<platform::RectTransform>();
        // No page sits at 999, so a highlight that was never moved cannot pass for one that
        // reached its button.
        highlight->anchoredPosition.x = 999.0f;
        for (int page = 0; page < 3; ++page) {
            auto& object = stack.ui.Rect("Page" + std::to_string(page), &bar);
            // The pages are spread evenly around the middle: page 0 at -200, page 1 at 0 and page
            // 2 at 200. The highlight is checked against these values.
            object.getComponent<platform::RectTransform>()->anchoredPosition.x = 200.0f * static_cast<float>(page - 1);
            object.addComponent<platform::Button>();
            auto& own = object.addComponent<tweens::TweenSequence>();
            // The button scales to the size it already has, so the tween changes nothing visible;
            // it is here for its duration, which TweenDuration() reports.
            own.sequences.push_back(BottomBarScaleTo(object.transform(), 1.0f, BottomBarHighlightSeconds));
            auto& label = stack.ui.Rect("Label", &object);
            labels.push_back(&label.transform());
            auto& labelTweens = label.addComponent<tweens::TweenSequence>();
            // The order is a contract with the animation controller: the first sequence is "up"
            // and the second "down".
            labelTweens.sequences = {BottomBarScaleTo(label.transform(), BottomBarUpScale, 0.1f),
                                     BottomBarScaleTo(label.transform(), BottomBarDownScale, 0.1f)};
            auto& animations = label.addComponent<menu::BottomBarButtonAnimationController>();
            animations.sequence = platform::Ref<tweens::TweenSequence>(&labelTweens);
            auto& button = object.addComponent<menu::MapBottomBarButtonListener>();
            button.Construct(slider);
            button.screenIndex = page;
            button.textAnimationController = platform::Ref<menu::BottomBarButtonAnimationController>(&animations);
            button.background = platform::Ref<platform::RectTransform>(highlight);
            buttons.push_back(&button);
        }
        // Half a second outlasts both the 0.1 s label tweens and the 0.25 s highlight, so each
        // test begins with the opening animation finished.
        stack.ui.Seconds(0.5f);
    }
    std::vector<float> Scales() const {
        std::vector<float> scales;
        for (const auto* label : labels) scales.push_back(label->localScale().x);
        return scales;
    }

    // The stack is declared first and so destroyed last. The raw pointers below refer to objects
    // in its scene and own nothing.
    PopupStack stack;
    std::shared_ptr<ombrix::economy::store::ScriptedSliderMenu> slider =
        std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    platform::RectTransform* highlight = nullptr;
    std::vector<platform::Transform*> labels;
    std::vector<menu::MapBottomBarButtonListener*> buttons;
};

TEST_F(MapBottomBarTest, TheDefaultPagesLabelIsUpWhenTheMapOpens) {
    // Page 1 is the default: its label has played "up", and the other two were left alone rather
    // than played "down".
    EXPECT_EQ(Scales(), (std::vector<float>{1.0f, BottomBarUpScale, 1.0f}));
    EXPECT_FLOAT_EQ(buttons[0]->TweenDuration(), BottomBarHighlightSeconds);
}

TEST_F(MapBottomBarTest, SlidingFromPageTwoToZeroPutsTwoDownZeroUpAndTheHighlightUnderZero) {
    buttons[2]->OnClickListener();
    stack.ui.Seconds(0.5f);
    EXPECT_EQ(Scales(), (std::vector<float>{1.0f, BottomBarDownScale, BottomBarUpScale}));
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x, 200.0f);
    // Leaving page 1 scaled its label to 0.8. Setting it back to 1.0 makes any tween wrongly
    // played on it during the next slide visible.
    labels[1]->setLocalScale(platform::Vector3::one());

    buttons[0]->OnClickListener();
    // Six frames fall inside the 0.25 s move, so the highlight must be strictly between the two
    // buttons; a jump would already be at -200.
    stack.ui.Step(6);
    EXPECT_GT(highlight->anchoredPosition.x, -200.0f) << "the highlight moves over its duration";
    EXPECT_LT(highlight->anchoredPosition.x, 200.0f);
    stack.ui.Seconds(0.5f);
    EXPECT_EQ(Scales(), (std::vector<float>{BottomBarUpScale, 1.0f, BottomBarDownScale}))
        << "the button of a page neither left nor reached does nothing";
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x, -200.0f);
}

TEST_F(MapBottomBarTest, ThePageShownAgainReplaysUpAndPlaysNoDown) {
    buttons[0]->OnClickListener();
    stack.ui.Seconds(0.5f);
    // Without this reset the label would still be at 1.2 from the first click, and a second click
    // that did nothing would pass.
    labels[0]->setLocalScale(platform::Vector3::one());
    buttons[0]->OnClickListener();
    stack.ui.Seconds(0.5f);
    // A final 1.2 also rules out "down", which would have left the label of the page shown again
    // at 0.8.
    EXPECT_FLOAT_EQ(labels[0]->localScale().x, BottomBarUpScale);
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x, -200.0f);
}

TEST(CampaignThemeMapButton, OpensTheCampaignThemePopup) {
    PopupStack stack;
    stack.Add(menu::CampaignThemeMapButtonListener::CampaignThemePopup);
    auto& object = stack.ui.Rect("Campaign");
    object.addComponent<platform::Button>();
    auto& button = object.addComponent<menu::CampaignThemeMapButtonListener>();
    button.Construct(stack.manager);
    // One frame passes between wiring the button and using it. The listener is then called
    // directly, so no pointer input is needed.
    stack.ui.Step();
    button.OnClickListener();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_CampaignTheme");
}

}  // namespace
}  // namespace velmora_test
