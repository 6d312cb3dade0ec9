#pragma once
// The new-room button: it unlocks the room after the loaded one. A click hides the button (the
// new-room step shows it again) and, in the catalogue's last room, only announces that new rooms
// are coming. Otherwise the room to unlock is the one after the current room when the loaded
// room is the current one, or the current room itself when an earlier room is loaded. A room on
// the device is announced at once: ConceptFinished with its number, the meta UI slides aside and
// "Screen_DecorationNewRoomUnlocked" opens without the background. A room not on the device is
// downloaded behind the processing screen first; a failed or dismissed download closes every
// popup and opens "Popup_NoConnection", and the progress stays as it was.
#include <memory>

#include "decoration/unlock/ConceptDownloadButtonListener.h"
#include "platform/routine/Routine.h"
#include "platform/task/Task.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::map {
class IConceptSlideListedItems;
}  // namespace ombrix::map

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::decoration {

class ConceptDataModel;
class ConceptLoader;

struct NewRoomButtonServices {
    platform::SignalBus* signalBus = nullptr;
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<ConceptAssetLoader> conceptAssetLoader;
    utilities::common::CoroutineRunner* coroutineRunner = nullptr;
    map::IConceptSlideListedItems* conceptSlideListedItems = nullptr;
    ConceptLoader* conceptLoader = nullptr;
    std::shared_ptr<ConceptDataModel> conceptDataModel;
    platform::FrameTasks* tasks = nullptr;
};

class DecorationUnlockNewRoomButtonListener final
    : public platform::Cloneable<DecorationUnlockNewRoomButtonListener, ConceptDownloadButtonListener> {
public:
    // The map's one new-room button: the decoration HUD gives it its look, the completion list
    // shows it and this listener takes its click.
    static constexpr const char* ObjectName = "DecorationNewRoomButton";
    static constexpr const char* NewStoriesPopup = "Popup_NewStoriesComingSoon";
    static constexpr const char* NewRoomUnlockedScreen = "Screen_DecorationNewRoomUnlocked";

    DecorationUnlockNewRoomButtonListener() = default;
    DecorationUnlockNewRoomButtonListener(const DecorationUnlockNewRoomButtonListener& other)
        : Cloneable(other), _services(other._services) {}

    void Construct(NewRoomButtonServices services);
    void OnClickListener() override;
    // The unlock of a click: the room chosen and announced, or downloaded first.
    platform::Task<> UnlockAsync();
    void InvokeCompletedEvent(int conceptIndex);
    platform::Routine DownloadFailedPopupCor();

    // The room the last click unlocks (0 before one).
    int ConceptToUnlock() const { return _conceptToUnlock; }

protected:
    void OnDownloadSucceeded() override { InvokeCompletedEvent(_conceptToUnlock); }
    void OnDownloadFailed() override;

private:
    int LoadedConceptIndex() const;

    NewRoomButtonServices _services;
    int _conceptToUnlock = 0;
};

}  // namespace ombrix::decoration
