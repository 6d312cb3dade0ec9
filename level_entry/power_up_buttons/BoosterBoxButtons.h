#pragma once
// The taps of the booster box on the level-play popup and of the tutorials around it. The box's
// button takes one step of its power-up's machine when it starts and on each tap, and opens the
// power-up's buy popup when the tap leaves the button in Plus (none owned). The tutorial's gift
// buttons put one power-up straight into the persistent inventory (the on-screen copy follows
// when the two are brought level), its select buttons mark their power-up chosen by the tutorial
// and take one step, and the time-limited buttons do nothing but click.
//
// The in-level shuffle booster's two buttons sit on its usage screen: confirm lets the booster
// choose its target and removes the pointing hand, cancel aborts the use.
#include <memory>
#include <string>

#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Transform;
}  // namespace platform

namespace ombrix::powerupuistatemachine {

class BoosterBoxButtonListener final
    : public platform::Cloneable<BoosterBoxButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;
    PowerUpUIStateContext* Context() const { return _context.get(); }

    std::shared_ptr<ui::popups::Popup> buyBoosterPopup;

protected:
    void start() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Ref<PowerUpUIStateContext> _context;
};

// Adds one of its power-up to the persistent inventory, without a transaction.
class BoosterBoxGiftButtonListener : public ui::AbstractButtonListener {
public:
    // The persistent inventory.
    void Construct(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }
    void OnClickListener() override;

protected:
    explicit BoosterBoxGiftButtonListener(std::string itemName) : itemName_(std::move(itemName)) {}

private:
    std::string itemName_;
    std::shared_ptr<data::PlayerData> _playerData;
};

class BoosterBoxRocketTutorialButtonListener final
    : public platform::Cloneable<BoosterBoxRocketTutorialButtonListener, BoosterBoxGiftButtonListener> {
public:
    BoosterBoxRocketTutorialButtonListener() : Cloneable("MPPowerUp1") {}
};
class BoosterBoxCrossRocketTutorialButtonListener final
    : public platform::Cloneable<BoosterBoxCrossRocketTutorialButtonListener, BoosterBoxGiftButtonListener> {
public:
    BoosterBoxCrossRocketTutorialButtonListener() : Cloneable("MPPowerUp2") {}
};
class BoosterBoxBombTutorialButtonListener final
    : public platform::Cloneable<BoosterBoxBombTutorialButtonListener, BoosterBoxGiftButtonListener> {
public:
    BoosterBoxBombTutorialButtonListener() : Cloneable("MPPowerUp3") {}
};

class BoosterBoxTutorialSelectButtonListener : public ui::AbstractButtonListener {
public:
    void OnClickListener() override;
    void onCloned(const platform::CloneMap& map) override { powerUpUIStateContext = map.map(powerUpUIStateContext); }

    platform::Ref<PowerUpUIStateContext> powerUpUIStateContext;
};

class BoosterBoxTutorialSelectRocketButtonListener final
    : public platform::Cloneable<BoosterBoxTutorialSelectRocketButtonListener, BoosterBoxTutorialSelectButtonListener> {
};
class BoosterBoxTutorialSelectCrossRocketButtonListener final
    : public platform::Cloneable<BoosterBoxTutorialSelectCrossRocketButtonListener,
                                 BoosterBoxTutorialSelectButtonListener> {};
class BoosterBoxTutorialSelectBombButtonListener final
    : public platform::Cloneable<BoosterBoxTutorialSelectBombButtonListener, BoosterBoxTutorialSelectButtonListener> {};

// The unlimited-time look's buttons: the tap changes nothing.
class BoosterBoxTimeLimitedButtonListener : public ui::AbstractButtonListener {
public:
    void OnClickListener() override {}
};
class BoosterBoxTimeLimitedRocketButtonListener final
    : public platform::Cloneable<BoosterBoxTimeLimitedRocketButtonListener, BoosterBoxTimeLimitedButtonListener> {};
class BoosterBoxTimeLimitedCrossRocketButtonListener final
    : public platform::Cloneable<BoosterBoxTimeLimitedCrossRocketButtonListener, BoosterBoxTimeLimitedButtonListener> {
};
class BoosterBoxTimeLimitedBombButtonListener final
    : public platform::Cloneable<BoosterBoxTimeLimitedBombButtonListener, BoosterBoxTimeLimitedButtonListener> {};

class ShuffleButtonUI final : public platform::Cloneable<ShuffleButtonUI, ui::AbstractButtonListener> {
public:
    static constexpr const char* TapTriggerName = "Tap";

    ShuffleButtonUI() = default;
    ShuffleButtonUI(const ShuffleButtonUI& other)
        : Cloneable(other),
          handIconTargetTransform(other.handIconTargetTransform),
          handTemplate(other.handTemplate),
          _signalBus(other._signalBus) {}

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void OnClickListener() override;
    void CreateHandForTutorial();
    platform::GameObject* Hand() const { return _hand.get(); }

    platform::Ref<platform::Transform> handIconTargetTransform;
    // The pointing hand with its animation; may be empty.
    std::shared_ptr<const platform::GameObject> handTemplate;

protected:
    void start() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override {
        handIconTargetTransform = map.map(handIconTargetTransform);
    }

private:
    void DestroyHand();

    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::Ref<platform::GameObject> _hand;
};

class ShuffleCancelButtonUI final : public platform::Cloneable<ShuffleCancelButtonUI, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void OnClickListener() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

}  // namespace ombrix::powerupuistatemachine
