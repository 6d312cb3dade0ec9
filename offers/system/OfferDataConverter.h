#pragma once
// The base of every offer kind's converter: it keeps the kind's current-data provider and map
// button template, builds the kind's lookups from the provider's record when it is made, and
// rebuilds them after each refresh of the record (ResetData).
#include <memory>
#include <utility>

#include "offers/system/IOfferDataConverter.h"

namespace ombrix::offers {

template <class Provider>
class OfferDataConverter : public IOfferDataConverter {
public:
    std::shared_ptr<const platform::GameObject> GetMapButtonGameObject() const override { return mapButton_; }

    bool CanOfferShowStore() const override { return Record() ? Record()->CanShowStore : false; }
    std::string GetOfferLocalizedHeaderKey() const override {
        return Record() ? Record()->PopupHeaderLocalizationKey : std::string();
    }
    std::string GetOfferLocalizedSloganKey() const override {
        return Record() ? Record()->PopupSloganLocalizationKey : std::string();
    }
    std::vector<OffersDateRangeModel> GetDateRangeList() const override {
        return Record() ? Record()->DateRange : std::vector<OffersDateRangeModel>{};
    }
    std::string GetFeatureType() const override { return Record() ? Record()->FeatureType : std::string(); }

    void ResetData() override {
        provider_->SaveToJson();
        InitOfferBasesDict(*provider_);
    }

protected:
    // A subclass calls InitOfferBasesDict from its own constructor, once its members exist.
    OfferDataConverter(std::shared_ptr<Provider> provider, std::shared_ptr<const platform::GameObject> mapButton)
        : provider_(std::move(provider)), mapButton_(std::move(mapButton)) {}

    virtual void InitOfferBasesDict(Provider& provider) = 0;

    auto Record() const { return provider_->GetCurrentData(); }
    Provider& provider() const { return *provider_; }

private:
    std::shared_ptr<Provider> provider_;
    std::shared_ptr<const platform::GameObject> mapButton_;
};

}  // namespace ombrix::offers
