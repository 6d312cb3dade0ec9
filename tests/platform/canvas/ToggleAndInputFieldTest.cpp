// The canvas's toggle and text field: a toggle tells its listeners of every real change (clicks
// only while interactable), and a text field cuts text at its limit without splitting a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Toggle.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace {

// Two true entries in heard come from one setter call and one click. The repeated setIsOn(true) is
// silent because nothing changed, and SetIsOnWithoutNotify(false) is silent by design but still
// moves the state, so the click that follows turns the toggle back on.
TEST(CanvasToggle, ChangesAreHeardOnceAndClicksOnlyWhileInteractable) {
    platform::Scene scene;
    auto& toggle = scene.createGameObject("Toggle").addComponent<platform::Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.OnPointerClick({});
    toggle.interactable = false;
    // With interactable off the click is ignored: nothing is heard and the toggle keeps its true
    // state.
    toggle.OnPointerClick({});
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle.isOn());
}

TEST(CanvasInputField, TextPastTheLimitIsCutBetweenCharacters) {
    platform::Scene scene;
    auto& field = scene.createGameObject("Field").addComponent<platform::InputField>();
    field.characterLimit = 5;
    std::vector<std::string> heard;
    field.onValueChanged.AddListener([&](const std::string& text) { heard.push_back(text); });
    // The limit counts bytes: "abcd" takes four and the é two more, so a limit of 5 falls inside
    // the é. The whole character goes, and "abcd" is stored and heard.
    field.setText("abcd\xc3\xa9z");  // the 'é' would straddle the limit
    // The field already holds "abcd" after the cut, so this is no change and adds nothing to
    // heard.
    field.setText("abcd");
    field.setText("abcdefgh");
    EXPECT_EQ(heard, (std::vector<std::string>{"abcd", "abcde"}));
}

TEST(CanvasToggle, ItsGraphicShowsExactlyWhileItIsOn) {
    platform::Scene scene;
    auto& object = scene.createGameObject("Toggle");
    auto& toggle = object.addComponent<platform::Toggle>();
    auto& mark = scene.createGameObject("Mark", &object);
    toggle.graphic = &mark;
    toggle.setIsOn(true);
    EXPECT_TRUE(mark.activeSelf());
    // The silent setter skips only the listeners; the graphic must still follow the state.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.activeSelf());
}

TEST(CanvasSlider, AValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    platform::Scene scene;
    auto& slider = scene.createGameObject("Slider").addComponent<platform::Slider>();
    slider.minValue = -10.0f;
    slider.maxValue = 10.0f;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    slider.setValue(12.0f);
    // A quarter of the way along the range of 20 that starts at -10 is -10 + 0.25 x 20 = -5, which
    // is what the listener hears.
    slider.setNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    slider.wholeNumbers = true;
    // Both ties are needed to fix the rounding rule: 2.5 gives 2 where rounding away from zero
    // would give 3, and -3.5 gives -4 where cutting the fraction would give -3.
    slider.setValue(2.5f);
    slider.setValue(-3.5f);
    EXPECT_EQ(heard, (std::vector<float>{10.0f, -5.0f, 2.0f, -4.0f})) << "ties to even";
}

}  // namespace

}  // namespace velmora_test
