/*
 * Defines the saved model together with the handler and provider that tie it to its file name.
 * Constructing the provider is enough to set up the handler, and changes to the state then go
 * through the model's own methods.
 */
#pragma once
// The player's saved state of the traditional offer ("tradm"): only the shared offer fields,
// whether its current offer was bought and its period.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "offers/system/OfferTypeDataModel.h"

namespace ombrix::offers {

class TraditionalDataModel final : public OfferTypeDataModel<TraditionalDataModel> {
public:
    TraditionalDataModel() = default;
    // Needed by Copy and by the backups taken before each change.
    TraditionalDataModel(const TraditionalDataModel& other) = default;
    // Without assignment a model cannot be overwritten whole, which would bypass the methods that
    // report a change.
    TraditionalDataModel& operator=(const TraditionalDataModel&) = delete;

    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) override;
    void OnPurchaseSuccess() override;

    std::shared_ptr<TraditionalDataModel> Copy() const { return std::make_shared<TraditionalDataModel>(*this); }

    // The model adds no saved field of its own; one added here would need its own table to be
    // written out.
    static const platform::JsonFields<TraditionalDataModel>& jsonFields() { return BaseFields(); }
};

class TraditionalDataHandler final : public data::DefaultingDataHandler<TraditionalDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "TraditionalDataHandler"; }
};

class TraditionalDataProvider final : public data::DataProvider<TraditionalDataModel> {
public:
    static constexpr const char* FileName = "tradm";
    // The virtual call is sound in this constructor: the class is final, so it reaches the
    // override below.
    TraditionalDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<TraditionalDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
