/*
 * Maps the choose-one record to JSON, joining the shared offer fields with its version and tier
 * list in one table built on the first call.
 */
#include "offers/kinds/ChooseOneOffer.h"

namespace ombrix::offers {

const platform::JsonFields<ChooseOneOfferBase>& ChooseOneOfferBase::jsonFields() {
    static const auto table = platform::JsonFields<ChooseOneOfferBase>()
                                  .inherit(OffersCommon::jsonFields())
                                  .field("version", &ChooseOneOfferBase::_version)
                                  .field("ChooseOneOfferTierList", &ChooseOneOfferBase::ChooseOneOfferTierList);
    return table;
}

}  // namespace ombrix::offers
