#pragma once
// The map steps of the fifteen-level ("Tournament15LevelUnlimited") and the two-dimensional
// ("TournamentEndless2D") tournaments in the map's flyer group.
// 1. HasAction asks the controller which popup the map should offer (the start popup, the
//    set-name popup without a display name, the 2D started screen while its entry reward is open)
//    and which popup's close ends the step: the same one, until ChangeSequencePopup names another.
// 2. The task: unless the tournament's main screen was opened on this map, the map button plays
//    its fly-in; when it plays one and there is still a popup to offer, the popup waits for the
//    fly-in's end. With nothing to offer the step ends at once, the button still flying.
// 3. The popup opens with the shared background and the step ends when the completion popup
//    closes. It also ends when the map scene ends, when the run is cancelled, and (2D, after its
//    play button) when the level-play opener shows another popup in place of level play: the
//    completion popup may never open, and the map's list must not wait for it for good.
#include <memory>
#include <optional>
#include <string>

#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace ombrix::nakama {
class NakamaProfileController;
}  // namespace ombrix::nakama

namespace ombrix::features::tournaments {

class TournamentController;
class Tournament15LevelUnlimitedController;
class TournamentEndless2DController;

class TournamentFlyerSequenceElement : public map::sequence::FeaturesWithFlyerSequenceElement {
public:
    static constexpr const char* SetProfilePicturePopup = "Popup_Profile_SetProfilePicture";
    static constexpr const char* SetUsernamePopup = "Popup_Profile_SetUsername";

    std::string Name() const override { return name_; }
    std::string PopupName() const override;
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    // The popup whose close ends the step becomes the one of that name.
    virtual void ChangeSequencePopup(const std::string& popupName);
    void Dispose() override;
    void KillElement() override { Complete(); }

    const std::optional<std::string>& sequencePopup() const { return _sequencePopup; }
    const std::optional<std::string>& completePopup() const { return _completeSequencePopup; }
    bool completed() const { return _completed; }

protected:
    TournamentFlyerSequenceElement(std::string name, std::shared_ptr<TournamentController> controller,
                                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   economy::flights::MapButton* mapButton);
    virtual void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) = 0;
    virtual void OnPopupOpenedWhileWaiting(const std::shared_ptr<ui::popups::Popup>&) {}
    bool IsCompletePopup(const std::shared_ptr<ui::popups::Popup>& popup) const {
        return popup && _completeSequencePopup && popup->name() == *_completeSequencePopup;
    }
    void OpenWithBackground(const std::string& popupName);
    void Complete();

    std::optional<std::string> _sequencePopup;
    std::optional<std::string> _completeSequencePopup;

private:
    std::string name_;
    std::shared_ptr<TournamentController> _controller;
    bool _completed = false;
    platform::TaskCompletionSource<> flight_;
    platform::Connection closed_;
    platform::Connection opened_;
    platform::CancellationRegistration cancelled_;
};

// Without a display name: the set-name popup, then (once the picture popup closes) the start
// popup; the step ends when the start popup closes, or after a join when the main screen closes.
class Tournament15LevelUnlimitedSequenceControllerNew final : public TournamentFlyerSequenceElement {
public:
    static constexpr const char* StepName = "Tournament15LevelUnlimited";
    Tournament15LevelUnlimitedSequenceControllerNew(std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                                                    std::shared_ptr<nakama::NakamaProfileController> profileController,
                                                    std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                    economy::flights::MapButton* mapButton);

private:
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) override;

    std::shared_ptr<Tournament15LevelUnlimitedController> _tournament15LevelUnlimitedController;
    std::shared_ptr<nakama::NakamaProfileController> _nakamaProfileController;
};

// The picture popup's close asks for the completion popup again (the stack refuses one already
// open, with its log line). When the set-name popup is offered it is also the completion popup.
class TournamentEndless2DSequenceControllerNew final : public TournamentFlyerSequenceElement {
public:
    static constexpr const char* StepName = "TournamentEndless2D";
    TournamentEndless2DSequenceControllerNew(std::shared_ptr<TournamentEndless2DController> controller,
                                             std::shared_ptr<ui::popups::PopupManager> popupManager,
                                             economy::flights::MapButton* mapButton);
    // Called by the tournament's play button with the level-play popup it opens.
    void ChangeSequencePopup(const std::string& popupName) override;

private:
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) override;
    void OnPopupOpenedWhileWaiting(const std::shared_ptr<ui::popups::Popup>& popup) override;

    std::shared_ptr<TournamentEndless2DController> _tournamentEndless2DController;
    bool _changed = false;
};

}  // namespace ombrix::features::tournaments
