/*
 * Carries out the steps around a completed room: a step checks what it needs, does its work and
 * reports to its list through the base class, at once or from a later callback. Steps that need
 * the room get it from the loader through one shared helper, which logs a missing room under the
 * step's name. Popup steps share the awaited popups and a single subscription to the manager's
 * close event, so a new wait replaces the previous one. Work that ends later reaches its step
 * through a Ref, tested before the report.
 */
#include "map/sequence/ConceptCompleteSteps.h"

#include "economy/flights/InOutController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/ICameraToTexture.h"
#include "map/ports/IConceptController.h"
#include "map/ports/IConceptDataModel.h"
#include "map/ports/IConceptLoader.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "platform/base/Log.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

namespace {

// The room's reward, or none with a log line naming the step.
std::shared_ptr<const data::ConsumableData> ConceptRewardsOf(const std::shared_ptr<IConceptLoader>& loader,
                                                             const char* stepName) {
    IConceptController* room = LoadedConcept(loader, stepName);
    auto rewards = room ? room->ConceptRewards() : nullptr;
    // LoadedConcept has already logged a missing room, so this line is kept for a room that is
    // loaded but has no reward.
    if (room && !rewards) platform::Log::warning(std::string(stepName) + ": the loaded room has no reward");
    return rewards;
}

}  // namespace

IConceptController* LoadedConcept(const std::shared_ptr<IConceptLoader>& conceptLoader, const char* stepName) {
    IConceptController* room = conceptLoader ? conceptLoader->ConceptController() : nullptr;
    if (!room) platform::Log::warning(std::string(stepName) + ": no room is loaded");
    return room;
}

// --- popup-waiting steps ---

void ConceptPopupWaitingElement::OpenAndWaitForClose(const std::string& popupName, bool openBackground) {
    // On false, WaitForClose has already reported no action; returning here keeps it to one
    // report.
    if (!WaitForClose({popupName})) return;
    _popupManager->OpenPopup(awaited_.front(), openBackground);
    // A popup that was refused is missing from the stack right after the call, and no close would
    // follow to end the step. The subscription goes before the report, so a later close of the
    // same popup, opened by someone else, does not report again.
    if (_popupManager->IsPopupInStack(awaited_.front())) return;
    popupClosed_.disconnect();
    platform::Log::warning("Sequence: " + popupName + " could not open, the step has nothing to show");
    OnSequenceElementNoAction();
}

bool ConceptPopupWaitingElement::WaitForClose(const std::vector<std::string>& popupNames) {
    // Clears what an earlier start left behind, so that a popup from that run cannot complete this
    // one.
    awaited_.clear();
    popupClosed_.disconnect();
    for (const auto& name : popupNames)
        if (auto popup = _popupManager ? _popupManager->GetPopupWithGiveName(name) : nullptr)
            awaited_.push_back(std::move(popup));
    // The log names the first entry of popupNames, so callers must pass at least one name.
    if (awaited_.empty()) {
        platform::Log::warning("Sequence: no popup " + popupNames.front() +
                               " to wait for, the step has nothing to show");
        OnSequenceElementNoAction();
        return false;
    }
    // Popups are matched by pointer, not by name, so the close of some other popup, or a null one,
    // leaves the step waiting.
    popupClosed_ = _popupManager->PopupClosed.connect([this](const std::shared_ptr<ui::popups::Popup>& closed) {
        for (const auto& popup : awaited_) {
            if (!closed || closed != popup) continue;
            // Disconnected before the report, because the report can run the list onward: if it
            // started this step again, a later disconnect would cut the new wait. The return then
            // leaves the loop without touching awaited_, which such a restart would have refilled.
            popupClosed_.disconnect();
            OnSequenceElementCompleted();
            return;
        }
    });
    return true;
}

// Opens no popup itself, only shows the button and listens. If the manager knows just one of the
// three names, the step waits for that one alone.
void ConceptNewRoomButtonController::StartElementSequence() {
    if (_newRoomButton) _newRoomButton->setActive(true);
    WaitForClose({NewRoomUnlockedPopup, NoConnectionPopup, ComingSoonPopup});
}

// --- the room ---

void ConceptAnimateAllDecorations::StartElementSequence() {
    IConceptController* room = LoadedConcept(_conceptLoader, "ConceptAnimateAllDecorations");
    if (!room) return OnSequenceElementNoAction();
    // The replay's callback may come after this component is gone, so it holds a Ref instead of a
    // bare this.
    platform::Ref<ConceptAnimateAllDecorations> self = this;
    auto preview = room->PreviewConcept([self] {
        if (self) self->OnSequenceElementCompleted();
    });
    if (!platform::ComponentRoutines::StartCoroutine(*this, preview))
        platform::Log::warning(
            "ConceptAnimateAllDecorations could not start the room's replay: its object is inactive");
}

