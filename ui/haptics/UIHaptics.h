#pragma once
// Short vibration patterns of the interface: a button's click, a toggle's flip, the pre-win
// screen, the challenge screen's jumps and falls and the challenge lobby's count. A runner plays
// its pattern only while the player has vibration on and no other UI pattern is playing:
// overlapping requests never queue, the later one is lost. The vibration switch is read when a
// pattern starts, so switching it off mid-pattern does not cut the pattern short.
//
// The pattern runs on the shared routine runner, not on the component, so a component disabled
// or destroyed after starting it does not cut it short; the routine holds the pattern until it
// ends. The one lock of every UI runner is held by the playing routine itself: however that
// routine ends (its last wait, or the routine runner dying with a scene), the lock is free again.
#include <memory>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/base/Event.h"
#include "platform/base/UnityEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/Haptics.h"
#include "ui/haptics/ChallengeScreenEvents.h"
#include "ui/haptics/HapticPattern.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace ombrix::ui::haptics {

class UIHapticConstantRunner : public platform::Component {
public:
    UIHapticConstantRunner() = default;
    UIHapticConstantRunner(const UIHapticConstantRunner& other);

    void Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel,
                   utilities::common::CoroutineRunner* coroutineRunner, std::shared_ptr<platform::Haptics> haptics);

    // Starts the pattern when vibration is on and no UI pattern plays; otherwise nothing.
    void StartConstant();
    // The routine of one pattern: each entry that is no pause vibrates, every entry is waited.
    static platform::Routine PlayConstant(std::vector<platform::HapticConstant> entries,
                                          std::shared_ptr<platform::Haptics> haptics);
    // The same rule for any UI pattern (the reward flights' hooks too): it starts on the runner
    // only while vibration is on and the one UI lock is free.
    static void StartPattern(const data::SettingsDataModel* settings, utilities::common::CoroutineRunner* runner,
                             const std::shared_ptr<platform::Haptics>& haptics,
                             const std::vector<platform::HapticConstant>& entries);
    static bool IsLocked() { return _hapticLock; }

    std::shared_ptr<const UIHapticConstantScriptableObject> hapticConstantScriptableObject;

private:
    // Taken by the routine of the playing pattern and freed with it.
    class LockHold;
    static inline bool _hapticLock = false;

    std::shared_ptr<data::SettingsDataModel> _settingsDataModel;
    platform::Ref<utilities::common::CoroutineRunner> coroutineRunner;
    std::shared_ptr<platform::Haptics> _haptics;
};

class ButtonClickUIHaptic final : public platform::Cloneable<ButtonClickUIHaptic, UIHapticConstantRunner> {
public:
    ButtonClickUIHaptic() = default;
    ButtonClickUIHaptic(const ButtonClickUIHaptic& other);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Button> _button;

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::UnityEvent<>::ListenerId listener_ = 0;
};

class ToggleClickUIHaptic final : public platform::Cloneable<ToggleClickUIHaptic, UIHapticConstantRunner> {
public:
    ToggleClickUIHaptic() = default;
    ToggleClickUIHaptic(const ToggleClickUIHaptic& other);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Toggle> _toggle;

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::UnityEvent<bool>::ListenerId listener_ = 0;
};

// Played when the pre-win screen shows; what calls it is scene data.
class TickShowPreWinScreenUIHaptic final
    : public platform::Cloneable<TickShowPreWinScreenUIHaptic, UIHapticConstantRunner> {
public:
    void PlayHaptic() { StartConstant(); }
};

// Vibrates at each jump and fall of the challenge screen while the component is enabled.
class C7L1DMainScreenUIHaptic final : public platform::Cloneable<C7L1DMainScreenUIHaptic, UIHapticConstantRunner> {
public:
    C7L1DMainScreenUIHaptic() = default;
    C7L1DMainScreenUIHaptic(const C7L1DMainScreenUIHaptic& other);

    std::shared_ptr<IChallengeMainScreenEvents> mainScreenUI;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::ConnectionList connections_;
};

// Vibrates at each step of the challenge lobby's player count while the component is enabled.
class C7L1DPlayerCounterUIHaptic final
    : public platform::Cloneable<C7L1DPlayerCounterUIHaptic, UIHapticConstantRunner> {
public:
    C7L1DPlayerCounterUIHaptic() = default;
    C7L1DPlayerCounterUIHaptic(const C7L1DPlayerCounterUIHaptic& other);

    std::shared_ptr<IChallengeLobbyEvents> lobbyScreenUI;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::Connection connection_;
};

}  // namespace ombrix::ui::haptics
