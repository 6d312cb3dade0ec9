/*
 * Runs the daily event's step for a list that waits to be told the outcome. A start raises an
 * event; the starter hears it and runs a routine that reports at once, reports after the bar's
 * flight, or leaves the report to the closing of a popup. The two classes meet in _sequencePopup:
 * the routine names the popup before opening it, and the controller's close handler matches and
 * clears that name. The starter reaches the controller and the runner through references that can
 * turn null, so it checks them before use.
 */
#include "features/live_events/daily_event/DailyEventSequenceController.h"

#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "foundation/common/CoroutineRunner.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::liveevents {

void DailyEventSequenceController::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _popupManager = std::move(popupManager);
    // An onEnable that ran before this call found no popup manager and connected nothing, so it is
    // repeated here.
    if (isActiveAndEnabled()) onEnable();
}

void DailyEventSequenceController::onEnable() {
    // This runs on each enable and also from Construct, and disabling doesn't disconnect. Without
    // dropping the old connection first, one closing could be heard twice.
    closed_.disconnect();
    if (_popupManager)
        closed_ = _popupManager->PopupClosed.connect(
            [this](const ui::popups::PopupManager::PopupPtr& popup) { OnPopupClosed(popup); });
}

void DailyEventSequenceController::OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (_sequencePopup.empty() || !popup || popup != _popupManager->GetPopupWithGiveName(_sequencePopup)) return;
    // The name is cleared before the report, so a second closing, or a step started from within
    // the report, doesn't meet the old name.
    _sequencePopup.clear();
    OnSequenceElementCompleted();
}

DailyEventSequenceStarter::DailyEventSequenceStarter(DailyEventSequenceController& controller,
                                                     std::shared_ptr<DailyEventManager> dailyEventManager,
                                                     std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                     utilities::common::CoroutineRunner& coroutineRunner,
                                                     std::shared_ptr<ui::popups::PopupManager> popupManager)
    : _controller(&controller),
      _dailyEventManager(std::move(dailyEventManager)),
      _coreDataModel(std::move(coreDataModel)),
      _coroutineRunner(&coroutineRunner),
      _popupManager(std::move(popupManager)) {
    // The handler captures this, which is why the destructor has to disconnect it.
    started_ = controller.DailyEventSequenceStart.connect([this] { StartDailyEventSequence(); });
}

DailyEventSequenceStarter::~DailyEventSequenceStarter() { started_.disconnect(); }

void DailyEventSequenceStarter::StartDailyEventSequence() {
    if (auto* runner = _coroutineRunner.get()) {
        runner->TryStartCoroutine(DailyEventSequence());
    } else if (auto* controller = _controller.get()) {
        platform::Log::error("DailyEventSequenceStarter | no routine runner: the step reports no action.");
        controller->OnSequenceElementNoAction();
    }
}

platform::Routine DailyEventSequenceStarter::DailyEventSequence() {
    auto* controller = _controller.get();
    if (!controller || !_dailyEventManager) co_return;
    // Comes before the rules are read, so that the checks below see the event type as it stands
    // after the change.
    _dailyEventManager->CheckEventTypeChange();
    auto& rules = _dailyEventManager->DailyEventController();
    if (!rules.IsEventAvailable() || rules.IsCurrentEventCompleted()) {
        controller->OnSequenceElementNoAction();
        co_return;
    }
    if (rules.PlayerData.hasPopupViewed == 0) {
        const std::string target = DailyEventPopupNames::Target;
        if (!_popupManager || !_popupManager->GetPopupWithGiveName(target)) {
            platform::Log::error("DailyEvent || " + target + " cannot open: the step reports no action.");
            controller->OnSequenceElementNoAction();
            co_return;
        }
        // The name must be set before the popup opens, or its closing would not be recognised and
        // the list would get no report.
        controller->ChangeSequencePopup(target);
        _popupManager->OpenPopup(target, true);
        rules.SendDailyEventStartEvent();
        // Ends without a report on purpose: OnPopupClosed makes it when the player closes the
        // popup.
        co_return;
    }
    const int32_t progress = rules.PlayerData.currentProgress;
    const int32_t shown = rules.TempPlayerData.currentProgress;
    if (progress == shown && progress < rules.CurrentTarget()) {
        controller->OnSequenceElementNoAction();
        co_return;
    }
    // With a target of 10: progress 4 and shown 4 has already left above, progress 10 and shown 10
    // gives 0 and steps up, progress 7 and shown 4 flies in 3.
    const int32_t diff = progress - shown;
    if (diff < 1) {
        rules.StepUp();
        controller->OnSequenceElementCompleted();
        co_return;
    }
    if (!EngageFlightCollect) {
        platform::Log::error("DailyEvent || No progress bar on the map: the step reports no action.");
        controller->OnSequenceElementNoAction();
        co_return;
    }
    auto flight = EngageFlightCollect(diff);
    co_yield flight;
    // The controller is fetched again because the scene may have destroyed it while the flight
    // ran.
    if (auto* still = _controller.get()) still->OnSequenceElementCompleted();
}

void DailyEventSequenceControllerInstaller::InstallBindings(platform::DiContainer& container) {
    auto& step = _dailyEventSequenceController;
    const auto popups = container.tryResolve<ui::popups::PopupManager>();
    step.Construct(popups);
    // The component is the scene's: the container only points at it.
    container.bindInstance(std::shared_ptr<DailyEventSequenceController>(std::shared_ptr<void>{}, &step));
    const auto manager = container.tryResolve<DailyEventManager>();
    const auto runner = container.tryResolve<utilities::common::CoroutineRunner>();
    if (!manager || !runner) {
        platform::Log::error(
            "DailyEventSequenceControllerInstaller | no daily event manager or routine runner: "
            "the step has no starter.");
        return;
    }
    // Nothing else here holds the starter: the bound pointer keeps it alive, and with it the
    // connection to the step's start.
    container.bindInstance(std::make_shared<DailyEventSequenceStarter>(
        step, manager, container.tryResolve<data::CoreDataModel>(), *runner, popups));
}

}  // namespace ombrix::features::liveevents
