#pragma once
// The offer reminders of the kinds beside the traditional one, and the six reminder installers.
// Each kind's reminder asks only its own controller whether the kind may be shown; the rules
// (the 12-hour window, buyers only, the block) are the shared offer notification's. An installer
// binds its reminder as a single made when the container starts, with its content asset, in a
// container that also binds the kind controllers of the offer system.
#include <memory>

#include "foundation/notifications/NotificationInstallers.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalNotification.h"
#include "offers/system/OffersNotification.h"

namespace ombrix::offers {

// A reminder that asks `Controller` whether its kind may be shown.
template <class Controller>
class OfferKindNotification : public OffersNotification {
public:
    OfferKindNotification(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                          const notifications::INotificationSwitch& settingsDataModel, OffersDataModel& offersDataModel,
                          OffersNotificationDataModel& offersNotificationDataModel,
                          const data::CoreDataModel& coreDataModel,
                          const utilities::common::IDateTimeNowProvider& dateTimeNowProvider, Controller& controller)
        : OffersNotification(std::move(content), settingsDataModel, offersDataModel, offersNotificationDataModel,
                             coreDataModel, dateTimeNowProvider),
          _controller(controller) {}

    bool IsOfferSystemAvailable() override { return _controller.IsAvailable(); }

private:
    Controller& _controller;
};

class BuyOneGetTwoNotification final : public OfferKindNotification<BuyOneGetTwoController> {
public:
    static constexpr const char* Name = "BuyOneGetTwoNotification";
    using OfferKindNotification::OfferKindNotification;
};

class ChooseOneNotification final : public OfferKindNotification<ChooseOneController> {
public:
    static constexpr const char* Name = "ChooseOneNotification";
    using OfferKindNotification::OfferKindNotification;
};

class EnchantedPathNotification final : public OfferKindNotification<EnchantedPathController> {
public:
    static constexpr const char* Name = "EnchantedPathNotification";
    using OfferKindNotification::OfferKindNotification;
};

class GrowingNotification final : public OfferKindNotification<GrowingController> {
public:
    static constexpr const char* Name = "GrowingNotification";
    using OfferKindNotification::OfferKindNotification;
};

class PickOneBuyAllNotification final : public OfferKindNotification<PickOneBuyAllController> {
public:
    static constexpr const char* Name = "PickOneBuyAllNotification";
    using OfferKindNotification::OfferKindNotification;
};

// The installer of the reminder `Notification` over its kind's `Controller`.
template <class Notification, class Controller>
using OfferNotificationInstaller =
    notifications::SingleLocalNotificationInstaller<Notification, notifications::INotificationSwitch, OffersDataModel,
                                                    OffersNotificationDataModel, data::CoreDataModel,
                                                    utilities::common::IDateTimeNowProvider, Controller>;

using BuyOneGetTwoNotificationInstaller = OfferNotificationInstaller<BuyOneGetTwoNotification, BuyOneGetTwoController>;
using ChooseOneNotificationInstaller = OfferNotificationInstaller<ChooseOneNotification, ChooseOneController>;
using EnchantedPathNotificationInstaller =
    OfferNotificationInstaller<EnchantedPathNotification, EnchantedPathController>;
using GrowingNotificationInstaller = OfferNotificationInstaller<GrowingNotification, GrowingController>;
using PickOneBuyAllNotificationInstaller =
    OfferNotificationInstaller<PickOneBuyAllNotification, PickOneBuyAllController>;
using TraditionalNotificationInstaller = OfferNotificationInstaller<TraditionalNotification, TraditionalController>;

}  // namespace ombrix::offers
