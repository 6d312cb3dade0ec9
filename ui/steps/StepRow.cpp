/*
 * Builds the template of a step-row popup and, for an opened window, finds or creates the parts
 * the row works with. The close button's name links the two: the template is given it, and
 * BuildStepRowWindow searches for it to locate the panel and wire the closing. Parts that are not
 * found stay null in the result, so callers must check them.
 */
#include "ui/steps/StepRow.h"

#include "platform/canvas/Button.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::ui::steps {

platform::GameObject* StepChildNamed(platform::GameObject& root, const std::string& name) {
    // Depth first with the parent before its children, so among duplicate names the first one met
    // in child order wins.
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (auto* found = StepChildNamed(root.child(i), name)) return found;
    return nullptr;
}

std::shared_ptr<popups::Popup> MakeStepRowPopupTemplate(const std::string& name, const char* closeName, float width) {
    popups::TitledPopupSpec spec;
    spec.name = name;
    spec.contentName = "Content_" + name;
    spec.title = "";
    spec.panelSize = {width, 520.0f};
    spec.titleAt = {0.0f, 215.0f};
    spec.titleSize = {480.0f, 50.0f};
    spec.titleFont = 32.0f;
    spec.titleColour = palette::TitleInk;
    spec.buttonName = closeName;
    spec.buttonLabel = "X";
    // Follows the panel's width to keep the button in the corner: at width 600 its centre is at x
    // 265 and its right edge at 291, 9 units inside the panel's edge at 300.
    spec.buttonAt = {width / 2.0f - 35.0f, 225.0f};
    spec.buttonSize = {52.0f, 52.0f};
    spec.buttonColour = palette::Muted;
    spec.fitsAcrossWindow = true;
    return popups::MakeTitledPopup(spec);
}

StepRowWindow BuildStepRowWindow(platform::GameObject& window, const char* closeName, const char* groupName,
                                 const StepRowLayout& layout, const std::weak_ptr<popups::PopupManager>& popups,
                                 const std::string& popupName) {
    StepRowWindow parts;
    parts.close = StepChildNamed(window, closeName);
    // Without a close button, or when it has no parent, the window itself serves as the panel.
    auto& panel =
        parts.close && parts.close->transform().parent() ? parts.close->transform().parent()->gameObject() : window;
    parts.panel = &panel;
    if (auto* title = StepChildNamed(panel, "Title")) parts.header = title->getComponent<platform::UIText>();
    auto& slogan = ScreenPart(panel, "Slogan", {0.0f, 170.0f}, {layout.sloganWidth, 40.0f});
    parts.slogan = &ScreenLabel(slogan, "", 20.0f, palette::Ink);
    if (parts.close)
        if (auto* button = parts.close->getComponent<platform::Button>())
            button->onClick.AddListener([popups, popupName] {
                // The listener holds the manager weakly and its own copy of the name, so it does
                // not keep the manager alive, and a tap after the manager has gone does nothing.
                if (const auto held = popups.lock()) held->ClosePopup(popupName);
            });
    parts.group = &ScreenPart(panel, groupName, {0.0f, -30.0f}, {layout.rowWidth, 300.0f});
    // Centres the row on the group: 3 places with gap 170 start at -170.
    const float first = -layout.gap * static_cast<float>(layout.places - 1) / 2.0f;
    // The inclusive bound adds the entry place: -170, 0 and 170 are the row, and 340 lies beyond
    // the half width of 260 of a 520 wide group.
    for (int i = 0; i <= layout.places; ++i) parts.places.push_back({first + layout.gap * static_cast<float>(i), 0.0f});
    return parts;
}

}  // namespace ombrix::ui::steps
