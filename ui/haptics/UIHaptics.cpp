/*
 * Plays vibration patterns as coroutines and starts them from UI events. The small subclasses only
 * subscribe to a source, such as a button, a toggle or a challenge screen, and call StartConstant
 * when it fires. That passes through the checks in StartPattern to PlayConstant, which holds one
 * lock common to all runners, so patterns do not overlap: a request made while one plays is
 * dropped, not queued.
 */
#include "ui/haptics/UIHaptics.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::haptics {

// Ties the lock to a scope, so it is released when the pattern ends and also when the coroutine is
// destroyed halfway.
class UIHapticConstantRunner::LockHold {
public:
    LockHold() { _hapticLock = true; }
    ~LockHold() { _hapticLock = false; }
    LockHold(const LockHold&) = delete;
    LockHold& operator=(const LockHold&) = delete;
};

// A copy shares the template's pattern and services. The subclasses' copy constructors leave out
// listener ids and connections, so each copy subscribes for itself.
UIHapticConstantRunner::UIHapticConstantRunner(const UIHapticConstantRunner& other)
    : platform::Component(other),
      hapticConstantScriptableObject(other.hapticConstantScriptableObject),
      _settingsDataModel(other._settingsDataModel),
      coroutineRunner(other.coroutineRunner),
      _haptics(other._haptics) {}

void UIHapticConstantRunner::Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel,
                                       utilities::common::CoroutineRunner* runner,
                                       std::shared_ptr<platform::Haptics> haptics) {
    _settingsDataModel = std::move(settingsDataModel);
    coroutineRunner = runner;
    _haptics = std::move(haptics);
}

void UIHapticConstantRunner::StartConstant() {
    // A runner without a pattern plays nothing.
    if (!hapticConstantScriptableObject) return;
    StartPattern(_settingsDataModel.get(), coroutineRunner.get(), _haptics,
                 hapticConstantScriptableObject->hapticConstants);
}

void UIHapticConstantRunner::StartPattern(const data::SettingsDataModel* settings,
                                          utilities::common::CoroutineRunner* runner,
                                          const std::shared_ptr<platform::Haptics>& haptics,
                                          const std::vector<platform::HapticConstant>& entries) {
    // The vibration setting is read only here, so switching it off does not cut short a pattern
    // already playing.
    if (!settings || !settings->vibration() || _hapticLock || !runner || !haptics) return;
    runner->TryStartCoroutine(PlayConstant(entries, haptics).share());
}

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
platform::Routine UIHapticConstantRunner::PlayConstant(std::vector<platform::HapticConstant> entries,
                                                       std::shared_ptr<platform::Haptics> haptics) {
    // The lock is taken only when the body runs, so another pattern may have claimed it since
    // StartPattern looked. Leaving before the hold is made matters: a second hold would clear the
    // first one's lock on its way out.
    if (_hapticLock) co_return;
    const LockHold hold;
    for (const platform::HapticConstant& entry : entries) {
        // A pause skips the vibration but still waits. Entries of 0.1 s, a 0.2 s pause and 0.1 s
        // keep the lock for at least about 0.4 s.
        if (!entry.IsPause()) haptics->PlayConstant(entry.amplitude, entry.frequency, entry.duration);
        const auto wait = utilities::common::WaitFor::Seconds(entry.duration);
        co_yield wait;
    }
}

ButtonClickUIHaptic::ButtonClickUIHaptic(const ButtonClickUIHaptic& other)
    : Cloneable<ButtonClickUIHaptic, UIHapticConstantRunner>(other), _button(other._button) {}

// Without the mapping, the copy would listen to the template's button instead of its own.
void ButtonClickUIHaptic::onCloned(const platform::CloneMap& map) { _button = map.map(_button); }

void ButtonClickUIHaptic::start() {
    if (_button) listener_ = _button->onClick.AddListener([this] { StartConstant(); });
}

void ButtonClickUIHaptic::onDestroy() {
    // The listener captures this component, so it must be gone before the component is.
    if (_button) _button->onClick.RemoveListener(listener_);
}

ToggleClickUIHaptic::ToggleClickUIHaptic(const ToggleClickUIHaptic& other)
    : Cloneable<ToggleClickUIHaptic, UIHapticConstantRunner>(other), _toggle(other._toggle) {}

void ToggleClickUIHaptic::onCloned(const platform::CloneMap& map) { _toggle = map.map(_toggle); }

void ToggleClickUIHaptic::start() {
    // The new value is ignored: switching on and switching off both vibrate.
    if (_toggle) listener_ = _toggle->onValueChanged.AddListener([this](bool) { StartConstant(); });
}

void ToggleClickUIHaptic::onDestroy() {
    if (_toggle) _toggle->onValueChanged.RemoveListener(listener_);
}

C7L1DMainScreenUIHaptic::C7L1DMainScreenUIHaptic(const C7L1DMainScreenUIHaptic& other)
    : Cloneable<C7L1DMainScreenUIHaptic, UIHapticConstantRunner>(other), mainScreenUI(other.mainScreenUI) {}

void C7L1DMainScreenUIHaptic::onEnable() {
    if (!mainScreenUI) return;
    connections_ += mainScreenUI->OnPlayerJump().connect([this] { StartConstant(); });
    connections_ += mainScreenUI->OnLoserFall().connect([this] { StartConstant(); });
}

// Drops both subscriptions together, so enabling again does not make one event fire twice.
void C7L1DMainScreenUIHaptic::onDisable() { connections_.clear(); }

C7L1DPlayerCounterUIHaptic::C7L1DPlayerCounterUIHaptic(const C7L1DPlayerCounterUIHaptic& other)
    : Cloneable<C7L1DPlayerCounterUIHaptic, UIHapticConstantRunner>(other), lobbyScreenUI(other.lobbyScreenUI) {}

void C7L1DPlayerCounterUIHaptic::onEnable() {
    // Done before the null check, so an old connection goes even when the screen has been unset.
    connection_.disconnect();
    if (!lobbyScreenUI) return;
    connection_ = lobbyScreenUI->OnLobbyCountIncremented().connect([this] { StartConstant(); });
}

void C7L1DPlayerCounterUIHaptic::onDisable() { connection_.disconnect(); }

}  // namespace ombrix::ui::haptics
