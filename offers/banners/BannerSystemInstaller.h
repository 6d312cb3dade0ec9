#pragma once
// The offer banners for the whole run: the catalogue's loader ("BannersData", started then and
// awaited by nobody) and its own record copy, the player's banner state ("bandm", read at once),
// which the play-on bar counts and reads through its banner port and whose bought flag the
// user-property bridge hears, the banner rules over the run's hard-level lists (none marks no
// level hard), the catalogue's lookup and the banners' analytics handler, which hears the
// banners from then on.
#include "platform/di/Installer.h"

namespace ombrix::offers {

class BannerSystemProjectInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::offers
