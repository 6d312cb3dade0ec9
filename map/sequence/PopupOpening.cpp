/*
 * Finds a popup by name, asks the stack to open it and then checks that it is there, logging a
 * warning when either half fails. Open joins the two halves directly, while OpenAndWatch
 * subscribes to the close signal between them.
 */
#include "map/sequence/PopupOpening.h"

#include <utility>

#include "platform/base/Log.h"

namespace ombrix::map::sequence {

PopupOpening::PopupPtr PopupOpening::Find(ombrix::ui::popups::PopupManager* popups, const std::string& popupName,
                                          std::string_view stepName) {
    PopupPtr popup = popups ? popups->GetPopupWithGiveName(popupName) : nullptr;
    if (!popup)
        platform::Log::warning("Sequence: " + std::string(stepName) + " found no popup " + popupName +
                               ", the step ends");
    return popup;
}

bool PopupOpening::Show(ombrix::ui::popups::PopupManager& popups, const PopupPtr& popup, bool openBackground,
                        std::string_view stepName) {
    popups.OpenPopup(popup, openBackground);
    // Success is read from the stack itself, so a popup closed again within the call counts as not
    // opened.
    if (popups.IsPopupInStack(popup)) return true;
    platform::Log::warning("Sequence: " + std::string(stepName) + " could not open " + popup->name() +
                           ", the step ends");
    return false;
}

PopupOpening::PopupPtr PopupOpening::Open(ombrix::ui::popups::PopupManager* popups, const std::string& popupName,
                                          bool openBackground, std::string_view stepName) {
    PopupPtr popup = Find(popups, popupName, stepName);
    // A null manager already yields no popup in Find, so the pointer is dereferenced only after a
    // popup was found.
    return popup && Show(*popups, popup, openBackground, stepName) ? popup : nullptr;
}

bool PopupCloseWatch::OpenAndWatch(ombrix::ui::popups::PopupManager* popups, const std::string& popupName,
                                   bool openBackground, std::string_view stepName, std::function<void()> onClosed) {
    // One watch holds one popup at a time, so the earlier subscription goes before popup_ changes.
    closed_.disconnect();
    popup_ = PopupOpening::Find(popups, popupName, stepName);
    if (!popup_) return false;
    // Heard before the open: a popup refused inside the open is closed again at once.
    closed_ = popups->PopupClosed.connect([this, onClosed = std::move(onClosed)](const PopupOpening::PopupPtr& shut) {
        if (!shut || shut != popup_) return;
        // Disconnected before the handler runs: done afterwards, it would cut off a new watch that
        // the handler had started on this same object.
        closed_.disconnect();
        onClosed();
    });
    if (PopupOpening::Show(*popups, popup_, openBackground, stepName)) return true;
    closed_.disconnect();
    return false;
}

}  // namespace ombrix::map::sequence
