#pragma once
// The four consumable labels: lives, and the three pre-level power-ups. The lives label counts
// down a running unlimited period or else the next refill, and may show "Full" at the limit of
// the persistent inventory; a power-up label counts down its unlimited period and tells its
// button whether any of the power-up are owned each time its values are to be read again.
#include <memory>
#include <string>

#include "foundation/data/PlayerData.h"
#include "platform/base/Event.h"
#include "ui/timers/ConsumableTimerBase.h"

namespace ombrix::ui::timers {

class EnergyTimer final : public platform::Cloneable<EnergyTimer, ConsumableTimerBase> {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<ILifeCooldownSource> lifeController) {
        _playerData = std::move(playerData);
        _lifeController = std::move(lifeController);
    }

    // The persistent inventory, where the lives' limit is kept.
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<ILifeCooldownSource> _lifeController;

protected:
    void GetValues() override;
    void UpdateValueAndTimerData(const data::ConsumableData& updatedData, const data::ConsumableData& oldData) override;
};

// The shared part of the three power-up labels; each names its items and its event.
class MPPowerUpTimerBase : public ConsumableTimerBase {
public:
    MPPowerUpTimerBase(std::string itemName, std::string unlimitedName)
        : itemName_(std::move(itemName)), unlimitedName_(std::move(unlimitedName)) {}
    MPPowerUpTimerBase(const MPPowerUpTimerBase& other)
        : ConsumableTimerBase(other), itemName_(other.itemName_), unlimitedName_(other.unlimitedName_) {}

    // Whether the interface's copy holds any of the power-up.
    bool CheckCount() const;

protected:
    // Subscribes the state switch before the base's own re-read, so the button hears first.
    void start() override;
    void GetValues() override;
    void UpdateValueAndTimerData(const data::ConsumableData& updatedData, const data::ConsumableData& oldData) override;
    platform::Event<bool>& StateEvent() { return stateChanged_; }

private:
    void SwitchState() { stateChanged_.raise(CheckCount()); }

    std::string itemName_;
    std::string unlimitedName_;
    platform::Event<bool> stateChanged_;
    platform::Connection switchState_;
};

class MPPowerUp1Timer final : public platform::Cloneable<MPPowerUp1Timer, MPPowerUpTimerBase> {
public:
    MPPowerUp1Timer() : Cloneable("MPPowerUp1", "MPPowerUpUnlimited1") {}
    MPPowerUp1Timer(const MPPowerUp1Timer& other) = default;
    platform::Event<bool>& UpdateRocket() { return StateEvent(); }
};

class MPPowerUp2Timer final : public platform::Cloneable<MPPowerUp2Timer, MPPowerUpTimerBase> {
public:
    MPPowerUp2Timer() : Cloneable("MPPowerUp2", "MPPowerUpUnlimited2") {}
    MPPowerUp2Timer(const MPPowerUp2Timer& other) = default;
    platform::Event<bool>& UpdateCrossRocket() { return StateEvent(); }
};

class MPPowerUp3Timer final : public platform::Cloneable<MPPowerUp3Timer, MPPowerUpTimerBase> {
public:
    MPPowerUp3Timer() : Cloneable("MPPowerUp3", "MPPowerUpUnlimited3") {}
    MPPowerUp3Timer(const MPPowerUp3Timer& other) = default;
    platform::Event<bool>& UpdateBomb() { return StateEvent(); }
};

}  // namespace ombrix::ui::timers
