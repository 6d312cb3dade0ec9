#pragma once
// The daily event for the rest of the game: it owns the rules and keeps the player's state on
// the current type. The player's state belongs to one type key; when the current entry's key
// differs (checked once at the start, at every UTC day change, and before a board counts or the
// map shows the event), progress, step and viewed flag go back to 0 under the new key, the
// state is saved and OnPlayerDataReset is raised. Two entries in a row with one key share it.
//
// What a level collected is the level's until it is won. The lose list drops it; a level left
// unwon another way (the quit popup's Quit) drops it here, so the next won level books only its
// own items.
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventController.h"
#include "foundation/time/DayChangeListenerUtc.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents {

class DailyEventManager final : public gameplay::loop::DailyEventManager, public platform::IDisposable {
public:
    // `dayChange` may be null (a run without the listener checks at start and at its own calls);
    // `signalBus` may be null too (nothing then hears a level being quit).
    DailyEventManager(std::shared_ptr<liveevents::DailyEventController> controller,
                      utilities::common::DayChangeListenerUtc* dayChange,
                      std::shared_ptr<platform::SignalBus> signalBus = nullptr);
    ~DailyEventManager() override;

    liveevents::DailyEventController& DailyEventController() { return *controller_; }
    const liveevents::DailyEventController& DailyEventController() const { return *controller_; }
    gameplay::loop::DailyEventController& GetDailyEventController() override { return *controller_; }
    const Event& CurrentEvent() const { return controller_->CurrentEvent(); }

    // Resets the player's state when it belongs to another type key than the current entry's.
    void CheckEventTypeChange();
    void Dispose() override;

    platform::Event<> OnPlayerDataReset;

private:
    std::shared_ptr<liveevents::DailyEventController> controller_;
    platform::Connection dayChanged_;
    std::shared_ptr<platform::SignalBus> signalBus_;
    platform::SignalSubscription levelQuit_;
};

// "daily event: <type>, step <n> of <steps>, progress <p>/<target>" (the step counted from 1; a
// complete event reads "complete", no event "none"), for the headless game's line after a level.
std::string DailyEventStatusLine(const DailyEventManager& manager);

}  // namespace ombrix::features::liveevents
