#pragma once
// Opening a step's popup by name so that a popup which cannot open never holds the step's list:
// the popup found under the name, put into the stack, or none with one warning line
// ("Sequence: <step> found no popup <name>, the step ends" or "... could not open <name>, ...").
// A step that would wait for the close of a popup that never opened waits for good.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

class PopupOpening {
public:
    using PopupPtr = std::shared_ptr<ombrix::ui::popups::Popup>;

    // Opens the popup (with the shared background when asked); none, logged, when it is not found
    // or the stack does not take it.
    static PopupPtr Open(ombrix::ui::popups::PopupManager* popups, const std::string& popupName, bool openBackground,
                         std::string_view stepName);
    // The two halves: the popup under the name (none, logged), and its opening (false, logged).
    static PopupPtr Find(ombrix::ui::popups::PopupManager* popups, const std::string& popupName,
                         std::string_view stepName);
    static bool Show(ombrix::ui::popups::PopupManager& popups, const PopupPtr& popup, bool openBackground,
                     std::string_view stepName);
};

// One opened popup watched until it closes: the handler runs once, when that very popup closes,
// and is removed then or when the watch ends.
class PopupCloseWatch {
public:
    // False (logged, nothing watched) when the popup does not open.
    bool OpenAndWatch(ombrix::ui::popups::PopupManager* popups, const std::string& popupName, bool openBackground,
                      std::string_view stepName, std::function<void()> onClosed);
    void Stop() { closed_.disconnect(); }
    const PopupOpening::PopupPtr& popup() const { return popup_; }

private:
    PopupOpening::PopupPtr popup_;
    platform::Connection closed_;
};

}  // namespace ombrix::map::sequence
