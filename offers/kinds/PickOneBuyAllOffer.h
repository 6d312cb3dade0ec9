#pragma once
// The pick-one-buy-all offer: the popup shows four packages of the player's tier (orders 0 to 3, its badge the discount
// of order 3) and the player buys one of them.
//
// Its remote record ("PickOneBuyAllData"; cache "pobadj", own copy "pobadjx", shipped "Offers/PickOneBuyAllData") holds
// for each player tier an ordered list of packages; its saved model ("pobadm") only the shared offer
// fields. Any one purchase (or restore) of a package of the current tier's list ends the offer for
// the player until the next offer starts; the order of the package bought does not matter, and
// two orders with one store id match on the first.
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasVersion.h"
#include "offers/kinds/OrderListOfferController.h"
#include "offers/kinds/OrderListOfferKind.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

using PickOneBuyAllModel = OrderListTierModel;

inline constexpr char PickOneBuyAllListField[] = "PickOneBuyAllOfferTierList";
inline constexpr char PickOneBuyAllRecordName[] = "Ombrix.Offers.PickOneBuyAllOfferBase";
using PickOneBuyAllOfferBase = OrderListOfferRecord<PickOneBuyAllListField, PickOneBuyAllRecordName>;

inline constexpr config::ConfigRecordRow PickOneBuyAllRecordRow{"pobadj", "PickOneBuyAllData", "PickOneBuyAllData"};

class PickOneBuyAllInitializer final : public config::RemoteServiceDataInitializer<PickOneBuyAllOfferBase> {
public:
    PickOneBuyAllInitializer(platform::FrameTasks& timers, config::PathData pathData,
                             std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class PickOneBuyAllCurrentDataProvider final
    : public TierListCurrentDataProvider<PickOneBuyAllOfferBase, &PickOneBuyAllOfferBase::TierList> {
public:
    using TierListCurrentDataProvider::TierListCurrentDataProvider;
};

struct IAPPickOneBuyAllOfferProductSo final : IAPOffersProduct {};

class PickOneBuyAllDataConverter final
    : public OrderListDataConverter<PickOneBuyAllCurrentDataProvider, IAPPickOneBuyAllOfferProductSo,
                                    &PickOneBuyAllOfferBase::TierList> {
public:
    PickOneBuyAllDataConverter(std::shared_ptr<PickOneBuyAllCurrentDataProvider> provider,
                               std::shared_ptr<const platform::GameObject> mapButton)
        : OrderListDataConverter(std::move(provider), std::move(mapButton)) {}
};

class PickOneBuyAllDataModel final : public PlainOfferDataModel<PickOneBuyAllDataModel> {
public:
    PickOneBuyAllDataModel() = default;
    PickOneBuyAllDataModel(const PickOneBuyAllDataModel& other) = default;
    PickOneBuyAllDataModel& operator=(const PickOneBuyAllDataModel&) = delete;
};

class PickOneBuyAllDataHandler final : public data::DefaultingDataHandler<PickOneBuyAllDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "PickOneBuyAllDataHandler"; }
};

class PickOneBuyAllDataProvider final : public data::DataProvider<PickOneBuyAllDataModel> {
public:
    static constexpr const char* FileName = "pobadm";
    PickOneBuyAllDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<PickOneBuyAllDataHandler>(FileName)); }
};

class PickOneBuyAllController final
    : public OrderListOfferController<PickOneBuyAllDataConverter, PickOneBuyAllDataModel> {
public:
    static constexpr const char* OfferType = "PickOneBuyAllController";

    PickOneBuyAllController(OfferControllerServices services, std::shared_ptr<PickOneBuyAllDataConverter> converter,
                            std::shared_ptr<PickOneBuyAllDataModel> model)
        : OrderListOfferController(std::move(services), std::move(converter), std::move(model), "pick-one-buy-all") {}

    std::string GetOfferType() const override { return OfferType; }
    std::string PopupName() const override { return OffersPopupNames::OffersPickOnePopupName; }
    void OnPurchaseCompletePopupClaimButtonClick() override {
        OnPickOneBuyAllPurchaseCompletePopupClaimButtonClick.raise();
    }

    platform::Event<> OnPickOneBuyAllPurchaseCompletePopupClaimButtonClick;
};

}  // namespace ombrix::offers
