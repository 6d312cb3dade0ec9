// The canvas's toggle and text field: a toggle tells its listeners of every real change (clicks
// only while interactable), and a text field cuts text at its limit without splitting a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/InputField.h"
#include "platform/canvas/Toggle.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace {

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
    field.setText("abcd\xc3\xa9z");  // the 'é' would straddle the limit
    field.setText("abcd");
    field.setText("abcdefgh");
    EXPECT_EQ(heard, (std::vector<std::string>{"abcd", "abcde"}));
}

}  // namespace

}  // namespace velmora_test
