#pragma once
// The engine of the consumable labels (lives in the top bar, the pre-level power-up buttons):
// the label shows the amount owned or, while something refills or runs out, a countdown. Once a
// second the countdown steps down; when it reaches 0 the values are read again; a countdown that
// ends with nothing further to count goes below 0 and rests until the inventory changes or the
// application resumes. With _canBeFull a count at its limit shows the localized "Full".
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/common/SlowBehaviour.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "ui/timers/TimerPorts.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::timers {

class ConsumableTimerBase : public ombrix::utilities::common::SlowBehaviour {
public:
    ConsumableTimerBase() = default;
    // A copy made from a template shows the same inventory on its own copy of the label.
    ConsumableTimerBase(const ConsumableTimerBase& other)
        : SlowBehaviour(other),
          PlayerData(other.PlayerData),
          _canBeFull(other._canBeFull),
          FullCount(other.FullCount),
          _timerText(other._timerText) {}
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<UIPlayerData> playerData) { PlayerData = std::move(playerData); }

    std::shared_ptr<UIPlayerData> PlayerData;
    bool _canBeFull = false;
    // 0: no limit.
    int64_t FullCount = 0;
    int64_t ConsumableCount = 0;
    // Zero or less: no countdown runs; below zero the slow tick rests.
    int64_t RemainingTime = 0;
    // The label both text forms write to.
    platform::Ref<platform::UIText> _timerText;

    // Raised whenever the values must be read again.
    platform::Event<> ShouldValuesUpdate;

    void CheckAndStartCounter();

protected:
    void start() override;
    void onDestroy() override;
    void SlowLateUpdate() override;
    void onApplicationPause(bool paused) override;

    virtual void GetValues() = 0;
    virtual void UpdateValueAndTimerData(const data::ConsumableData& updatedData,
                                         const data::ConsumableData& oldData) = 0;
    virtual void UpdateText(const std::string& text);
    // A number of seconds as a countdown.
    virtual void UpdateText(int64_t seconds);

    // The named item of the interface's copy, or null.
    std::shared_ptr<data::ConsumableItem> UiItem(const std::string& name) const;

private:
    platform::Connection inventoryChanged_;
    platform::Connection valuesUpdate_;
};

}  // namespace ombrix::ui::timers
