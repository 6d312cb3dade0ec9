/*
 * Builds the JSON field tables of the traditional record and its tier entries, each once on first
 * use.
 */
#include "offers/kinds/TraditionalOfferBase.h"

namespace ombrix::offers {

const platform::JsonFields<TraditionalModel>& TraditionalModel::jsonFields() {
    // The tier number comes with the inherited fields, and the package sits under its own key
    // beside them.
    static const auto table = platform::JsonFields<TraditionalModel>()
                                  .inherit(TieredOffer::jsonFields())
                                  .field("OfferBase", &TraditionalModel::OfferBase);
    return table;
}

const platform::JsonFields<TraditionalOfferBase>& TraditionalOfferBase::jsonFields() {
    // The quoted names are the keys looked up in the record, so renaming one here also means
    // changing the records.
    static const auto table = platform::JsonFields<TraditionalOfferBase>()
                                  .inherit(OffersCommon::jsonFields())
                                  .field("version", &TraditionalOfferBase::_version)
                                  .field("TraditionalModelList", &TraditionalOfferBase::TraditionalModelList);
    return table;
}

}  // namespace ombrix::offers
