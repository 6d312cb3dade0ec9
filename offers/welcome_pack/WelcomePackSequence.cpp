/*
 * Runs the welcome pack's step in the map sequence and turns the pack's notifications into
 * analytics. The step opens the popup and hands back a task that stays pending until the popup
 * manager reports that popup closed or the step is killed; both ways end in
 * SequenceElementCompleted. The analytics handler subscribes in its constructor and builds its key
 * and value lists afresh from the source each notification carries. The two classes do not call
 * each other; each works through the WelcomePackController it is given.
 */
#include "offers/welcome_pack/WelcomePackSequence.h"

#include <exception>
#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/signals/GameSignals.h"
#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackDataModel.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

// The event data takes three lists by type. The pack sends text only, so the whole-number and
// decimal lists are made empty rather than left null.
std::shared_ptr<EventListsData> PackLists(EventListsData::TextList texts) {
    return std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(std::move(texts)),
                                            std::make_shared<EventListsData::LongList>(),
                                            std::make_shared<EventListsData::DoubleList>());
}

EventListsData::TextList PopupPairs(const std::string& source) {
    return {{"item_id", WelcomePackHelper::ProductID},
            {"popup_source", source},
            {"popup_name", WelcomePackEventHandler::PopupNameValue},
            {"type", WelcomePackEventHandler::TypeValue},
            {"FeatureType", WelcomePackEventHandler::FeatureTypeValue}};
}

}  // namespace

// --- the map step ----------------------------------------------------------------------------------

void WelcomePackSequenceController::Construct(std::shared_ptr<WelcomePackController> welcomePackController,
                                              std::shared_ptr<ui::popups::PopupManager> popupManager,
                                              std::shared_ptr<WelcomePackDataModel> welcomePackDataModel) {
    _welcomePackController = std::move(welcomePackController);
    _popupManager = std::move(popupManager);
    _welcomePackDataModel = std::move(welcomePackDataModel);
    CompletionSource = platform::TaskCompletionSource<>();
    // Listening starts here and not only in OpenPopup, so a popup opened from elsewhere also
    // completes the step when it closes.
    Listen();
}

void WelcomePackSequenceController::Listen() {
    // Listen runs from both Construct and OpenPopup; dropping the old connection first keeps one
    // closing from being handled twice.
    popupClosed_.disconnect();
    if (!_popupManager) return;
    popupClosed_ = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        // The manager reports the closing of other popups too, so the name decides whether this
        // one ends the step.
        if (popup && popup->name() == WelcomePackHelper::PopupName) SequenceElementCompleted();
    });
}

bool WelcomePackSequenceController::HasAction() {
    return _welcomePackController && _welcomePackController->CanSequencePopupShow();
}

platform::Task<> WelcomePackSequenceController::StartTaskAsync(platform::CancellationToken) {
    // With nothing to show, the sequence gets a task that is already done and moves on. This check
    // also guards the pointers that OpenPopup uses without testing them.
    if (!HasAction() || !_popupManager) {
        SequenceElementCompleted();
        return platform::completedTask();
    }
    // A source completed by an earlier closing starts afresh for this showing.
    CompletionSource = platform::TaskCompletionSource<>();
    // The new source must be in place before this call: when the popup is not in the catalog,
    // OpenPopup completes the source at once, and the task returned below is then already
    // finished.
    OpenPopup();
    return CompletionSource.task();
}

void WelcomePackSequenceController::OpenPopup() {
    if (!_popupManager->GetPopupWithGiveName(WelcomePackHelper::PopupName)) {
        platform::Log::warning("WelcomePackSequenceController | no \"Popup_WelcomePack\": the step ends");
        SequenceElementCompleted();
        return;
    }
    // Connected again because an earlier completion dropped the connection, and before the popup
    // opens so that even an immediate closing is heard.
    Listen();
    _popupManager->OpenPopup(std::string(WelcomePackHelper::PopupName), true);
    if (_welcomePackDataModel) _welcomePackDataModel->SetPopupShown(true);
    // The source is set before the open event is sent, so that the event can report this showing
    // as the reminder.
    _welcomePackController->SetSource(ReminderSource);
    _welcomePackController->SendPopupOpenEvent();
}

void WelcomePackSequenceController::SequenceElementCompleted() {
    // After this the step no longer hears closings until Listen runs again. A closing popup and
    // KillElement can both arrive here, hence the try form of setting the result.
    popupClosed_.disconnect();
    CompletionSource.trySetResult();
}

// --- analytics ---------------------------------------------------------------------------------------

WelcomePackEventHandler::WelcomePackEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<WelcomePackController> welcomePackController)
    : _signalBus(std::move(signalBus)), _welcomePackController(std::move(welcomePackController)) {
    // Without a controller there is nothing to listen to, and the three connections stay empty.
    if (!_welcomePackController) return;
    // The three handlers capture this, so the destructor calls Dispose to cut them before the
    // object goes.
    opened_ = _welcomePackController->OnWelcomePackPopupOpenAction.connect(
        [this](const std::string& source) { SetPopupOpenEventVariables(source); });
    clicked_ = _welcomePackController->OnWelcomePackPopupClickAction.connect(
        [this](const std::string& source) { SetPopupClickEventVariables(source); });
    purchasing_ = _welcomePackController->OnWelcomePackSetEventAnalyticAdditionalParametersAction.connect(
        [this](const std::string& source) { SetEventAnalyticAdditionalVariables(source); });
}

void WelcomePackEventHandler::Dispose() {
    opened_.disconnect();
    clicked_.disconnect();
    purchasing_.disconnect();
}

void WelcomePackEventHandler::SetPopupOpenEventVariables(const std::string& source) {
    if (!_signalBus) return;
    signals::IAnalyticPopupEvents::PopupOpen signal;
    signal.EventListsData = PackLists(PopupPairs(source));
    _signalBus->Fire(signal);
}

void WelcomePackEventHandler::SetPopupClickEventVariables(const std::string& source) {
    if (!_signalBus) return;
    signals::IAnalyticPopupEvents::PopupClick signal;
    signal.EventListsData = PackLists(PopupPairs(source));
    _signalBus->Fire(signal);
}

// Unlike the two popup events, this fires no signal: it stages the values for a later event, and
// therefore needs no signal bus.
void WelcomePackEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    const auto lists =
        PackLists({{"popup_source", source}, {"popup_name", PopupNameValue}, {"FeatureType", FeatureTypeValue}});
    // A failure to stage the values is logged and stops here, so it does not travel back into the
    // notification that was raised for the purchase.
    try {
        ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(*lists);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("WelcomePackEventHandler | The purchase parameters were not staged: ") +
                             error.what());
    }
}

}  // namespace ombrix::offers
