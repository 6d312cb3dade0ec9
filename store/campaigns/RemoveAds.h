#pragma once
// Remove-ads is the inventory item "RemoveAds", not a flag: while the player owns one or more no
// interstitial shows and no remove-ads banner or prompt appears.
//   RemoveAdsRemoteData / RemoveAdsInitializer  the record "RemoveAds" (cache "removeads") that
//       says at which counts of shown interstitials a remove-ads prompt is offered; one shared
//       record, so a change one reader makes is every later reader's;
//   RemoveAdsDataModel  the saved state of the remove-ads campaign and of its first offer
//       ("rva"; no file is written before the first change);
//   RemoveAds  grants one "RemoveAds" after every purchase or restore of any product (so two
//       purchases leave two) and answers the two prompt rules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"
#include "store/IAPStore.h"

namespace ombrix::data {
class PlayerData;
}

namespace ombrix::store::campaigns {

struct RemoveAdsRemoteData final : gameplay::loop::RemoveAdsRemoteData, data::IHasVersion {
    int32_t version_ = 0;
    // Shown-interstitial counts at which the list rule offers the prompt, rising.
    std::vector<int32_t> showRemoveAdsOnInterstitialShownCounts;
    int version() const override { return version_; }
    static const platform::JsonFields<RemoveAdsRemoteData>& jsonFields();
};

class RemoveAdsInitializer final : public config::RemoteServiceDataInitializer<RemoveAdsRemoteData> {
public:
    RemoveAdsInitializer(platform::FrameTasks& timers, config::PathData pathData,
                         std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class RemoveAdsDataModel final : public data::IHasOnChangedEvent<RemoveAdsDataModel>,
                                 public gameplay::loop::RemoveAdsDataModel {
public:
    RemoveAdsDataModel() = default;
    RemoveAdsDataModel(const RemoveAdsDataModel& other);
    RemoveAdsDataModel& operator=(const RemoveAdsDataModel&) = delete;

    bool IsFinalRemoveAdsPopup() const { return _isFinalRemoveAdsPopup; }
    bool IsCurrentTimerStarted() const { return _isCurrentTimerStarted; }
    bool IsDateTimeCreated() const { return _isDateTimeCreated; }
    // UTC Unix seconds as decimal text; empty before the first stage.
    const std::string& NextRemoveAdsPopupTime() const { return _nextRemoveAdsPopupTime; }
    const std::string& FirstTimeRemoveAdsInit() const { return _firstTimeRemoveAdsInit; }
    bool FirstTimePopupShown() const { return _firstTimePopupShown; }
    // -1 once the start is recorded, then the stages 0 to 3.
    int32_t CampaignIndex() const { return _campaignIndex; }

    // Each raises OnChanged (model, copy before), also when the value stays.
    void SetIsFinalRemoveAdsPopup(bool value);
    void SetIsCurrentTimerStarted(bool value);
    void SetIsDateTimeCreated(bool value);
    void SetNextRemoveAdsPopupTime(std::string value);
    void SetFirstTimeRemoveAdsInit(std::string value);
    void SetFirstTimePopupShown(bool value) override;
    void SetCampaignIndex(int32_t value);

    std::shared_ptr<RemoveAdsDataModel> Copy() const { return std::make_shared<RemoveAdsDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<RemoveAdsDataModel>& jsonFields();

private:
    template <class V>
    void Write(V RemoveAdsDataModel::*field, V value);

    bool _isFinalRemoveAdsPopup = false;
    bool _isCurrentTimerStarted = false;
    bool _isDateTimeCreated = false;
    std::string _nextRemoveAdsPopupTime;
    std::string _firstTimeRemoveAdsInit;
    bool _firstTimePopupShown = false;
    int32_t _campaignIndex = 0;
    OnChangeHandler onChanged_;
};

class RemoveAdsDataHandler final : public data::DefaultingDataHandler<RemoveAdsDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "RemoveAdsDataHandler"; }
};

class RemoveAdsDataProvider final : public data::DataProvider<RemoveAdsDataModel> {
public:
    static constexpr const char* FILE_NAME = "rva";
    RemoveAdsDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<RemoveAdsDataHandler>(FILE_NAME)); }
};

class RemoveAds final : public gameplay::loop::RemoveAds {
public:
    RemoveAds(std::shared_ptr<data::PlayerData> playerData,
              std::shared_ptr<gameplay::loop::InterstitialShownModel> interstitialShownModel,
              std::shared_ptr<RemoveAdsInitializer> initializer, std::shared_ptr<IAPStore> iapController);
    ~RemoveAds() override;
    RemoveAds(const RemoveAds&) = delete;
    RemoveAds& operator=(const RemoveAds&) = delete;

    // The initializer's record; a record of its own (no counts, interval 0) while none is loaded.
    RemoveAdsRemoteData& GetRemoveAdsRemoteData() override;
    // No "RemoveAds", one or more shown, and the count a multiple of the interval.
    bool CanShowRemoveAdsTickPopup() override;
    // No "RemoveAds", and the count listed or the interval's multiple past the last listed count.
    bool CanShowRemoveAdsPopup() override;
    void OnPurchaseSuccess(const IAPStore::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);
    void OnRestoreSuccess(const IAPStore::PackagePtr& package, const std::string& productId, bool autoRestore);
    void Dispose();

    // The player's "RemoveAds" amount, 0 without the item.
    static int64_t OwnedAmount(const data::PlayerData& playerData);

private:
    void Grant(const char* failureFormat);

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<gameplay::loop::InterstitialShownModel> _interstitialShownModel;
    std::shared_ptr<RemoveAdsInitializer> _initializer;
    std::shared_ptr<IAPStore> _iapController;
    RemoveAdsRemoteData unloaded_;
    platform::Connection purchased_;
    platform::Connection restored_;
};

// Whether count is a multiple of interval: an interval of 0 never divides (its remainder is
// taken to be the count itself), a negative one divides as its absolute value.
bool IsMultipleOfInterval(int64_t count, int64_t interval);

}  // namespace ombrix::store::campaigns
