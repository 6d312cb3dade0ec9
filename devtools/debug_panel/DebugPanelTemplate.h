#pragma once
// The debug panel's template, as the game ships it: a canvas of its own over every scene, scaled
// from a reference resolution of 800 by 800; a window at the top left with the button bar (lock,
// clear, show all, hide all, close, close for 5 seconds), the row of group buttons, the list and
// the full-size area; the unlock button that alone takes presses while the panel is locked; and,
// inactive, the row, group-button and message-view templates ("TextMessageUI",
// "ActionMessageUI", "ToggleMessageUI", "SliderMessageUI", "InputMessageUI").
#include <memory>

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

inline constexpr const char* DebugPanelTemplateName = "DebugPanel";
// Drawn over every other canvas of the game.
inline constexpr int DebugPanelSortingOrder = 30000;

std::unique_ptr<platform::GameObject> MakeDebugPanelTemplate();

}  // namespace ombrix::gameplay::match3
