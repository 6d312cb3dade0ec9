#pragma once
// The smaller buttons that move the player between rooms:
// - DecorationLoadNewRoomButtonListener, after a completion screen: ConceptFinished without a
//   room (the loader reloads the current room), then "Screen_DecorationNewRoomButton" closes;
// - ConceptPreviewCloseButtonListener, the room preview's close: ConceptPreviewCloseButtonPressed
//   with the room's number (its listeners still see the old photo), the photo
//   "Decoration_<n>_ScreenShot" taken anew, the previewed room released, the map made the active
//   scene again and the preview unloaded. It is locked while an item of the preview is chosen
//   and for 1.5 s after.
// The photo screen's two buttons are with its screens (decoration/screens/ScreenAnimations.h).
#include <memory>
#include <string>

#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Animator;
class Button;
class GameObject;
}  // namespace platform

namespace ombrix::map {
class ICameraToTexture;
}  // namespace ombrix::map

namespace ombrix::decoration {

class ConceptAssetLoader;
class ConceptPreviewController;
class IConceptScenes;

class DecorationLoadNewRoomButtonListener final
    : public platform::Cloneable<DecorationLoadNewRoomButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NewRoomButtonScreen = "Screen_DecorationNewRoomButton";

    DecorationLoadNewRoomButtonListener() = default;
    DecorationLoadNewRoomButtonListener(const DecorationLoadNewRoomButtonListener& other)
        : Cloneable(other), _signalBus(other._signalBus), _popupManager(other._popupManager) {}

    void Construct(platform::SignalBus* signalBus, std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _signalBus = signalBus;
        _popupManager = std::move(popupManager);
    }
    void OnClickListener() override;

private:
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class ConceptPreviewCloseButtonListener final
    : public platform::Cloneable<ConceptPreviewCloseButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr float UnlockDelaySeconds = 1.5f;

    ConceptPreviewCloseButtonListener() = default;
    // A copy keeps the scene data; it is given its own services.
    ConceptPreviewCloseButtonListener(const ConceptPreviewCloseButtonListener& other)
        : Cloneable(other),
          _cameraToTexture(other._cameraToTexture),
          _willCloseSceneName(other._willCloseSceneName),
          _willOpenSceneName(other._willOpenSceneName) {}

    // The photo port, and the scenes the close leaves and returns to (scene data).
    map::ICameraToTexture* _cameraToTexture = nullptr;
    std::string _willCloseSceneName;
    std::string _willOpenSceneName;

    void Construct(platform::SignalBus* signalBus, std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                   ConceptPreviewController* conceptPreviewController, std::shared_ptr<IConceptScenes> scenes);
    void OnClickListener() override;
    void LockButton();
    void UnlockButtonWithDelay();
    platform::Routine UnlockButtonWithDelayCor();

    static std::string ScreenshotName(int conceptIndex) {
        return "Decoration_" + std::to_string(conceptIndex) + "_ScreenShot";
    }

private:
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<ConceptAssetLoader> _conceptAssetLoader;
    platform::Ref<ConceptPreviewController> _conceptPreviewController;
    std::shared_ptr<IConceptScenes> _scenes;
    platform::Ref<platform::Button> _buttonComponent;
    platform::SignalSubscription _inspectStarted;
    platform::SignalSubscription _inspectCompleted;
};

}  // namespace ombrix::decoration
