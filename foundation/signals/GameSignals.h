#pragma once
// The game-wide signals: the shared vocabulary with which features that must not know each
// other talk over the signal bus. Each signal is a plain type nested in an empty marker that
// names its family (IConceptEvents::ConceptFinished); its public fields are the payload, zero
// (0, false, empty, null) unless the sender sets them. A sender makes a fresh instance for every
// firing and does not keep it. Nothing in this library fires or hears them; the senders and
// listeners are the features, and the composition root declares the signals on the bus
// (DeclaredGameSignals.h lists which).
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"

namespace ombrix::systems::analytics::analyticsevent {
// The parameter lists of one analytics event (foundation/analytics/EventListsData.h).
class EventListsData;
}  // namespace ombrix::systems::analytics::analyticsevent

namespace ombrix::signals {

using EventListsDataPtr = std::shared_ptr<systems::analytics::analyticsevent::EventListsData>;

// --- Popups and analytics ---

struct IAllPopupsClosedEvent {
    // Declared with optional listeners: firing it while nobody listens is no error.
    struct AllPopupsClosed {};
};

struct ICloseAllPopupsRequestedEvent {
    struct CloseAllPopupsRequested {};
};

struct IAnalyticPopupEvents {
    struct EventBase {
        EventListsDataPtr EventListsData;
    };
    struct PopupOpen : EventBase {};
    struct PopupClick : EventBase {};
};

struct IAnalyticPurchaseEvent {
    struct EventBase {
        std::string Currency;
        double Price = 0;
        std::string ItemID;
        EventListsDataPtr EventListsData;
    };
    struct Purchase : EventBase {};
};

struct IAnalyticVirtualCurrencyEvent {
    struct EventBase {
        // What earned or spent.
        std::string Source;
        // The consumables earned or spent.
        std::shared_ptr<data::ConsumableData> ConsumableData;
        EventListsDataPtr EventListsData;
        int CurrentLevel = 0;
        int LevelName = 0;
        int SubLevel = 0;
        int RevisionNumber = 0;
    };
    struct EarnVirtualCurrency : EventBase {};
    struct SpendVirtualCurrency : EventBase {};
};

// --- Level play ---

struct IGameplayEvents {
    struct OpenRewardBar {};
    struct OnGameWin {};
    struct OnGameLose {};
};

struct IGameWinEvent {
    struct GameWinEvent {
        // The level number, a point and the record's revision number ("12.3").
        std::string LevelCode;
        int remainigMove = 0;
        int currentLevel = 0;

        static std::string LevelCodeOf(int level, int revision) {
            return std::to_string(level) + "." + std::to_string(revision);
        }
    };
};

struct IGiveCoinsOnGameWinEvent {
    struct GiveCoinsOnGameWin {};
};

struct IPlayOnEvents {
    struct OnShowPlayOnBar {};
    struct OnPlayOnSuccess {
        bool withCoin = false;
    };
    struct OnPlayOnSuccessWithRewarded {
        int MoveAmount = 0;
    };
    struct OnPlayOnFail {};
};

struct IPlayOnTapToSee {
    struct TapToSee {};
};

struct IPowerUpSpawnerEvents {
    struct OnPowerUpSpawn {
        // The full class name of the spawned power-up.
        std::string Type;
    };
};

struct IPreWinScreenTopBarEvent {
    struct TopBarPreWinScreenAnimation {
        std::string AnimalAnimationName;
    };

