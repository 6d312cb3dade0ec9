#pragma once
// The state machine of a power-up or booster button's look. Its transitions are kept in the order
// they were added, which is their priority: one evaluation takes the first transition from the
// current state whose condition holds, one step at most, and calls no condition after it. The
// machine starts in Default without entering it, and evaluates on every change of the on-screen
// inventory; each concrete machine adds its own moments.
//
// The pre-level power-up's machine (PowerUpUIStateContext) toggles Count and Selected on each of
// its evaluations; an evaluation made for an inventory change leaves that pair alone, so a coin
// or a purchase never chooses or un-chooses a power-up behind the player's back. The booster
// button's machine (BoosterUIStateContext) reads the live state of its button everywhere, so
// repeated evaluations are harmless.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/PowerUpTypes.h"
#include "level_entry/power_up_buttons/PowerUpUIStates.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::powerupuistatemachine {

template <class T>
class ConsumableUIStateContextAbstract : public platform::Component {
public:
    ConsumableUIStateContextAbstract() = default;
    // A copy keeps the scene's references; its states are made when it is created.
    ConsumableUIStateContextAbstract(const ConsumableUIStateContextAbstract& other)
        : platform::Component(other),
          boosterImageObject(other.boosterImageObject),
          selectedBackground(other.selectedBackground),
          plusBadge(other.plusBadge),
          countBadge(other.countBadge),
          tickBadge(other.tickBadge),
          freeBadge(other.freeBadge),
          lockBadge(other.lockBadge),
          button(other.button),
          powerUpType(other.powerUpType),
          _playerData(other._playerData) {}

    // The on-screen copy of the inventory ("UIPlayerData").
    void ConstructPlayerData(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }

    PowerUpUIState* CurrentState() const { return _currentState; }
    void SetCurrentState(PowerUpUIState* state) {
        if (state == _currentState) return;
        if (_currentState) _currentState->OnExit();
        _currentState = state;
        if (_currentState) _currentState->OnEnter();
    }
    void AddTransition(PowerUpUIState* from, PowerUpUIState* to, std::function<bool()> condition) {
        _transitions.emplace_back(from, to, std::move(condition));
    }
    const PowerUpUIStateTransition* GetAvailableTransition() const {
        for (const auto& transition : _transitions)
            if (transition.From == _currentState && transition.Condition()) return &transition;
        return nullptr;
    }
    void GetAndSetAvailableTransition() {
        if (const auto* transition = GetAvailableTransition()) SetCurrentState(transition->To);
    }
    void CheckConsumableDataChanged() {
        T* type = PowerUpType();
        isHasConsumable = type && type->IsHaveConsumableBooster();
        inventoryEvaluation_ = true;
        GetAndSetAvailableTransition();
        inventoryEvaluation_ = false;
    }
    int64_t GetPowerUpCount() const { return PowerUpType() ? PowerUpType()->GetBoosterCount() : 0; }
    int32_t GetPowerUpOpenLevel() const { return PowerUpType() ? PowerUpType()->GetBoosterOpenLevel() : 0; }
    T* PowerUpType() const { return powerUpType.get(); }
    bool IsHasConsumable() const { return isHasConsumable; }

    platform::Ref<platform::GameObject> boosterImageObject;
    platform::Ref<platform::GameObject> selectedBackground;
    platform::Ref<platform::GameObject> plusBadge;
    platform::Ref<platform::GameObject> countBadge;
    platform::Ref<platform::GameObject> tickBadge;
    platform::Ref<platform::GameObject> freeBadge;
    platform::Ref<platform::GameObject> lockBadge;
    platform::Ref<platform::Button> button;
    platform::Ref<T> powerUpType;

    PowerUpUIState* defaultState = nullptr;
    PowerUpUIState* selectedState = nullptr;
    PowerUpUIState* countState = nullptr;
    PowerUpUIState* plusState = nullptr;
    PowerUpUIState* freeState = nullptr;
    PowerUpUIState* lockState = nullptr;

protected:
    virtual void Initialize() = 0;

