#pragma once
// The win's rewarded multiplier bar: an arrow swings over five boxes, each with a multiplier; the
// button shows the coins at the arrow's box. A tap stops the arrow and keeps the multiplier under
// it, an ad is asked for, and a watched ad pays the coins of the level times that multiplier
// (the extra over what the level paid). The extra is never negative: a record's multiplier below
// 1 pays nothing more, and boxes the record has no multiplier for show and pay 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::integration {

// The analytics record of a rewarded gain: named text, whole and decimal parameters.
struct RewardedEventParameters {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int64_t>> integers;
    std::vector<std::pair<std::string, float>> decimals;
};

class GameWinRewardedManager {
public:
    explicit GameWinRewardedManager(std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds);

    bool IsBarMultiplierRewarded() const { return _isBarMultiplierRewarded; }
    float CurrentRewardedMultiplier() const { return _currentRewardedMultiplier; }
    void SetRewardedMultiplier(float multiplier) { _currentRewardedMultiplier = multiplier; }
    void SendEvents(const std::string& source, const data::ConsumableData& consumableData,
                    const RewardedEventParameters& parameters);

    platform::Event<const std::string&, const data::ConsumableData&, const RewardedEventParameters&>
        OnGameWinRewardedSuccess;

private:
    std::shared_ptr<RewardedAdsRemoteConfigManager> _rewardedAds;
    bool _isBarMultiplierRewarded = false;
    float _currentRewardedMultiplier = 0.0f;
};

class RewardedMultiplierContainer final : public platform::Cloneable<RewardedMultiplierContainer> {
public:
    RewardedMultiplierContainer() = default;
    RewardedMultiplierContainer(const RewardedMultiplierContainer& other);
    void onCloned(const platform::CloneMap& map) override;

    // Shows "x" and the number in its short form (x1.5, x2).
    void SetMultiplier(float multiplier);
    float Mulitplier() const { return _multiplier; }

    platform::Ref<platform::UIText> _tmpText;

private:
    float _multiplier = 0.0f;
};

class RewardedMultiplierController final : public platform::Cloneable<RewardedMultiplierController> {
public:
    static constexpr float MaxAngle = 51.0f;

    RewardedMultiplierController() = default;
    RewardedMultiplierController(const RewardedMultiplierController& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds,
                   std::shared_ptr<GameWinRewardedManager> rewardedManager,
                   std::shared_ptr<const data::ConsumableData> gameWinRewards,
                   std::shared_ptr<audio::AudioController> audioController);

    float GetCurrentMultiplier() const;
    int64_t GetCoinAmountByArrowPos() const;
    void SetContainerValues();
    void SetCoinMultipyButtonText();
    void PlayArrowTickSound();
    // Stops the swing: the arrow makes its frame's step, then the multiplier under it is kept.
    void Stop();
    float arrowPosValue() const { return _arrowPosValue; }
    void SetArrowPosValue(float value) { _arrowPosValue = value; }

    platform::Ref<platform::Transform> _rewardedArrow;
    platform::Ref<platform::Transform> startPos;
    platform::Ref<platform::Transform> centerPos;
    platform::Ref<platform::Transform> endPos;
    std::vector<platform::Ref<RewardedMultiplierContainer>> RewardedMultiplierContainers;
    bool canPlay = true;
    float duration = 0.55f;
    platform::Ref<platform::UIText> coinMultipyButtonText;

protected:
    void start() override;
    void update() override;

private:
    void Step(float frameTime);

    std::shared_ptr<RewardedAdsRemoteConfigManager> _rewardedAds;
    std::shared_ptr<GameWinRewardedManager> _rewardedManager;
    std::shared_ptr<audio::AudioController> _audioController;
    float _arrowPosValue = 0.0f;
    float _elapsed = 0.0f;
    bool _forward = true;
    bool _swinging = false;
    int64_t _coinAmount = 0;
};

class RewardedAdGameWinMultiplierButton final : public platform::Cloneable<RewardedAdGameWinMultiplierButton> {
public:
    static constexpr const char* AdTag = "LevelWin";
    static constexpr const char* EarnSource = "LevelWin_Rewarded";

    RewardedAdGameWinMultiplierButton() = default;
    RewardedAdGameWinMultiplierButton(const RewardedAdGameWinMultiplierButton& other);
    void onCloned(const platform::CloneMap& map) override;

    // Adds ShowRewarded to the button's listeners (those there stay).
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::ConsumableData> gameWinRewards,
                   std::shared_ptr<GameWinRewardedManager> gameWinRewardedManager,
                   std::shared_ptr<RewardedButtonController> rewardedButtonController);
    void ShowRewarded();
    void StopAnimation();
    void OnRewardedSuccess();
    void OnRewardedFail();

    platform::Ref<RewardedMultiplierController> _rewardedMultiplierController;
    platform::Ref<platform::Button> rewardedButton;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::ConsumableData> _gameWinRewards;
    std::shared_ptr<GameWinRewardedManager> _gameWinRewardedManager;
    std::shared_ptr<RewardedButtonController> _rewardedButtonController;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ombrix::gameplay::integration