    virtual ~IPreWinScreenTopBarEvent() = default;
    virtual platform::Event<const std::string&>& OnTopBarPreWinScreenAnimations() = 0;
};

struct ICloseGameplayObjects {
    struct CloseBalls {};
    struct CloseLevelObjects {};
    struct CloseTerrain {};
    struct CloseUI {};
};

struct IBallExplodeEvent {
    struct BallExplodeEvent {
        std::string mainType;
        std::string subType;
        platform::Vector3 position{};
    };
};

struct ILevelLoadedEvents {
    struct OnLevelLoaded {
        // The loaded record's version number.
        int RevisionNumber = 0;
    };
};

struct ILevelPlayOpenerEvents {
    struct OnCloseTutorialArrow {};
};

struct ILoadingEffectEvent {
    struct OnRetryGame {};
    struct OnStartGame {};
    struct OnReturnMap {};
    struct OnFadeOut {};
};

struct IPrepareGameSceneEvent {
    struct PrepareGameSceneEvent {
        int currentLevel = 0;
    };
};

struct ISendMenuPlayPowerUpUsageEvent {
    struct OnMenuPlayPowerUpUsed {
        // The pre-level power-up's name.
        std::string powerUpType;
    };
};

// --- Tutorials and buttons ---

struct IFocusOnTutorialBalls {
    struct Focus {};
    struct ClearFocus {};
};

struct IGameInputBlockedEvent {
    struct BlockGameInput {
        bool block = false;
    };
};

struct IEnableButtonsEvent {
    struct DarkenSettingsButton {
        bool darken = false;
    };
};

struct ISetIsInteractableForBallsExcludingGivenListEvent {
    template <class T>
    struct SetIsInteractableForBallsExcludingGivenList {
        std::vector<T> exclusionList;
        bool isInteractable = false;
    };
};

struct IQuestRowInteract {
    struct Enable {};
    struct Disable {};
};

struct ISequenceEvents {
    struct SequenceFinished {
        std::string SequenceName;
    };
};

struct IShopRewardsTutorialEvent {
    struct TutorialRewardClaimed {};
    struct SlideToMainTab {};
};

struct ISocialMediaButtonEvents {
    struct SocialMediaButtonsEnd {};
};

struct ITestPopupEvents {
    struct OnRightClick {};
    struct OnToggleRightClicker {
        bool IsOn = false;
    };
};

// --- Decoration meta game ---

struct IConceptEvents {
    struct ConceptStarted {};
    struct ConceptFinished {
        int ConceptIndex = 0;
    };
    struct DecorationInspectStarted {};
    struct DecorationInspectCompleted {};
    struct QuestInspectStarted {};
    struct QuestInspectCompleted {
        int QuestIndex = 0;
        bool IsNewQuest = false;
    };
    struct CheckForDialogSequence {};
    struct DecorationTutorialFinished {};
};

struct IConceptPreviewEvent {
    struct ConceptPreviewStarted {};
    struct ConceptPreviewCloseButtonPressed {
        int ConceptIndex = 0;
    };
    struct ConceptPreviewQuestInspectStarted {};
    struct ConceptPreviewQuestInspectCompleted {
        int QuestIndex = 0;
    };
};

struct IShareScreenShoot {
    struct OnShareButton {};
    struct OnShareButtonClick {
        // The previewed room.
        int currentIndex = 0;
        // The share kind.
        std::string type;
    };
    struct OnShareButtonOpen {
        int currentIndex = 0;
        // "Room" for the room share.
        std::string type;
    };
};

// --- Timed campaigns ---

struct ICampaignSystem {
    struct OnIAPWhileActiveDurationTimerFinished {};
    struct OnRewardedWhileActiveDurationTimerFinished {};
    struct OnRewardedBannerLifeDurationTimerFinished {};
    struct OnIAPBeforeItBeginsDurationTimerFinished {};
    struct ControlIAPCampaignState {};
    struct ControlRewardedCampaignState {};
    struct OnRewardedCampaignWatched {};
    struct OnRewardedBannerLifeWatched {};
    struct OnRewardedCampaignInoutAnimationFinish {};
    struct OnRewardedCampaignWatchedTest {};
    struct OnIAPCampaignInoutAnimationFinish {};
    struct OnIAPCampaignWhileActiveDurationChanged {
        std::string TimerText;
    };
    struct OnRewardedCampaignWhileActiveDurationChanged {
        // The remaining time, formatted with days.
        std::string TimerText;
    };
    struct OnBannerIAPCampaignPlayOnDurationTimerFinished {};
    struct TestUserActions {};
};

// --- Level flow, buttons and boosters (top-level signals) ---

struct SignalPlayOnFail {};
// Fired while the level plays to say whether a booster's button may be used; one signal per
// booster kind, so a button hears only its own kind.
template <class Booster>
struct SignalEnableBoosterButton {
    bool enable = false;
};
struct SignalEnableSettingsButton {
    bool enable = false;
};
struct OmbSignalBoosterDisabled {
    bool isDisabled = false;
};
// The board's own booster signals, under the names the game's senders use.
using OmbSignalForceSetTargetSlotRandomly = gameplay::match3::OmbSignalForceSetTargetSlotRandomly;
using OmbSignalForceAbortBoosterUsage = gameplay::match3::OmbSignalForceAbortBoosterUsage;
struct OmbSignalForceCloseBoosterUsageScreen {};
struct OmbSignalTapToSkipActivated {};
struct OmbSignalOnFieldWin {};
struct OmbSignalOnFieldSwipe {};
// A board of the level is shown; nobody need listen.
struct OmbSignalOnFieldChanged {
    int32_t newFieldIndex = 0;
};
// A board of the level begins its play.
struct OmbSignalOnFieldGameplayStart {};
// The coins shown on the win screen grow by this much.
struct OmbSignalOnConvertRemainingMoveToCoin {
    int CoinToAdd = 0;
};
struct OmbSignalLoadScene {
    // "Map" when the sender names none.
    std::string sceneName;
};
struct SignalLevelQuit {
    bool isFirstInputReceived = false;
    bool isGameWin = false;
};
// The game is being left from inside a level.
struct SignalGameQuit {
    bool isFirstInputReceived = false;
    bool isGameWin = false;
    bool isGameLose = false;
};
struct SignalContinueGameplay {};
using SignalPauseGameplay = gameplay::match3::SignalPauseGameplay;
struct SignalOnTutorialShow {};
struct OmbSignalMPPowerUpsSpawned {};

// --- Map, live events and online ---

struct IDailyEventOpenChestPopoverEvent {
    struct DailyEventOpenChestPopoverEvent {
        platform::Vector3 Position{};
        std::shared_ptr<data::ConsumableData> Gifts;
    };
    struct DailyEventPopupoverClose {};
};

struct IUpdateNakamaUserData {
    struct UpdataNakamaUserData {};
};

struct IBattlePassTutorialEvent {
    struct BattlePassScreenOpenedForTutorial {};
    struct BattlePassTutorialScrollAnimationStart {};
    struct BattlePassTutorialScrollAnimationFinished {};
    struct BattlePassTutorialOnClaim {};
};

struct ISendLevelDesignEvents {
    struct SendLevelDesignWinEvents {};
    struct SendLevelDesignLoseEvents {};
};

struct ISequenceKillTrigger {
    struct OnSequenceKillTriggered {};
};

struct ISequenceElementKillTrigger {
    struct SequenceElementKill {};
};

struct IButtonActivateEvents {
    struct MapButtonDeactivate {};
    struct MapButtonActivate {};
    struct LevelPlayButtonButtonActivate {};
};

// --- One-event interfaces that nothing implements ---

struct IDataSynchronizeApprovedEvent {
    virtual ~IDataSynchronizeApprovedEvent() = default;
    virtual platform::Event<>& OnDataSynchronizeApproved() = 0;
};

struct IMoveAmountChangedEvent {
    virtual ~IMoveAmountChangedEvent() = default;
    virtual platform::Event<int>& OnMoveAmountChanged() = 0;
};

struct ISavePlayerDataEvent {
    virtual ~ISavePlayerDataEvent() = default;
    virtual platform::Event<>& OnSavePlayerData() = 0;
};

}  // namespace ombrix::signals
