/*
 * Runs the map's own steps, which share one pattern: check that there is something to show, listen
 * for its end, show it, and return a task that the end handler completes. Where nothing can be
 * shown the step returns a completed task instead, so the list moves on. The cancellation token is
 * ignored throughout, so a waiting step ends only through its handler.
 */
#include "map/sequence/MapSessionSteps.h"

#include <utility>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::map::sequence {

namespace {

// The first pending tutorial of the level is the given one (ordinal name equality).
bool IsDue(const std::shared_ptr<tutorials::TutorialAbstract>& due,
           const std::shared_ptr<tutorials::TutorialAbstract>& wanted) {
    // Compared by name, so two different objects with the same tutorialName match; a null on
    // either side is not due.
    return due && wanted && due->tutorialName == wanted->tutorialName;
}

}  // namespace

platform::Task<> MapLoadScreenController::StartTaskAsync(platform::CancellationToken) {
    // Copied before the wait, because the step may be destroyed during it. After the wait no
    // member is touched: an expired alive marker ends the coroutine, and the signal goes out
    // through the copied bus.
    const auto bus = _signalBus;
    const std::weak_ptr<bool> alive = alive_;
    co_await tasks_.delayMilliseconds(kDelayMS);
    if (alive.expired()) co_return;
    if (bus) bus->Fire(ombrix::signals::ILoadingEffectEvent::OnFadeOut{});
    platform::Log::info("Sequence load screen closed");
}

bool PopupSequenceElement::OpenAndWatch(const std::string& popupName, std::function<void()> onClosed) {
    const bool opened = watch_.OpenAndWatch(_popupManager.get(), popupName, true, Name(), std::move(onClosed));
    // Updated after a failed opening too, so callers go by the returned bool, not by this pointer.
    _sequencePopup = watch_.popup();
    return opened;
}

bool DecorationTutorialSequenceController::HasAction() {
    std::shared_ptr<tutorials::TutorialAbstract> due;
    // True for a due tutorial of any kind; whether it is the decoration tutorial is asked at the
    // start.
    return _tutorialController && _tutorialController->WillShowTutorial(tutorials::TutorialKindFilter::Any, due);
}

platform::Task<> DecorationTutorialSequenceController::StartTaskAsync(platform::CancellationToken) {
    std::shared_ptr<tutorials::TutorialAbstract> due;
    // The order matters: WillShowTutorial fills in due, which IsDue then reads.
    if (!_tutorialController || !_tutorialController->WillShowTutorial(tutorials::TutorialKindFilter::Any, due) ||
        !IsDue(due, _decorationTutorial))
        return platform::completedTask();
    // Heard before the start: a tutorial whose steps never wait ends inside the call.
    finished_ = _tutorialController->OnTutorialFinished.connect([this] {
        finished_.disconnect();
        _completionSource.trySetResult();
    });
    if (!_tutorialController->TryShowCurrentLevelTutorial()) {
        finished_.disconnect();
        return platform::completedTask();
    }
    // If the tutorial already ended inside the call above, the source is set and this task is
    // complete at once.
    return _completionSource.task();
}

bool UpdateControllerSequenceElement::HasAction() {
    int32_t value = 0;
    // A missing config or key counts as no update: 1 opens the popup, 0 does not.
    return _remoteConfig && _remoteConfig->TryGetInt(kRemoteKey, value) && value > 0;
}

platform::Task<> UpdateControllerSequenceElement::StartTaskAsync(platform::CancellationToken) {
    if (!HasAction()) return platform::completedTask();
    platform::Log::info("Update Popup Open");
    if (!OpenAndWatch(kPopup, [this] { CompletionSource.trySetResult(); })) return platform::completedTask();
    return CompletionSource.task();
}

platform::Task<> LoginLogoutSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    const char* popup = nullptr;
    // One notice is shown per start, sign-in first, then sign-out, then deletion. With sign-in and
    // deletion both set, this start shows sign-in and deletion stays pending. The flag is cleared
    // before the popup opens, so the notice is used up even if opening fails.
    if (_onLoginSequence) {
        _onLoginSequence = false;
        popup = kLoginPopup;
    } else if (_onLogoutSequence) {
        _onLogoutSequence = false;
        popup = kLogoutPopup;
    } else if (_onDeleteSequence) {
        _onDeleteSequence = false;
        popup = kDeletePopup;
    }
    if (!popup || !OpenAndWatch(popup, [this] { CompletionSource.trySetResult(); })) return platform::completedTask();
    return CompletionSource.task();
}

