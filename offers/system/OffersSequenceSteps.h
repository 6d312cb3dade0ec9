#pragma once
// The offer system's two steps of the map's list "Map", one after the other:
// - "OffersAvailabilityControl": while no offer is active it asks for a new one (the map button
//   shows it when one is chosen) and ends at once.
// - "OffersMapSequence": opens the active offer's popup at most once per game session: at the
//   offer's first showing ("start"), 12 hours after its start ("reminder"), or after a lost level
//   ("lose"), and ends when that popup closes; other popups closing are ignored. A bought offer,
//   or one the player's level does not reach yet, opens nothing.
// A popup that cannot be opened ends the step at once (logged), and so does the end or change of
// the active offer while its popup is open (logged when the popup closes), so the list never
// waits for a close that would never match.
#include <cstdint>
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::offers {

class IOfferController;
class OfferSystemController;
class OffersSequenceDataModel;

class OffersAvailabilityControlSequenceNew final : public map::sequence::NewSequenceElement {
public:
    static constexpr const char* StepName = "OffersAvailabilityControl";

    void Construct(std::shared_ptr<OfferSystemController> offerSystemController);

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::shared_ptr<OfferSystemController> _offerSystemController;
};

class OffersSequenceControllerNew final : public map::sequence::NewSequenceElement {
public:
    static constexpr const char* StepName = "OffersMapSequence";
    static constexpr int64_t Hours_12_Seconds = 43200;
    static constexpr const char* StartSource = "start";
    static constexpr const char* ReminderSource = "reminder";
    static constexpr const char* LoseSource = "lose";

    void Construct(std::shared_ptr<OffersSequenceDataModel> offersSequenceDataModel,
                   std::shared_ptr<OfferSystemController> offerSystemController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider);

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void KillElement() override;

private:
    // The active kind when the player may be shown it now; none otherwise.
    std::shared_ptr<IOfferController> ShowableOffer() const;
    bool IsReminderDue(const IOfferController& offer) const;
    bool HasLostLevel() const;
    // Opens the kind's popup and waits for it; false (logged) when it does not open.
    bool Show(IOfferController& offer, const char* source, void (OffersSequenceDataModel::*mark)(bool));
    void Complete();

    std::shared_ptr<OffersSequenceDataModel> _offersSequenceDataModel;
    std::shared_ptr<OfferSystemController> _offerSystemController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeNowProvider;
    platform::Connection popupClosed_;
};

}  // namespace ombrix::offers
