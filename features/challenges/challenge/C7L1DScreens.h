#pragma once
// The challenge's popups, built in code into a scene's catalog, and their views. Each view is
// made on the window as the stack announces it open, with the challenge's services, and keeps
// nothing of its own between openings:
// - start popup: the join offer; its start button asks for a name first, then joins and swaps to
//   the lobby; opening it uses up the automatic opening and the map button's mark.
// - lobby: the counter runs to the configured field (not a fixed 100) while the avatars pop in;
//   its continue swaps to the main screen.
// - main screen: eight platforms over the water, the avatars on the platform last shown, and the
//   stage animation whenever the saved stage or state has moved on: winners jump to the next
//   platform (the player first, except in a loss, where the player always falls), two to four
//   losers fall and sink, and the platform they left sinks away. Closed in Lose, it starts the
//   30-minute wait. Its tweens are killed when it closes, and a stage outside the platforms still
//   shows the continue.
// - win screen: the share of the pot pops in; the one button claims once the pop is over, then
//   continues. The grant is marked only after its transaction commits; a refused one is logged and
//   the continue is installed all the same.
// - waiting popup and info screen: texts and the wait's countdown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/challenges/ChallengeProfile.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DStageViews.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/haptics/HapticPattern.h"

namespace platform {
class Button;
class Image;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::audio {
class AudioController;
}  // namespace ombrix::audio

namespace ombrix::data {
class ConsumableData;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::popovers {
class PopoverProvider;
}  // namespace ombrix::ui::popovers

namespace ombrix::data {
class SettingsDataModel;
}  // namespace ombrix::data

namespace platform {
class Haptics;
}  // namespace platform

namespace ombrix::features::challenges {

class C7L1DRandom;
class C7L1DSystemController;

struct C7L1DScreenNames {
    static constexpr const char* StartButton = "Start";
    static constexpr const char* InfoButton = "Info";
    static constexpr const char* CloseButton = "Close";
    static constexpr const char* TapToContinue = "TapToContinue";
    static constexpr const char* WinButton = "Continue";
    static constexpr const char* Stage = "C7L1DStage";
    static constexpr const char* Avatar = "C7L1DAvatar";
    static constexpr const char* Platform = "C7L1DPlatform";
    // A plank, tinted by each platform's colour.
    static constexpr const char* PlatformSprite = "C7L1DPlatform";
    static constexpr const char* Backdrop = "C7L1DBackdrop";
    static constexpr const char* SplashEffect = "C7L1DSplash";
    static constexpr const char* SinkEffect = "C7L1DSink";
    static constexpr const char* Prize = "C7L1DPrize";
    static constexpr const char* RewardIcon = "C7L1D_Reward";
    static constexpr const char* EventBackground = "C7L1D_EventBackground";
    static constexpr const char* DefaultBackground = "C7L1D_DefaultBackground";
    static constexpr const char* BubbleAnchor = "C7L1DBubbleAnchor";
    static constexpr const char* Sounds = "Challenge7Level1DSounds";
    static constexpr int PlatformCount = 8;
    static constexpr int AvatarCount = 10;
};

struct C7L1DScreenServices {
    std::shared_ptr<C7L1DSystemController> controller;
    std::shared_ptr<ChallengeProfile> profile;
    std::shared_ptr<audio::AudioController> audio;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<C7L1DRandom> random;
    std::weak_ptr<ui::popups::PopupManager> popups;
    // Optional: without a provider the main screen's info bubbles stay shut.
    std::shared_ptr<ui::popovers::PopoverProvider> popovers;
    // The screens' vibrations: the switch in the settings, the motor (the recording one on this
    // machine) and the two patterns; none of them set, nothing vibrates.
    std::shared_ptr<data::SettingsDataModel> settings;
    std::shared_ptr<platform::Haptics> haptics;
    std::shared_ptr<const ui::haptics::UIHapticConstantScriptableObject> mainScreenPattern;
    std::shared_ptr<const ui::haptics::UIHapticConstantScriptableObject> lobbyCounterPattern;
};

struct C7L1DHapticPatterns {
    static constexpr const char* MainScreen = "UIHaptic_C7L1DMainScreen";
    static constexpr const char* LobbyCounter = "UIHaptic_C7L1DLobbyCounter";
};

struct C7L1DStepData {
    platform::Ref<platform::GameObject> stepTransform;
    std::vector<platform::Vector2> jumpTargets;
    std::vector<platform::Vector2> fallTargets;
    platform::Vector2 position;
};

class C7L1DMainScreenUI final : public platform::Cloneable<C7L1DMainScreenUI, platform::Component> {
public:
    C7L1DMainScreenUI() = default;
    C7L1DMainScreenUI(const C7L1DMainScreenUI& other) : Cloneable(other) {}

    // The winners and losers of the last transition, by avatar index (0 is the player).
    struct Transition {
        int from = 0;
        int to = 0;
        bool loss = false;
        std::vector<int> winners;
        std::vector<int> losers;
        // The fall targets the losers used, by index into the old platform's list.
        std::vector<int> fallPoints;
        bool collapsed = false;
        float losersFallAt = 0.0f;
    };

