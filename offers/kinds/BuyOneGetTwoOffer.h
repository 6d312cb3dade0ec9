#pragma once
// The buy-one-get-two offer: one paid package per player tier, and once it is bought two free
// packages that the player claims with one tap; the claim ends the offer for the player until the
// next offer starts. The tier that chooses the free packages is fixed when the offer starts.
//
// Its record ("BuyOneGetTwoData"; cache "bogtdj", own copy "bogtdjx", shipped
// "Offers/BuyOneGetTwoData") holds per tier the paid package and the free ones in order; a newer
// record that lacks a tier, repeats one or gives a tier fewer than two free packages is refused.
// The saved model ("bogtdm") goes open, bought, unlock shown, free claimed: only the claim makes
// the offer unavailable; the purchase (or a restore) leaves it open for the claim.
#include <map>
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

struct BuyOneGetTwoOfferFreeConsumableModel {
    // Carried with each free package; nothing reads it.
    bool ShouldItBeInTheChest = false;
    std::shared_ptr<data::ConsumableData> FreeConsumableData = std::make_shared<data::ConsumableData>();
    static const platform::JsonFields<BuyOneGetTwoOfferFreeConsumableModel>& jsonFields();
};

struct BuyOneGetTwoOfferTierModel : TieredOffer {
    OfferBaseWithConsumableData Offer;
    std::vector<BuyOneGetTwoOfferFreeConsumableModel> FreeConsumableReward;
    static const platform::JsonFields<BuyOneGetTwoOfferTierModel>& jsonFields();
};

class BuyOneGetTwoOfferBase final : public OffersCommon, public data::IHasVersion {
public:
    static constexpr size_t FreePackages = 2;

    int version() const override { return _version; }
    void SetVersion(int value) { _version = value; }

    std::vector<BuyOneGetTwoOfferTierModel> BuyOneGetTwoOfferList;

    static const platform::JsonFields<BuyOneGetTwoOfferBase>& jsonFields();

private:
    int _version = 0;
};

inline constexpr config::ConfigRecordRow BuyOneGetTwoRecordRow{"bogtdj", "BuyOneGetTwoData", "BuyOneGetTwoData"};

class BuyOneGetTwoInitializer final : public config::RemoteServiceDataInitializer<BuyOneGetTwoOfferBase> {
public:
    BuyOneGetTwoInitializer(platform::FrameTasks& timers, config::PathData pathData,
                            std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class BuyOneGetTwoCurrentDataProvider final : public CurrentDataProvider<BuyOneGetTwoOfferBase> {
public:
    using CurrentDataProvider::CurrentDataProvider;

protected:
    std::string Breach(const BuyOneGetTwoOfferBase& record) const override;
};

struct IAPBuyOneGetTwoOfferProductSO final : IAPOffersProduct {};

class BuyOneGetTwoDataConverter final : public OfferDataConverter<BuyOneGetTwoCurrentDataProvider>,
                                        public IOfferDataConverterSingleProduct {
public:
    BuyOneGetTwoDataConverter(std::shared_ptr<BuyOneGetTwoCurrentDataProvider> provider,
                              std::shared_ptr<const platform::GameObject> mapButton);

    // Null when the record has no entry for the tier.
    const OfferBaseWithConsumableData* GetOfferData(int tierLevel) const;
    std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel) const override;
    DiscountModel GetOfferDiscountModel(int tierLevel) const override;
    // The free package at `order` (from 0) of the tier; null when there is none.
    const BuyOneGetTwoOfferFreeConsumableModel* GetBuyOneGetTwoFreeData(int tierLevel, int order) const;

protected:
    void InitOfferBasesDict(BuyOneGetTwoCurrentDataProvider& provider) override;

private:
    std::map<int, OfferBaseWithConsumableData> _buyOneGetTwoBasesDict;
    std::map<int, std::vector<BuyOneGetTwoOfferFreeConsumableModel>> _buyOneGetTwoFreeDictionary;
};

class BuyOneGetTwoDataModel final : public OfferTypeDataModel<BuyOneGetTwoDataModel> {
public:
    BuyOneGetTwoDataModel() = default;
    BuyOneGetTwoDataModel(const BuyOneGetTwoDataModel& other) = default;
    BuyOneGetTwoDataModel& operator=(const BuyOneGetTwoDataModel&) = delete;

