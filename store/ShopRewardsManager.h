#pragma once
// The shop rewards track as the deep-link bridge reaches it: its settings follow the player's
// segment. The store feature implements it.
#include "gameplay/integration/ports/SegmentSettingsLoad.h"

namespace ombrix::store {

class ShopRewardsManager : public gameplay::integration::SegmentSettingsLoad {};

}  // namespace ombrix::store
