#pragma once
// An in-level booster button of the game scene's bar. It is its own power-up type and owns one
// booster of its class for the scene's life:
//  1. a tap on a locked button, or while the booster's hit plays, does nothing;
//  2. while boosters may be used (a board in play, neither won nor lost, the board at rest) a
//     tap without a booster opens the buy popup and pauses the play, a tap selects the booster
//     and shows its usage screen, and a tap on the selected one cancels it;
//  3. while they may not, a tap only cancels a selected booster.
// After a purchase in its buy popup the button waits for play to go on (Play or Resume) and taps
// itself again; closing the popup without buying ends that wait. While another booster is
// selected the button is disabled and cannot be pressed. It plays no click sound.
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "level_entry/ports/IBoosterTutorials.h"
#include "level_entry/power_up_buttons/IGPBoosterBase.h"
#include "level_entry/power_up_buttons/PowerUpTypes.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/UnityEvent.h"
#include "platform/di/Instantiator.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace ombrix::powerupuistatemachine {

class BoosterButtonUIBase : public AbstractBoosterType {
public:
    BoosterButtonUIBase() = default;
    // A copy keeps the scene's references and services; its booster is made by its own Construct.
    BoosterButtonUIBase(const BoosterButtonUIBase& other);

    using AbstractPowerUpType::Construct;
    // Stores the services and makes the button's booster through the instantiator.
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<gameplay::match3::GameStateManager> gameStateManager,
                   std::shared_ptr<gameplay::integration::ICanUseBooster> canUseBooster,
                   std::shared_ptr<platform::Instantiator> instantiator);

    bool IsActive() const override { return _isBoosterActive; }
    bool IsDisabled() const override { return _isDisabled; }

    virtual void OnBoosterButtonPressed();
    virtual void OpenBoosterUsageScreen();
    virtual void CloseBoosterUsageScreen();
    void ForceDestroyBoosterUsageScreen();
    virtual void InstantiateAndSelectBooster();
    virtual void ResetCurrentBooster() {}
    virtual void AbortUse();

    // Whether the button waits for its buy popup or for play to go on after a purchase.
    bool WaitsForPurchase() const { return bought_.connected(); }
    bool WaitsForPlay() const { return stateChange_.connected(); }
    platform::GameObject* ScreenClone() const { return _screenClone.get(); }

    platform::Ref<platform::Button> _button;
    std::shared_ptr<ui::popups::Popup> buyBoosterPopup;
    // The usage screen's template, shown while the booster waits for its target.
    std::shared_ptr<const platform::GameObject> BoosterScreen;

protected:
    virtual std::shared_ptr<IGPBoosterBase> CreateBooster(platform::Instantiator* instantiator) = 0;
    // The enabling signal of the button's own booster class.
    virtual platform::SignalSubscription SubscribeOwnEnable() = 0;

    void awake() override;
    void onDestroy() override;

    void OnEnableBoosterButton(bool enable);
    platform::Button* Button() const;

    std::shared_ptr<platform::SignalBus> SignalBus;
    std::shared_ptr<ui::popups::PopupManager> PopupManager;
    std::vector<platform::SignalSubscription> subscriptions_;

private:
    void OnBoosterUsageAborted();
    void OnBoosterSelected(int32_t boosterType);
    void OnBoosterBought();
    void OnGameStateChange(gameplay::match3::GameState state);
    void OnPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);
    void SetInteractable(bool interactable);

    std::shared_ptr<gameplay::match3::GameStateManager> _gameStateManager;
    std::shared_ptr<gameplay::integration::ICanUseBooster> _canUseBooster;
    std::shared_ptr<platform::Instantiator> _instantiator;
    platform::Ref<platform::GameObject> _screenClone;
    bool _isBoosterActive = false;
    bool _isDisabled = false;
    platform::UnityEvent<>::ListenerId click_{};
    bool clickAdded_ = false;
    platform::Connection bought_;
    platform::Connection popupClosed_;
    platform::Connection stateChange_;
};

template <class TBooster>
class BoosterButtonUI : public BoosterButtonUIBase {
protected:
    std::shared_ptr<IGPBoosterBase> CreateBooster(platform::Instantiator* instantiator) override {
        if (!instantiator) return nullptr;
        return std::make_shared<GPBoosterOf<TBooster>>(instantiator->template instantiate<TBooster>());
    }
    platform::SignalSubscription SubscribeOwnEnable() override {
        using Own = signals::SignalEnableBoosterButton<TBooster>;
        return SignalBus->Subscribe<Own>([this](const Own& signal) { OnEnableBoosterButton(signal.enable); });
    }
};

