#pragma once
// The enchanted path offer: a path of free and paid steps walked one at a time; each claim or
// purchase moves the player on by one step. The path is chosen by the player's tier when the
// offer starts (the start tier): tier 1 walks the whole record, tier n (2 to 4) the three opening
// steps and then the record from its n-th paid step on. Past a path's end the steps repeat
// without end from the record's first tier-3 paid step.
//
// Each purchase sells the product of the inner tier and raises it by one, back to 3 after 4, so a
// start tier 1 pays tiers 1, 2, 3, 4, 3, 4, ... Purchases never end the offer: it stays available
// until it runs out. Its record ("EnchantedPathData"; cache "epdj", own copy "epdjx", shipped
// "Offers/EnchantedPathData") must hold at least three steps and four paid steps, one of them
// of tier 3; a newer record that does not is refused. The saved model ("epdm") keeps the start
// tier, the position on the path, the tier of the last paid step bought and the inner tier.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasVersion.h"
#include "offers/system/CurrentDataProvider.h"
#include "offers/system/OfferController.h"
#include "offers/system/OfferDataConverter.h"
#include "offers/system/OfferTypeDataModel.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class TierManager;

enum class EnchantedPathOfferType : int { Free = 0, IAP = 1 };

struct EnchantedPathStepColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    static const platform::JsonFields<EnchantedPathStepColor>& jsonFields();
};

struct EnchantedPathOfferTierModel {
    EnchantedPathOfferType EnchantedPathStepType = EnchantedPathOfferType::Free;
    bool IsItCovered = false;
    bool DontShowTheCloseButton = false;
    BaseTieredOffer TieredOffer;
    std::shared_ptr<data::ConsumableData> ConsumableData = std::make_shared<data::ConsumableData>();
    bool IsPaid() const { return EnchantedPathStepType == EnchantedPathOfferType::IAP; }
    static const platform::JsonFields<EnchantedPathOfferTierModel>& jsonFields();
};

class EnchantedPathOfferBase final : public OffersCommon, public data::IHasVersion {
public:
    int version() const override { return _version; }
    void SetVersion(int value) { _version = value; }

    std::vector<EnchantedPathStepColor> StepBgColorsList;
    std::vector<EnchantedPathOfferTierModel> EnchantedPathOfferTierList;

    static const platform::JsonFields<EnchantedPathOfferBase>& jsonFields();

private:
    int _version = 0;
};

inline constexpr config::ConfigRecordRow EnchantedPathRecordRow{"epdj", "EnchantedPathData", "EnchantedPathData"};

class EnchantedPathInitializer final : public config::RemoteServiceDataInitializer<EnchantedPathOfferBase> {
public:
    EnchantedPathInitializer(platform::FrameTasks& timers, config::PathData pathData,
                             std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class EnchantedPathCurrentDataProvider final : public CurrentDataProvider<EnchantedPathOfferBase> {
public:
    using CurrentDataProvider::CurrentDataProvider;
    // Why the record cannot make the paths; empty when it can.
    static std::string PathBreach(const EnchantedPathOfferBase& record);

protected:
    std::string Breach(const EnchantedPathOfferBase& record) const override { return PathBreach(record); }
};

struct IAPEnchantedPathOfferProductSO final : IAPOffersProduct {};

class EnchantedPathDataModel final : public OfferTypeDataModel<EnchantedPathDataModel> {
public:
    EnchantedPathDataModel() = default;
    EnchantedPathDataModel(const EnchantedPathDataModel& other) = default;
    EnchantedPathDataModel& operator=(const EnchantedPathDataModel&) = delete;

    int CurrentEnchantedPathStartTier() const { return _currentEnchantedPathStartTier; }
    void SetCurrentEnchantedPathStartTier(int value);
    int CurrentStepProgress() const { return _currentStepProgress; }
    void SetCurrentStepProgress(int value);
    int CurrentEventTier() const { return _currentEventTier; }
    void SetCurrentEventTier(int value);
    int CurrentInnerTier() const { return _currentInnerTier; }
    void SetCurrentInnerTier(int value);

    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) override;
    // Start and inner tier from the tier manager, event tier and progress 0, then the shared reset.
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond,
                   const TierManager& tierManager);
    // The bought step's tier recorded, the inner tier on by one (3 after the highest).
    void OnEnchantedPurchaseSuccess(const TierManager& tierManager);
    void OnPurchaseSuccess() override;

    std::shared_ptr<EnchantedPathDataModel> Copy() const { return std::make_shared<EnchantedPathDataModel>(*this); }
    static const platform::JsonFields<EnchantedPathDataModel>& jsonFields();

private:
    void Store(int EnchantedPathDataModel::*member, int value);

