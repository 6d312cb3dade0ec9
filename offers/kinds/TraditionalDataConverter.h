#pragma once
// The traditional record by player tier: one package per tier, its store product and its
// discount. A tier the record lacks has no product (nothing matches it); a tier the record
// repeats keeps its first entry, with one log line.
#include <map>
#include <memory>

#include "offers/kinds/TraditionalOfferBase.h"
#include "offers/system/OfferDataConverter.h"

namespace ombrix::offers {

class TraditionalDataConverter final : public OfferDataConverter<TraditionalCurrentDataProvider>,
                                       public IOfferDataConverterSingleProduct {
public:
    TraditionalDataConverter(std::shared_ptr<TraditionalCurrentDataProvider> traditionalCurrentDataProvider,
                             std::shared_ptr<const platform::GameObject> mapButton);

    // Null when the record has no entry for the tier.
    const OfferBaseWithConsumableData* GetOfferData(int tierLevel) const;
    std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel) const override;
    DiscountModel GetOfferDiscountModel(int tierLevel) const override;

protected:
    void InitOfferBasesDict(TraditionalCurrentDataProvider& provider) override;

private:
    std::map<int, OfferBaseWithConsumableData> _traditionalBasesDict;
};

}  // namespace ombrix::offers
