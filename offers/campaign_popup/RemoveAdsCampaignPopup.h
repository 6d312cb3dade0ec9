#pragma once
// The remove-ads campaign popup "Popup_RemoveAdsCampaign", which the campaign's map button and the
// win list open: the stage product's header, the stage's artwork, the countdown to the next
// stage, the buy button of the stage's product and a close button, all run by
// RemoveAdsCampaignPopupController.
#include <memory>

namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

struct RemoveAdsCampaignPopupNames {
    static constexpr const char* Header = "Header";
    static constexpr const char* Artwork = "StageArtwork";
    static constexpr const char* Countdown = "Countdown";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Close = "Close";
};

// Null in a run without the campaign, its saved state or its designer list.
std::shared_ptr<ui::popups::Popup> MakeRemoveAdsCampaignPopup(platform::DiContainer& project,
                                                              const std::shared_ptr<ui::popups::PopupManager>& popups);

}  // namespace ombrix::offers
