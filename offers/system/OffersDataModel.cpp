/*
 * Changes the active offer's record and tells listeners about it. The setters here share one
 * pattern: copy the model, write the new values, then raise the change with the new state and the
 * copy, so a listener can compare the two. The copy has to come before the first write, or both
 * sides would look alike. The field table at the end ties the same six values to their keys in the
 * saved JSON.
 */
#include "offers/system/OffersDataModel.h"

namespace ombrix::offers {

// Listeners stay behind: onChanged_ is not in the list, so a copy starts with none. A value added
// to the class must be added here too, or the old state handed to listeners would show its
// default.
OffersDataModel::OffersDataModel(const OffersDataModel& other)
    : data::IHasOnChangedEvent<OffersDataModel>(),
      _activeOfferType(other._activeOfferType),
      _currentOfferStartUtcUnixSeconds(other._currentOfferStartUtcUnixSeconds),
      _currentOfferFinishUtcUnixSeconds(other._currentOfferFinishUtcUnixSeconds),
      _purchased(other._purchased),
      _purchasedCount(other._purchasedCount),
      _onSessionStartIsBuyer(other._onSessionStartIsBuyer) {}

void OffersDataModel::SetPurchased(bool value) {
    const OffersDataModel old(*this);
    _purchased = value;
    // Counts calls, not flips of the flag: two calls with true take the count from 0 to 2, and
    // false leaves it as it is.
    if (value) ++_purchasedCount;
    onChanged_.raise(*this, old);
}

void OffersDataModel::SetPurchasedCount(int value) {
    const OffersDataModel old(*this);
    _purchasedCount = value;
    onChanged_.raise(*this, old);
}

void OffersDataModel::SetOnSessionStartIsBuyer(bool value) {
    const OffersDataModel old(*this);
    _onSessionStartIsBuyer = value;
    onChanged_.raise(*this, old);
}

void OffersDataModel::SetCurrentOffer(std::string type, int64_t startUnixSeconds, int64_t finishUnixSeconds,
                                      bool purchased) {
    const OffersDataModel old(*this);
    _activeOfferType = std::move(type);
    _currentOfferStartUtcUnixSeconds = startUnixSeconds;
    _currentOfferFinishUtcUnixSeconds = finishUnixSeconds;
    _purchased = purchased;
    _purchasedCount = 0;
    // One raise for all five values, so no listener sees the new type with the previous period.
    onChanged_.raise(*this, old);
}

const platform::JsonFields<OffersDataModel>& OffersDataModel::jsonFields() {
    static const auto table =
        platform::JsonFields<OffersDataModel>()
            .field("_activeOfferType", &OffersDataModel::_activeOfferType)
            .field("_currentOfferStartUtcUnixSeconds", &OffersDataModel::_currentOfferStartUtcUnixSeconds)
            .field("_currentOfferFinishUtcUnixSeconds", &OffersDataModel::_currentOfferFinishUtcUnixSeconds)
            .field("_purchased", &OffersDataModel::_purchased)
            .field("_purchasedCount", &OffersDataModel::_purchasedCount)
            .field("_onSessionStartIsBuyer", &OffersDataModel::_onSessionStartIsBuyer);
    return table;
}

}  // namespace ombrix::offers
