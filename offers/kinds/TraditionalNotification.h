/*
 * Lets the offer notification follow the traditional offer's own rules. The base gets the content,
 * settings and data models, and its availability question is passed to the controller.
 */
#pragma once
// The traditional offer's notification: scheduled only while the traditional offer may be shown.
#include <memory>

#include "offers/kinds/TraditionalController.h"
#include "offers/system/OffersNotification.h"

namespace ombrix::offers {

class TraditionalNotification final : public OffersNotification {
public:
    static constexpr const char* Name = "TraditionalNotification";

    TraditionalNotification(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                            const notifications::INotificationSwitch& settingsDataModel,
                            OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                            const data::CoreDataModel& coreDataModel,
                            const utilities::common::IDateTimeNowProvider& dateTimeNowProvider,
                            TraditionalController& traditionalController)
        : OffersNotification(std::move(content), settingsDataModel, offersDataModel, offersNotificationDataModel,
                             coreDataModel, dateTimeNowProvider),
          _traditionalController(traditionalController) {}

    // Asked anew on each call, so a purchase, a change of level or the end of the offer shows in
    // the next answer.
    bool IsOfferSystemAvailable() override { return _traditionalController.IsAvailable(); }

private:
    // Held by reference and not owned, so the controller must outlive this notification.
    TraditionalController& _traditionalController;
};

}  // namespace ombrix::offers
