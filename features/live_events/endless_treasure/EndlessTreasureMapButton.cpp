/*
 * Runs the treasure's countdowns and keeps the map button in step with them. A timer reads its
 * remaining seconds from the system controller when enabled or resumed, counts them down in Tick
 * and reports the finish back to the controller. The controller's events in turn drive the labels,
 * the button, its notification mark and its background. The components that have a Construct do
 * their work in onEnable, which does little until the controller is set, so Construct runs it
 * again on an enabled component.
 */
#include "features/live_events/endless_treasure/EndlessTreasureMapButton.h"

#include <utility>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"

namespace ombrix::features::liveevents {

std::string EndlessTreasureExtensions::GetFormattedTimerStringWithDays(int64_t secs) {
    // The treasure's counts read as the campaigns' do: one set of rules for every count-down.
    return store::campaigns::CampaignSystemExtensions::GetFormattedTimerStringWithDays(secs);
}

// --- the counting timers -------------------------------------------------------------------------

void EndlessTreasureAbstractTimerBase::onEnable() {
    SlowBehaviour::onEnable();
    GetValues();
}

// Ticks missed during a pause are not made up one by one; the remaining time is read afresh on
// return.
void EndlessTreasureAbstractTimerBase::onApplicationPause(bool paused) {
    if (!paused) GetValues();
}

// Each call stands for one second. From 2 it shows 2, 1 and 0 on three calls, runs the finish on
// the third and ends at -1, where later calls do nothing. Zero is therefore still shown, and the
// finish runs once for a count.
void EndlessTreasureAbstractTimerBase::Tick() {
    if (RemainingTime < 0) return;
    UpdateText(RemainingTime);
    if (RemainingTime != 0) {
        --RemainingTime;
        return;
    }
    OnTimerFinishActions();
    // Read again: a finish that restarted the count begins one second short.
    --RemainingTime;
}

void RewardedEndlessTreasureTimer::GetValues() {
    if (!_endlessTreasureSystemController) return;
    RemainingTime = _endlessTreasureSystemController->GetRewardedEndlessTreasureDuration();
    if (RemainingTime < 0) {
        // The wait ran out while the timer was away: the step can be watched now.
        RemainingTime = -1;
        // RemainingTime is set to -1 before this call, so a new count that the finish may start is
        // not overwritten. A remaining time of exactly 0 is left to Tick, which shows it and then
        // finishes.
        OnTimerFinishActions();
    }
}

void RewardedEndlessTreasureTimer::UpdateText(int64_t value) {
    if (!_endlessTreasureSystemController) return;
    // With no treasure available the text stays as it is while time is left, but the closing 0 is
    // still written.
    if (!_endlessTreasureSystemController->IsAnyEndlessTreasureAvailable() && RemainingTime > 0) return;
    if (auto* text = _timerText.get()) text->text = EndlessTreasureExtensions::GetFormattedTimerStringWithDays(value);
}

void RewardedEndlessTreasureTimer::OnTimerFinishActions() {
    if (_endlessTreasureSystemController)
        _endlessTreasureSystemController->OnEndlessTreasureRewardedDurationTimerFinished();
}

// Without an available treasure RemainingTime keeps its old value. A negative duration is finished
// at once and kept as read, since Tick ignores values below 0.
void EndlessTreasureWhileActiveDurationTimer::GetValues() {
    if (!_endlessTreasureSystemController || !_endlessTreasureSystemController->IsAnyEndlessTreasureAvailable()) return;
    RemainingTime = _endlessTreasureSystemController->GetActiveEndlessTreasureDuration();
    if (RemainingTime < 0) OnTimerFinishActions();
}

void EndlessTreasureWhileActiveDurationTimer::UpdateText(int64_t value) {
    if (!_endlessTreasureSystemController) return;
    if (!_endlessTreasureSystemController->IsAnyEndlessTreasureAvailable() && RemainingTime > 0) return;
    // The text goes to the controller instead of a label of its own, so labels elsewhere can
    // follow it without counting themselves.
    _endlessTreasureSystemController->OnEndlessTreasureWhileActiveDurationChanged(
        EndlessTreasureExtensions::GetFormattedTimerStringWithDays(value));
}

void EndlessTreasureWhileActiveDurationTimer::OnTimerFinishActions() {
    if (_endlessTreasureSystemController)
        _endlessTreasureSystemController->OnEndlessTreasureWhileActiveDurationTimerFinished();
}

void EndlessTreasureTimer::Construct(std::shared_ptr<EndlessTreasureSystemController> controller) {
    _endlessTreasureSystemController = std::move(controller);
    if (isActiveAndEnabled()) onEnable();
}

void EndlessTreasureTimer::onEnable() {
    // onEnable can run more than once, from Construct and from later enablings; dropping the old
    // connection first keeps one handler.
    changed_.disconnect();
    if (!_endlessTreasureSystemController) return;
    // Fills the label at once, so it does not stand with old text until the next change arrives.
    UpdateText(EndlessTreasureExtensions::GetFormattedTimerStringWithDays(
        _endlessTreasureSystemController->GetActiveEndlessTreasureDuration()));
    changed_ = _endlessTreasureSystemController->OnEndlessTreasureWhileActiveDurationChangedAction.connect(
        [this](const std::string& text) { UpdateText(text); });
}

void EndlessTreasureTimer::UpdateText(const std::string& timerText) {
    if (auto* text = _timerText.get()) text->text = timerText;
}

// --- the map button ------------------------------------------------------------------------------

void EndlessTreasureMapButtonController::Construct(std::shared_ptr<EndlessTreasureSystemController> controller) {
    _endlessTreasureSystemController = std::move(controller);
    if (isActiveAndEnabled()) onEnable();
}

void EndlessTreasureMapButtonController::onEnable() {
    SlowBehaviour::onEnable();
    update_.disconnect();
    if (!_endlessTreasureSystemController) return;
    update_ = _endlessTreasureSystemController->UpdateEndlessTreasureMapButtonAction.connect(
        [this] { UpdateEndlessMapButton(); });
    // Catches up with the present state, since an update raised before the connection was made is
    // not heard.
    ControlCurrentStep();
}

bool EndlessTreasureMapButtonController::Shown() const {
    return mapButtonObject && mapButtonObject->activeSelf() && activeTimer && activeTimer->enabled();
}

void EndlessTreasureMapButtonController::ControlCurrentStep() {
    if (_endlessTreasureSystemController && _endlessTreasureSystemController->IsAnyEndlessTreasureAvailable())
        StartWhileActiveTimer();
    else
        CloseMapButton();
}

// The object and its timer are switched as a pair. This acts only when both are off and
// CloseMapButton only when both are on, so switching one of them alone elsewhere would leave both
// methods doing nothing.
void EndlessTreasureMapButtonController::StartWhileActiveTimer() {
    if (!mapButtonObject || !activeTimer || mapButtonObject->activeSelf() || activeTimer->enabled()) return;
    mapButtonObject->setActive(true);
    activeTimer->setEnabled(true);
}

void EndlessTreasureMapButtonController::CloseMapButton() {
    if (!mapButtonObject || !activeTimer || !mapButtonObject->activeSelf() || !activeTimer->enabled()) return;
    mapButtonObject->setActive(false);
    activeTimer->setEnabled(false);
}

// Closing and starting again turns the timer off and on, so that its onEnable reads the new
// duration. If the time is already below 0 the button is closed again and the decision left to
// SlowLateUpdate, outside the event's callback.
void EndlessTreasureMapButtonController::UpdateEndlessMapButton() {
    CloseMapButton();
    StartWhileActiveTimer();
    if (_endlessTreasureSystemController && _endlessTreasureSystemController->GetActiveEndlessTreasureDuration() < 0) {
        CloseMapButton();
        waitingForNextTick_ = true;
    }
}

void EndlessTreasureMapButtonController::SlowLateUpdate() {
    if (!waitingForNextTick_) return;
    // Cleared before the controller is called, so that an update raised by the finish can set it
    // again for another round.
    waitingForNextTick_ = false;
    if (!_endlessTreasureSystemController) return;
    if (_endlessTreasureSystemController->IsAnyEndlessTreasureAvailable() &&
        _endlessTreasureSystemController->GetActiveEndlessTreasureDuration() < 0) {
        // The time is still over, so the finish is reported from here: the button is closed and
        // its timer is off. Returning keeps it closed until an update or an enabling shows it.
        _endlessTreasureSystemController->OnEndlessTreasureWhileActiveDurationTimerFinished();
        return;
    }
    ControlCurrentStep();
}

std::shared_ptr<const platform::GameObject> EndlessTreasureMapButtonBgHelper::GetMapButtonBg(
    EndlessTreasureLayOutTypeEnum layOutType) const {
    // The first entry of the layout wins, and a layout with no entry gives null, which SetBg takes
    // as no background.
    for (const auto& model : LayoutMapButtonBgModels)
        if (model.EndlessTreasureLayOutType == layOutType) return model.MapButtonBgObject;
    return nullptr;
}

void EndlessTreasureMapButtonUI::Construct(std::shared_ptr<EndlessTreasureSystemController> controller) {
    _endlessTreasureSystemController = std::move(controller);
    if (_endlessTreasureSystemController && _endlessTreasureSystemController->IsAnyEndlessTreasureAvailable())
        ControlInfoButtonState();
    if (isActiveAndEnabled()) onEnable();
}

void EndlessTreasureMapButtonUI::onEnable() {
    claimed_.disconnect();
    if (!_endlessTreasureSystemController) return;
    claimed_ = _endlessTreasureSystemController->AfterEndlessTreasureStepClaimedAction.connect(
        [this] { ControlInfoButtonState(); });
    ControlInfoButtonState();
    SetBg();
}

void EndlessTreasureMapButtonUI::ControlInfoButtonState() {
    if (!leftNotificationButton || !_endlessTreasureSystemController) return;
    const auto& rules = *_endlessTreasureSystemController;
    // The progress may lie past the configured steps; the chain maps it to the repeated part, so
    // the mark keeps working there.
    const auto type = rules.Chain().GetEndlessTreasureStepType(rules.Model().CurrentStepProgress());
    leftNotificationButton->setActive(type == EndlessTreasureStepType::Free);
}

void EndlessTreasureMapButtonUI::SetBg() {
    if (!_endlessTreasureSystemController || !mapButtonBgHelper || !MapButtonBgTransform) return;
    // The cast relies on the enum's values being the layout numbers themselves, 3 and 6.
    const auto layout =
        static_cast<EndlessTreasureLayOutTypeEnum>(_endlessTreasureSystemController->Chain().GetLayoutType());
    const auto made = mapButtonBgHelper->GetMapButtonBg(layout);
    // One background at a time: an enabling after a new treasure of the other layout replaces it.
    if (auto* old = bg_.get()) old->destroy();
    // Cleared before the early return below, so that bg_ does not go on naming a destroyed object
    // when no new background can be made.
    bg_ = nullptr;
    auto* scene = MapButtonBgTransform->scene();
    if (!made || !scene) return;
    bg_ = &scene->instantiate(*made, MapButtonBgTransform.get());
}

}  // namespace ombrix::features::liveevents
