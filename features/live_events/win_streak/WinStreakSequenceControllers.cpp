/*
 * Decides on each map visit whether the win streak opens a popup, opens it, and ends the step when
 * it closes. The "New" classes are coroutines: they await CompletionSource, which the close
 * callbacks resolve. The older classes have no await and report completed or no action to their
 * list instead. Both forms judge the streak through WinStreakStepState and record in the model
 * what was shown, so the next visit does not open it again. The chest helper at the end is
 * separate: it maps ladder steps to chest names, and its random part needs InitChestList first.
 */
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"

#include <random>
#include <utility>

#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

WinStreakSequenceControllerBaseNew::WinStreakSequenceControllerBaseNew(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<WinStreakSystemController> winStreakSystemController, economy::flights::MapButton* mapButton)
    : FeaturesWithFlyerSequenceElement(std::move(popupManager), mapButton),
      _winStreakSystemController(std::move(winStreakSystemController)) {}

void WinStreakSequenceControllerBaseNew::Dispose() {
    // The close callback holds a raw pointer to this step, so the watch stops before the base lets
    // go of its own parts.
    watch_.Stop();
    FeaturesWithFlyerSequenceElement::Dispose();
}

bool WinStreakStepState::IsEnded() const {
    // Either flag is enough here, while IsShownAndNotOver needs both to rule a streak out. A
    // streak completed before its time runs out is therefore ended and still shown.
    const auto& model = system.Model();
    return model.IsCompleted() || model.IsFinished();
}

bool WinStreakStepState::IsShownAndNotOver() const {
    const auto& model = system.Model();
    return system.CanWinStreakShow() && !(model.IsCompleted() && model.IsFinished());
}

bool WinStreakStepState::NeedsNextStreak() const {
    // The claimed flag alone is not enough: while the schedule still has an active streak, there
    // is nothing to ask it for.
    return IsEnded() && system.Model().IsAllAvailableRewardsClaimed() && !system.Schedule().CanWinStreakSystemActive();
}

bool WinStreakStepState::HasRewardsLeft() const {
    return IsEnded() && system.Schedule().GetAllUnclaimedRewardsCount() > 0;
}

bool WinStreakStepState::IsClaimedAndOver() const {
    // Reads the end time stored in the model and not the completed and finished flags, so it can
    // hold before either is set.
    const auto& model = system.Model();
    return model.IsAllAvailableRewardsClaimed() &&
           !system.Schedule().IsStillRemaining(model.DefaultFinishUtcUnixSeconds());
}

bool WinStreakSequenceControllerBaseNew::HasAction() {
    if (!_winStreakSystemController || !State().IsShownAndNotOver()) return false;
    const auto& model = _winStreakSystemController->Model();
    // Must match the conditions in BasePopupControls, or the step would be started for nothing or
    // skipped. With the info screen already shown, progress 1 opens the main popup, but a streak
    // first seen on the map at progress 2 opens none.
    return !model.IsInfoPopupShown() || (!model.IsPopupShownFirstTime() && model.Progress() == 1);
}

platform::Task<> WinStreakSequenceControllerBaseNew::StartTaskAsync(platform::CancellationToken) {
    co_await BasePopupControls();
}

bool WinStreakSequenceControllerBaseNew::OpenWatched(const char* popupName) {
    // The name is copied into the callback, which runs after this call has returned. The info
    // screen's close leads on to the main popup; any other close goes to the virtual
    // OnPopupClosed.
    return watch_.OpenAndWatch(_popupManager.get(), popupName, true, Name(), [this, name = std::string(popupName)] {
        if (name == WinStreakPopupNames::WinStreakInfoPopup)
            OnInfoPopupClose();
        else
            OnPopupClosed(name);
    });
}

platform::Task<> WinStreakSequenceControllerBaseNew::BasePopupControls() {
    if (!_winStreakSystemController || !State().IsShownAndNotOver()) co_return;
    auto& model = _winStreakSystemController->Model();
    // Made before the popup opens, because the close callback resolves whichever source is
    // current. A source resolved by an earlier run would let the await pass at once.
    CompletionSource = platform::TaskCompletionSource<>();
    if (!model.IsInfoPopupShown()) {
        // Both flags are set before opening, so a popup that fails to open is not tried again. The
        // main popup's flag is set too because that popup follows the info screen; otherwise the
        // next visit at progress 1 would open it a second time.
        model.SetIsInfoPopupShown(true);
        model.SetIsPopupShownFirstTime(true);
        if (!OpenWatched(WinStreakPopupNames::WinStreakInfoPopup)) co_return;
        // One await covers both popups: closing the info screen opens the main one without
        // resolving the source, and only the main popup's close, or its failure to open, resolves
        // it.
        co_await CompletionSource.task();
        co_return;
    }
    if (!model.IsPopupShownFirstTime() && model.Progress() == 1) {
        model.SetIsPopupShownFirstTime(true);
        if (!OpenWatched(WinStreakPopupNames::WinStreakPopup)) co_return;
        co_await CompletionSource.task();
    }
}

