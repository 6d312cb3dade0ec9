/*
 * Runs two steps of the map's sequence: one has an offer chosen when none is active, the other
 * opens the active offer's popup and holds the sequence until that popup closes. Both ask
 * OfferSystemController for the active offer. In the second, HasAction tells whether there is a
 * reason to run, StartTaskAsync picks the reason and Show opens the popup and marks it. The task
 * it returns is finished by Complete, reached from the popup's closing or from KillElement.
 */
#include "offers/system/OffersSequenceSteps.h"

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/sequence/PopupOpening.h"
#include "offers/system/OfferController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersSequenceDataModel.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/base/Log.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

void OffersAvailabilityControlSequenceNew::Construct(std::shared_ptr<OfferSystemController> offerSystemController) {
    _offerSystemController = std::move(offerSystemController);
}

bool OffersAvailabilityControlSequenceNew::HasAction() {
    return _offerSystemController && !_offerSystemController->GetActiveOfferController();
}

platform::Task<> OffersAvailabilityControlSequenceNew::StartTaskAsync(platform::CancellationToken) {
    // Asked again because an offer may have become active since the sequence last asked. It also
    // covers a missing system. The work is done within the call, so the task returned is already
    // complete.
    if (HasAction()) _offerSystemController->ControlAvailability();
    return platform::completedTask();
}

void OffersSequenceControllerNew::Construct(
    std::shared_ptr<OffersSequenceDataModel> offersSequenceDataModel,
    std::shared_ptr<OfferSystemController> offerSystemController,
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<const data::CoreDataModel> coreDataModel,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider) {
    _offersSequenceDataModel = std::move(offersSequenceDataModel);
    _offerSystemController = std::move(offerSystemController);
    _popupManager = std::move(popupManager);
    _coreDataModel = std::move(coreDataModel);
    _dateTimeNowProvider = std::move(dateTimeNowProvider);
}

// Both HasAction and StartTaskAsync start here, and a non-null result also promises them that the
// two models behind it are set. The pointer is returned by value, which keeps the offer alive for
// the caller even if the system moves on to another one.
std::shared_ptr<IOfferController> OffersSequenceControllerNew::ShowableOffer() const {
    if (!_offersSequenceDataModel || !_offerSystemController) return nullptr;
    // One popup per session, whatever the reason: while this flag is up, neither the reminder nor
    // a lost level opens another.
    if (_offersSequenceDataModel->isAnyPopupShownInCurrentSession()) return nullptr;
    const auto& offer = _offerSystemController->GetActiveOfferController();
    return offer && offer->IsAvailable() ? offer : nullptr;
}

// Uses _offersSequenceDataModel unchecked, so call it only with an offer that came from
// ShowableOffer.
bool OffersSequenceControllerNew::IsReminderDue(const IOfferController& offer) const {
    // Without a clock the time is 0, which lies before the start of a real offer, so no reminder
    // falls due.
    const int64_t now = _dateTimeNowProvider ? _dateTimeNowProvider->utcNowTimestamp() : 0;
    // The comparison is strict: at exactly Hours_12_Seconds after the start the reminder is not
    // due yet, one second later it is.
    return OfferController::ToUnixSeconds(offer.StartDate()) + Hours_12_Seconds < now &&
           !_offersSequenceDataModel->isPopupShownForAtFirst12Hours();
}

bool OffersSequenceControllerNew::HasLostLevel() const {
    return _coreDataModel && _coreDataModel->levelFailCount() > 0;
}

bool OffersSequenceControllerNew::HasAction() {
    const auto offer = ShowableOffer();
    if (!offer) return false;
    if (!_offersSequenceDataModel->isPopupShownForAFirstTime()) return true;
    if (IsReminderDue(*offer)) return true;
    return HasLostLevel();
}

platform::Task<> OffersSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    // Renewed before Show, because the popup can close while it is still being opened. Complete
    // then finishes this source, and the task returned at the end is already done. Renewing it
    // afterwards would lose that result and leave the sequence waiting.
    CompletionSource = platform::TaskCompletionSource<>();
    const auto offer = ShowableOffer();
    if (!offer) return platform::completedTask();
    bool shown = false;
    // The first reason that fits wins, and one call shows at most one popup. An offer never shown
    // before that is already 20 hours old opens as a first showing with StartSource. Its reminder
    // flag stays down, so the reminder can still come once the session flag is cleared.
    if (!_offersSequenceDataModel->isPopupShownForAFirstTime()) {
        shown = Show(*offer, StartSource, &OffersSequenceDataModel::SetIsPopupShownForAFirstTime);
    } else if (IsReminderDue(*offer)) {
        shown = Show(*offer, ReminderSource, &OffersSequenceDataModel::SetIsPopupShownForAtFirst12Hours);
    } else if (!_offersSequenceDataModel->isPopupShownForFirstLoseInCurrentSession() && HasLostLevel()) {
        shown = Show(*offer, LoseSource, &OffersSequenceDataModel::SetIsPopupShownForFirstLoseInCurrentSession);
    }
    // No reason fitted or the popup did not open, so there is no closing to wait for.
    if (!shown) return platform::completedTask();
    return CompletionSource.task();
}

// Returns true only if the popup opened. On false no flag was set, so the same showing can be
// tried again later.
bool OffersSequenceControllerNew::Show(IOfferController& offer, const char* source,
                                       void (OffersSequenceDataModel::*mark)(bool)) {
    const std::string popupName = offer.PopupName();
    auto* popups = _popupManager.get();
    const auto popup = map::sequence::PopupOpening::Find(popups, popupName, StepName);
    if (!popup) return false;
    // Heard before the open: a popup refused inside the open closes again at once.
    popupClosed_ =
        popups->PopupClosed.connect([this, popup, popupName](const map::sequence::PopupOpening::PopupPtr& shut) {
            // The manager reports the closing of other popups as well, and only this one ends the
            // step.
            if (shut != popup) return;
            // Read afresh, since the offer can run out or be replaced while its popup is open. A
            // mismatch is only logged, and the step completes either way.
            const auto& active = _offerSystemController->GetActiveOfferController();
            if (!active || active->PopupName() != popupName)
                platform::Log::warning(std::string("OffersSequenceControllerNew | The offer of ") + popupName +
                                       " ended or changed while its popup was open; the step ends with it.");
            Complete();
        });
    if (!map::sequence::PopupOpening::Show(*popups, popup, true, StepName)) {
        // Without this, a later closing of the same popup, opened by someone else, would be taken
        // for the end of this step.
        popupClosed_.disconnect();
        return false;
    }
    ((*_offersSequenceDataModel).*mark)(true);
    // Set only after a successful open, together with the flag for the reason, so a refused popup
    // does not use up the session's one showing.
    _offersSequenceDataModel->SetIsAnyPopupShownInCurrentSession(true);
    // Has to come before the event, which reads the source back through offer.Source().
    offer.SetSource(source);
    offer.SendPopupOpenEvent(OffersSourceHelpers::GetOffersSource(offer.Source(), offer.GetOfferType()), "");
    return true;
}

void OffersSequenceControllerNew::Complete() {
    popupClosed_.disconnect();
    // The try form accepts a source that is already finished, as when KillElement follows the
    // popup's closing.
    CompletionSource.trySetResult();
}

// Ends the waiting but does not close the popup. Its later closing is no longer heard here.
void OffersSequenceControllerNew::KillElement() { Complete(); }

}  // namespace ombrix::offers
