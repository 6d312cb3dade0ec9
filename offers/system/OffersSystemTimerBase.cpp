/*
 * Counts down one step for each slow update, from the start that GetValues loads.
 */
#include "offers/system/OffersSystemTimerBase.h"

namespace ombrix::offers {

void OffersSystemTimerBase::onEnable() {
    SlowBehaviour::onEnable();
    GetValues();
}

void OffersSystemTimerBase::onApplicationPause(bool paused) {
    if (!paused) GetValues();
}

void OffersSystemTimerBase::SlowLateUpdate() {
    if (RemainingTime < 0) return;
    UpdateText(RemainingTime);
    // A start of 2 shows 2, 1 and 0, finishing on the third update.
    if (RemainingTime != 0) {
        --RemainingTime;
        return;
    }
    OnTimerFinishActions();
    RemainingTime = -1;
}

}  // namespace ombrix::offers