void WinStreakSequenceControllerBaseNew::OnInfoPopupClose() {
    // The main popup follows the info screen; one that cannot open ends the step.
    if (!OpenWatched(WinStreakPopupNames::WinStreakPopup)) SequenceElementCompleted();
}

void WinStreakSequenceControllerBaseNew::OnPopupClosed(const std::string& popupName) {
    // Closes of other popups leave the await pending, so a subclass that opens another one has to
    // override this.
    if (popupName == WinStreakPopupNames::WinStreakPopup) SequenceElementCompleted();
}

void WinStreakSequenceControllerBaseNew::SequenceElementCompleted() {
    watch_.Stop();
    CompletionSource.trySetResult();
}

// --- after a level -------------------------------------------------------------------------

bool WinStreakMapSequenceControllerNew::HasAction() {
    if (!_winStreakSystemController) return false;
    // Asked before the base check, which cannot see this case: it needs an active schedule, and
    // NeedsNextStreak holds only without one.
    if (State().NeedsNextStreak()) return true;
    return WinStreakSequenceControllerBaseNew::HasAction();
}

platform::Task<> WinStreakMapSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!_winStreakSystemController) co_return;
    if (!isPopupOpened() && FeatureMapButton) {
        CompletionSource = platform::TaskCompletionSource<>();
        const bool played = FeatureMapButton->CheckInOut([this] { CompletionSource.trySetResult(); });
        // The entrance is waited for only when something follows it; otherwise the step goes on
        // while the button is still moving.
        if (played && HasAction()) co_await CompletionSource.task();
        // The entrance may have resolved the old source, so what follows starts with an unresolved
        // one.
        CompletionSource = platform::TaskCompletionSource<>();
    }
    // Read after the entrance, and the step ends here: moving the schedule on and opening a popup
    // do not happen in the same run.
    if (State().NeedsNextStreak()) {
        _winStreakSystemController->Schedule().InitSystemAfterFinishedOrCompleted();
        co_return;
    }
    co_await BasePopupControls();
}

// --- at a session's start ------------------------------------------------------------------

bool WinStreakSessionSequenceControllerNew::HasAction() {
    if (!_winStreakSystemController) return false;
    if (WinStreakSequenceControllerBaseNew::HasAction()) return true;
    // Unlike the base check, this does not exclude a streak both completed and finished, whose
    // rewards may still wait to be claimed.
    if (!_winStreakSystemController->CanWinStreakShow()) return false;
    return State().HasRewardsLeft() || State().IsClaimedAndOver();
}

platform::Task<> WinStreakSessionSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!_winStreakSystemController) co_return;
    co_await BasePopupControls();
    // Everything from here on is read after the popups above have closed, since the streak may
    // have changed while they were open.
    if (!_winStreakSystemController->CanWinStreakShow()) co_return;
    if (State().HasRewardsLeft()) {
        // BasePopupControls may have left a resolved source behind, and awaiting that one would
        // end the step with the claim screen still open.
        CompletionSource = platform::TaskCompletionSource<>();
        if (!OpenWatched(WinStreakPopupNames::WinStreakClaimPopup)) co_return;
        co_await CompletionSource.task();
        co_return;
    }
    if (State().IsClaimedAndOver()) _winStreakSystemController->OnSequenceControlWinStreakMapButtonState();
}

void WinStreakSessionSequenceControllerNew::OnPopupClosed(const std::string& popupName) {
    // The base ignores the claim screen, so without this name the await on it would never end. The
    // main popup has to be listed too, because this override replaces the base's check.
    if (popupName == WinStreakPopupNames::WinStreakClaimPopup || popupName == WinStreakPopupNames::WinStreakPopup)
        SequenceElementCompleted();
}

// --- the older, report-driven forms ---------------------------------------------------------

bool WinStreakSequenceControllerBase::OpenWatched(const char* popupName) {
    return watch_.OpenAndWatch(_popupManager.get(), popupName, true, "WinStreakSequenceController",
                               [this, name = std::string(popupName)] {
                                   if (name == WinStreakPopupNames::WinStreakInfoPopup)
                                       OnInfoPopupClose();
                                   else
                                       OnPopupClosed(name);
                               });
}

bool WinStreakSequenceControllerBase::BasePopupControls() {
    // True is returned only if a popup really opened, and StartElementSequence relies on that to
    // choose between waiting for the close and reporting no action.
    if (!Ready() || !State().IsShownAndNotOver()) return false;
    auto& model = _winStreakSystemController->Model();
    if (!model.IsInfoPopupShown()) {
        model.SetIsInfoPopupShown(true);
        model.SetIsPopupShownFirstTime(true);
        shouldWait = OpenWatched(WinStreakPopupNames::WinStreakInfoPopup);
        return shouldWait;
    }
    if (!model.IsPopupShownFirstTime() && model.Progress() == 1) {
        model.SetIsPopupShownFirstTime(true);
        shouldWait = OpenWatched(WinStreakPopupNames::WinStreakPopup);
        return shouldWait;
    }
    return false;
}

void WinStreakSequenceControllerBase::StartElementSequence() {
    if (!BasePopupControls()) SequenceElementNoAction();
}

