#pragma once
// The growing offer: a row of paid steps bought one after another. For each player tier the
// record ("GrowingOffersData"; cache "grwdj", own copy "grwdjx", shipped "Offers/GrowingOffersData")
// holds the row in buying order; the row of the player's tier when the offer starts (the start
// tier) is the one offered and matched for the whole offer, so a purchase that raises the tier
// does not change the row halfway.
//
// The saved model ("grwdm") keeps the position of the next step (the number bought), a second
// counter the views reset, and the start tier. Each matching purchase (or restore) moves the row
// on by one; the offer is done, and no longer available, once the last step of the start tier's
// row is bought. The end is counted on the same row the products come from, so a record whose
// rows differ in length between tiers can neither end the offer early nor run past its row.
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasVersion.h"
#include "offers/kinds/OrderListOfferKind.h"
#include "offers/system/OfferController.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class TierManager;

using GrowingModel = OrderListTierModel;

inline constexpr char GrowingListField[] = "GrowingOfferTierList";
inline constexpr char GrowingRecordName[] = "Ombrix.Offers.GrowingOfferBase";
using GrowingOfferBase = OrderListOfferRecord<GrowingListField, GrowingRecordName>;

inline constexpr config::ConfigRecordRow GrowingRecordRow{"grwdj", "GrowingOffersData", "GrowingOffersData"};

class GrowingInitializer final : public config::RemoteServiceDataInitializer<GrowingOfferBase> {
public:
    GrowingInitializer(platform::FrameTasks& timers, config::PathData pathData,
                       std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class GrowingCurrentDataProvider final
    : public TierListCurrentDataProvider<GrowingOfferBase, &GrowingOfferBase::TierList> {
public:
    using TierListCurrentDataProvider::TierListCurrentDataProvider;
};

struct IAPGrowingOfferProductSO final : IAPOffersProduct {};

class GrowingDataConverter final
    : public OrderListDataConverter<GrowingCurrentDataProvider, IAPGrowingOfferProductSO, &GrowingOfferBase::TierList> {
public:
    GrowingDataConverter(std::shared_ptr<GrowingCurrentDataProvider> provider,
                         std::shared_ptr<const platform::GameObject> mapButton)
        : OrderListDataConverter(std::move(provider), std::move(mapButton)) {}
};

class GrowingDataModel final : public OfferTypeDataModel<GrowingDataModel> {
public:
    GrowingDataModel() = default;
    GrowingDataModel(const GrowingDataModel& other) = default;
    GrowingDataModel& operator=(const GrowingDataModel&) = delete;

    int CurrentOrderNumber() const { return _currentOrderNumber; }
    void SetCurrentOrderNumber(int value);
    int GrowingOfferUIOrder() const { return _growingOfferUIOrder; }
    void SetGrowingOfferUIOrder(int value);
    int CurrentGrowingStartTier() const { return _currentGrowingStartTier; }
    void SetCurrentGrowingStartTier(int value);

    // Both counters to 0 (two saves), then the shared reset.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) override;
    // The start tier taken from the tier manager first, unsaved until the reset saves it.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond,
                   const TierManager& tierManager);
    // One step bought; the offer is done once `growingOfferCount` steps are.
    void OnGrowingOfferPurchaseSuccess(int growingOfferCount);
    void OnPurchaseSuccess() override;

    std::shared_ptr<GrowingDataModel> Copy() const { return std::make_shared<GrowingDataModel>(*this); }
    static const platform::JsonFields<GrowingDataModel>& jsonFields();

private:
    void Store(int GrowingDataModel::*member, int value);

    int _currentOrderNumber = 0;
    int _growingOfferUIOrder = 0;
    int _currentGrowingStartTier = 1;
};

class GrowingDataHandler final : public data::DefaultingDataHandler<GrowingDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "GrowingDataHandler"; }
};

class GrowingDataProvider final : public data::DataProvider<GrowingDataModel> {
public:
    static constexpr const char* FileName = "grwdm";
    GrowingDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<GrowingDataHandler>(FileName)); }
};

class GrowingController final : public OfferController {
public:
    static constexpr const char* OfferType = "GrowingController";

    GrowingController(OfferControllerServices services, std::shared_ptr<GrowingDataConverter> converter,
                      std::shared_ptr<GrowingDataModel> model);

    void Initialize(bool isRemaining) override;
    void Reset() override;
    bool IsAvailable() const override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    std::string GetOfferType() const override { return OfferType; }
    bool CanPurchaseSucceeded(const std::string& productID) override;
    void OnPurchaseSucceededActions() override;
    void OnPurchaseRestoreSucceed() override { OnPurchaseSucceededActions(); }
    void OnPurchaseFailedActions() override {}
    void OnTimerFinished() override {}
    void OnOfferAnimationDone() override { OnAnimationDone.raise(); }
    std::string PopupName() const override { return OffersPopupNames::OffersGrowingPopupName; }
    int64_t GetDuration() override;
    bool IsActiveInDateRange() override { return OfferController::IsActiveInDateRange(*_growingDataConverter); }
    void OnPurchaseCompletePopupClaimButtonClick() override { OnGrowingPurchaseCompletePopupClaimButtonClick.raise(); }

    // The number of steps in the start tier's row.
    int GetCurrentTierGrowingOfferProductCount() const;
    // Every step of the ladder is bought.
    bool IsFinished() const;

    const std::shared_ptr<GrowingDataConverter>& converter() const { return _growingDataConverter; }
    const std::shared_ptr<GrowingDataModel>& model() const { return _growingDataModel; }

    platform::Event<> OnGrowingPurchaseCompletePopupClaimButtonClick;
    platform::Event<> OnAnimationDone;

private:
    std::shared_ptr<GrowingDataConverter> _growingDataConverter;
    std::shared_ptr<GrowingDataModel> _growingDataModel;
    bool isActive_ = false;
};

}  // namespace ombrix::offers
