/*
 * Turns a description into a popup whose content is a detached panel with a heading and buttons.
 * The panel is placed first, then the heading, the extra buttons and the main button are added as
 * its children. A button with the close name also gets a listener that sends the popup's name back
 * to the stack on a click.
 */
#include "ui/popups/TitledPopup.h"

#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupContainer.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::ui::popups {

namespace {

platform::GameObject& TitledPopupPart(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                                      platform::Vector2 size, const std::optional<ScreenSpan>& span) {
    // A span takes precedence; the position and size are then ignored.
    if (!span) return ScreenPart(parent, name, at, size);
    platform::GameObject& part = parent.createChild(name);
    AnchorScreenPart(part, span->min, span->max);
    return part;
}

void TitledPopupButtonPart(platform::GameObject& panel, const TitledPopupSpec& spec, const TitledPopupButton& wanted) {
    platform::GameObject& button = TitledPopupPart(panel, wanted.name, wanted.at, wanted.size, wanted.span);
    button.addComponent<platform::Image>().setColor(wanted.colour);
    button.addComponent<platform::Button>();
    // The name alone decides, for extra buttons and the main one alike. With no live stack given,
    // the button gets no listener here.
    if (wanted.name == TitledPopupSpec::CloseButtonName && !spec.closesThrough.expired())
        button.addComponent<TitledPopupCloseListener>().Construct(spec.name, spec.closesThrough);
    // An empty text with labelled set still gets its label object, so a caller can find it and
    // fill it later.
    if (wanted.label.empty() && !wanted.labelled) return;
    platform::GameObject& label = button.createChild(spec.labelName);
    AnchorScreenPart(label, {0, 0}, {1, 1});
    ScreenLabel(label, wanted.label, spec.labelFont, spec.labelColour);
}

}  // namespace

void TitledPopupCloseListener::OnClickListener() {
    // The weak reference does not keep the stack alive; once it is gone a click does nothing.
    if (const auto popups = popups_.lock()) popups->ClosePopup(popup_);
}

std::shared_ptr<Popup> MakeTitledPopup(const TitledPopupSpec& spec) {
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached(spec.contentName);
    if (spec.panelSpan)
        AnchorScreenPart(*panel, spec.panelSpan->min, spec.panelSpan->max);
    else
        PlaceScreenPart(*panel, {0, 0}, spec.panelSize);
    panel->addComponent<platform::Image>().setColor(spec.panelColour);
    if (spec.fitsAcrossWindow) panel->addComponent<FitsAcrossWindow>();
    platform::GameObject& heading =
        TitledPopupPart(*panel, spec.titleName, spec.titleAt, spec.titleSize, spec.titleSpan);
    ScreenLabel(heading, spec.title, spec.titleFont, spec.titleColour);
    for (const auto& more : spec.moreButtons) TitledPopupButtonPart(*panel, spec, more);
    // The false is the labelled flag, so a main button with empty text gets no label object.
    if (!spec.buttonName.empty())
        TitledPopupButtonPart(*panel, spec,
                              {spec.buttonName, spec.buttonLabel, false, spec.buttonAt, spec.buttonSize,
                               spec.buttonSpan, spec.buttonColour});
    return PopupFrom(spec.name, std::move(panel));
}

}  // namespace ombrix::ui::popups
