#pragma once
// The choose-one offer: the popup shows three packages of the player's tier (orders 0 to 2) and the player buys one of
// them.
//
// Its remote record ("ChooseOneData"; cache "codj", own copy "codjx", shipped "Offers/ChooseOneData") holds
// for each player tier an ordered list of packages; its saved model ("codm") only the shared offer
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

using ChooseOneModel = OrderListTierModel;

inline constexpr char ChooseOneListField[] = "ChooseOneOfferTierList";
inline constexpr char ChooseOneRecordName[] = "Ombrix.Offers.ChooseOneOfferBase";
using ChooseOneOfferBase = OrderListOfferRecord<ChooseOneListField, ChooseOneRecordName>;

inline constexpr config::ConfigRecordRow ChooseOneRecordRow{"codj", "ChooseOneData", "ChooseOneData"};

class ChooseOneInitializer final : public config::RemoteServiceDataInitializer<ChooseOneOfferBase> {
public:
    ChooseOneInitializer(platform::FrameTasks& timers, config::PathData pathData,
                         std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class ChooseOneCurrentDataProvider final
    : public TierListCurrentDataProvider<ChooseOneOfferBase, &ChooseOneOfferBase::TierList> {
public:
    using TierListCurrentDataProvider::TierListCurrentDataProvider;
};

struct IAPChooseOneOfferProductSO final : IAPOffersProduct {};

class ChooseOneDataConverter final
    : public OrderListDataConverter<ChooseOneCurrentDataProvider, IAPChooseOneOfferProductSO,
                                    &ChooseOneOfferBase::TierList> {
public:
    ChooseOneDataConverter(std::shared_ptr<ChooseOneCurrentDataProvider> provider,
                           std::shared_ptr<const platform::GameObject> mapButton)
        : OrderListDataConverter(std::move(provider), std::move(mapButton)) {}
};

class ChooseOneDataModel final : public PlainOfferDataModel<ChooseOneDataModel> {
public:
    ChooseOneDataModel() = default;
    ChooseOneDataModel(const ChooseOneDataModel& other) = default;
    ChooseOneDataModel& operator=(const ChooseOneDataModel&) = delete;
};

class ChooseOneDataHandler final : public data::DefaultingDataHandler<ChooseOneDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "ChooseOneDataHandler"; }
};

class ChooseOneDataProvider final : public data::DataProvider<ChooseOneDataModel> {
public:
    static constexpr const char* FileName = "codm";
    ChooseOneDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<ChooseOneDataHandler>(FileName)); }
};

class ChooseOneController final : public OrderListOfferController<ChooseOneDataConverter, ChooseOneDataModel> {
public:
    static constexpr const char* OfferType = "ChooseOneController";

    ChooseOneController(OfferControllerServices services, std::shared_ptr<ChooseOneDataConverter> converter,
                        std::shared_ptr<ChooseOneDataModel> model)
        : OrderListOfferController(std::move(services), std::move(converter), std::move(model), "choose-one") {}

    std::string GetOfferType() const override { return OfferType; }
    std::string PopupName() const override { return OffersPopupNames::OffersChooseOnePopupName; }
    void OnPurchaseCompletePopupClaimButtonClick() override {
        OnChooseOnePurchaseCompletePopupClaimButtonClick.raise();
    }

    platform::Event<> OnChooseOnePurchaseCompletePopupClaimButtonClick;
};

}  // namespace ombrix::offers
