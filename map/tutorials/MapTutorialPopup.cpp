/*
 * Builds the map's tutorial popup in code and adds it to the popup catalogue as a template. The
 * panel is made detached from the scene, given its title, description and continue button, and
 * then wired to two components: one fills the texts from the running tutorial, the other exposes
 * the button to the tap-to-continue steps. The catalogue takes the finished panel last, so the
 * wiring has to be complete by then.
 */
#include "map/tutorials/MapTutorialPopup.h"

#include <memory>

#include "map/tutorials/TutorialControllers.h"
#include "map/tutorials/TutorialPopupComponents.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"

namespace ombrix::map::tutorials {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

}  // namespace

void AddMapTutorialPopup(platform::DiContainer& sceneContainer) {
    namespace tut = ombrix::map::tutorials;
    const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto tutorials = sceneContainer.tryResolve<tut::IGetCurrentTutorial>();
    // Without either service the popup is not added; the error is logged and the map goes on
    // without it.
    if (!catalog || !tutorials) {
        platform::Log::error("MapTutorialPopup | the map has no popup catalogue or tutorial controller");
        return;
    }
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + MapTutorialPopupParts::Popup);
    // Anchors are fractions of the parent: the panel spans 0.8 of the width and 0.42 of the
    // height. Inside it the vertical bands 0.72-0.95, 0.35-0.7 and 0.06-0.28 keep title,
    // description and button from overlapping.
    AnchorScreenPart(*panel, {0.1f, 0.3f}, {0.9f, 0.72f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);

    platform::GameObject& title = panel->createChild(MapTutorialPopupParts::Title);
    AnchorScreenPart(title, {0.05f, 0.72f}, {0.95f, 0.95f});
    auto& titleText = ScreenLabel(title, "", 32.0f, palette::Ink);
    platform::GameObject& description = panel->createChild(MapTutorialPopupParts::Description);
    AnchorScreenPart(description, {0.05f, 0.35f}, {0.95f, 0.7f});
    auto& descriptionText = ScreenLabel(description, "", 22.0f, palette::Ink);

    platform::GameObject& button = panel->createChild(MapTutorialPopupParts::Continue);
    AnchorScreenPart(button, {0.3f, 0.06f}, {0.7f, 0.28f});
    button.addComponent<platform::Image>().setColor(palette::Ok);
    auto& continueButton = button.addComponent<platform::Button>();
    platform::GameObject& caption = button.createChild("Caption");
    AnchorScreenPart(caption, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(caption, "Continue", 26.0f, palette::Label);

    auto& texts = panel->addComponent<tut::TutorialPopupDescriptionText>();
    texts.titleText = &titleText;
    texts.descriptionText = &descriptionText;
    // The template holds the map's controller: each window copied from it reads the tutorial
    // running when it opens. The catalogue, and the template with it, ends with the map.
    texts.Construct(tutorials);
    // The pointer stays valid when the panel is handed over below, because only the shared pointer
    // moves, not the objects.
    panel->addComponent<tut::TapToContinueTutorialStepPopupUI>().tapToContinueButtons = {&continueButton};
    catalog->Add(ombrix::ui::popups::PopupFrom(MapTutorialPopupParts::Popup, std::move(panel)));
}

}  // namespace ombrix::map::tutorials
