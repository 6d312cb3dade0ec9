#pragma once
// The steps of the room-completion list and of the dialogue-and-reward list, on the older runner
// (each reports exactly once; none has its own kill):
//   ConceptAnimateAllDecorations        the loaded room replayed item by item; done at its callback
//   ConceptAreaCompleteScreenController "Screen_AreaCompleted", no shared background; done at its close
//   ConceptAreaCompletedPhotoController "Screen_AreaCompletedPhoto", likewise
//   ConceptMotto                        "Screen_DecorationMotto" with the shared background
//   ConceptClaimRewards                 the room's reward into the persistent inventory by one
//                                       transaction; a refusal is no action
//   ConceptChestClaimController         the reward's chest flight ("MetaComplete", layer -1, the
//                                       map buttons left alone); done when it ends
//   ConceptScreenshotController         the room's photo "Decoration_<room>_ScreenShot"; done at once
//   ConceptSlideOutMetaButtons          map elements slide away; done without waiting for them
//   ConceptSlideInMetaButtons           and back
//   ConceptWaitForAnimation             a pause; 0 s or less still takes one frame
//   ConceptNextAreaOpen                 ConceptFinished with room 0, then done
//   ConceptNewRoomButtonController      the new-room button shown; done when any of the three
//                                       popups its handler opens closes
//   ConceptStartDialogueSequence        in a room just opened: done, then the dialogue check
//                                       signal; otherwise no action
//   DecorationOpenRateUs                "Popup_RateUs" for a player who has not rated, in an odd
//                                       room with nothing placed; done without waiting for it
// A screen that cannot open (no such popup, or the stack refuses it) would hold its list for
// good: such a step reports no action at once with one log line instead.
#include <memory>
#include <string>
#include <vector>

#include "map/sequence/AbstractSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data
namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups
namespace ombrix::map {
class ICameraToTexture;
class IConceptController;
class IConceptDataModel;
class IConceptLoader;
class IConceptSlideListedItems;
}  // namespace ombrix::map

namespace ombrix::map::sequence {

// The loaded room of the loader, or none with a log line naming the step that needed it.
IConceptController* LoadedConcept(const std::shared_ptr<IConceptLoader>& conceptLoader, const char* stepName);

// A step that opens or shows something and completes when one of its popups closes.
class ConceptPopupWaitingElement : public AbstractSequenceElement {
public:
    ConceptPopupWaitingElement() = default;
    // A copy keeps the popup manager; it waits for nothing until it is started.
    ConceptPopupWaitingElement(const ConceptPopupWaitingElement& other)
        : AbstractSequenceElement(other), _popupManager(other._popupManager) {}

    std::shared_ptr<ui::popups::PopupManager> _popupManager;

protected:
    // Opens the popup and completes when it closes; a popup that cannot open is no action.
    void OpenAndWaitForClose(const std::string& popupName, bool openBackground);
    // Completes when any of the named popups closes (the names the manager does not find are
    // left out); none found is no action.
    bool WaitForClose(const std::vector<std::string>& popupNames);

private:
    std::vector<std::shared_ptr<ui::popups::Popup>> awaited_;
    platform::Connection popupClosed_;
};

class ConceptAnimateAllDecorations final
    : public platform::Cloneable<ConceptAnimateAllDecorations, AbstractSequenceElement> {
public:
    void Construct(std::shared_ptr<IConceptLoader> conceptLoader) { _conceptLoader = std::move(conceptLoader); }
    void StartElementSequence() override;

private:
    std::shared_ptr<IConceptLoader> _conceptLoader;
};

class ConceptAreaCompletedPhotoController final
    : public platform::Cloneable<ConceptAreaCompletedPhotoController, ConceptPopupWaitingElement> {
public:
    static constexpr const char* PopupName = "Screen_AreaCompletedPhoto";
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void StartElementSequence() override { OpenAndWaitForClose(PopupName, false); }
};

class ConceptAreaCompleteScreenController final
    : public platform::Cloneable<ConceptAreaCompleteScreenController, ConceptPopupWaitingElement> {
public:
    static constexpr const char* PopupName = "Screen_AreaCompleted";
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void StartElementSequence() override { OpenAndWaitForClose(PopupName, false); }
};

class ConceptMotto final : public platform::Cloneable<ConceptMotto, ConceptPopupWaitingElement> {
public:
    static constexpr const char* PopupName = "Screen_DecorationMotto";
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void StartElementSequence() override { OpenAndWaitForClose(PopupName, true); }
};

class ConceptChestClaimController final
    : public platform::Cloneable<ConceptChestClaimController, AbstractSequenceElement> {
public:
    static constexpr const char* Source = "MetaComplete";
    static constexpr int LayerOrder = -1;

    void Construct(std::shared_ptr<IConceptLoader> conceptLoader,
                   std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences) {
        _conceptLoader = std::move(conceptLoader);
        _inOutControllerReferences = std::move(inOutControllerReferences);
    }
    void StartElementSequence() override;

    // Scene data: the chest flight of consumable bundles.
    std::shared_ptr<economy::flights::InOutController> conceptChestInOutController;

private:
    std::shared_ptr<IConceptLoader> _conceptLoader;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
};

class ConceptClaimRewards final : public platform::Cloneable<ConceptClaimRewards, AbstractSequenceElement> {
public:
    static constexpr const char* Source = "RoomComplete";

