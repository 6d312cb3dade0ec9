/*
 * Finds a popup's tap-to-continue component by going from the popup to its content's transform and
 * on to that game object, giving null as soon as a link is absent.
 */
#include "map/tutorials/steps/TutorialStepAbstract.h"

#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/popups/Popup.h"

namespace ombrix::map::tutorials {

TapToContinueTutorialStepPopupUI* TutorialStepAbstract::GetTutorialPopupUI(const ui::popups::Popup* popup) {
    if (!popup) return nullptr;
    platform::Transform* content = popup->PopupTransformInScene();
    return content ? content->gameObject().getComponent<TapToContinueTutorialStepPopupUI>() : nullptr;
}

}  // namespace ombrix::map::tutorials