    void Construct(C7L1DScreenServices services);
    // The opening: top block, platforms left behind, texts, avatars, placement, transition.
    void Open();
    const Transition& lastTransition() const { return transition_; }
    bool transitionPlayed() const { return transitionPlayed_; }
    // Sounds played in order, as the bank's names.
    const std::vector<std::string>& soundsPlayed() const { return sounds_; }

    std::vector<C7L1DStepData> steps;
    // The views of platforms 1 to 7: entry i − 1 belongs to platform i.
    std::vector<platform::Ref<C7L1DStepUI>> stepsUI;
    // Each carries its C7L1DAvatarUI; entry 0 is the player.
    std::vector<platform::Ref<platform::GameObject>> avatars;
    platform::Ref<platform::GameObject> topContentGroup;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> descriptionText;
    platform::Ref<platform::UIText> levelsText;
    platform::Ref<platform::UIText> playersText;
    platform::Ref<platform::GameObject> tapToContinueButton;
    C7L1DAnimationSettings animationSettings;

    platform::Event<> OnPlayerJump;
    platform::Event<> OnLoserFall;

protected:
    void onDestroy() override;

private:
    void PlayTransition(int from, int to);
    void StartWinner(int order, int avatar, platform::Vector2 target, float delay, bool playerSound, bool crowdSound);
    void StartLoser(int order, int avatar, int from, float at);
    void CollapseStep(int index);
    void EndTransition(int to);
    void InstallContinue();
    void Play(const std::string& sound);

    C7L1DScreenServices services_;
    Transition transition_;
    bool transitionPlayed_ = false;
    bool crowdSoundPlayed_ = false;
    std::vector<std::string> sounds_;
};

class C7L1DLobbyScreenUI final : public platform::Cloneable<C7L1DLobbyScreenUI, platform::Component> {
public:
    C7L1DLobbyScreenUI() = default;
    C7L1DLobbyScreenUI(const C7L1DLobbyScreenUI& other) : Cloneable(other) {}

    void Construct(C7L1DScreenServices services);
    void Open();

    float animationDuration = 2.0f;
    int32_t maxPlayer = 100;
    int32_t maxDisplayedProfiles = 13;
    int32_t shownCount() const { return shown_; }

    platform::Ref<platform::UIText> playerCounterText;
    platform::Ref<platform::GameObject> mainPlayerAvatar;
    std::vector<platform::Ref<platform::GameObject>> otherPlayerAvatars;
    platform::Event<> OnLobbyCountIncremented;

protected:
    void onDestroy() override;

private:
    C7L1DScreenServices services_;
    int32_t shown_ = 0;
};

class C7L1DWinScreenUI final : public platform::Cloneable<C7L1DWinScreenUI, platform::Component> {
public:
    C7L1DWinScreenUI() = default;
    C7L1DWinScreenUI(const C7L1DWinScreenUI& other) : Cloneable(other) {}

    void Construct(C7L1DScreenServices services);
    void Open();
    // The one button: the claim while the prize waits, then the continue.
    void OnButton();

    bool readyForClick = false;
    bool rewardClaimed = false;
    bool continueInstalled = false;
    // Raised when the coins' callback runs (one interval after the last coin left).
    platform::Event<> OnCoinsReachedTarget;

    platform::Ref<platform::UIText> titleText;
    platform::Ref<platform::UIText> rewardShareText;
    platform::Ref<platform::UIText> rewardAmountText;
    platform::Ref<platform::GameObject> rewardContainer;
    platform::Ref<platform::UIText> claimText;
    platform::Ref<platform::UIText> coinText;
    // The counter the coins fly into: it pulses as they leave, and its icon is their target.
    platform::Ref<platform::GameObject> coinBar;
    platform::Ref<platform::Image> coinImage;
    platform::Ref<platform::Transform> targetTransform;
    // The flying coins' template (its root carries a C7L1DCoinInOut), made under the parent at the
    // spawn point moved by the offset (in world units).
    std::shared_ptr<const platform::GameObject> coinPrefab;
    platform::Ref<platform::GameObject> coinSpawnParent;
    platform::Vector2 coinSpawnPoint{0.0f, 60.0f};
    platform::Vector3 coinSpawnOffset{0.0f, -1.5f, 0.0f};

protected:
    void onDestroy() override;

private:
    void Claim();
    void StartCoinFlight(const std::shared_ptr<data::ConsumableData>& reward);

    C7L1DScreenServices services_;
    platform::Connection coinItem_;
};

// Adds the six popups to `catalog` and the component that gives every opened one its view, on
// `owner` (an object of the scene that lives as long as the stack).
void AddC7L1DScreens(ui::popups::PopupCatalog& catalog, platform::GameObject& owner, C7L1DScreenServices services);

}  // namespace ombrix::features::challenges
