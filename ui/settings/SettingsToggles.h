#pragma once
// The sliding switches of the map's settings popup. Each row holds one settings element (which
// setting it shows and writes, and whether its row exists in this scene) and its toggle: the knob
// slides between two marked positions and a background shows while the setting is on. A toggle
// shows the stored value when it is made, without writing it back; only the player's flips write.
#include <memory>

#include "foundation/data/SettingsDataModel.h"
#include "platform/base/UnityEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {
class Toggle;
}  // namespace platform

namespace ombrix::ui::settings {

class SettingsElementBase : public platform::Component {
public:
    SettingsElementBase() = default;
    SettingsElementBase(const SettingsElementBase& other)
        : platform::Component(other), SettingsDataModel(other.SettingsDataModel) {}

    void Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel) {
        SettingsDataModel = std::move(settingsDataModel);
    }
    virtual bool GetSettingValue() const = 0;
    virtual void SetSettingValue(bool on) = 0;
    virtual bool GetOpenCondition() const { return true; }

    std::shared_ptr<data::SettingsDataModel> SettingsDataModel;

protected:
    // The row (this object's parent) exists only where its condition holds.
    void start() override;
};

class SettingsElementMusic final : public platform::Cloneable<SettingsElementMusic, SettingsElementBase> {
public:
    bool GetSettingValue() const override;
    void SetSettingValue(bool on) override;
};

class SettingsElementSound final : public platform::Cloneable<SettingsElementSound, SettingsElementBase> {
public:
    bool GetSettingValue() const override;
    void SetSettingValue(bool on) override;
};

class SettingsElementVibration final : public platform::Cloneable<SettingsElementVibration, SettingsElementBase> {
public:
    bool GetSettingValue() const override;
    void SetSettingValue(bool on) override;
};

// Its row shows only on the map.
class SettingsElementNotification final : public platform::Cloneable<SettingsElementNotification, SettingsElementBase> {
public:
    bool GetSettingValue() const override;
    void SetSettingValue(bool on) override;
    bool GetOpenCondition() const override;
};

class SettingsToggleUI final : public platform::Cloneable<SettingsToggleUI> {
public:
    SettingsToggleUI() = default;
    SettingsToggleUI(const SettingsToggleUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void OnSwitch(bool status);
    void ChangeUI(bool status);
    void SetBackground(bool on);
    void InitialUIChanged();
    void SwitchAnimation(platform::Transform& target);

    platform::Ref<platform::Transform> handlerObject;
    platform::Ref<platform::GameObject> selectedBackground;
    platform::Ref<platform::Transform> offTargetPosition;
    platform::Ref<platform::Transform> onTargetPosition;
    float slideAnimationDuration = 0.2f;

protected:
    // Its services are in by the time it wakes (the stack injects a window before it shows).
    void awake() override;
    void onDestroy() override;

private:
    platform::Ref<platform::Toggle> _toggle;
    platform::Ref<SettingsElementBase> _settingsElement;
    platform::UnityEvent<bool>::ListenerId listener_ = 0;
};

}  // namespace ombrix::ui::settings
