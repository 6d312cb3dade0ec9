#pragma once
// The two-dimensional tournament's older map step, a scene component of the report-driven
// runner. It opens the popup the controller offers at once (no map-button fly-in) and reports
// completed when its completion popup closes, or no action when nothing is offered. Like the
// newer step, the picture popup's close asks for the completion popup again.
#include <memory>
#include <optional>
#include <string>

#include "map/sequence/AbstractSequenceElement.h"
#include "platform/base/Event.h"

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::tournaments {

class TournamentEndless2DController;

class TournamentEndless2DSequenceController final
    : public platform::Cloneable<TournamentEndless2DSequenceController, map::sequence::AbstractSequenceElement> {
public:
    static constexpr const char* SetProfilePicturePopup = "Popup_Profile_SetProfilePicture";

    TournamentEndless2DSequenceController() = default;
    // A copy waits for nothing: what it listens to belongs to the original.
    TournamentEndless2DSequenceController(const TournamentEndless2DSequenceController& other)
        : Cloneable(other), _popupManager(other._popupManager), _tournamentController(other._tournamentController) {}

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<TournamentEndless2DController> tournamentController);
    void StartElementSequence() override;
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);

    const std::optional<std::string>& completeSequencePopup() const { return _completeSequencePopup; }

protected:
    void onDestroy() override { closed_.disconnect(); }

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::optional<std::string> _completeSequencePopup;
    platform::Connection closed_;
};

}  // namespace ombrix::features::tournaments