void ConceptClaimRewards::StartElementSequence() {
    const auto rewards = ConceptRewardsOf(_conceptLoader, "ConceptClaimRewards");
    // Stays false for a missing reward, missing player data or inventory, and a refused
    // transaction alike, so they all leave below before the signal is fired or the claimed flag is
    // set.
    bool committed = false;
    if (rewards && _playerData && _playerData->consumableData()) {
        data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
        committed = transaction.AddThenCommit(*rewards);
    }
    if (!committed) {
        platform::Log::error("Concept Reward | Transaction failed.");
        return OnSequenceElementNoAction();
    }
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = Source;
    earned.ConsumableData = rewards->Copy();
    _signalBus->Fire(earned);
    platform::Log::info("Concept Reward | Transaction successful.");
    // Set only after the commit, so a refused transaction does not mark the reward as claimed.
    _conceptDataModel->SetRewardClaimed(true);
    OnSequenceElementCompleted();
}

void ConceptChestClaimController::StartElementSequence() {
    const auto rewards = ConceptRewardsOf(_conceptLoader, "ConceptChestClaimController");
    if (!rewards || !conceptChestInOutController) {
        if (rewards) platform::Log::warning("ConceptChestClaimController has no chest flight");
        return OnSequenceElementNoAction();
    }
    conceptChestInOutController->UsingButtonActivator = false;
    platform::Ref<ConceptChestClaimController> self = this;
    economy::flights::InOutController::EndAction ended = [self] {
        if (self) self->OnSequenceElementCompleted();
    };
    conceptChestInOutController->StartInoutSequence(*rewards, {0.0f, 0.0f, 0.0f}, ended, _inOutControllerReferences,
                                                    Source, LayerOrder);
}

void ConceptScreenshotController::Construct(std::shared_ptr<ui::popups::PopupManager>,
                                            std::shared_ptr<IConceptDataModel> conceptDataModel) {
    // Found once and kept as a raw pointer: Construct must run before the step starts, and the
    // photo component must live as long as this one.
    _cameraToTexture = gameObject().getComponent<ICameraToTexture>();
    _dataModel = std::move(conceptDataModel);
}

// Completes with or without a photo, so a missing camera does not hold up the list. Room 3 gives
// the name "Decoration_3_ScreenShot".
void ConceptScreenshotController::StartElementSequence() {
    if (_cameraToTexture && _dataModel)
        _cameraToTexture->GetScreenshotFromCamera(ScreenshotName(_dataModel->CurrentConcept()));
    else
        platform::Log::warning("ConceptScreenshotController has no camera to take the room's photo with");
    OnSequenceElementCompleted();
}

void ConceptSlideOutMetaButtons::StartElementSequence() {
    if (_slideListed)
        _slideListed->ToNewPosition(_forDialog);
    else
        platform::Log::warning("ConceptSlideOutMetaButtons has no elements to move");
    OnSequenceElementCompleted();
}

void ConceptSlideInMetaButtons::StartElementSequence() {
    if (_slideListed)
        _slideListed->ToDefaultPosition(_forDialog);
    else
        platform::Log::warning("ConceptSlideInMetaButtons has no elements to move");
    OnSequenceElementCompleted();
}

void ConceptWaitForAnimation::StartElementSequence() {
    if (!platform::ComponentRoutines::StartCoroutine(*this, Wait(this, _stopSequenceTime)))
        platform::Log::warning("ConceptWaitForAnimation could not wait: its object is inactive");
}

// Static with arguments by value: the coroutine keeps its own copies across the wait and goes back
// to the step only if the Ref still holds.
platform::Routine ConceptWaitForAnimation::Wait(platform::Ref<ConceptWaitForAnimation> self, float seconds) {
    // None for 0 s or less: the next frame.
    const auto wait = utilities::common::WaitFor::Seconds(seconds);
    co_yield wait;
    if (self) self->OnSequenceElementCompleted();
}

void ConceptNextAreaOpen::StartElementSequence() {
    // The room index stays 0: the loader then keeps the current room and only reloads it.
    _signalBus->Fire(signals::IConceptEvents::ConceptFinished{});
    OnSequenceElementCompleted();
}

void ConceptStartDialogueSequence::StartElementSequence() {
    IConceptController* room = LoadedConcept(_conceptLoader, "ConceptStartDialogueSequence");
    // Only index 0 goes on to the dialogue; an index of 2, for example, is no action, as is a
    // missing room.
    if (!room || room->LastCompletedQuestIndex() != 0) return OnSequenceElementNoAction();
    // The report runs the list's next step first; the dialogue list starts after it.
    OnSequenceElementCompleted();
    _signalBus->Fire(signals::IConceptEvents::CheckForDialogSequence{});
}

void DecorationOpenRateUs::StartElementSequence() {
    IConceptController* room = LoadedConcept(_conceptLoader, "DecorationOpenRateUs");
    // The pointers are tested before the calls that use them. With rating 0 and index 0, room 3
    // shows the popup (3 % 2 = 1) and room 4 does not (4 % 2 = 0); a rating of 1 rules it out in
    // both.
    const bool show = room && _coreDataModel && _conceptDataModel && _popupManager &&
                      _coreDataModel->ratingByUser() < 1 && _conceptDataModel->CurrentConcept() % 2 == 1 &&
                      room->LastCompletedQuestIndex() == 0;
    if (!show) return OnSequenceElementNoAction();
    _popupManager->OpenPopup(PopupName, true);
    OnSequenceElementCompleted();
}

}  // namespace ombrix::map::sequence
