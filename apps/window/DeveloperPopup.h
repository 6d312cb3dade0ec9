#pragma once
// The window's developer popup: a small panel with a title and a close button, opened through
// the game scene's popup stack by the developer key, so the popups, their texts and buttons can
// be seen and clicked in the running game, and the level pauses and resumes around it as around
// any popup. It joins the stack's catalog the first time the key is pressed; a click on its
// button closes it. Pressing the key while it is open or opening does nothing. Under its title a
// line shows where the interstitial pacing stands (the ads' timer text); the campaign test popups,
// the offer and banner switches and the one-day tournament's sample board are on the testers'
// panel.
#include <cstddef>
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace velmora::window {

class DeveloperPopup {
public:
    // The popup's asset name and its texts.
    static constexpr const char* name = "Popup_Developer";
    static constexpr const char* title = "Developer";
    static constexpr const char* closeLabel = "Close";
    enum class Place { Level, Map };

    // The application's container gives the timer text its services.
    DeveloperPopup(ombrix::ui::popups::PopupManager& manager, ombrix::ui::popups::PopupCatalog& catalog,
                   platform::DiContainer* project = nullptr, Place place = Place::Level)
        : manager_(&manager), catalog_(&catalog), project_(project), place_(place) {}
    ~DeveloperPopup();
    DeveloperPopup(const DeveloperPopup&) = delete;
    DeveloperPopup& operator=(const DeveloperPopup&) = delete;

    void Open();
    // In the stack: opening, shown or closing.
    bool IsOpen() const;
    const std::shared_ptr<ombrix::ui::popups::Popup>& popup() const { return popup_; }
    ombrix::ui::popups::PopupManager* manager() const { return manager_; }

private:
    void Build();
    // Points the shown window's close button at the stack.
    void WireClose(const std::shared_ptr<ombrix::ui::popups::Popup>& opened);

    ombrix::ui::popups::PopupManager* manager_;
    ombrix::ui::popups::PopupCatalog* catalog_;
    platform::DiContainer* project_;
    Place place_;
    std::shared_ptr<ombrix::ui::popups::Popup> popup_;
    platform::Connection opened_;
    platform::Ref<platform::GameObject> wired_;
};

}  // namespace velmora::window
