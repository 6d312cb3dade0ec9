/*
 * Swaps the bar's goals for its reward group and runs the coin counter. Enabling the counter
 * resets it, scales it up from nothing and subscribes it to the move-conversion signal; disabling
 * it ends the subscription. The bus is looked at only on enable, so Construct has to come before
 * that.
 */
#include "gameplay/integration/topbar/GameTopBarLevelWin.h"

#include <string>

#include "foundation/signals/GameSignals.h"
#include "platform/scene/CloneMap.h"
#include "platform/tween/Ease.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::gameplay::integration {

void GameTopBarLevelWinController::OpenRewardBar() {
    if (missionsGroup) missionsGroup->setActive(false);
    if (rewardGroup) rewardGroup->setActive(true);
}

RewardObjectUI::RewardObjectUI(const RewardObjectUI& other)
    : platform::Component(other),
      CoinTransform(other.CoinTransform),
      countText(other.countText),
      appearAnimationDuration(other.appearAnimationDuration),
      _signalBus(other._signalBus) {}

void RewardObjectUI::onCloned(const platform::CloneMap& map) {
    CoinTransform = map.map(CoinTransform);
    countText = map.map(countText);
}

void RewardObjectUI::onEnable() {
    // Nothing carries over from an earlier showing: 20 plus signals of 5 and 3 reads 28, and the
    // next enable starts at 20 again.
    _currentCount = StartCount;
    ShowCount();
    transform().setLocalScale(platform::Vector3{});
    ui::tweens::Play(ui::tweens::Scale(transform(), platform::Vector3::one(), appearAnimationDuration))
        ->setEase(platform::Ease::OutBack);
    // With no bus, or a bus that does not declare the signal, the counter simply stays at its
    // first value.
    if (_signalBus && _signalBus->IsSignalDeclared<signals::OmbSignalOnConvertRemainingMoveToCoin>())
        _converted = _signalBus->Subscribe<signals::OmbSignalOnConvertRemainingMoveToCoin>(
            [this](const signals::OmbSignalOnConvertRemainingMoveToCoin& signal) { AddToCount(signal.CoinToAdd); });
}

void RewardObjectUI::onDisable() { _converted.unsubscribe(); }

void RewardObjectUI::AddToCount(int32_t toAdd) {
    _currentCount += toAdd;
    ShowCount();
}

void RewardObjectUI::ShowCount() {
    if (countText) countText->text = std::to_string(_currentCount);
}

}  // namespace ombrix::gameplay::integration
