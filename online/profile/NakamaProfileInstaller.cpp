/*
 * Creates the saved-profile provider and the profile service while the container is being filled,
 * and binds both along with the provider's model. The service works on that same model object, so
 * whoever resolves the model sees the data the service changes.
 */
#include "online/profile/NakamaProfileInstaller.h"

#include <memory>

#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/scenes/SceneLoader.h"
#include "online/accounts/Authenticator.h"
#include "online/composition/OnlineInstallers.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaDataModel.h"
#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"

namespace ombrix::nakama {

void NakamaProfileInstaller::InstallBindings(platform::DiContainer& container) {
    auto provider = std::make_shared<NakamaDataProvider>();
    container.bindInstance(provider);
    container.bindInstance<NakamaDataModel>(provider->Model);
    auto profile = std::make_shared<NakamaProfileController>(
        container.resolve<::nakama::IClient>(), container.resolve<NakamaSystem>(),
        container.tryResolve<utilities::connectivity::INetworkConnectionChecker>(NakamaInstaller::SessionCheckerId),
        container.tryResolve<systems::SceneLoader>(), container.tryResolve<Authenticator>(), provider->Model,
        container.resolve<NakamaProfileConfig>(), timers_);
    container.bindInstance(profile);
    // Nothing waits for this start, so installation can finish before the account has been read;
    // code that resolves the service must expect IsInitialized to be false at first.
    utilities::common::extensions::async::TaskExtensions::FireAndForget(profile->InitializeAsync());
}

}  // namespace ombrix::nakama
