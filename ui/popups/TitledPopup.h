#pragma once
// The plainest popup built in code: a panel with a title line above its middle and one button
// below it, with or without a label. The window's developer popup is one, and so is any stand-in
// popup that needs a text to read and a button to click. Its parts are named "Title" and the
// button's name (its label "Label"), so a caller reaches them in the shown window by name.
// Positions and sizes are canvas units from the parent's centre.
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/Popup.h"

namespace ombrix::ui::popups {

struct TitledPopupSpec {
    // The popup's asset name and its content's object name.
    std::string name;
    std::string contentName;
    std::string title;
    std::string buttonName = "Ok";
    // Without a label the button is its colour alone.
    std::string buttonLabel;

    platform::Vector2 panelSize{320, 220};
    platform::Color panelColour = palette::Panel;
    platform::Vector2 titleAt{0, 60};
    platform::Vector2 titleSize{280, 50};
    float titleFont = 34.0f;
    platform::Color titleColour = palette::Ink;
    platform::Vector2 buttonAt{0, -50};
    platform::Vector2 buttonSize{160, 64};
    platform::Color buttonColour = palette::Go;
    float labelFont = 24.0f;
    platform::Color labelColour = palette::Label;
};

// The popup with its content template built; the caller adds it to a catalog.
std::shared_ptr<Popup> MakeTitledPopup(const TitledPopupSpec& spec);

}  // namespace ombrix::ui::popups
