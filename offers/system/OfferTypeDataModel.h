/*
 * Keeps the purchase flag and the period that each kind's saved model inherits, and tells
 * listeners when they change. A kind's model derives from the template with itself as T, so its
 * listeners receive the full model and not just this base. The protected ResetData does the common
 * work of a new period, and BaseFields gives the derived model the table for storing the shared
 * fields.
 */
#pragma once
// The saved part every offer kind's model shares: whether the kind's current offer was bought
// and its period. A new period (ResetData) clears the purchase, stores the period, makes it the
// offer system's current offer and starts the offer notification's period afresh.
#include <cstdint>
#include <string>

#include "foundation/data/IHasOnChangedEvent.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

template <class T>
class OfferTypeDataModel : public data::IHasOnChangedEvent<T> {
public:
    using OnChangeHandler = typename data::IHasOnChangedEvent<T>::OnChangeHandler;

    bool Purchased() const { return _purchased; }
    int64_t CurrentOfferStartUtcUnixSeconds() const { return _currentOfferStartUtcUnixSeconds; }
    int64_t CurrentOfferFinishUtcUnixSeconds() const { return _currentOfferFinishUtcUnixSeconds; }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    virtual void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                           const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) = 0;
    // Nothing in this class sets the purchase flag to true, so that is left to the kind's
    // override.
    virtual void OnPurchaseSuccess() = 0;

protected:
    OfferTypeDataModel() = default;
    // Copies the saved values but not the listeners: a copy taken as a backup starts with no
    // subscribers.
    OfferTypeDataModel(const OfferTypeDataModel& other)
        : data::IHasOnChangedEvent<T>(),
          _purchased(other._purchased),
          _currentOfferStartUtcUnixSeconds(other._currentOfferStartUtcUnixSeconds),
          _currentOfferFinishUtcUnixSeconds(other._currentOfferFinishUtcUnixSeconds) {}

    // A derived class that declares its own ResetData hides this overload, so it has to call it
    // with the base class's name. The backup must be copied before the call, because the fields
    // are overwritten at once.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond, T& newData,
                   const T& backup) {
        _purchased = false;
        _currentOfferStartUtcUnixSeconds = startUnixSecond;
        _currentOfferFinishUtcUnixSeconds = finishUnixSecond;
        offersDataModel.SetCurrentOffer(type, startUnixSecond, finishUnixSecond, false);
        offersNotificationDataModel.OnOfferReset();
        // Raised last, so listeners find this model, the current offer and the notification state
        // already on the new period.
        OnChangedInvoke(newData, backup);
    }
    void OnChangedInvoke(T& newData, const T& backup) { onChanged_.raise(newData, backup); }

    static const platform::JsonFields<T>& BaseFields() {
        // Built once per T on the first call and then shared. The quoted names are the keys of the
        // stored JSON, so changing one cuts the field off from data already saved under the old
        // key.
        static const auto table =
            platform::JsonFields<T>()
                .field("_purchased", &OfferTypeDataModel::_purchased)
                .field("_currentOfferStartUtcUnixSeconds", &OfferTypeDataModel::_currentOfferStartUtcUnixSeconds)
                .field("_currentOfferFinishUtcUnixSeconds", &OfferTypeDataModel::_currentOfferFinishUtcUnixSeconds);
        return table;
    }

    bool _purchased = false;
    // Both times are in whole seconds and stay 0 until a first period is stored or loaded.
    int64_t _currentOfferStartUtcUnixSeconds = 0;
    int64_t _currentOfferFinishUtcUnixSeconds = 0;

private:
    OnChangeHandler onChanged_;
};

}  // namespace ombrix::offers
