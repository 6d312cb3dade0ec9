#pragma once
// The life shop's rewarded-ad button is the game's one watch-an-ad service.
#include "gameplay/integration/ports/RewardedButtonController.h"

namespace ombrix::economy::lives {

using IRewardedButtonController = gameplay::integration::RewardedButtonController;

}  // namespace ombrix::economy::lives
