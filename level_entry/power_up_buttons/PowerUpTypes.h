#pragma once
// What a power-up or booster button asks about its one consumable: how many the player owns (the
// on-screen copy of the inventory, so a reward still flying to its counter is not counted yet),
// from which level it opens, whether it is locked now, whether one is there to use, whether its
// tutorial runs and, for the three pre-level power-ups, whether unlimited time runs and which
// board piece it becomes. Every answer is read afresh on each call. Beside them a type carries
// two flags its button and states set: chosen (active) and disabled.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/IGPBoosterBase.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui::timers {
class ConsumableTimerBase;
}  // namespace ombrix::ui::timers

namespace ombrix::powerupuistatemachine {

// The key of the board piece a pre-level power-up becomes and its variant.
using PowerUpKind = std::pair<std::string, std::string>;

class AbstractPowerUpType : public platform::Component {
public:
    // The on-screen copy ("UIPlayerData") and the player's progress.
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<const data::CoreDataModel> coreData) {
        PlayerData = std::move(playerData);
        CoreDataModel = std::move(coreData);
    }

    virtual bool IsActive() const { return isActive_; }
    virtual void SetIsActive(bool value) { isActive_ = value; }
    virtual bool IsDisabled() const { return isDisabled_; }
    virtual void SetIsDisabled(bool value) { isDisabled_ = value; }
    virtual int64_t GetBoosterCount() const = 0;
    virtual int32_t GetBoosterOpenLevel() const = 0;
    virtual bool IsBoosterLocked() const = 0;
    virtual bool IsHaveConsumableBooster() const = 0;
    virtual bool IsTutorialActive() const = 0;

    std::shared_ptr<data::PlayerData> PlayerData;
    std::shared_ptr<const data::CoreDataModel> CoreDataModel;

protected:
    // The amount of the named item of the on-screen copy; 0 when it is missing.
    int64_t UiAmount(const std::string& itemName) const;
    int CurrentLevel() const { return CoreDataModel ? CoreDataModel->currentLevel() : 0; }

private:
    bool isActive_ = false;
    bool isDisabled_ = false;
};

// An in-level booster's type: the booster object its button drives.
class AbstractBoosterType : public AbstractPowerUpType {
public:
    std::shared_ptr<IGPBoosterBase> CurrentBooster;
};

class AbstractMenuPlayPowerUpType : public AbstractPowerUpType {
public:
    AbstractMenuPlayPowerUpType() = default;
    // A copy starts without listeners.
    AbstractMenuPlayPowerUpType(const AbstractMenuPlayPowerUpType& other) : AbstractPowerUpType(other) {}

    // Raised with whether a count above 0 remains each time the power-up's timer finds no
    // unlimited time left; the power-up's state machine listens while it lives.
    platform::Event<bool> CheckUnlimitedToOther;

    virtual bool IsHaveUnlimitedBooster() const = 0;
    virtual PowerUpKind GetPowerUpType() const = 0;
};

// The pre-level power-ups open at level 2.
struct BoosterManager {
    static constexpr int32_t RocketOpenLevel = 2;
    static constexpr int32_t CrossRocketOpenLevel = 2;
    static constexpr int32_t BombOpenLevel = 2;
};

// The three pre-level power-ups differ only in their items, open level and piece. Each listens
// to the timer of its unlimited time (a scene reference) from its creation to its end. The timer
// reports "no unlimited time left" when it starts and after every inventory change too; only the
// report that ends unlimited time the power-up had at its last look reaches its machine, since
// the machine answers by going back to Default, which would un-choose a chosen power-up or
// choose one at the popup's first step.
class MenuPlayPowerUpTypeBase : public AbstractMenuPlayPowerUpType {
public:
    MenuPlayPowerUpTypeBase(std::string countItem, std::string unlimitedItem, int32_t openLevel, PowerUpKind kind)
        : countItem_(std::move(countItem)),
          unlimitedItem_(std::move(unlimitedItem)),
          openLevel_(openLevel),
          kind_(std::move(kind)) {}
    MenuPlayPowerUpTypeBase(const MenuPlayPowerUpTypeBase& other)
        : AbstractMenuPlayPowerUpType(other),
          _timer(other._timer),
          countItem_(other.countItem_),
          unlimitedItem_(other.unlimitedItem_),
          openLevel_(other.openLevel_),
          kind_(other.kind_) {}

    int64_t GetBoosterCount() const override { return UiAmount(countItem_); }
    int32_t GetBoosterOpenLevel() const override { return openLevel_; }
    bool IsBoosterLocked() const override { return CurrentLevel() < GetBoosterOpenLevel(); }
    bool IsHaveConsumableBooster() const override { return GetBoosterCount() > 0; }
    bool IsTutorialActive() const override { return false; }
    // The unlimited item is flagged unlimited and its end (its amount) lies after this second.
    bool IsHaveUnlimitedBooster() const override;
    PowerUpKind GetPowerUpType() const override { return kind_; }
    const std::string& CountItem() const { return countItem_; }

    void IsUnlimitedFinished();

    platform::Ref<ui::timers::ConsumableTimerBase> _timer;

protected:
    void awake() override;
    void onDestroy() override { timerFinished_.disconnect(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    std::string countItem_;
    std::string unlimitedItem_;
    int32_t openLevel_;
    PowerUpKind kind_;
    bool unlimitedSeen_ = false;
    platform::Connection timerFinished_;
};

class PowerUpRocket final : public platform::Cloneable<PowerUpRocket, MenuPlayPowerUpTypeBase> {
public:
    PowerUpRocket()
        : Cloneable("MPPowerUp1", "MPPowerUpUnlimited1", BoosterManager::RocketOpenLevel, {"LinedBomb", "Normal"}) {}
};

class PowerUpCrossRocket final : public platform::Cloneable<PowerUpCrossRocket, MenuPlayPowerUpTypeBase> {
public:
    PowerUpCrossRocket()
        : Cloneable("MPPowerUp2", "MPPowerUpUnlimited2", BoosterManager::CrossRocketOpenLevel, {"Bomb", "Normal"}) {}
};

class PowerUpBomb final : public platform::Cloneable<PowerUpBomb, MenuPlayPowerUpTypeBase> {
public:
    PowerUpBomb()
        : Cloneable("MPPowerUp3", "MPPowerUpUnlimited3", BoosterManager::BombOpenLevel, {"NodeBomb", "Normal"}) {}
};

}  // namespace ombrix::powerupuistatemachine
