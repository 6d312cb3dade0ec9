#pragma once
// The welcome pack's answer while the game has no welcome pack offer of its own: never now. A
// game with the offer binds its controller in its place.
#include "store/screen/IWelcomePackController.h"

namespace ombrix::store {

class NoWelcomePack final : public IWelcomePackController {
public:
    bool CanWelcomePackInstantiate() const override { return false; }
};

}  // namespace ombrix::store
