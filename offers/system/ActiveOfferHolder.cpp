/*
 * Keeps one offer active by resuming the saved one or choosing the first kind whose date range
 * holds now. The constructor and the timer's end share one path that tries the saved offer first,
 * while the on-demand check does nothing as long as the saved finish lies ahead. A new choice
 * follows a fixed order: scan, tier control, sequence reset, then start. The saved offer, tier and
 * sequence models are shared services, and the active kind is a copy of a table entry whose
 * controller and converter stay shared with the table.
 */
#include "offers/system/ActiveOfferHolder.h"

#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersSequenceDataModel.h"
#include "offers/system/TierDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"

namespace ombrix::offers {

ActiveOfferHolder::ActiveOfferHolder(Kinds kinds, Services services)
    : kinds_(std::move(kinds)), services_(std::move(services)) {
    // The core data model is not required here; without it the player is noted as no buyer.
    if (!services_.offersDataModel || !services_.tierDataModel || !services_.tierManager ||
        !services_.offersSequenceDataModel || !services_.dateTimeNowProvider)
        throw std::invalid_argument("the offer holder needs the offer and tier models and the clock");
    ChooseOffer();
    ResetSessionFlags();
}

bool ActiveOfferHolder::IsStoredOfferRunning() const {
    // The finish second itself no longer counts: with a finish of 1000, the offer runs at 999 and
    // has ended at 1000.
    return services_.dateTimeNowProvider->utcNowTimestamp() <
           services_.offersDataModel->currentOfferFinishUtcUnixSeconds();
}

const ActiveOfferModel* ActiveOfferHolder::StoredKind() const {
    const auto& key = services_.offersDataModel->activeOfferType();
    const auto found = kinds_.find(key);
    // An entry lacking its controller or converter is treated like an unknown key, so callers may
    // use both without checking. The returned pointer leads into the kinds table, which this class
    // does not change after construction.
    if (found != kinds_.end() && found->second.ActiveOfferController && found->second.ActiveOfferDataConverter)
        return &found->second;
    platform::Log::error("ActiveOfferHolder | The saved offer \"" + key +
                         "\" is no offer kind of this game: a new offer is chosen.");
    return nullptr;
}

const ActiveOfferModel* ActiveOfferHolder::Scan() {
    for (const char* key : OfferKindOrder) {
        const auto found = kinds_.find(key);
        if (found == kinds_.end()) continue;
        const auto& kind = found->second;
        if (!kind.ActiveOfferController || !kind.ActiveOfferDataConverter) continue;
        // The range check must see the refreshed record, so the converter goes first. Kinds tried
        // and rejected have been refreshed as well.
        kind.ActiveOfferDataConverter->ResetData();
        if (kind.ActiveOfferController->IsActiveInDateRange()) return &kind;
    }
    return nullptr;
}

void ActiveOfferHolder::ChooseOffer() {
    if (IsStoredOfferRunning()) {
        if (const auto* stored = StoredKind()) {
            MakeActive(*stored);
            active_.ActiveOfferController->Initialize(true);
            // Leaving here keeps a restart during a running offer from counting as an expiry or
            // clearing the sequence data.
            return;
        }
    }
    const auto* chosen = Scan();
    if (chosen) ControlDecreaseTierLevel(chosen->ActiveOfferController->GetOfferType());
    // Cleared even when no kind is in range, so no progress of the ended offer remains.
    services_.offersSequenceDataModel->ResetData();
    if (chosen) StartNewOffer(*chosen);
}

void ActiveOfferHolder::StartNewOffer(const ActiveOfferModel& kind) {
    MakeActive(kind);
    active_.ActiveOfferController->Initialize(false);
    active_.ActiveOfferController->Reset();
}

void ActiveOfferHolder::MakeActive(const ActiveOfferModel& kind) {
    // A kind that is no longer the offer stops answering that it may be shown, so its reminder
    // (which asks only its own kind) stays silent beside the new offer's.
    const auto& previous = active_.ActiveOfferController;
    if (previous && previous != kind.ActiveOfferController) previous->SetIsActive(false);
    active_ = kind;
}

void ActiveOfferHolder::ResetSessionFlags() {
    services_.offersSequenceDataModel->SetIsAnyPopupShownInCurrentSession(false);
    services_.offersSequenceDataModel->SetIsPopupShownForFirstLoseInCurrentSession(false);
    // Read once here, so a purchase later in the session does not alter the noted state until the
    // flags are reset again.
    services_.offersDataModel->SetOnSessionStartIsBuyer(services_.coreDataModel && services_.coreDataModel->isBuyer());
}

void ActiveOfferHolder::OnTimerFinished() {
    // Choosing may find nothing and then leaves the active kind untouched; emptying it first
    // ensures the expired controller is marked not active and no longer handed out.
    MakeActive({});
    ChooseOffer();
}

bool ActiveOfferHolder::ControlAvailability() {
    if (IsStoredOfferRunning()) return false;
    const auto* chosen = Scan();
    if (!chosen) {
        services_.offersSequenceDataModel->ResetData();
        return false;
    }
    ControlDecreaseTierLevel(chosen->ActiveOfferController->GetOfferType());
    services_.offersSequenceDataModel->ResetData();
    StartNewOffer(*chosen);
    return true;
}

void ActiveOfferHolder::ControlDecreaseTierLevel(const std::string& offerType) {
    auto& tier = *services_.tierDataModel;
    // Example: A was bought last and is offered again, so only the mark is set. When B comes next,
    // the decrease is tried for A and B's own expiry is not counted. Without the mark, B would be
    // passed instead.
    if (tier.mustTierDecreaseAtNextOffer()) {
        services_.tierManager->TryDecreaseTierLevel(tier.lastBoughtOfferType());
        return;
    }
    if (offerType == tier.lastBoughtOfferType()) {
        tier.SetMustTierDecreaseAtNextOffer(true);
        return;
    }
    services_.tierManager->TryDecreaseTierLevel(offerType);
}

bool ActiveOfferHolder::SetOfferViaTestPopup(const std::string& offerType) {
    const auto found = kinds_.find(offerType);
    if (found == kinds_.end() || !found->second.ActiveOfferController || !found->second.ActiveOfferDataConverter) {
        platform::Log::error("ActiveOfferHolder (SetOfferViaTestPopup) | No offer kind \"" + offerType + "\".");
        return false;
    }
    ResetSessionFlags();
    MakeActive(found->second);
    // The scan that normally refreshes the converter is bypassed here, so it is done by hand
    // before the controller is initialized.
    active_.ActiveOfferDataConverter->ResetData();
    active_.ActiveOfferController->Initialize(true);
    active_.ActiveOfferController->ResetViaTestPopup();
    active_.ActiveOfferController->Reset();
    return true;
}

void ActiveOfferHolder::ResetOfferSequenceDataModel() { services_.offersSequenceDataModel->ResetData(); }

}  // namespace ombrix::offers
