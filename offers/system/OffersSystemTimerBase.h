#pragma once
// The base of every offer and banner countdown on screen. GetValues reads the start into
// RemainingTime when the timer is enabled and when the game comes back from a pause; each slow
// update then shows the remaining seconds and counts down, and the update that shows 0 runs the
// finish and idles until a new start. A start below 0 means no countdown: nothing is shown and
// nothing finishes, so a view whose offer has already ended handles that itself.
#include <cstdint>

#include "foundation/common/SlowBehaviour.h"

namespace ombrix::offers {

class OffersSystemTimerBase : public utilities::common::SlowBehaviour {
public:
    int64_t remainingTime() const { return RemainingTime; }

protected:
    void onEnable() override;
    void onApplicationPause(bool paused) override;
    void SlowLateUpdate() override;

    // Reads the countdown's start into RemainingTime.
    virtual void GetValues() = 0;
    virtual void UpdateText(int64_t remaining) = 0;
    virtual void OnTimerFinishActions() = 0;

    int64_t RemainingTime = -1;
};

}  // namespace ombrix::offers
