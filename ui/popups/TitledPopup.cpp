#include "ui/popups/TitledPopup.h"

#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::ui::popups {

std::shared_ptr<Popup> MakeTitledPopup(const TitledPopupSpec& spec) {
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached(spec.contentName);
    PlaceScreenPart(*panel, {0, 0}, spec.panelSize);
    panel->addComponent<platform::Image>().setColor(spec.panelColour);
    platform::GameObject& heading = panel->createChild("Title");
    PlaceScreenPart(heading, spec.titleAt, spec.titleSize);
    ScreenLabel(heading, spec.title, spec.titleFont, spec.titleColour);
    platform::GameObject& button = panel->createChild(spec.buttonName);
    PlaceScreenPart(button, spec.buttonAt, spec.buttonSize);
    button.addComponent<platform::Image>().setColor(spec.buttonColour);
    button.addComponent<platform::Button>();
    if (!spec.buttonLabel.empty()) {
        platform::GameObject& label = button.createChild("Label");
        AnchorScreenPart(label, {0, 0}, {1, 1});
        ScreenLabel(label, spec.buttonLabel, spec.labelFont, spec.labelColour);
    }
    auto popup = std::make_shared<Popup>(spec.name);
    popup->SetContentTemplate(panel);
    return popup;
}

}  // namespace ombrix::ui::popups
