#pragma once
// The one-day tournament's saved state, "te1ddm": the streak index the next counted win uses, the
// reward step being filled, the points of this tournament, the player's leaderboard row, the
// reached steps not yet claimed and the first unclaimed step. The fields ending in UI are what a
// widget last showed: game logic moves the value at once, the widget animates from its copy and
// then sets the copy. Every setter raises OnChanged, also with an unchanged value, so the file is
// written after each assignment; a player without the file starts with every field 0 or false and
// no file is written before the first change.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DDataModel final : public data::IHasOnChangedEvent<TE1DDataModel> {
public:
    TE1DDataModel() = default;
    TE1DDataModel(const TE1DDataModel& other);
    TE1DDataModel& operator=(const TE1DDataModel&) = delete;

    std::shared_ptr<TE1DDataModel> Copy() const { return std::make_shared<TE1DDataModel>(*this); }
    // Takes all fifteen values with one change event.
    void Set(const TE1DDataModel& other);
    // Every field to 0 or false through its setter: fifteen change events.
    void Reset();

    bool FirstAnimation() const { return _firstAnimation; }
    void SetFirstAnimation(bool value) { Assign(_firstAnimation, value); }
    int32_t MultiplierIndex() const { return _multiplierIndex; }
    void SetMultiplierIndex(int32_t value) { Assign(_multiplierIndex, value); }
    int32_t MultiplierIndexUI() const { return _multiplierIndexUI; }
    void SetMultiplierIndexUI(int32_t value) { Assign(_multiplierIndexUI, value); }
    int32_t MultiplierIndexButton() const { return _multiplierIndexButton; }
    void SetMultiplierIndexButton(int32_t value) { Assign(_multiplierIndexButton, value); }
    int32_t MultiplierIndexButtonUI() const { return _multiplierIndexButtonUI; }
    void SetMultiplierIndexButtonUI(int32_t value) { Assign(_multiplierIndexButtonUI, value); }
    int32_t CurrentProgressIndex() const { return _currentProgressIndex; }
    void SetCurrentProgressIndex(int32_t value) { Assign(_currentProgressIndex, value); }
    int32_t CurrentProgressIndexUI() const { return _currentProgressIndexUI; }
    void SetCurrentProgressIndexUI(int32_t value) { Assign(_currentProgressIndexUI, value); }
    int32_t CurrentCollectableCount() const { return _currentCollectableCount; }
    void SetCurrentCollectableCount(int32_t value) { Assign(_currentCollectableCount, value); }
    int32_t CurrentCollectableCountUI() const { return _currentCollectableCountUI; }
    void SetCurrentCollectableCountUI(int32_t value) { Assign(_currentCollectableCountUI, value); }
    int32_t ProgressBarCurrentValue() const { return _progressBarCurrentValue; }
    void SetProgressBarCurrentValue(int32_t value) { Assign(_progressBarCurrentValue, value); }
    int32_t ProgressBarCurrentValueUI() const { return _progressBarCurrentValueUI; }
    void SetProgressBarCurrentValueUI(int32_t value) { Assign(_progressBarCurrentValueUI, value); }
    int32_t PlayerRank() const { return _playerRank; }
    void SetPlayerRank(int32_t value) { Assign(_playerRank, value); }
    int32_t PlayerRankUI() const { return _playerRankUI; }
    void SetPlayerRankUI(int32_t value) { Assign(_playerRankUI, value); }
    int32_t ClaimableRewardAmount() const { return _claimableRewardAmount; }
    void SetClaimableRewardAmount(int32_t value) { Assign(_claimableRewardAmount, value); }
    int32_t RewardIndex() const { return _rewardIndex; }
    void SetRewardIndex(int32_t value) { Assign(_rewardIndex, value); }

    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<TE1DDataModel>& jsonFields();

private:
    template <class V>
    void Assign(V& field, V value) {
        const auto old = Copy();
        field = value;
        onChanged_.raise(*this, *old);
    }
    void CopyValues(const TE1DDataModel& other);

    bool _firstAnimation = false;
    int32_t _multiplierIndex = 0;
    int32_t _multiplierIndexUI = 0;
    int32_t _multiplierIndexButton = 0;
    int32_t _multiplierIndexButtonUI = 0;
    int32_t _currentProgressIndex = 0;
    int32_t _currentProgressIndexUI = 0;
    int32_t _currentCollectableCount = 0;
    int32_t _currentCollectableCountUI = 0;
    int32_t _progressBarCurrentValue = 0;
    int32_t _progressBarCurrentValueUI = 0;
    int32_t _playerRank = 0;
    int32_t _playerRankUI = 0;
    int32_t _claimableRewardAmount = 0;
    int32_t _rewardIndex = 0;
    OnChangeHandler onChanged_;
};

class TE1DDataHandler final : public data::DefaultingDataHandler<TE1DDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "TE1DDataHandler"; }
};

class TE1DDataProvider final : public data::DataProvider<TE1DDataModel> {
public:
    static constexpr const char* FILE_NAME = "te1ddm";
    TE1DDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<TE1DDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::features::tournaments::endless1d
