#pragma once
// The daily shop rewards track: a row of steps of the kinds "Free" (a tap), "Currency" (bought with
// coins) and "Rewarded" (a watched ad), claimed strictly in order. The row is drawn from the pools
// of the player's segment in the record "ShopRewards" (cache "sr", a block per deep-link label,
// "Default" as the fallback) with a generator of its own seeded by the local day and the label, so
// a day replays its row and the draw never shifts the engine's shared stream that the boards and
// the win show follow; the row is drawn anew at the game clock's local midnight. The drawn steps, the date and the step
// claimable now are saved in "srdm".
//
// A step keeps the positions in its pool of every candidate it drew (RewardIndexes), so a coin
// step of several draws is priced by all of them; a saved single position reads as before.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"
#include "platform/task/Task.h"
#include "store/ShopRewardsManager.h"

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}

namespace ombrix::store::shoprewards {

struct RewardGroup {
    std::shared_ptr<data::ConsumableData> Rewards = std::make_shared<data::ConsumableData>();
    int32_t RewardAmount = 0;
    // A deep copy of the candidates and the amount.
    void CopyFrom(const RewardGroup& other);
    static const platform::JsonFields<RewardGroup>& jsonFields();
};

struct CurrencyPoolRewards {
    std::shared_ptr<data::ConsumableItem> ConsumableItem = std::make_shared<data::ConsumableItem>();
    int64_t VirtualCurrencyPrice = 0;
    float Discount = 0.0f;
    void CopyFrom(const CurrencyPoolRewards& other);
    static const platform::JsonFields<CurrencyPoolRewards>& jsonFields();
};

struct CurrencyRewardGroup : RewardGroup {
    std::vector<struct CurrencyPoolRewards> CurrencyPoolRewards;
    // Copies the priced entries only.
    void CopyFrom(const CurrencyRewardGroup& other);
    static const platform::JsonFields<CurrencyRewardGroup>& jsonFields();
};

struct RewardsPool {
    RewardGroup FreeRewardsPool;
    CurrencyRewardGroup CurrencyRewardsPool;
    RewardGroup VideoRewardsPool;
    static const platform::JsonFields<RewardsPool>& jsonFields();
};

struct ShopRewardsData {
    std::string DeepLinkLabel;
    RewardsPool RewardPool;
    // "Free", "Currency" or "Rewarded" per step, in order.
    std::vector<std::string> RewardOrder;
    static const platform::JsonFields<ShopRewardsData>& jsonFields();
};

struct ShopRewardsRemoteData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Features.ShopRewards.ShopRewardsRemoteData";
    int32_t _version = 0;
    std::vector<ShopRewardsData> ShopRewards;
    std::vector<std::string> RewardOrder;
    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    static const platform::JsonFields<ShopRewardsRemoteData>& jsonFields();
};

// Bounds of a record the game accepts: a refused remote record keeps the local one.
struct ShopRewardsLimits {
    static constexpr size_t MaxSegments = 64;
    static constexpr size_t MaxSteps = 16;
    static constexpr size_t MaxCandidates = 64;
    // Whether every segment's steps name a known kind and every pool has enough candidates for
    // its draws; `why` says what is wrong.
    static bool IsPlayable(const ShopRewardsRemoteData& record, std::string* why);
};

class ShopRewardsInitializer final : public config::RemoteServiceDataInitializer<ShopRewardsRemoteData> {
public:
    ShopRewardsInitializer(platform::FrameTasks& timers, config::PathData pathData,
                           std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const ShopRewardsRemoteData& dataFromRemote) override;
};

struct ShopRewardsStepData {
    ShopRewardsStepData() = default;
    ShopRewardsStepData(int32_t stepIndex, int32_t rewardCount, std::vector<int32_t> rewardIndexes,
                        std::shared_ptr<data::ConsumableData> consumableItemData)
        : StepIndex(stepIndex),
          RewardCount(rewardCount),
          RewardIndexes(std::move(rewardIndexes)),
          ConsumableItemData(std::move(consumableItemData)) {}
    // From 1.
    int32_t StepIndex = 0;
    int32_t RewardCount = 0;
    std::vector<int32_t> RewardIndexes;
    std::shared_ptr<data::ConsumableData> ConsumableItemData = std::make_shared<data::ConsumableData>();
    static const platform::JsonFields<ShopRewardsStepData>& jsonFields();
};

class ShopRewardsDataModel final : public data::IHasOnChangedEvent<ShopRewardsDataModel> {
public:
    ShopRewardsDataModel() = default;
    // Date, step and the same steps; the label is not copied.
    ShopRewardsDataModel(const ShopRewardsDataModel& other);
    ShopRewardsDataModel& operator=(const ShopRewardsDataModel&) = delete;