    bool IsOfferDone() const { return _isOfferDone; }
    void SetIsOfferDone(bool value);
    bool IsFreeConsumableClaimed() const { return _isFreeConsumableClaimed; }
    void SetIsFreeConsumableClaimed(bool value);
    bool IsAnimationDone() const { return _isAnimationDone; }
    void SetIsAnimationDone(bool value);
    int CurrentBuyOneGetTwoStartTier() const { return _currentBuyOneGetTwoStartTier; }

    // The three flags down (three saves), then the shared reset.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) override;
    // The start tier taken from the tier manager first.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond,
                   const TierManager& tierManager);
    void OnBuyOneGetTwoPurchaseSuccess() { SetIsOfferDone(true); }
    void OnBuyOneGetTwoAnimationDone() { SetIsAnimationDone(true); }
    void OnBuyOneGetTwoFreeConsumableClaimed();
    void OnPurchaseSuccess() override;

    std::shared_ptr<BuyOneGetTwoDataModel> Copy() const { return std::make_shared<BuyOneGetTwoDataModel>(*this); }
    static const platform::JsonFields<BuyOneGetTwoDataModel>& jsonFields();

private:
    void Store(bool BuyOneGetTwoDataModel::*member, bool value);

    bool _isOfferDone = false;
    int _currentBuyOneGetTwoStartTier = 0;
    bool _isFreeConsumableClaimed = false;
    bool _isAnimationDone = false;
};

class BuyOneGetTwoDataHandler final : public data::DefaultingDataHandler<BuyOneGetTwoDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "BuyOneGetTwoDataHandler"; }
};

class BuyOneGetTwoDataProvider final : public data::DataProvider<BuyOneGetTwoDataModel> {
public:
    static constexpr const char* FileName = "bogtdm";
    BuyOneGetTwoDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<BuyOneGetTwoDataHandler>(FileName)); }
};

class BuyOneGetTwoController final : public OfferController {
public:
    static constexpr const char* OfferType = "BuyOneGetTwoController";

    BuyOneGetTwoController(OfferControllerServices services, std::shared_ptr<BuyOneGetTwoDataConverter> converter,
                           std::shared_ptr<BuyOneGetTwoDataModel> model);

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
    void OnOfferAnimationDone() override { _buyOneGetTwoDataModel->OnBuyOneGetTwoAnimationDone(); }
    std::string PopupName() const override { return OffersPopupNames::OffersBuyOneGetTwoPopupName; }
    int64_t GetDuration() override;
    bool IsActiveInDateRange() override { return OfferController::IsActiveInDateRange(*_buyOneGetTwoDataConverter); }
    void OnPurchaseCompletePopupClaimButtonClick() override {
        OnBuyOneGetTwoPurchaseCompletePopupClaimButtonClick.raise();
    }
    // The free packages claimed: the offer is done.
    void OnBuyOneGetTwoFreeConsumableClaimed() { _buyOneGetTwoDataModel->OnBuyOneGetTwoFreeConsumableClaimed(); }

    const std::shared_ptr<BuyOneGetTwoDataConverter>& converter() const { return _buyOneGetTwoDataConverter; }
    const std::shared_ptr<BuyOneGetTwoDataModel>& model() const { return _buyOneGetTwoDataModel; }

    platform::Event<> OnBuyOneGetTwoPurchaseCompletePopupClaimButtonClick;

private:
    std::shared_ptr<BuyOneGetTwoDataConverter> _buyOneGetTwoDataConverter;
    std::shared_ptr<BuyOneGetTwoDataModel> _buyOneGetTwoDataModel;
    bool isActive_ = false;
};

}  // namespace ombrix::offers
