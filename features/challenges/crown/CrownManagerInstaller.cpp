/*
 * Wires the crown's record, saved model and manager into the container. The manager's factory
 * resolves the other pieces when it runs, while the gift list is read earlier, during
 * installation.
 */
#include "features/challenges/crown/CrownManagerInstaller.h"

#include <string>
#include <utility>
#include <vector>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/qa/PreGamePlayObjects.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::challenges {

namespace {

// The shipped gift list; a missing or unreadable asset is logged and gives none.
std::vector<std::string> CrownGiftList(const platform::ContentStore* assets) {
    if (!assets) return {};
    const auto loaded = assets->loadJson(CrownManagerInstaller::GiftsAsset);
    qa::PreGamePlayObjects gifts;
    // The check on the load comes first, so the JSON is read only after a successful load; the log
    // line then tells a failed load from content of the wrong shape.
    if (!loaded.ok() || !platform::readJsonValue(loaded.json, gifts)) {
        platform::Log::error(std::string("CrownManagerInstaller | The crown's gift list did not load: ") +
                             (loaded.ok() ? "not a list of names" : loaded.error));
        return {};
    }
    return gifts.ObjectList;
}

}  // namespace

void CrownManagerInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<CrownInitializer>(container, config::ConfigRecordRows::Crown);
    container.bindFactory<CrownDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<CrownDataProvider>(); },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
    // The model is taken from its provider rather than made here, so that writes reach the
    // instance the provider loads and saves.
    container.bindFactory<CrownDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<CrownDataProvider>()->Model; });
    container.bindFactory<CrownManager>(
        [gifts = CrownGiftList(assets_.get())](platform::DiContainer& owner) {
            auto crown = std::make_shared<CrownManager>(gifts);
            crown->Construct(owner.resolve<data::CoreDataModel>(), owner.resolve<platform::SignalBus>(),
                             owner.resolve<CrownDataModel>(), owner.resolve<CrownInitializer>());
            return crown;
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
    // The port resolves to the same manager as the concrete type, so both see one cached stage.
    container.bindAlias<gameplay::match3::ICrown, CrownManager>();
}

}  // namespace ombrix::features::challenges