    void Construct(std::shared_ptr<IConceptLoader> conceptLoader, std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<IConceptDataModel> conceptDataModel,
                   std::shared_ptr<platform::SignalBus> signalBus) {
        _conceptLoader = std::move(conceptLoader);
        _playerData = std::move(playerData);
        _conceptDataModel = std::move(conceptDataModel);
        _signalBus = std::move(signalBus);
    }
    void StartElementSequence() override;

private:
    std::shared_ptr<IConceptLoader> _conceptLoader;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<IConceptDataModel> _conceptDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class ConceptNewRoomButtonController final
    : public platform::Cloneable<ConceptNewRoomButtonController, ConceptPopupWaitingElement> {
public:
    static constexpr const char* NewRoomUnlockedPopup = "Screen_DecorationNewRoomUnlocked";
    static constexpr const char* NoConnectionPopup = "Popup_NoConnection";
    static constexpr const char* ComingSoonPopup = "Popup_NewStoriesComingSoon";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void StartElementSequence() override;

    // Scene data; the button's own handler hides it again.
    platform::Ref<platform::GameObject> _newRoomButton;
};

class ConceptNextAreaOpen final : public platform::Cloneable<ConceptNextAreaOpen, AbstractSequenceElement> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void StartElementSequence() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class ConceptScreenshotController final
    : public platform::Cloneable<ConceptScreenshotController, AbstractSequenceElement> {
public:
    ConceptScreenshotController() = default;
    // A copy finds the photo component beside it at its own Construct.
    ConceptScreenshotController(const ConceptScreenshotController& other)
        : platform::Cloneable<ConceptScreenshotController, AbstractSequenceElement>(other),
          _dataModel(other._dataModel) {}

    static std::string ScreenshotName(int room) { return "Decoration_" + std::to_string(room) + "_ScreenShot"; }

    // The popup manager is not used; the photo component is the one on the same object.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<IConceptDataModel> conceptDataModel);
    void StartElementSequence() override;

private:
    ICameraToTexture* _cameraToTexture = nullptr;
    std::shared_ptr<IConceptDataModel> _dataModel;
};

class ConceptSlideInMetaButtons final : public platform::Cloneable<ConceptSlideInMetaButtons, AbstractSequenceElement> {
public:
    void StartElementSequence() override;

    // Scene data: the map's sliding elements, and whether the dialogue's list may move.
    IConceptSlideListedItems* _slideListed = nullptr;
    bool _forDialog = false;
};

class ConceptSlideOutMetaButtons final
    : public platform::Cloneable<ConceptSlideOutMetaButtons, AbstractSequenceElement> {
public:
    void StartElementSequence() override;

    IConceptSlideListedItems* _slideListed = nullptr;
    bool _forDialog = false;
};

class ConceptStartDialogueSequence final
    : public platform::Cloneable<ConceptStartDialogueSequence, AbstractSequenceElement> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IConceptLoader> conceptLoader) {
        _signalBus = std::move(signalBus);
        _conceptLoader = std::move(conceptLoader);
    }
    void StartElementSequence() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<IConceptLoader> _conceptLoader;
};

class ConceptWaitForAnimation final : public platform::Cloneable<ConceptWaitForAnimation, AbstractSequenceElement> {
public:
    void StartElementSequence() override;

    // Scene data, in seconds.
    float _stopSequenceTime = 0.0f;

private:
    static platform::Routine Wait(platform::Ref<ConceptWaitForAnimation> self, float seconds);
};

class DecorationOpenRateUs final : public platform::Cloneable<DecorationOpenRateUs, AbstractSequenceElement> {
public:
    static constexpr const char* PopupName = "Popup_RateUs";

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<IConceptDataModel> conceptDataModel,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<IConceptLoader> conceptLoader) {
        _coreDataModel = std::move(coreDataModel);
        _conceptDataModel = std::move(conceptDataModel);
        _popupManager = std::move(popupManager);
        _conceptLoader = std::move(conceptLoader);
    }
    void StartElementSequence() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IConceptDataModel> _conceptDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<IConceptLoader> _conceptLoader;
};

}  // namespace ombrix::map::sequence
