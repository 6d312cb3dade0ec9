/*
 * Ties an on/off toggle to one stored setting. SettingsToggleUI finds the element and the toggle
 * on its own object, shows the stored value once in awake, and from then on each change of the
 * toggle moves the handle, switches the background and writes through the element. The elements
 * hide whether a setting is a volume or a flag; without a model they read as off and drop writes.
 */
#include "ui/settings/SettingsToggles.h"

#include "foundation/utility/AppStateListeners.h"
#include "platform/canvas/Toggle.h"
#include "platform/scene/CloneMap.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::settings {

namespace {
constexpr float fullVolume = data::SettingsDataModel::FullVolume;
}  // namespace

void SettingsElementBase::start() {
    // The parent is switched, not the element's own object, so everything beside the element under
    // that parent goes with it.
    if (platform::Transform* parent = transform().parent()) parent->gameObject().setActive(GetOpenCondition());
}

bool SettingsElementMusic::GetSettingValue() const {
    // A volume below full shows as off: at 50 the toggle starts off, and switching it on writes
    // the full volume.
    return SettingsDataModel && SettingsDataModel->music() >= fullVolume;
}
void SettingsElementMusic::SetSettingValue(bool on) {
    if (SettingsDataModel) SettingsDataModel->SetMusic(on ? fullVolume : 0.0f);
}

bool SettingsElementSound::GetSettingValue() const {
    return SettingsDataModel && SettingsDataModel->sound() >= fullVolume;
}
void SettingsElementSound::SetSettingValue(bool on) {
    if (SettingsDataModel) SettingsDataModel->SetSound(on ? fullVolume : 0.0f);
}

bool SettingsElementVibration::GetSettingValue() const { return SettingsDataModel && SettingsDataModel->vibration(); }
void SettingsElementVibration::SetSettingValue(bool on) {
    if (SettingsDataModel) SettingsDataModel->SetVibration(on);
}

bool SettingsElementNotification::GetSettingValue() const {
    return SettingsDataModel && SettingsDataModel->notification();
}
void SettingsElementNotification::SetSettingValue(bool on) {
    if (SettingsDataModel) SettingsDataModel->SetNotification(on);
}
// Asked by start, so the scene active at that moment decides whether the row shows.
bool SettingsElementNotification::GetOpenCondition() const { return utility::SceneListener::IsActiveSceneMap(); }

// The element, the toggle and the listener's handle are left out: awake finds the clone's own and
// registers anew.
SettingsToggleUI::SettingsToggleUI(const SettingsToggleUI& other)
    : Cloneable<SettingsToggleUI>(other),
      handlerObject(other.handlerObject),
      selectedBackground(other.selectedBackground),
      offTargetPosition(other.offTargetPosition),
      onTargetPosition(other.onTargetPosition),
      slideAnimationDuration(other.slideAnimationDuration) {}

void SettingsToggleUI::onCloned(const platform::CloneMap& map) {
    handlerObject = map.map(handlerObject);
    selectedBackground = map.map(selectedBackground);
    offTargetPosition = map.map(offTargetPosition);
    onTargetPosition = map.map(onTargetPosition);
}

void SettingsToggleUI::awake() {
    // Both lookups must come before InitialUIChanged, which reads the setting and sets the toggle
    // through them.
    _settingsElement = gameObject().getComponent<SettingsElementBase>();
    _toggle = gameObject().getComponent<platform::Toggle>();
    InitialUIChanged();
    // After the initial state, so showing the stored value writes nothing.
    if (_toggle) listener_ = _toggle->onValueChanged.AddListener([this](bool status) { OnSwitch(status); });
}

void SettingsToggleUI::onDestroy() {
    // The callback captures `this`, so it must not stay on the toggle after this component is
    // gone.
    if (_toggle) _toggle->onValueChanged.RemoveListener(listener_);
}

void SettingsToggleUI::InitialUIChanged() {
    const bool on = _settingsElement && _settingsElement->GetSettingValue();
    platform::Transform* target = on ? onTargetPosition.get() : offTargetPosition.get();
    // Placed at once and without a tween, so the slide is seen only when the player switches.
    if (handlerObject && target) handlerObject->setPosition(target->position());
    SetBackground(on);
    if (_toggle) _toggle->SetIsOnWithoutNotify(on);
}

void SettingsToggleUI::OnSwitch(bool status) { ChangeUI(status); }

void SettingsToggleUI::ChangeUI(bool status) {
    if (platform::Transform* target = status ? onTargetPosition.get() : offTargetPosition.get())
        SwitchAnimation(*target);
    SetBackground(status);
    if (_settingsElement) _settingsElement->SetSettingValue(status);
}

void SettingsToggleUI::SetBackground(bool on) {
    if (selectedBackground) selectedBackground->setActive(on);
}

void SettingsToggleUI::SwitchAnimation(platform::Transform& target) {
    // The end point is the target's world position at the moment of the switch; the tween does not
    // follow a target that moves later.
    if (handlerObject) tweens::Play(tweens::WorldMove(*handlerObject, target.position(), slideAnimationDuration));
}

}  // namespace ombrix::ui::settings
