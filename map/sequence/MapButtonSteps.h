#pragma once
// The older list steps around the map's buttons. The three switches complete at once:
//   - LevelButtonActivator makes the level button interactable;
//   - MapButtonDeactivator locks the menu swipes, then its buttons ("Sequence Buttons deactive");
//   - MapButtonsActivator frees the swipes, then its buttons ("Sequence Buttons active"), also on
//     every flight's MapButtonActivate while it is enabled, and on a kill of its list, so a stopped
//     list never leaves the map locked.
// The decoration game and the gift-boosters claim call DeactivateButtons and ActivateButtons
// directly around their own flows.
//
// MapButtonInOutSequenceController plays its map buttons' pop-ins in list order: 0.2 s after a
// button that plays, none after one that does not; then, when any played, the in-out time of the
// list's last button (played or not) before it completes; with none played it reports no action
// at once. Its waits are routines on its own object, so the step stops with that object.
#include <memory>
#include <vector>

#include "map/sequence/AbstractSequenceElement.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::economy::flights {
class MapButton;
}
namespace ombrix::systems::levels {
class OpenLevelPlayPopupButtonListener;
}
namespace ombrix::ui {
class AbstractButtonListener;
}
namespace ombrix::ui::slider {
class ISliderMenuController;
}

namespace ombrix::map::sequence {

class LevelButtonActivator final : public platform::Cloneable<LevelButtonActivator, AbstractSequenceElement> {
public:
    void Construct(
        std::shared_ptr<systems::levels::OpenLevelPlayPopupButtonListener> openLevelPlayPopupButtonListener) {
        _openLevelPlayPopupButtonListener = std::move(openLevelPlayPopupButtonListener);
    }
    void StartElementSequence() override;
    // Without completing a step.
    void ActivateLevelButton();

private:
    std::shared_ptr<systems::levels::OpenLevelPlayPopupButtonListener> _openLevelPlayPopupButtonListener;
};

class MapButtonDeactivator final : public platform::Cloneable<MapButtonDeactivator, AbstractSequenceElement> {
public:
    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController) {
        _sliderMenuController = std::move(sliderMenuController);
    }
    void StartElementSequence() override;
    void DeactivateButtons();

    std::vector<platform::Ref<ui::AbstractButtonListener>> mapButtons;

private:
    std::shared_ptr<ui::slider::ISliderMenuController> _sliderMenuController;
};

class MapButtonsActivator final : public platform::Cloneable<MapButtonsActivator, AbstractSequenceElement> {
public:
    MapButtonsActivator() = default;
    // A copy keeps the buttons and services; it subscribes when it is enabled.
    MapButtonsActivator(const MapButtonsActivator& other);

    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                   std::shared_ptr<platform::SignalBus> signalBus);
    void StartElementSequence() override;
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;
    void ActivateButtons();

    std::vector<platform::Ref<ui::AbstractButtonListener>> mapButtons;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void Subscribe();

    std::shared_ptr<ui::slider::ISliderMenuController> _sliderMenuController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription buttonActivate_;
};

class MapButtonInOutSequenceController final
    : public platform::Cloneable<MapButtonInOutSequenceController, AbstractSequenceElement> {
public:
    static constexpr float kDelayAfterPlayedButton = 0.2f;

    void StartElementSequence() override;

    std::vector<platform::Ref<economy::flights::MapButton>> _mapButtons;

private:
    static platform::Routine PlayButtons(platform::Ref<MapButtonInOutSequenceController> self);
};

}  // namespace ombrix::map::sequence
