#pragma once
// The plainest popup built in code: a panel with a title line above its middle and its buttons
// below it, each with or without a label. The window's developer popup is one, and so are the
// map's menu, level-entry and account notices and any stand-in popup that needs a text to read
// and a button to click. Its parts are named "Title" (or the description's title name) and each
// button's name (its label "Label", or the description's label name), so a caller reaches them in
// the shown window by name. Positions and sizes are canvas units from the parent's centre; a part
// given a span stretches between two anchors of its parent instead.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/Popup.h"

namespace ombrix::ui::popups {

class PopupManager;

// A part that spans its parent between two anchors rather than sitting at a point with a size.
struct ScreenSpan {
    platform::Vector2 min;
    platform::Vector2 max;
};

struct TitledPopupButton {
    std::string name;
    // Without a label the button is its colour alone.
    std::string label;
    // A labelled button shows its label even while the text is empty (a price set when it opens).
    bool labelled = false;
    platform::Vector2 at{0, -50};
    platform::Vector2 size{160, 64};
    std::optional<ScreenSpan> span;
    platform::Color colour = palette::Go;
};

struct TitledPopupSpec {
    // The popup's asset name and its content's object name.
    std::string name;
    std::string contentName;
    std::string title;
    std::string titleName = "Title";
    std::string buttonName = "Ok";
    // Without a label the button is its colour alone; with no button name there is no button.
    std::string buttonLabel;
    std::string labelName = "Label";

    platform::Vector2 panelSize{320, 220};
    std::optional<ScreenSpan> panelSpan;
    platform::Color panelColour = palette::Panel;
    platform::Vector2 titleAt{0, 60};
    platform::Vector2 titleSize{280, 50};
    std::optional<ScreenSpan> titleSpan;
    float titleFont = 34.0f;
    platform::Color titleColour = palette::Ink;
    platform::Vector2 buttonAt{0, -50};
    platform::Vector2 buttonSize{160, 64};
    std::optional<ScreenSpan> buttonSpan;
    platform::Color buttonColour = palette::Go;
    float labelFont = 24.0f;
    platform::Color labelColour = palette::Label;
    // Buttons built before the main one, in their order, labelled in the same font and colour.
    std::vector<TitledPopupButton> moreButtons;
    // The stack the popup opens in: given it, a button named CloseButtonName closes the popup by
    // itself (TitledPopupCloseListener), and no caller wires it.
    std::weak_ptr<PopupManager> closesThrough;
    // Drawn smaller on a window narrower than its panel (FitsAcrossWindow).
    bool fitsAcrossWindow = false;
    static constexpr const char* CloseButtonName = "Close";
};

// A titled popup's Close: takes its popup, by name, off the stack it was given.
class TitledPopupCloseListener final : public platform::Cloneable<TitledPopupCloseListener, AbstractButtonListener> {
public:
    void Construct(std::string popup, std::weak_ptr<PopupManager> popups) {
        popup_ = std::move(popup);
        popups_ = std::move(popups);
    }
    void OnClickListener() override;

private:
    std::string popup_;
    std::weak_ptr<PopupManager> popups_;
};

// The popup with its content template built; the caller adds it to a catalog.
std::shared_ptr<Popup> MakeTitledPopup(const TitledPopupSpec& spec);

}  // namespace ombrix::ui::popups
