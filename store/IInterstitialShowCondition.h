#pragma once
// The interstitial pacing rule as the deep-link bridge reaches it: its settings follow the
// player's segment. The ads feature implements it.
#include "gameplay/integration/ports/SegmentSettingsLoad.h"

namespace ombrix::store {

class IInterstitialShowCondition : public gameplay::integration::SegmentSettingsLoad {};

}  // namespace ombrix::store
