/*
 * Supplies the counts and remaining seconds that the base label shows, for lives and for the
 * power-ups. Both kinds react to an inventory change by reading everything again and choosing
 * afresh between amount and countdown.
 */
#include "ui/timers/ConsumableTimers.h"

#include "foundation/data/ConsumableItemExtensions.h"

namespace ombrix::ui::timers {

namespace {

using data::ConsumableItemExtensions;

}  // namespace

void EnergyTimer::GetValues() {
    const auto lives = UiItem("Energy");
    ConsumableCount = lives ? lives->amount() : 0;
    const auto unlimited = UiItem("UnlimitedEnergy");
    // A running unlimited period takes precedence over the next refill. Without a controller, -1
    // keeps the slow tick at rest and the amount on show.
    if (unlimited && ConsumableItemExtensions::HasUnlimited(*unlimited))
        RemainingTime = ConsumableItemExtensions::RemainingUnlimitedTimeSeconds(*unlimited);
    else
        RemainingTime = _lifeController ? _lifeController->GetLifeCooldownDuration() : -1;
    // A missing item gives 0, which means no limit, so "Full" is not shown.
    const auto persistent =
        _playerData && _playerData->consumableData() ? (*_playerData->consumableData())["Energy"] : nullptr;
    FullCount = persistent ? persistent->maxCount() : 0;
}

void EnergyTimer::UpdateValueAndTimerData(const data::ConsumableData&, const data::ConsumableData&) {
    GetValues();
    CheckAndStartCounter();
}

bool MPPowerUpTimerBase::CheckCount() const {
    // Only the owned amount counts here; a running unlimited period does not make this true.
    const auto item = UiItem(itemName_);
    return item && item->amount() > 0;
}

void MPPowerUpTimerBase::start() {
    switchState_ = ShouldValuesUpdate.connect([this] { SwitchState(); });
    ConsumableTimerBase::start();
}

void MPPowerUpTimerBase::GetValues() {
    const auto item = UiItem(itemName_);
    ConsumableCount = item ? item->amount() : 0;
    const auto unlimited = UiItem(unlimitedName_);
    RemainingTime = unlimited ? ConsumableItemExtensions::RemainingUnlimitedTimeSeconds(*unlimited) : 0;
}

void MPPowerUpTimerBase::UpdateValueAndTimerData(const data::ConsumableData&, const data::ConsumableData&) {
    GetValues();
    CheckAndStartCounter();
}

}  // namespace ombrix::ui::timers
