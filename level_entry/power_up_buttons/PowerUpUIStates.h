#pragma once
// The looks of a power-up or booster button, one state object each: entering switches the
// state's display elements on, leaving undoes exactly that. The Selected and Unlimited looks of a
// pre-level power-up also put the power-up into the list chosen for the next level
// ("MenuPlayPowerUps") and take it out again; the list holds each power-up once at most.
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "level_entry/power_up_buttons/PowerUpTypes.h"
#include "platform/base/Color.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace ombrix::powerupuistatemachine {

using Element = platform::Ref<platform::GameObject>;
using ButtonRef = platform::Ref<platform::Button>;
using ChosenPowerUps = gameplay::integration::MenuPlayPowerUpsCarrier;

class PowerUpUIState {
public:
    virtual ~PowerUpUIState() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

struct PowerUpUIStateTransition {
    PowerUpUIStateTransition(PowerUpUIState* from, PowerUpUIState* to, std::function<bool()> condition)
        : From(from), To(to), Condition(std::move(condition)) {}
    PowerUpUIState* From;
    PowerUpUIState* To;
    std::function<bool()> Condition;
};

class PowerUpUIDefaultState final : public PowerUpUIState {};

// One badge on while the state is shown: count, plus or free.
class PowerUpUIBadgeState : public PowerUpUIState {
public:
    explicit PowerUpUIBadgeState(Element badge) : _badge(std::move(badge)) {}
    void OnEnter() override;
    void OnExit() override;

private:
    Element _badge;
};

class PowerUpUICountState final : public PowerUpUIBadgeState {
    using PowerUpUIBadgeState::PowerUpUIBadgeState;
};
class PowerUpUIPlusState final : public PowerUpUIBadgeState {
    using PowerUpUIBadgeState::PowerUpUIBadgeState;
};
class PowerUpUIFreeState final : public PowerUpUIBadgeState {
    using PowerUpUIBadgeState::PowerUpUIBadgeState;
};

// The lock badge instead of the picture, and a button that cannot be pressed.
class PowerUpUILockLookState : public PowerUpUIState {
public:
    PowerUpUILockLookState(Element boosterImage, Element lockBadge, ButtonRef button)
        : _boosterImage(std::move(boosterImage)), _lockBadge(std::move(lockBadge)), _button(std::move(button)) {}
    void OnEnter() override;
    void OnExit() override;

private:
    Element _boosterImage;
    Element _lockBadge;
    ButtonRef _button;
};

// The booster buttons' lock.
class PowerUpUILockState final : public PowerUpUILockLookState {
    using PowerUpUILockLookState::PowerUpUILockLookState;
};
// The pre-level power-ups' lock.
class PowerUpUILockedState final : public PowerUpUILockLookState {
    using PowerUpUILockLookState::PowerUpUILockLookState;
};

// Darkens the button's images while another booster is in use.
class PowerUpUIDisabledState final : public PowerUpUIState {
public:
    explicit PowerUpUIDisabledState(std::vector<platform::Ref<platform::Image>> imagesToDarken)
        : _imagesToDarken(std::move(imagesToDarken)) {}
    void OnEnter() override { ChangeColor(_disabledColor); }
    void OnExit() override { ChangeColor(_normalColor); }
    void ChangeColor(platform::Color color);

    platform::Color _normalColor = platform::Color::white();
    platform::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

private:
    std::vector<platform::Ref<platform::Image>> _imagesToDarken;
};

class AbstractPowerUpUISelectedState : public PowerUpUIState {
public:
    AbstractPowerUpUISelectedState(Element selectedBackground, Element tickBadge, AbstractPowerUpType* boosterType)
        : _selectedBackground(std::move(selectedBackground)),
          _tickBadge(std::move(tickBadge)),
          _boosterType(boosterType) {}
    void OnEnter() override;
    void OnExit() override;

private:
    Element _selectedBackground;
    Element _tickBadge;
    AbstractPowerUpType* _boosterType;
};

class BoosterUISelectedState final : public AbstractPowerUpUISelectedState {
    using AbstractPowerUpUISelectedState::AbstractPowerUpUISelectedState;
};

// The chosen list of the next level, as the pre-level power-up states edit it.
struct ChosenPowerUpList {
    // Appends the power-up's pair unless the list holds it already; a carrier without a list
    // gets a new one.
    static void Add(ChosenPowerUps& carrier, const PowerUpKind& kind, bool isUnlimited);
    // Removes the first entry of that pair, whatever its unlimited flag.
    static void Remove(ChosenPowerUps& carrier, const PowerUpKind& kind);
};

class MenuPlayPowerUpUISelectedState final : public AbstractPowerUpUISelectedState {
public:
    MenuPlayPowerUpUISelectedState(Element selectedBackground, Element tickBadge,
                                   AbstractMenuPlayPowerUpType* powerUpType, std::shared_ptr<ChosenPowerUps> chosen)
        : AbstractPowerUpUISelectedState(std::move(selectedBackground), std::move(tickBadge), powerUpType),
          _menuPlayPowerUps(std::move(chosen)),
          _menuPlayPowerUpType(powerUpType) {}
    void OnEnter() override;
    void OnExit() override;

private:
    std::shared_ptr<ChosenPowerUps> _menuPlayPowerUps;
    AbstractMenuPlayPowerUpType* _menuPlayPowerUpType;
};

class PowerUpUIUnlimitedState final : public PowerUpUIState {
public:
    PowerUpUIUnlimitedState(Element selectedBackground, Element unlimitedBadge, Element unlimitedTimerText,
                            ButtonRef button, AbstractMenuPlayPowerUpType* powerUpType,
                            std::shared_ptr<ChosenPowerUps> chosen)
        : _selectedBackground(std::move(selectedBackground)),
          _unlimitedBadge(std::move(unlimitedBadge)),
          _unlimitedTimerText(std::move(unlimitedTimerText)),
          _button(std::move(button)),
          _powerUpType(powerUpType),
          _menuPlayPowerUps(std::move(chosen)) {}
    void OnEnter() override;
    void OnExit() override;

private:
    void Show(bool on);

    Element _selectedBackground;
    Element _unlimitedBadge;
    Element _unlimitedTimerText;
    ButtonRef _button;
    AbstractMenuPlayPowerUpType* _powerUpType;
    std::shared_ptr<ChosenPowerUps> _menuPlayPowerUps;
};

}  // namespace ombrix::powerupuistatemachine
