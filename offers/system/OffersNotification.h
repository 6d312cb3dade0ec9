#pragma once
// The offer notifications. A buyer who leaves the game during the first 12 hours of an offer
// gets one notification, due when the offer has run 12 hours, while the kind may be shown and no
// block runs; coming back cancels it. One class per kind asks its own kind.
//
// LocalNotificationOffersManager counts, once per game start, the offer notifications that fired
// without the player opening the game from them (at most once per offer period); a start from
// the offer notification itself clears the count. More than two in a row block offer
// notifications for three days from that start.
#include <cstdint>
#include <memory>

#include "foundation/notifications/LocalNotificationBase.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::notifications {
class INotificationSwitch;
}  // namespace ombrix::notifications

namespace ombrix::offers {

class OffersDataModel;
class OffersNotificationDataModel;

class OffersNotification : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr int64_t OfferNotificationDelaySeconds = 43200;

    OffersNotification(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                       const notifications::INotificationSwitch& settingsDataModel, OffersDataModel& offersDataModel,
                       OffersNotificationDataModel& offersNotificationDataModel,
                       const data::CoreDataModel& coreDataModel,
                       const utilities::common::IDateTimeNowProvider& dateTimeNowProvider);

    bool IsSystemAvailable() override;
    void CancelNotification() override;
    void AddNewNotification() override;
    virtual bool IsOfferSystemAvailable() = 0;

private:
    int64_t Now() const;

    const notifications::INotificationSwitch& _settingsDataModel;
    OffersDataModel& _offersDataModel;
    OffersNotificationDataModel& _offersNotificationDataModel;
    const data::CoreDataModel& _coreDataModel;
    const utilities::common::IDateTimeNowProvider& _dateTimeNowProvider;
};

class LocalNotificationOffersManager {
public:
    static constexpr int64_t BlockSeconds = 259200;
    // Unopened notifications in a row beyond this start the block.
    static constexpr int UnopenedBeforeBlock = 2;

    // Does the counting of this game start. Without a notification centre the game was not
    // opened from a notification.
    LocalNotificationOffersManager(std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                                   std::shared_ptr<OffersNotificationDataModel> offersNotificationDataModel,
                                   std::shared_ptr<const notifications::INotificationCenter> notificationCenter);

private:
    static void Increase(OffersNotificationDataModel& model, int64_t now);
};

}  // namespace ombrix::offers