    int64_t RewardSetDate() const { return _rewardSetDate; }
    int32_t CurrentStep() const { return _currentStep; }
    const std::vector<ShopRewardsStepData>& RewardStepsData() const { return rewardStepsData; }
    const std::string& DeeplinkLabel() const { return _deeplinkLabel; }
    // Each raises OnChanged (model, copy before), also when the value stays.
    void SetRewardSetDate(int64_t value);
    void SetCurrentStep(int32_t value);
    void SetRewardStepsData(std::vector<ShopRewardsStepData> value);
    void SetDeeplinkLabel(std::string value);

    std::shared_ptr<ShopRewardsDataModel> Copy() const { return std::make_shared<ShopRewardsDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<ShopRewardsDataModel>& jsonFields();

private:
    int64_t _rewardSetDate = 0;
    int32_t _currentStep = 1;
    std::vector<ShopRewardsStepData> rewardStepsData;
    std::string _deeplinkLabel;
    OnChangeHandler onChanged_;
};

class ShopRewardsDataHandler final : public data::DefaultingDataHandler<ShopRewardsDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "ShopRewardsDataHandler"; }
};

class ShopRewardsDataProvider final : public data::DataProvider<ShopRewardsDataModel> {
public:
    static constexpr const char* FILE_NAME = "srdm";
    ShopRewardsDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<ShopRewardsDataHandler>(FILE_NAME)); }
};

class ShopRewardsManager final : public store::ShopRewardsManager {
public:
    static constexpr const char* DefaultDeeplinkLabel = "Default";
    static constexpr const char* DeepLinkUserSegmentKey = "DeepLinkUserSegment";
    static constexpr const char* Free = "Free";
    static constexpr const char* Currency = "Currency";
    static constexpr const char* Rewarded = "Rewarded";

    // `draw(n)` picks a position in [0, n); the track's own day-seeded generator when none is given.
    ShopRewardsManager(std::shared_ptr<ShopRewardsInitializer> initializer, std::shared_ptr<ShopRewardsDataModel> model,
                       std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                       std::shared_ptr<config::IRemoteConfig> remoteConfig, std::function<int32_t(int32_t)> draw = {});
    ShopRewardsManager(const ShopRewardsManager&) = delete;
    ShopRewardsManager& operator=(const ShopRewardsManager&) = delete;

    platform::Task<> InitializeTask() const override { return task_; }
    // A label asked for while a load runs waits for it; the latest label is loaded then.
    platform::Task<> LoadData(const std::string& label) override;
    void OnFetchCompleted(bool successful);

    // The loaded segment; null before the first load settles or when the record has none.
    const ShopRewardsData* GetShopRewards() const { return segment_ ? &*segment_ : nullptr; }
    const std::vector<std::string>& GetRewardOrder() const;
    void SetCurrentRewards(bool deeplinkChanged);
    bool IsCurrentRewardExpired();
    const RewardGroup* GetRewardPoolByType(const std::string& kind) const;
    // Seconds from the clock's local now to the next local midnight.
    int64_t RemainingTime() const;
    // A new row for today from step 1.
    void Reset();

    // The price of a coin step: the sum over its drawn entries.
    int64_t GetVirtualCurrencyPrice(const ShopRewardsStepData& step) const;
    // Their mean discount.
    float GetVirtualCurrencyDiscount(const ShopRewardsStepData& step) const;

    std::vector<ShopRewardsStepData> RewardSteps;
    int32_t DataVersion = 1;
    platform::Event<> OnShopRewardsReset;

private:
    platform::Task<> LoadDataInternal(std::string label);
    std::optional<ShopRewardsStepData> DrawStep(int32_t stepIndex, const std::string& kind);

    std::shared_ptr<ShopRewardsInitializer> _initializer;
    std::shared_ptr<ShopRewardsDataModel> _model;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    std::shared_ptr<config::IRemoteConfig> _remoteConfig;
    std::function<int32_t(int32_t)> draw_;
    bool ownDraw_ = false;
    std::mt19937 rng_;
    std::optional<ShopRewardsData> segment_;
    bool settled_ = false;
    std::optional<std::string> pending_;
    platform::Task<> task_;
    platform::Connection fetched_;
};

// "1d 01h", "01h 05m", "59m 59": the countdown to the next day's track.
std::string GetFormattedTimerString(int64_t seconds);

}  // namespace ombrix::store::shoprewards