    int _currentEnchantedPathStartTier = 1;
    int _currentStepProgress = 0;
    int _currentEventTier = 0;
    int _currentInnerTier = 1;
};

class EnchantedPathDataHandler final : public data::DefaultingDataHandler<EnchantedPathDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "EnchantedPathDataHandler"; }
};

class EnchantedPathDataProvider final : public data::DataProvider<EnchantedPathDataModel> {
public:
    static constexpr const char* FileName = "epdm";
    EnchantedPathDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<EnchantedPathDataHandler>(FileName)); }
};

class EnchantedPathDataConverter final : public OfferDataConverter<EnchantedPathCurrentDataProvider>,
                                         public IOfferDataConverterSingleProduct {
public:
    struct IapTierModel {
        int IapTierStep = 0;
        EnchantedPathOfferTierModel IapStepModel;
    };

    EnchantedPathDataConverter(std::shared_ptr<EnchantedPathCurrentDataProvider> provider,
                               std::shared_ptr<EnchantedPathDataModel> model,
                               std::shared_ptr<const platform::GameObject> mapButton);

    // The step at `stepNumber` of the player's path, past its end a step of the endless part;
    // null when the record holds no step.
    const EnchantedPathOfferTierModel* GetOfferStep(int stepNumber) const;
    // The steps at `stepNumber`, `stepNumber` + 1 and `stepNumber` + 2.
    std::vector<const EnchantedPathOfferTierModel*> GetOfferSteps(int stepNumber) const;
    // The product of the `tierLevel`-th paid step of the record; null past the record's paid steps.
    std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel) const override;
    DiscountModel GetOfferDiscountModel(int tierLevel) const override;
    const std::vector<EnchantedPathStepColor>& GetEnchantedPathStepBgColorsList() const;

protected:
    void InitOfferBasesDict(EnchantedPathCurrentDataProvider& provider) override;

private:
    const std::vector<EnchantedPathOfferTierModel>* PathOf(int startTier) const;
    const IapTierModel* PaidStep(int tierLevel) const;

    std::vector<EnchantedPathOfferTierModel> _enchantedPathBasesList;
    std::vector<EnchantedPathOfferTierModel> _enchantedPathBasesListForTier2;
    std::vector<EnchantedPathOfferTierModel> _enchantedPathBasesListForTier3;
    std::vector<EnchantedPathOfferTierModel> _enchantedPathBasesListForTier4;
    std::map<int, EnchantedPathOfferTierModel> _enchantedPathEndlessPart;
    std::vector<IapTierModel> _tierModels;
    std::shared_ptr<EnchantedPathDataModel> _enchantedPathDataModel;
};

class EnchantedPathController final : public OfferController {
public:
    static constexpr const char* OfferType = "EnchantedPathController";

    EnchantedPathController(OfferControllerServices services, std::shared_ptr<EnchantedPathDataConverter> converter,
                            std::shared_ptr<EnchantedPathDataModel> model);

    void Initialize(bool isRemaining) override;
    void Reset() override;
    bool IsAvailable() const override { return isActive_ && IsAtRightLevelForOffer(); }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    std::string GetOfferType() const override { return OfferType; }
    bool CanPurchaseSucceeded(const std::string& productID) override;
    void OnPurchaseSucceededActions() override;
    void OnPurchaseRestoreSucceed() override { OnPurchaseSucceededActions(); }
    void OnPurchaseFailedActions() override {}
    void OnTimerFinished() override {}
    void OnOfferAnimationDone() override {}
    std::string PopupName() const override { return OffersPopupNames::OffersEnchantedPathPopupName; }
    int64_t GetDuration() override;
    bool IsActiveInDateRange() override { return OfferController::IsActiveInDateRange(*_enchantedPathDataConverter); }
    void OnPurchaseCompletePopupClaimButtonClick() override {
        OnEnchantedPathPurchaseCompletePopupClaimButtonClick.raise();
    }
    // The store id of the step at `orderNumber` of the path when it is paid; else empty.
    std::string GetOfferProductID(int orderNumber) const;

    const std::shared_ptr<EnchantedPathDataConverter>& converter() const { return _enchantedPathDataConverter; }
    const std::shared_ptr<EnchantedPathDataModel>& model() const { return _enchantedPathDataModel; }

    platform::Event<> OnEnchantedPathPurchaseCompletePopupClaimButtonClick;

private:
    std::shared_ptr<EnchantedPathDataConverter> _enchantedPathDataConverter;
    std::shared_ptr<EnchantedPathDataModel> _enchantedPathDataModel;
    bool isActive_ = false;
};

}  // namespace ombrix::offers
