#pragma once
// The small texts inside the power-up and booster buttons: the count of a pre-level power-up, the
// count of a booster, and the level at which a locked power-up opens. Each finds its text on its
// own object and its button's machine on that object or above, and writes plain decimal digits
// each time it is shown. The booster count also rewrites itself on every change of the persistent
// inventory, shown or hidden; the number it writes is the button's own (the on-screen copy).
#include <memory>
#include <string>

#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::powerupuistatemachine {

// The first component of that kind on the object or one of its parents.
template <class C>
C* FindInSelfOrParents(const platform::GameObject& object) {
    for (const platform::GameObject* at = &object; at; at = at->parent())
        if (auto* found = at->getComponent<C>()) return found;
    return nullptr;
}

template <class T>
class AbstractPowerUpCounter : public platform::Component {
public:
    AbstractPowerUpCounter() = default;
    AbstractPowerUpCounter(const AbstractPowerUpCounter& other) : platform::Component(other) {}

    void UpdateText() {
        if (auto* text = CountText.get(); text && PowerUpContext)
            text->text = std::to_string(PowerUpContext->GetPowerUpCount());
    }

    platform::Ref<platform::UIText> CountText;
    ConsumableUIStateContextAbstract<T>* PowerUpContext = nullptr;

protected:
    void awake() override {
        CountText = this->gameObject().template getComponent<platform::UIText>();
        PowerUpContext = FindInSelfOrParents<ConsumableUIStateContextAbstract<T>>(gameObject());
    }
    void onEnable() override { UpdateText(); }
};

class PowerUpCounter final
    : public platform::Cloneable<PowerUpCounter, AbstractPowerUpCounter<AbstractMenuPlayPowerUpType>> {};

class BoosterCounter final : public platform::Cloneable<BoosterCounter, AbstractPowerUpCounter<AbstractBoosterType>> {
public:
    BoosterCounter() = default;
    BoosterCounter(const BoosterCounter& other) : Cloneable(other), _playerData(other._playerData) {}

    // The persistent inventory, whose every change rewrites the count.
    void Construct(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }

protected:
    void awake() override {
        AbstractPowerUpCounter::awake();
        if (_playerData) changed_ = _playerData->ListChanged().connect([this](auto&, const auto&) { UpdateText(); });
    }
    void onDestroy() override { changed_.disconnect(); }

private:
    std::shared_ptr<data::PlayerData> _playerData;
    platform::Connection changed_;
};

class PowerUpLockLevel final : public platform::Cloneable<PowerUpLockLevel> {
public:
    PowerUpLockLevel() = default;
    PowerUpLockLevel(const PowerUpLockLevel& other) : Cloneable(other) {}

    platform::Ref<platform::UIText> _lockLevelText;
    PowerUpUIStateContext* _powerUpContext = nullptr;

protected:
    void awake() override {
        _lockLevelText = gameObject().getComponent<platform::UIText>();
        _powerUpContext = FindInSelfOrParents<PowerUpUIStateContext>(gameObject());
    }
    void onEnable() override {
        if (auto* text = _lockLevelText.get(); text && _powerUpContext)
            text->text = std::to_string(_powerUpContext->GetPowerUpOpenLevel());
    }
};

}  // namespace ombrix::powerupuistatemachine
