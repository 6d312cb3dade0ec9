/*
 * Binds one tier manager together with the tier state it works on, and does nothing if a manager
 * is already bound.
 */
#include "offers/composition/TierSystemProjectInstaller.h"

#include <memory>

#include "offers/system/TierDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/di/DiContainer.h"

namespace ombrix::offers {

void TierSystemProjectInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<TierManager>()) return;
    // The factory looks up TierDataModel when it runs, so the model can be bound further down.
    container.bindFactory<TierManager>(
        [](platform::DiContainer& owner) { return std::make_shared<TierManager>(owner.resolve<TierDataModel>()); },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
    const auto provider = std::make_shared<TierDataProvider>();
    container.bindInstance(provider);
    container.bindInstance(provider->Model);
}

}  // namespace ombrix::offers