bool RewardedCampaignSequenceControllerNew::CanOpenPopupOnSessionSequence() const {
    return _campaigns && _campaigns->AnyRewardedCampaignAvailable() && !_campaigns->IsCurrentCampaignPopupShown();
}

bool RewardedCampaignSequenceControllerNew::CanOpenPopupOnMapSequence() const {
    // The tenth closing still lets the popup show, the eleventh does not. The first call has
    // already ruled out a null _campaigns.
    return CanOpenPopupOnSessionSequence() && _campaigns->RewardedCampaignPopupCloseCount() < kMapCloseCap;
}

platform::Task<> RewardedCampaignSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!HasAction()) return platform::completedTask();
    // Subscribed before the popup opens, so that an ad watched while it is up is noted for the
    // close handler.
    if (_signalBus)
        watched_ = _signalBus->Subscribe<ombrix::signals::ICampaignSystem::OnRewardedCampaignWatched>(
            [this] { _isRewardedWatched = true; });
    const bool opened = OpenAndWatch(SequencePopup, [this] {
        if (!_isRewardedWatched || !_signalBus) {
            CompleteSequence();
            return;
        }
        // Listened for only from the close on, so the step relies on the flight's finish being
        // signalled after the popup has closed.
        flightEnded_ = _signalBus->Subscribe<ombrix::signals::ICampaignSystem::OnRewardedCampaignInoutAnimationFinish>(
            [this] { CompleteSequence(); });
    });
    if (!opened) {
        Unsubscribe();
        return platform::completedTask();
    }
    // Set only once the popup is really open: a refused one leaves the campaign eligible. From
    // here on both variants have no action while the flag stays set.
    _campaigns->SetIsCurrentCampaignPopupShown(true);
    return _completionSource.task();
}

void RewardedCampaignSequenceControllerNew::Unsubscribe() {
    // Also runs from the destructor: the handlers capture this and must not outlive the step.
    watched_.unsubscribe();
    flightEnded_.unsubscribe();
    StopWatching();
}

void RewardedCampaignSequenceControllerNew::CompleteSequence() {
    // Handlers go first, so whatever the result wakes finds the step no longer listening.
    Unsubscribe();
    _completionSource.trySetResult();
}

bool CampaignThemeSequenceControllerNew::HasAction() {
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    // CanPopupShow works here as an already shown mark, since the start sets it to true after
    // opening. With OpeningLevel 12 the first level that passes is 14 (13 > 12); level 13 gives 12
    // > 12 and fails.
    return _campaignThemeDataModel && _campaignThemeDataModel->IsActive() && !_campaignThemeDataModel->CanPopupShow() &&
           !_campaignThemeDataModel->HasPlayerBought() && level - 1 > OpeningLevel;
}

platform::Task<> CampaignThemeSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!HasAction()) return platform::completedTask();
    if (!OpenAndWatch(SequencePopup, [this] { _completionSource.trySetResult(); })) return platform::completedTask();
    _campaignThemeDataModel->SetCanPopupShow(true);
    return _completionSource.task();
}

bool MapTutorialSequenceController::HasAction() {
    std::shared_ptr<tutorials::TutorialAbstract> due;
    return _tutorialControllerBase &&
           _tutorialControllerBase->WillShowTutorial(tutorials::TutorialKindFilter::Any, due);
}

platform::Task<> MapTutorialSequenceController::StartTaskAsync(platform::CancellationToken) {
    if (!_tutorialControllerBase) return platform::completedTask();
    // Connected before the tutorial is started, so an end that comes inside the call is still
    // heard.
    finished_ = _tutorialControllerBase->OnTutorialFinished.connect([this] {
        finished_.disconnect();
        _completionSource.trySetResult();
    });
    if (!_tutorialControllerBase->TryShowCurrentLevelTutorial()) return platform::completedTask();
    return _completionSource.task();
}

}  // namespace ombrix::map::sequence
