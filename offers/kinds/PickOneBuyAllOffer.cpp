/*
 * Builds the JSON field table of the pick-one-buy-all record once, on first use, and returns that
 * same table by reference on later calls.
 */
#include "offers/kinds/PickOneBuyAllOffer.h"

namespace ombrix::offers {

const platform::JsonFields<PickOneBuyAllOfferBase>& PickOneBuyAllOfferBase::jsonFields() {
    static const auto table =
        platform::JsonFields<PickOneBuyAllOfferBase>()
            .inherit(OffersCommon::jsonFields())
            .field("version", &PickOneBuyAllOfferBase::_version)
            .field("PickOneBuyAllOfferTierList", &PickOneBuyAllOfferBase::PickOneBuyAllOfferTierList);
    return table;
}

}  // namespace ombrix::offers