void WinStreakSequenceControllerBase::OnInfoPopupClose() {
    // A main popup that cannot open is treated as one that has just closed. In the base this
    // completes the step; the session form ignores the name, having already reported no action.
    if (!OpenWatched(WinStreakPopupNames::WinStreakPopup)) OnPopupClosed(WinStreakPopupNames::WinStreakPopup);
}

void WinStreakSequenceControllerBase::OnPopupClosed(const std::string& popupName) {
    if (popupName == WinStreakPopupNames::WinStreakPopup) SequenceElementCompleted();
}

void WinStreakSequenceControllerBase::SequenceElementCompleted() {
    watch_.Stop();
    shouldWait = false;
    OnSequenceElementCompleted();
}

void WinStreakMapSequenceController::StartElementSequence() {
    if (Ready() && State().NeedsNextStreak()) {
        _winStreakSystemController->Schedule().InitSystemAfterFinishedOrCompleted();
        // Reports completed, not no action, because the step did its work without a popup.
        OnSequenceElementCompleted();
        return;
    }
    WinStreakSequenceControllerBase::StartElementSequence();
}

void WinStreakSessionSequenceController::StartElementSequence() {
    // The info screen or the main popup stays open while the list goes on.
    if (BasePopupControls()) {
        SequenceElementNoAction();
        return;
    }
    if (Ready() && _winStreakSystemController->CanWinStreakShow()) {
        // If the claim screen does not open, control falls through to the report of no action at
        // the end, so the list is not held up.
        if (State().HasRewardsLeft() && OpenWatched(WinStreakPopupNames::WinStreakClaimPopup)) {
            shouldWait = true;
            return;
        }
        if (State().IsClaimedAndOver()) _winStreakSystemController->OnSequenceControlWinStreakMapButtonState();
    }
    SequenceElementNoAction();
}

void WinStreakSessionSequenceController::OnPopupClosed(const std::string& popupName) {
    // The main popup's close is left out on purpose of the list's order: this form reported no
    // action when it opened that popup, and a second report would follow.
    if (popupName == WinStreakPopupNames::WinStreakClaimPopup) SequenceElementCompleted();
}

// --- chests ----------------------------------------------------------------------------------

WinStreakChestHelper WinStreakChestHelper::Shipped() {
    WinStreakChestHelper helper;
    helper.firstPartWinStreakChestList = {"WinStreak_Chest_Wood", "WinStreak_Chest_Copper", "WinStreak_Chest_Silver"};
    helper.randomWinStreakChestList = {"WinStreak_Chest_Blue", "WinStreak_Chest_Green", "WinStreak_Chest_Purple",
                                       "WinStreak_Chest_Red"};
    helper.finalChest = "WinStreak_Chest_Gold";
    // No chests are drawn yet, so InitChestList has to run before a step past the third is asked
    // for.
    return helper;
}

void WinStreakChestHelper::InitChestList(int32_t count) {
    // Cleared first, so a repeated call replaces the draw, and a count of zero leaves no drawn
    // chests.
    availableIndices.clear();
    if (count <= 0 || randomWinStreakChestList.empty()) return;
    // The standard engine's sequence is fixed by the language for a seed; the mapping into the
    // list is ours, where the standard distributions differ between libraries.
    std::mt19937 generator(Seed);
    // Widened to 64 bits so the product below cannot overflow. The shift scales a 32-bit draw to 0
    // up to size - 1: with four chests, a draw of 3,000,000,000 gives 12,000,000,000 >> 32 = 2,
    // the purple one.
    const auto size = static_cast<uint64_t>(randomWinStreakChestList.size());
    availableIndices.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        availableIndices.push_back(static_cast<int32_t>((static_cast<uint64_t>(generator()) * size) >> 32));
}

std::string WinStreakChestHelper::GetChestObject(int32_t stepIndex, bool isFinalStep) const {
    // Tested first, so in a ladder of three steps or fewer the last one still gets the final
    // chest.
    if (isFinalStep) return finalChest;
    if (stepIndex >= 0 && stepIndex <= 2) {
        if (static_cast<size_t>(stepIndex) < firstPartWinStreakChestList.size())
            return firstPartWinStreakChestList[static_cast<size_t>(stepIndex)];
        platform::Log::error("WinStreakChestHelper | No chest for step " + std::to_string(stepIndex) + ".");
        return {};
    }
    return GetRandomChestObject(stepIndex);
}

std::string WinStreakChestHelper::GetRandomChestObject(int32_t stepIndex) const {
    // The draws are indexed by the full step number, not counted from the fourth step. Step 3
    // therefore needs InitChestList(4) or more, and the first three draws go unused by
    // GetChestObject.
    if (stepIndex < 0 || static_cast<size_t>(stepIndex) >= availableIndices.size()) {
        platform::Log::error("WinStreakChestHelper | No chest drawn for step " + std::to_string(stepIndex) + ".");
        return {};
    }
    // The index was in range for the list at the time of the draw; after shortening the list, draw
    // again.
    return randomWinStreakChestList[static_cast<size_t>(availableIndices[static_cast<size_t>(stepIndex)])];
}

}  // namespace ombrix::features::liveevents
