/*
 * Switches the map's buttons and swipes on or off as list steps, and plays the pop-ins of map
 * buttons one after another. The switches do their work in plain methods that report nothing, so
 * other flows can call them, while StartElementSequence adds the completion report. The pop-in
 * step runs as a routine and reports when that routine reaches its end. MapButtonsActivator needs
 * both its signal bus and an enabled object before it hears the activate signal.
 */
#include "map/sequence/MapButtonSteps.h"

#include "economy/flights/MapButton.h"
#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "platform/base/Log.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::map::sequence {

void LevelButtonActivator::StartElementSequence() {
    ActivateLevelButton();
    OnSequenceElementCompleted();
}

void LevelButtonActivator::ActivateLevelButton() {
    if (_openLevelPlayPopupButtonListener)
        _openLevelPlayPopupButtonListener->TryActivateButton();
    else
        platform::Log::warning("LevelButtonActivator has no level button to activate");
}

void MapButtonDeactivator::StartElementSequence() {
    DeactivateButtons();
    platform::Log::info("Sequence Buttons deactive");
    OnSequenceElementCompleted();
}

void MapButtonDeactivator::DeactivateButtons() {
    if (_sliderMenuController) _sliderMenuController->canSlide = false;
    for (const auto& button : mapButtons)
        if (button) button->TryDeActivateButton();
}

// The subscription is left out of the copy because its callback holds the address of the object
// that made it.
MapButtonsActivator::MapButtonsActivator(const MapButtonsActivator& other)
    : platform::Cloneable<MapButtonsActivator, AbstractSequenceElement>(other),
      mapButtons(other.mapButtons),
      _sliderMenuController(other._sliderMenuController),
      _signalBus(other._signalBus) {}

void MapButtonsActivator::Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                                    std::shared_ptr<platform::SignalBus> signalBus) {
    _sliderMenuController = std::move(sliderMenuController);
    _signalBus = std::move(signalBus);
    // The object may have been enabled before its services came.
    if (isActiveAndEnabled()) Subscribe();
}

void MapButtonsActivator::Subscribe() {
    // Construct and onEnable may come in either order: a call without a bus does nothing, and an
    // active subscription is not made twice.
    if (!_signalBus || buttonActivate_.active()) return;
    buttonActivate_ =
        _signalBus->Subscribe<signals::IButtonActivateEvents::MapButtonActivate>([this] { ActivateButtons(); });
}

void MapButtonsActivator::onEnable() { Subscribe(); }

void MapButtonsActivator::onDisable() { buttonActivate_.unsubscribe(); }

void MapButtonsActivator::StartElementSequence() {
    ActivateButtons();
    platform::Log::info("Sequence Buttons active");
    OnSequenceElementCompleted();
}

void MapButtonsActivator::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    AbstractSequenceElement::KillSequence(coroutineRunner);
    // Calls the plain method and not StartElementSequence, so a killed step frees the map without
    // also reporting completion here.
    ActivateButtons();
}

void MapButtonsActivator::ActivateButtons() {
    if (_sliderMenuController) _sliderMenuController->canSlide = true;
    for (const auto& button : mapButtons)
        if (button) button->TryActivateButton();
}

void MapButtonInOutSequenceController::StartElementSequence() {
    if (!platform::ComponentRoutines::StartCoroutine(*this, PlayButtons(this)))
        platform::Log::warning("MapButtonInOutSequenceController could not start its pop-ins: its object is inactive");
}

// Static, with a Ref in place of this, so that after each wait the routine can test whether the
// step still exists before touching it.
platform::Routine MapButtonInOutSequenceController::PlayButtons(platform::Ref<MapButtonInOutSequenceController> self) {
    bool anyPlayed = false;
    for (size_t i = 0; self && i < self->_mapButtons.size(); ++i) {
        economy::flights::MapButton* button = self->_mapButtons[i].get();
        const bool played = button && button->CheckInOut({});
        anyPlayed = anyPlayed || played;
        // With three buttons of which the first and third play, the waits are 0.2 s, none, 0.2 s,
        // and then the third button's in-out time.
        if (!played) continue;
        const auto pause = utilities::common::WaitFor::Seconds(kDelayAfterPlayedButton);
        co_yield pause;
    }
    if (!self) co_return;
    if (!anyPlayed) {
        self->OnSequenceElementNoAction();
        co_return;
    }
    // The list has a last entry here, because anyPlayed can only become true inside the loop. An
    // empty Ref in that place gives a wait of 0 s.
    economy::flights::MapButton* last = self->_mapButtons.back().get();
    const auto inOut = utilities::common::WaitFor::Seconds(last ? last->GetInOutTime() : 0.0f);
    co_yield inOut;
    if (self) self->OnSequenceElementCompleted();
}

}  // namespace ombrix::map::sequence
