#pragma once
// What the live events' map buttons share (the battle pass's and the piggy bank's):
//   LiveEventMapButtonListener  the tap: the popup the event's rules name for the button.
//   LiveEventMapTimer           the countdown: the time left, "Finished" once it is up (then it
//                               stops), counted down once a slow update and read again from the
//                               rules at every pause and resume of the application. An event
//                               chooses whether its last second shows the clock for one more
//                               tick or "Finished" at once.
// An event's rules give the button's popup (GetMapButtonPopup) and the seconds left
// (RemainingTime).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/common/SlowBehaviour.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

template <class Rules>
class LiveEventMapButtonListener : public ui::AbstractButtonListener {
public:
    void Construct(std::shared_ptr<Rules> rules, std::shared_ptr<ui::popups::PopupManager> popupManager) {
        rules_ = std::move(rules);
        popupManager_ = std::move(popupManager);
    }
    void OnClickListener() override {
        if (!rules_ || !popupManager_) return;
        popupManager_->OpenPopup(rules_->GetMapButtonPopup(), true);
    }

private:
    std::shared_ptr<Rules> rules_;
    std::shared_ptr<ui::popups::PopupManager> popupManager_;
};

// How a countdown's last second ends: Clock shows the clock on its tick and "Finished" on the
// next; Finished shows "Finished" on that tick at once.
enum class LastSecond { Clock, Finished };

class LiveEventMapTimer : public utilities::common::SlowBehaviour {
public:
    static constexpr const char* FinishedKey = "Finished";

    void RefreshRemainingTime();
    int64_t remainingTime() const { return _remainingTime; }
    // Under a day "05:07:09"; from a day on "12d 05h" with the localized units.
    static std::string GetFormattedTimerString(int64_t seconds);

    platform::Ref<platform::UIText> _timerText;

protected:
    explicit LiveEventMapTimer(LastSecond lastSecond) : lastSecond_(lastSecond) {}
    LiveEventMapTimer(const LiveEventMapTimer& other)
        : SlowBehaviour(other), _timerText(other._timerText), lastSecond_(other.lastSecond_), bus_(other.bus_) {}

    // Subscribes to the application's pause and resume.
    void ListenToPauses(std::shared_ptr<platform::SignalBus> signalBus);
    // The seconds left by the event's rules; none without rules.
    virtual std::optional<int64_t> ReadRemainingTime() const = 0;

    void start() override;
    void onDestroy() override;
    void SlowLateUpdate() override;

private:
    void UpdateTextInit(int64_t remaining);
    void SetText(const std::string& text);

    // -1 once the countdown has shown "Finished".
    int64_t _remainingTime = 0;
    LastSecond lastSecond_;
    std::shared_ptr<platform::SignalBus> bus_;
    platform::SignalSubscription paused_;
};

// The countdown of an event whose rules are a `Rules`.
template <class Rules, LastSecond Last>
class LiveEventRulesTimer : public LiveEventMapTimer {
public:
    LiveEventRulesTimer() : LiveEventMapTimer(Last) {}

    // Subscribes to the application's pause and resume.
    void Construct(std::shared_ptr<Rules> rules, std::shared_ptr<platform::SignalBus> signalBus) {
        rules_ = std::move(rules);
        ListenToPauses(std::move(signalBus));
    }

protected:
    std::optional<int64_t> ReadRemainingTime() const override {
        if (!rules_) return std::nullopt;
        return rules_->RemainingTime();
    }

private:
    std::shared_ptr<Rules> rules_;
};

}  // namespace ombrix::features::liveevents
