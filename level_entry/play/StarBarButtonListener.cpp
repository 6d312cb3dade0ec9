/*
 * Opens the not-enough-stars popup on a click, or does nothing without a popup manager.
 */
#include "level_entry/play/StarBarButtonListener.h"

#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

void StarBarButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(NotEnoughStarPopup, true);
}

}  // namespace ombrix::systems::levels
