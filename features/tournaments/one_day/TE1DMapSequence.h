#pragma once
// The one-day tournament's step of the map's flyer group ("TournamentEndless1D").
// 1. HasAction asks the controller for the popup to offer: the set-name popup without a display
//    name, else the start popup "Popup_TE1D_Start" while the player may join; the popup whose close
//    ends the step is the same one, until the start popup's play button makes it the level-play
//    popup.
// 2. The task: unless "Screen_TE1D" was opened on this map, the map button plays its fly-in; when
//    it plays one and there is a popup to offer, the popup waits for the fly-in's end.
// 3. The popup opens with the shared background and the step ends when the completion popup
//    closes. After the play button the step also ends when the level-play opener shows another
//    popup in its place or the map scene ends, so that it never holds the map's list for good.
#include <memory>
#include <optional>
#include <string>

#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DController;

class TE1DMapSequence final : public map::sequence::FeaturesWithFlyerSequenceElement {
public:
    static constexpr const char* StepName = "TournamentEndless1D";
    static constexpr const char* SetProfilePicturePopup = "Popup_Profile_SetProfilePicture";

    TE1DMapSequence(std::shared_ptr<TE1DController> controller, std::shared_ptr<ui::popups::PopupManager> popupManager,
                    economy::flights::MapButton* mapButton);

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    std::string PopupName() const override;
    // The popup whose close ends the step becomes the one of that name (the level-play popup).
    void ChangeSequencePopup(const std::string& popupName);
    void Dispose() override;

    const std::optional<std::string>& sequencePopup() const { return _sequencePopup; }
    const std::optional<std::string>& completePopup() const { return _completePopup; }
    bool completed() const { return _completed; }

private:
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);
    void OnPopupOpenedWhileWaiting(const std::shared_ptr<ui::popups::Popup>& popup);
    void Complete();

    std::shared_ptr<TE1DController> _controller;
    std::optional<std::string> _sequencePopup;
    std::optional<std::string> _completePopup;
    bool _changed = false;
    bool _completed = false;
    platform::Connection closed_;
    platform::Connection opened_;
};

}  // namespace ombrix::features::tournaments::endless1d
