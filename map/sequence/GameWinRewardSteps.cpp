/*
 * Turns part of the carrier's bundle into one reward flight and completes the step's task when
 * that flight ends. Each StartTaskAsync picks its items and hands Fly a new bundle;
 * _bundleInFlight then marks which flight still owns the step. The end callback and KillElement
 * both settle the carrier and the task, and whichever clears that mark first leaves the other
 * nothing to do.
 */
#include "map/sequence/GameWinRewardSteps.h"

#include <utility>

#include "economy/flights/InOutTargets.h"

namespace ombrix::map::sequence {

platform::Vector3 GameWinRewardFlightStep::StartPosition() const {
    // If a link on the way to the start object is missing, the flight starts from the zero vector.
    auto* holder = _inOutControllerReferences ? _inOutControllerReferences->InOutReferenceHolder.get() : nullptr;
    auto* start = holder ? holder->mapCurrencyInOutStartPosition.get() : nullptr;
    return start ? start->position() : platform::Vector3{};
}

platform::Task<> GameWinRewardFlightStep::Fly(std::shared_ptr<data::ConsumableData> bundle,
                                              std::function<void()> onFlown) {
    _bundleInFlight = std::move(bundle);
    CompletionSource = platform::TaskCompletionSource<>();
    // Held locally so that the returned task belongs to this flight even if onFlown runs at once
    // and a new flight replaces CompletionSource.
    const platform::TaskCompletionSource<> source = CompletionSource;
    if (!_gameWinDefaultInOutController) {
        onFlown();
        return source.task();
    }
    economy::flights::InOutController::EndAction onEnded = [onFlown = std::move(onFlown)] { onFlown(); };
    _gameWinDefaultInOutController->StartInoutSequence(*_bundleInFlight, StartPosition(), onEnded,
                                                       _inOutControllerReferences, "", kLayerOrder);
    return source.task();
}

void GameWinRewardFlightStep::KillElement() {
    NewSequenceElement::KillElement();
    // Before its flight started, or after it ended, there is nothing to stop.
    if (!_bundleInFlight || CompletionSource.task().isCompleted()) return;
    // Cleared before KillSequence, so an end callback set off by the kill no longer finds its
    // bundle here and returns early.
    const auto bundle = std::exchange(_bundleInFlight, nullptr);
    if (_gameWinRewardsCarrier && _gameWinRewardsCarrier->Data) _gameWinRewardsCarrier->Data->Remove(*bundle);
    CompletionSource.trySetResult();
    // The flight credits the shares still in the air: the counters show the whole reward.
    if (_gameWinDefaultInOutController) _gameWinDefaultInOutController->KillSequence(nullptr);
}

platform::Task<> GameWinRewardItemSequenceController::StartTaskAsync(platform::CancellationToken) {
    const auto carried = _gameWinRewardsCarrier ? _gameWinRewardsCarrier->Data : nullptr;
    const auto item = carried ? (*carried)[itemName_] : nullptr;
    if (!item) return platform::completedTask();
    auto bundle = std::make_shared<data::ConsumableData>();
    bundle->ConsumableItems.push_back(item);
    return Fly(bundle, [this, carried, bundle] {
        // If bundle A is in flight, a kill sets the mark to null; a late callback for A then
        // compares null with A and leaves the carrier alone.
        if (_bundleInFlight != bundle) return;
        _bundleInFlight = nullptr;
        carried->Remove(*bundle);
        CompletionSource.trySetResult();
    });
}

platform::Task<> LevelReachRewardSequenceController::StartTaskAsync(platform::CancellationToken) {
    const auto carried = _gameWinRewardsCarrier ? _gameWinRewardsCarrier->Data : nullptr;
    if (!carried || carried->ConsumableItems.empty()) return platform::completedTask();
    auto bundle = std::make_shared<data::ConsumableData>();
    for (const auto& item : carried->ConsumableItems)
        if (item && item->amount() > 0) bundle->ConsumableItems.push_back(item);
    return Fly(bundle, [this, bundle] {
        if (_bundleInFlight != bundle) return;
        _bundleInFlight = nullptr;
        // Resets the whole carrier instead of removing the bundle, so the items skipped for a zero
        // amount go too.
        _gameWinRewardsCarrier->ResetData();
        CompletionSource.trySetResult();
    });
}

}  // namespace ombrix::map::sequence
