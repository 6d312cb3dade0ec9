#pragma once
// The traditional offer's remote record ("TraditionalData"; cache "tradj", own copy "tradjx",
// shipped "Offers/TraditionalData"): the common offer fields, its version, and one package per
// player tier. The initializer loads and refreshes the record; the current-data provider is the
// copy the kind works with; the product is what one tier's package is sold as.
#include <memory>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "offers/system/CurrentDataProvider.h"
#include "offers/system/OfferRecords.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

struct TraditionalModel : TieredOffer {
    OfferBaseWithConsumableData OfferBase;
    static const platform::JsonFields<TraditionalModel>& jsonFields();
};

class TraditionalOfferBase final : public OffersCommon, public data::IHasVersion {
public:
    int version() const override { return _version; }
    void SetVersion(int value) { _version = value; }

    std::vector<TraditionalModel> TraditionalModelList;

    static const platform::JsonFields<TraditionalOfferBase>& jsonFields();

private:
    int _version = 0;
};

inline constexpr config::ConfigRecordRow TraditionalRecordRow{"tradj", "TraditionalData", "TraditionalData"};

class TraditionalInitializer final : public config::RemoteServiceDataInitializer<TraditionalOfferBase> {
public:
    TraditionalInitializer(platform::FrameTasks& timers, config::PathData pathData,
                           std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class TraditionalCurrentDataProvider final : public CurrentDataProvider<TraditionalOfferBase> {
public:
    using CurrentDataProvider::CurrentDataProvider;
};

struct IAPTraditionalOfferProductSO final : IAPOffersProduct {};

}  // namespace ombrix::offers
