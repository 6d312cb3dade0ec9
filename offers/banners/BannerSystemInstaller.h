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
    // The five steps in order: the record, the model, the lookup, the rules, the analytics.
    void InstallBindings(platform::DiContainer& container) override;
    // The same steps grouped for a composition that binds them apart: the record and the model;
    // the lookup; the rules and the analytics. The binding step above does not use them.
    void BindBanners(platform::DiContainer& container);
    void BindMainGroup(platform::DiContainer& container);
    void BindMapGroup(platform::DiContainer& container);

private:
    void BindBannerRemoteData(platform::DiContainer& container);
    void BindBannersModel(platform::DiContainer& container);
    void BindBannersDataConverter(platform::DiContainer& container);
    void BindSystemController(platform::DiContainer& container);
    void BindBannerEventHandler(platform::DiContainer& container);
};

}  // namespace ombrix::offers
