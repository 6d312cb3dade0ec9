/*
 * Reads a power-up's stock from the consumable inventory and notices when its unlimited time ends.
 * awake takes a first reading and each timer update another, and the end is a change from true to
 * false between two readings.
 */
#include "level_entry/power_up_buttons/PowerUpTypes.h"

#include "foundation/data/ConsumableItemExtensions.h"
#include "platform/scene/CloneMap.h"
#include "ui/timers/ConsumableTimerBase.h"

namespace ombrix::powerupuistatemachine {

int64_t AbstractPowerUpType::UiAmount(const std::string& itemName) const {
    if (!PlayerData || !PlayerData->consumableData()) return 0;
    const auto item = (*PlayerData->consumableData())[itemName];
    return item ? item->amount() : 0;
}

bool MenuPlayPowerUpTypeBase::IsHaveUnlimitedBooster() const {
    if (!PlayerData || !PlayerData->consumableData()) return false;
    const auto item = (*PlayerData->consumableData())[unlimitedItem_];
    return item && data::ConsumableItemExtensions::HasUnlimited(*item);
}

void MenuPlayPowerUpTypeBase::IsUnlimitedFinished() {
    const bool hadUnlimited = unlimitedSeen_;
    unlimitedSeen_ = IsHaveUnlimitedBooster();
    // For the readings true, false, false only the second passes. The event then tells whether
    // stock is left: true for a count of 2, false for 0.
    if (!hadUnlimited || unlimitedSeen_ || CheckUnlimitedToOther.empty()) return;
    CheckUnlimitedToOther.raise(GetBoosterCount() > 0);
}

void MenuPlayPowerUpTypeBase::awake() {
    unlimitedSeen_ = IsHaveUnlimitedBooster();
    if (auto* timer = _timer.get())
        timerFinished_ = timer->ShouldValuesUpdate.connect([this] { IsUnlimitedFinished(); });
}

// Points the copy at its own timer.
void MenuPlayPowerUpTypeBase::onCloned(const platform::CloneMap& map) { _timer = map.map(_timer); }

}  // namespace ombrix::powerupuistatemachine
