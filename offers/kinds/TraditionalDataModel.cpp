/*
 * Changes the saved offer state in place, copying the model first so that each change is reported
 * with the state before it.
 */
#include "offers/kinds/TraditionalDataModel.h"

namespace ombrix::offers {

void TraditionalDataModel::ResetData(OffersDataModel& offersDataModel,
                                     OffersNotificationDataModel& offersNotificationDataModel, const std::string& type,
                                     int64_t startUnixSecond, int64_t finishUnixSecond) {
    const TraditionalDataModel backup(*this);
    OfferTypeDataModel::ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond,
                                  *this, backup);
}

void TraditionalDataModel::OnPurchaseSuccess() {
    // Must come before the flag is set, or the copy would already show the offer as bought.
    const TraditionalDataModel backup(*this);
    _purchased = true;
    OnChangedInvoke(*this, backup);
}

}  // namespace ombrix::offers