// What the four booster kinds answer: their inventory item, the level of their tutorial (their
// open level) and whether that tutorial is the one about to be shown, during which the button
// counts as holding one.
class BoosterKindAnswers {
public:
    BoosterKindAnswers(std::string itemName, std::string usageLine)
        : itemName_(std::move(itemName)), usageLine_(std::move(usageLine)) {}
    const std::string& ItemName() const { return itemName_; }
    const std::string& UsageLine() const { return usageLine_; }

private:
    std::string itemName_;
    std::string usageLine_;
};

template <class TBooster>
class BoosterKindButtonUIBase : public BoosterButtonUI<TBooster> {
public:
    using BoosterButtonUIBase::Construct;
    void Construct(std::shared_ptr<const systems::levels::IBoosterTutorials> tutorialControllerBase) {
        _tutorialControllerBase = std::move(tutorialControllerBase);
    }

    int64_t GetBoosterCount() const override { return this->UiAmount(answers_.ItemName()); }
    // -1 without a tutorial; 0 when no level lists it.
    int32_t GetBoosterOpenLevel() const override {
        if (tutorial.empty()) return -1;
        int level = 0;
        if (!_tutorialControllerBase || !_tutorialControllerBase->TryGetTutorialLevel(tutorial, level)) return 0;
        return level;
    }
    bool IsBoosterLocked() const override { return this->CurrentLevel() < GetBoosterOpenLevel(); }
    bool IsTutorialActive() const override {
        return !tutorial.empty() && _tutorialControllerBase && _tutorialControllerBase->WillShowTutorial(tutorial);
    }
    bool IsHaveConsumableBooster() const override { return GetBoosterCount() > 0 || IsTutorialActive(); }
    void OpenBoosterUsageScreen() override {
        platform::Log::info(answers_.UsageLine());
        BoosterButtonUIBase::OpenBoosterUsageScreen();
    }

    // The name of the booster's tutorial; empty when none is set.
    std::string tutorial;

protected:
    explicit BoosterKindButtonUIBase(BoosterKindAnswers answers) : answers_(std::move(answers)) {}
    void awake() override {
        BoosterButtonUIBase::awake();
        if (this->SignalBus)
            this->subscriptions_.push_back(
                this->SignalBus->template Subscribe<signals::OmbSignalForceCloseBoosterUsageScreen>(
                    [this] { this->ForceDestroyBoosterUsageScreen(); }));
    }

private:
    BoosterKindAnswers answers_;
    std::shared_ptr<const systems::levels::IBoosterTutorials> _tutorialControllerBase;
};

template <class TBooster>
class BoosterHammerButtonUIBase : public BoosterKindButtonUIBase<TBooster> {
protected:
    BoosterHammerButtonUIBase() : BoosterKindButtonUIBase<TBooster>({"GPBooster1", "Hammer usage screen opened."}) {}
};
template <class TBooster>
class BoosterHorizontalButtonUIBase : public BoosterKindButtonUIBase<TBooster> {
protected:
    BoosterHorizontalButtonUIBase()
        : BoosterKindButtonUIBase<TBooster>({"GPBooster2", "Horizontal usage screen opened."}) {}
};
template <class TBooster>
class BoosterVerticalButtonUIBase : public BoosterKindButtonUIBase<TBooster> {
protected:
    BoosterVerticalButtonUIBase() : BoosterKindButtonUIBase<TBooster>({"GPBooster3", "Brick usage screen opened."}) {}
};
template <class TBooster>
class BoosterShuffleButtonUIBase : public BoosterKindButtonUIBase<TBooster> {
protected:
    BoosterShuffleButtonUIBase() : BoosterKindButtonUIBase<TBooster>({"GPBooster4", "Shuffle usage screen opened."}) {}
};

// The tutorial forms: after the common press they announce their booster's selection themselves.
template <class Base>
class BoosterButtonUIForTutorial : public Base {
public:
    void OnBoosterButtonPressed() override {
        Base::OnBoosterButtonPressed();
        if (this->SignalBus && this->CurrentBooster)
            this->SignalBus->Fire(
                gameplay::match3::OmbSignalBoosterSelected{static_cast<int32_t>(this->CurrentBooster->BoosterType())});
    }
};

}  // namespace ombrix::powerupuistatemachine
