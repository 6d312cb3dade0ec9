#pragma once
// The game-wide signals of a bought play-on (more moves after a lost level), as the board hears
// them. The app's signal bus raises them here; the space's context holds the hub as its
// PlayOnSignals argument.
#include <cstdint>

#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

struct SignalPlayOnSuccess {
    bool withCoin = false;
};

struct SignalPlayOnSuccessWithRewarded {
    int32_t moveAmount = 0;
};

struct SignalPlayOnBannerPurchaseSuccess {
    bool withCoin = false;
};

class PlayOnSignals {
public:
    platform::Event<const SignalPlayOnSuccess&> onPlayOnSuccess;
    platform::Event<const SignalPlayOnSuccessWithRewarded&> onPlayOnSuccessWithRewarded;
    platform::Event<const SignalPlayOnBannerPurchaseSuccess&> onPlayOnBannerPurchaseSuccess;
};

}  // namespace ombrix::gameplay::match3
