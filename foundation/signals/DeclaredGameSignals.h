#pragma once
// Which game-wide signals the composition root declares on the signal bus: every one except
// the four that nothing fires (OnPlayOnSuccess, OnPlayOnSuccessWithRewarded, OnPlayOnFail and
// IQuestRowInteract::Enable). Firing an undeclared signal is an error of the bus, so a sender
// of a new signal adds it here. AllPopupsClosed is declared with optional listeners.
#include <string>
#include <type_traits>

#include "foundation/signals/GameSignals.h"

namespace ombrix::signals {

template <class... Signals>
struct SignalList {
    static constexpr size_t size = sizeof...(Signals);
    template <class S>
    static constexpr bool contains = (std::is_same_v<S, Signals> || ...);
};

// Nothing fires or hears it, so its item type is free; objects are named by text elsewhere.
using SetIsInteractableForBallsExcludingGivenListSignal =
    ISetIsInteractableForBallsExcludingGivenListEvent::SetIsInteractableForBallsExcludingGivenList<std::string>;

using DeclaredGameSignals = SignalList<
    IAllPopupsClosedEvent::AllPopupsClosed, ICloseAllPopupsRequestedEvent::CloseAllPopupsRequested,
    IAnalyticPopupEvents::PopupOpen, IAnalyticPopupEvents::PopupClick, IAnalyticPurchaseEvent::Purchase,
    IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency, IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency,
    IGameplayEvents::OpenRewardBar, IGameplayEvents::OnGameWin, IGameplayEvents::OnGameLose,
    IGameWinEvent::GameWinEvent, IGiveCoinsOnGameWinEvent::GiveCoinsOnGameWin, IPlayOnEvents::OnShowPlayOnBar,
    IPlayOnTapToSee::TapToSee, IPowerUpSpawnerEvents::OnPowerUpSpawn,
    IPreWinScreenTopBarEvent::TopBarPreWinScreenAnimation, ICloseGameplayObjects::CloseBalls,
    ICloseGameplayObjects::CloseLevelObjects, ICloseGameplayObjects::CloseTerrain, ICloseGameplayObjects::CloseUI,
    IBallExplodeEvent::BallExplodeEvent, ILevelLoadedEvents::OnLevelLoaded,
    ILevelPlayOpenerEvents::OnCloseTutorialArrow, ILoadingEffectEvent::OnRetryGame, ILoadingEffectEvent::OnStartGame,
    ILoadingEffectEvent::OnReturnMap, ILoadingEffectEvent::OnFadeOut, IPrepareGameSceneEvent::PrepareGameSceneEvent,
    ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed, IFocusOnTutorialBalls::Focus,
    IFocusOnTutorialBalls::ClearFocus, IGameInputBlockedEvent::BlockGameInput,
    IEnableButtonsEvent::DarkenSettingsButton, SetIsInteractableForBallsExcludingGivenListSignal,
    IQuestRowInteract::Disable, ISequenceEvents::SequenceFinished, IShopRewardsTutorialEvent::TutorialRewardClaimed,
    IShopRewardsTutorialEvent::SlideToMainTab, ISocialMediaButtonEvents::SocialMediaButtonsEnd,
    ITestPopupEvents::OnRightClick, ITestPopupEvents::OnToggleRightClicker, IConceptEvents::ConceptStarted,
    IConceptEvents::ConceptFinished, IConceptEvents::DecorationInspectStarted,
    IConceptEvents::DecorationInspectCompleted, IConceptEvents::QuestInspectStarted,
    IConceptEvents::QuestInspectCompleted, IConceptEvents::CheckForDialogSequence,
    IConceptEvents::DecorationTutorialFinished, IConceptPreviewEvent::ConceptPreviewStarted,
    IConceptPreviewEvent::ConceptPreviewCloseButtonPressed, IConceptPreviewEvent::ConceptPreviewQuestInspectStarted,
    IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted, IShareScreenShoot::OnShareButton,
    IShareScreenShoot::OnShareButtonClick, IShareScreenShoot::OnShareButtonOpen,
    ICampaignSystem::OnIAPWhileActiveDurationTimerFinished, ICampaignSystem::OnRewardedWhileActiveDurationTimerFinished,
    ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished,
    ICampaignSystem::OnIAPBeforeItBeginsDurationTimerFinished, ICampaignSystem::ControlIAPCampaignState,
    ICampaignSystem::ControlRewardedCampaignState, ICampaignSystem::OnRewardedCampaignWatched,
    ICampaignSystem::OnRewardedBannerLifeWatched, ICampaignSystem::OnRewardedCampaignInoutAnimationFinish,
    ICampaignSystem::OnRewardedCampaignWatchedTest, ICampaignSystem::OnIAPCampaignInoutAnimationFinish,
    ICampaignSystem::OnIAPCampaignWhileActiveDurationChanged,
    ICampaignSystem::OnRewardedCampaignWhileActiveDurationChanged,
    ICampaignSystem::OnBannerIAPCampaignPlayOnDurationTimerFinished, ICampaignSystem::TestUserActions>;

// Signals declared with optional listeners: firing one while nobody listens is no error.
using OptionalListenerGameSignals = SignalList<IAllPopupsClosedEvent::AllPopupsClosed>;

}  // namespace ombrix::signals
