/*
 * Changes the offer tier values and tells the subscribers, passing the changed model together with
 * a copy taken before the change. Each setter takes its own copy, writes one value and raises the
 * event, while UpdateModel chains the four setters.
 */
#include "offers/system/TierDataModel.h"

#include <chrono>

namespace ombrix::offers {

// onChanged_ is left out, so a copy starts without subscribers.
TierDataModel::TierDataModel(const TierDataModel& other)
    : data::IHasOnChangedEvent<TierDataModel>(),
      _tierLevel(other._tierLevel),
      _lastBoughtOfferType(other._lastBoughtOfferType),
      _expiredOfferCount(other._expiredOfferCount),
      _mustTierDecreaseAtNextOffer(other._mustTierDecreaseAtNextOffer),
      lastUpdate_(other.lastUpdate_) {}

// An equal value is not filtered out: setting the same tier again still raises the event.
void TierDataModel::SetTierLevel(int value) {
    const TierDataModel old(*this);
    _tierLevel = value;
    onChanged_.raise(*this, old);
}

void TierDataModel::SetLastBoughtOfferType(std::string value) {
    const TierDataModel old(*this);
    _lastBoughtOfferType = std::move(value);
    onChanged_.raise(*this, old);
}

void TierDataModel::SetExpiredOfferCount(int value) {
    const TierDataModel old(*this);
    _expiredOfferCount = value;
    onChanged_.raise(*this, old);
}

void TierDataModel::SetMustTierDecreaseAtNextOffer(bool value) {
    const TierDataModel old(*this);
    _mustTierDecreaseAtNextOffer = value;
    onChanged_.raise(*this, old);
}

void TierDataModel::UpdateModel(int tierLevel, std::string lastBoughtOfferType, int expiredOfferCount,
                                bool mustTierDecreaseAtNextOffer) {
    // One call raises five events. The first four can show a partly updated model; the last
    // compares the finished one with this copy.
    const TierDataModel old(*this);
    SetTierLevel(tierLevel);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // Written after the tier's event, so that event still shows the previous time.
    lastUpdate_ = platform::DateTime::FromUnixMicrosUtc(micros.count()).ToLocalTime();
    SetLastBoughtOfferType(std::move(lastBoughtOfferType));
    SetExpiredOfferCount(expiredOfferCount);
    SetMustTierDecreaseAtNextOffer(mustTierDecreaseAtNextOffer);
    onChanged_.raise(*this, old);
}

const platform::JsonFields<TierDataModel>& TierDataModel::jsonFields() {
    // lastUpdate_ has no entry, which keeps it out of the JSON.
    static const auto table = platform::JsonFields<TierDataModel>()
                                  .field("_tierLevel", &TierDataModel::_tierLevel)
                                  .field("_lastBoughtOfferType", &TierDataModel::_lastBoughtOfferType)
                                  .field("_expiredOfferCount", &TierDataModel::_expiredOfferCount)
                                  .field("_mustTierDecreaseAtNextOffer", &TierDataModel::_mustTierDecreaseAtNextOffer);
    return table;
}

}  // namespace ombrix::offers
