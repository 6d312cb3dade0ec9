#pragma once
// The screens of a won level in the game scene's popup catalog, built in code the same headless,
// in tests and in the window: the pre-win banner (its animator's one state sets how long it
// stays), the tap-to-skip screen over the whole board, the win screen (a title, the coins the
// level paid and Continue, which goes back to the map), the self-closing out-of-moves notice and
// the self-closing tutorial screen.
// Their components receive the scene's services when the stack opens them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameWinScreenUI.h"
#include "ui/texts/FlyText.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::gameplay::loop {

struct WinScreenNames {
    static constexpr const char* PreGameWin = "Screen_PreGameWin";
    static constexpr const char* TapToSkip = "Screen_TapToSkip";
    static constexpr const char* GameWin = "Screen_GameWin";
    static constexpr const char* OutOfMoves = "Screen_OutOfMoves";
    static constexpr const char* Tutorial = "Popup_Tutorial";
    // The children of the win screen's panel.
    static constexpr const char* Title = "Title";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* Continue = "Continue";
    // Under the panel's parts and out past the screen's edges: a tap beside Continue continues.
    static constexpr const char* TapToContinue = "TapToContinue";
    // The win screen's ordinary content, and what replaces it when a level-reach reward is due.
    static constexpr const char* DefaultContent = "DefaultContent";
    static constexpr const char* LevelReachClaim = "LevelReachClaim";
    static constexpr const char* LevelReachReward = "Reward";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* LevelReachBar = "LevelReachBar";
    static constexpr const char* LevelReachCount = "Count";
    // The rewarded multiplier bar on the win screen: its boxes ("Box1".."Box5"), arrow and button.
    static constexpr const char* MultiplierBar = "MultiplierBar";
    static constexpr const char* MultiplierBox = "Box";
    static constexpr const char* MultiplierArrow = "Arrow";
    static constexpr const char* MultiplierButton = "MultiplierButton";
    // The caption of the tap-to-skip screen.
    static constexpr const char* TapCaption = "TapCaption";
    // The pre-win banner's one animation state and its length in seconds.
    static constexpr const char* PreWinState = "PreGameWin";
    static constexpr float PreWinSeconds = 1.0f;
};

void AddWinScreens(ombrix::ui::popups::PopupCatalog& catalog);

// The flying word of the win screen's rewarded notices: a localized label, its key set as it flies.
std::shared_ptr<const platform::GameObject> RewardedNoticeTemplate();

// The curtain the win screen's leave and the level opening wait on: both of its animations end at
// once.
class InstantLoadingCurtain final : public ombrix::ui::screens::LoadingScreenController {
public:
    platform::Task<> CloseAnimationAsync() override;
    platform::Task<> OpenAnimationAsync() override;
};

// The rewarded-ads record of this build, the same for every player until the remote record is
// read: a win offers the multiplier bar, over the boxes x1.5, x2, x3, x2, x1.5.
class LocalRewardedOffer final : public ombrix::gameplay::integration::RewardedAdsRemoteConfigManager {
public:
    static constexpr int32_t MultiplierBarType = 2;
    int32_t GameWinRewardedType() const override;
    std::vector<float> RewardedMultiplies() const override;
    // One record for every segment: there is nothing to load.
    platform::Task<> InitializeTask() const override { return {}; }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
};

// The sounds the game scene's screens ask for, kept in order ("loop bank/sound", "stop
// bank/sound", "play bank/sound"): they are noted, not played (the board's own sounds go to the
// game's sound banks).
class SceneSounds final : public ombrix::audio::AudioController {
public:
    SceneSounds() : AudioController(nullptr) {}
    void PlayOneShot(const std::string& bank, const std::string& sound) override;
    void MuteStatus(bool) override {}
    void PlayLoopedSound(const std::string& bank, const std::string& sound) override;
    void StopLoopedSound(const std::string& bank, const std::string& sound) override;
    void StartGameSceneSounds() override {}
    void StopGameSceneSounds() override {}
    void PlayMainSceneMusic() override {}
    void PlayGameSceneMusic() override {}
    void SetMainSceneMusic() override {}
    void SetGameSceneMusic() override {}
    const std::vector<std::string>& heard() const { return heard_; }

private:
    std::vector<std::string> heard_;
};

// Hands each opened win-flow screen its services, once per window.
class WinScreenWiring {
public:
    struct Services {
        std::shared_ptr<platform::SignalBus> bus;
        std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
        // The application's bundle of what the won level paid, read when the win screen opens; a
        // watched multiplier ad adds its extra coins to it.
        std::function<std::shared_ptr<ombrix::data::ConsumableData>()> gameWinRewards;
        ombrix::ui::screens::LevelLeaveServices leave;
        std::shared_ptr<ombrix::gameplay::integration::RewardedAdsRemoteConfigManager> rewardedAds;
        std::shared_ptr<ombrix::gameplay::integration::LevelReachController> levelReach;
        // The scene's sounds, whose looped win sound a tap to continue stops.
        std::shared_ptr<ombrix::audio::AudioController> audio;
        // The multiplier bar's: the state of the offer, the persistent inventory a watched ad
        // pays into, the ads service, and the flying words of the not-ready notice (optional).
        std::shared_ptr<ombrix::gameplay::integration::GameWinRewardedManager> rewardedManager;
        std::shared_ptr<ombrix::data::PlayerData> playerData;
        std::shared_ptr<ombrix::gameplay::loop::AdsController> ads;
        std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTexts;
    };

    explicit WinScreenWiring(Services services);
    ~WinScreenWiring();
    WinScreenWiring(const WinScreenWiring&) = delete;
    WinScreenWiring& operator=(const WinScreenWiring&) = delete;

private:
    void Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup);

    void WireLevelReach(platform::GameObject& window);
    void WireMultiplierBar(platform::GameObject& window, const std::shared_ptr<ombrix::data::ConsumableData>& rewards,
                           ombrix::ui::screens::GameWinScreenUI& screen);

    Services services_;
    platform::Connection opened_;
    platform::Connection paid_;
    std::vector<platform::Ref<platform::GameObject>> wired_;
};

}  // namespace ombrix::gameplay::loop
