#pragma once
// Which game-wide signals the composition root declares on the application's signal bus, in the
// order it declares them. Firing an undeclared signal is an error of the bus, so a sender of a
// new signal adds it here. The in-level booster's and the play-on signals are the board's own
// types; the analytics purchase event, which the store's analytics fire, is declared last.
//
// Some signals are declared with an optional subscriber and are fired whether or not anyone
// listens: the all-popups-closed notice, the board-shown notice, the rewarded campaign's state
// and reward-landed notices (heard only while the map shows its button or runs its step), the
// tutorial-shown notice (which nothing hears) and the menu's arrival on its main page (heard only
// while the store's walk-through waits for it).
#include <string>
#include <type_traits>

#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/pieces/boosters/BoosterSignals.h"

namespace ombrix::gameplay::match3 {
// Booster kinds, named only as the type argument of a button's enabling signal.
class GPBooster;
class LollipopBooster;
class LollipopBoosterForTutorial;
class LinedBoosterHorizontal;
class LinedBoosterHorizontalForTutorial;
class LinedBoosterVertical;
class LinedBoosterVerticalForTutorial;
class ShuffleBooster;
class ShuffleBoosterForTutorial;
}  // namespace ombrix::gameplay::match3

namespace ombrix::signals {

template <class... Signals>
struct SignalList {
    static constexpr size_t size = sizeof...(Signals);
    template <class S>
    static constexpr bool contains = (std::is_same_v<S, Signals> || ...);
};

namespace m3 = gameplay::match3;

using SetIsInteractableForBallsExcludingGivenListSignal =
    ISetIsInteractableForBallsExcludingGivenListEvent::SetIsInteractableForBallsExcludingGivenList<int>;

using DeclaredGameSignals = SignalList<
    IPlayOnEvents::OnShowPlayOnBar, m3::SignalPlayOnSuccess, m3::SignalPlayOnSuccessWithRewarded, SignalPlayOnFail,
    ICloseAllPopupsRequestedEvent::CloseAllPopupsRequested, IAllPopupsClosedEvent::AllPopupsClosed,
    IFocusOnTutorialBalls::Focus, IFocusOnTutorialBalls::ClearFocus, SignalEnableBoosterButton<m3::GPBooster>,
    SignalEnableBoosterButton<m3::LollipopBooster>, SignalEnableBoosterButton<m3::LollipopBoosterForTutorial>,
    SignalEnableBoosterButton<m3::LinedBoosterHorizontal>,
    SignalEnableBoosterButton<m3::LinedBoosterHorizontalForTutorial>,
    SignalEnableBoosterButton<m3::LinedBoosterVertical>, SignalEnableBoosterButton<m3::LinedBoosterVerticalForTutorial>,
    SignalEnableBoosterButton<m3::ShuffleBooster>, SignalEnableBoosterButton<m3::ShuffleBoosterForTutorial>,
    SignalEnableSettingsButton, IEnableButtonsEvent::DarkenSettingsButton,
    IPreWinScreenTopBarEvent::TopBarPreWinScreenAnimation, IGiveCoinsOnGameWinEvent::GiveCoinsOnGameWin,
    SetIsInteractableForBallsExcludingGivenListSignal, IGameInputBlockedEvent::BlockGameInput,
    IQuestRowInteract::Disable, IConceptPreviewEvent::ConceptPreviewStarted,
    IConceptPreviewEvent::ConceptPreviewCloseButtonPressed, IConceptPreviewEvent::ConceptPreviewQuestInspectStarted,
    IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted, m3::OmbSignalBoosterSelected,
    m3::OmbSignalBoosterUsageAborted, m3::OmbSignalBoosterUsageCompleted, m3::OmbSignalBoosterTargetSelected,
    OmbSignalBoosterDisabled, OmbSignalForceSetTargetSlotRandomly, OmbSignalForceAbortBoosterUsage,
    OmbSignalForceCloseBoosterUsageScreen, ICloseGameplayObjects::CloseBalls, ICloseGameplayObjects::CloseLevelObjects,
    ICloseGameplayObjects::CloseUI, ICloseGameplayObjects::CloseTerrain,
    ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed, IBallExplodeEvent::BallExplodeEvent,
    IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent,
    IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose, IConceptEvents::ConceptStarted,
    IConceptEvents::ConceptFinished, IConceptEvents::QuestInspectStarted, IConceptEvents::DecorationInspectStarted,
    IConceptEvents::DecorationInspectCompleted, IConceptEvents::QuestInspectCompleted,
    IConceptEvents::CheckForDialogSequence, IConceptEvents::DecorationTutorialFinished,
    ICampaignSystem::OnIAPWhileActiveDurationTimerFinished, ICampaignSystem::OnRewardedWhileActiveDurationTimerFinished,
    ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished,
    ICampaignSystem::OnIAPBeforeItBeginsDurationTimerFinished, ICampaignSystem::ControlIAPCampaignState,
    ICampaignSystem::ControlRewardedCampaignState, ICampaignSystem::OnRewardedCampaignWatched,
    ICampaignSystem::OnRewardedCampaignWatchedTest, ICampaignSystem::OnRewardedBannerLifeWatched,
    ICampaignSystem::OnRewardedCampaignInoutAnimationFinish, ICampaignSystem::OnIAPCampaignInoutAnimationFinish,
    ICampaignSystem::OnIAPCampaignWhileActiveDurationChanged,
    ICampaignSystem::OnRewardedCampaignWhileActiveDurationChanged, ICampaignSystem::TestUserActions,
    ISequenceEvents::SequenceFinished, OmbSignalTapToSkipActivated, IGameplayEvents::OpenRewardBar, OmbSignalOnFieldWin,
    OmbSignalOnFieldSwipe, OmbSignalOnFieldChanged, OmbSignalOnFieldGameplayStart,
    OmbSignalOnConvertRemainingMoveToCoin, IGameplayEvents::OnGameWin, IGameplayEvents::OnGameLose, OmbSignalLoadScene,
    ITestPopupEvents::OnRightClick, ITestPopupEvents::OnToggleRightClicker, IGameWinEvent::GameWinEvent,
    ISendLevelDesignEvents::SendLevelDesignWinEvents, ISendLevelDesignEvents::SendLevelDesignLoseEvents,
    IPrepareGameSceneEvent::PrepareGameSceneEvent, ILevelLoadedEvents::OnLevelLoaded,
    ICampaignSystem::OnBannerIAPCampaignPlayOnDurationTimerFinished, utility::SignalApplicationPause,
    IUpdateNakamaUserData::UpdataNakamaUserData, ISocialMediaButtonEvents::SocialMediaButtonsEnd,
    IBattlePassTutorialEvent::BattlePassScreenOpenedForTutorial,
    IBattlePassTutorialEvent::BattlePassTutorialScrollAnimationStart,
    IBattlePassTutorialEvent::BattlePassTutorialScrollAnimationFinished,
    IBattlePassTutorialEvent::BattlePassTutorialOnClaim, IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency,
    IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency, IAnalyticPopupEvents::PopupOpen,
    IAnalyticPopupEvents::PopupClick, IPowerUpSpawnerEvents::OnPowerUpSpawn, ILoadingEffectEvent::OnRetryGame,
    ILoadingEffectEvent::OnStartGame, ILoadingEffectEvent::OnFadeOut, ILoadingEffectEvent::OnReturnMap, SignalLevelQuit,
    SignalGameQuit, SignalContinueGameplay, SignalPauseGameplay, SignalOnTutorialShow,
    m3::SignalPlayOnBannerPurchaseSuccess, ILevelPlayOpenerEvents::OnCloseTutorialArrow,
    ISequenceKillTrigger::OnSequenceKillTriggered, IPlayOnTapToSee::TapToSee, IShareScreenShoot::OnShareButton,
    IShareScreenShoot::OnShareButtonOpen, IShareScreenShoot::OnShareButtonClick,
    IButtonActivateEvents::MapButtonDeactivate, IButtonActivateEvents::MapButtonActivate,
    IButtonActivateEvents::LevelPlayButtonButtonActivate, IShopRewardsTutorialEvent::TutorialRewardClaimed,
    IShopRewardsTutorialEvent::SlideToMainTab, ISequenceElementKillTrigger::SequenceElementKill,
    OmbSignalMPPowerUpsSpawned, IAnalyticPurchaseEvent::Purchase>;

// Signals declared with an optional subscriber: firing one while nobody listens is no report.
// The level's loaded and won announcements, the purchase report, the input block and the social
// buttons' end are fired for whoever may listen and have no listener of their own in the game.
using OptionalListenerGameSignals =
    SignalList<IAllPopupsClosedEvent::AllPopupsClosed, OmbSignalOnFieldChanged,
               ICampaignSystem::ControlRewardedCampaignState, ICampaignSystem::OnRewardedCampaignInoutAnimationFinish,
               SignalOnTutorialShow, IShopRewardsTutorialEvent::SlideToMainTab, IGameWinEvent::GameWinEvent,
               ILevelLoadedEvents::OnLevelLoaded, IAnalyticPurchaseEvent::Purchase,
               IGameInputBlockedEvent::BlockGameInput, ISocialMediaButtonEvents::SocialMediaButtonsEnd>;

}  // namespace ombrix::signals
