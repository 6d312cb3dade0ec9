#pragma once
// The one active offer of the run. The kinds are tried in a fixed order, and the first whose
// remote period holds now becomes the offer; it is kept across runs through the saved offer
// state until its time runs out.
//
// At the start of a run:
// 1. An offer still running (now before the saved finish) stays: its kind is made active with
//    its saved period, and nothing is scanned or counted.
// 2. Otherwise the kinds are scanned (each refreshes its record just before it is tried; kinds
//    after the chosen one are not touched), the tier control runs for a chosen kind, the popup
//    flags are cleared and the chosen kind starts its new period.
// 3. Either way the two game-session popup flags are cleared and the player's buyer state is
//    noted for the level gate.
// When the time runs out steps 1 and 2 run again; ControlAvailability runs them on demand while
// no offer is active. A saved key that names no kind (a damaged file) counts as no running offer.
//
// Tier control for a newly chosen kind: a pending decrease is carried out now; else the kind
// bought last offered again only marks the decrease for the next offer; else the new offer
// counts one expiry.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "offers/system/IOfferController.h"
#include "offers/system/IOfferDataConverter.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::offers {

class OffersDataModel;
class OffersSequenceDataModel;
class TierDataModel;
class TierManager;

struct ActiveOfferModel {
    std::shared_ptr<IOfferController> ActiveOfferController;
    std::shared_ptr<IOfferDataConverter> ActiveOfferDataConverter;
};

class ActiveOfferHolder {
public:
    // The kinds' keys in the order they are tried.
    static constexpr std::array<const char*, 6> OfferKindOrder{"BuyOneGetTwoController",  "ChooseOneController",
                                                               "EnchantedPathController", "GrowingController",
                                                               "PickOneBuyAllController", "TraditionalController"};

    // A key of the order that the table lacks is skipped; a key outside the order is never tried.
    using Kinds = std::map<std::string, ActiveOfferModel>;

    struct Services {
        std::shared_ptr<OffersDataModel> offersDataModel;
        std::shared_ptr<TierDataModel> tierDataModel;
        std::shared_ptr<TierManager> tierManager;
        std::shared_ptr<OffersSequenceDataModel> offersSequenceDataModel;
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider;
        std::shared_ptr<const data::CoreDataModel> coreDataModel;
    };

    // Chooses the run's offer (the start of a run above).
    ActiveOfferHolder(Kinds kinds, Services services);

    const std::shared_ptr<IOfferController>& GetActiveOfferController() const { return active_.ActiveOfferController; }
    const std::shared_ptr<IOfferDataConverter>& GetActiveOfferDataConverter() const {
        return active_.ActiveOfferDataConverter;
    }
    const std::shared_ptr<IOfferController>& GetLatestPurchasedOfferController() const { return latestPurchased_; }
    void SetLatestPurchasedOfferController() { latestPurchased_ = active_.ActiveOfferController; }

    // True when a new offer was chosen.
    bool ControlAvailability();
    void OnTimerFinished();
    // Makes the kind the offer from a day ago to five days on, with no tier control and no popup
    // flag reset. An unknown key is logged, changes nothing and answers false.
    bool SetOfferViaTestPopup(const std::string& offerType);
    void ResetOfferSequenceDataModel();

private:
    bool IsStoredOfferRunning() const;
    // The kind under the saved key; none (logged) when the key names none.
    const ActiveOfferModel* StoredKind() const;
    // The first kind in range, with its period set; none when no kind is in range.
    const ActiveOfferModel* Scan();
    // Steps 1 and 2: keeps the running offer, else chooses a new one.
    void ChooseOffer();
    void StartNewOffer(const ActiveOfferModel& kind);
    // The kind (or none) becomes the active one; the kind it replaces is marked not active.
    void MakeActive(const ActiveOfferModel& kind);
    void ControlDecreaseTierLevel(const std::string& offerType);
    void ResetSessionFlags();

    Kinds kinds_;
    Services services_;
    ActiveOfferModel active_;
    std::shared_ptr<IOfferController> latestPurchased_;
};

}  // namespace ombrix::offers
