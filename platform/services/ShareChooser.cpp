/*
 * Records a hand-off and mimics the focus leaving and returning, the return coming from a
 * zero-delay timer or a direct call.
 */
#include "platform/services/ShareChooser.h"

#include "platform/base/Log.h"

namespace platform::services {

void RecordedShareChooser::Open(const ShareHandOff& handOff) {
    handOffs_.push_back(handOff);
    Log::info("ShareChooser | " + handOff.title + ": " + handOff.path + " (" + handOff.type + ")");
    hasFocus_ = false;
    OnApplicationFocus.raise(false);
    if (nextFrame_) returning_ = nextFrame_->schedule(0.0, DelayType::Realtime, [this] { ReturnFocus(); });
}

void RecordedShareChooser::ReturnFocus() {
    // Whichever return comes second finds the focus back and raises nothing.
    if (hasFocus_) return;
    hasFocus_ = true;
    OnApplicationFocus.raise(true);
}

}  // namespace platform::services
