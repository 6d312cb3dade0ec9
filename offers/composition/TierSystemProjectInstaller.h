#pragma once
// The player's offer tier for the whole run: the tier rules over the saved tier state ("ofrts",
// read at once). It runs before the offer system's installer, whose controllers and analytics
// handlers take the tier when they are made.
#include "platform/di/Installer.h"

namespace ombrix::offers {

class TierSystemProjectInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::offers