    void awake() override {
        if (!powerUpType) powerUpType = gameObject().template getComponent<T>();
        if (_playerData)
            inventoryChanged_ =
                _playerData->ListChanged().connect([this](auto&, const auto&) { CheckConsumableDataChanged(); });
        Initialize();
        _currentState = defaultState;
    }
    void onDestroy() override { inventoryChanged_.disconnect(); }
    void onCloned(const platform::CloneMap& map) override {
        boosterImageObject = map.map(boosterImageObject);
        selectedBackground = map.map(selectedBackground);
        plusBadge = map.map(plusBadge);
        countBadge = map.map(countBadge);
        tickBadge = map.map(tickBadge);
        freeBadge = map.map(freeBadge);
        lockBadge = map.map(lockBadge);
        button = map.map(button);
        powerUpType = map.map(powerUpType);
    }
    // The machine owns its states; the fields above point into this list.
    template <class S, class... Args>
    S* MakeState(Args&&... args) {
        auto state = std::make_unique<S>(std::forward<Args>(args)...);
        S* made = state.get();
        states_.push_back(std::move(state));
        return made;
    }
    bool InInventoryEvaluation() const { return inventoryEvaluation_; }

    std::shared_ptr<data::PlayerData> _playerData;
    bool isHasConsumable = false;

private:
    PowerUpUIState* _currentState = nullptr;
    std::vector<PowerUpUIStateTransition> _transitions;
    std::vector<std::unique_ptr<PowerUpUIState>> states_;
    bool inventoryEvaluation_ = false;
    platform::Connection inventoryChanged_;
};

// The machine of a pre-level power-up button on the level-play popup. It does not evaluate by
// itself when it is made: its first step is its button listener's.
class PowerUpUIStateContext final
    : public platform::Cloneable<PowerUpUIStateContext, ConsumableUIStateContextAbstract<AbstractMenuPlayPowerUpType>> {
public:
    PowerUpUIStateContext() = default;
    PowerUpUIStateContext(const PowerUpUIStateContext& other)
        : Cloneable(other),
          unlimitedBadge(other.unlimitedBadge),
          unlimitedTimerText(other.unlimitedTimerText),
          _menuPlayPowerUps(other._menuPlayPowerUps) {}

    // The carrier of the power-ups chosen for the next level ("MenuPlayPowerUps").
    void Construct(std::shared_ptr<ChosenPowerUps> menuPlayPowerUps) {
        _menuPlayPowerUps = std::move(menuPlayPowerUps);
    }

    // The power-up's timer found no unlimited time left: back to Default and one step from there.
    void UnlimitedControl(bool status);

    platform::Ref<platform::GameObject> unlimitedBadge;
    platform::Ref<platform::GameObject> unlimitedTimerText;
    // Set by the tutorial's select buttons; no transition of the table reads it.
    bool isTutorialSelect = false;
    PowerUpUIState* UnlimitedState() const { return _unlimitedState; }
    PowerUpUIState* LockedState() const { return _lockState; }

protected:
    void Initialize() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    PowerUpUIState* _unlimitedState = nullptr;
    PowerUpUIState* _lockState = nullptr;
    std::shared_ptr<ChosenPowerUps> _menuPlayPowerUps;
    platform::Connection unlimitedControl_;
};

// The machine of an in-level booster button. It evaluates once when it is made and on each of the
// booster signals (selected, disabled, aborted, completed).
class BoosterUIStateContext final
    : public platform::Cloneable<BoosterUIStateContext, ConsumableUIStateContextAbstract<AbstractBoosterType>> {
public:
    BoosterUIStateContext() = default;
    BoosterUIStateContext(const BoosterUIStateContext& other)
        : Cloneable(other), imagesToDarken(other.imagesToDarken), _signalBus(other._signalBus) {}

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }

    void OnBoosterSelected() { GetAndSetAvailableTransition(); }
    void OnBoosterDisabled() { GetAndSetAvailableTransition(); }
    void OnBoosterDeselected() { GetAndSetAvailableTransition(); }

    std::vector<platform::Ref<platform::Image>> imagesToDarken;
    PowerUpUIState* DisabledState() const { return _disabledState; }

protected:
    void Initialize() override;
    void awake() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    PowerUpUIState* _disabledState = nullptr;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace ombrix::powerupuistatemachine
