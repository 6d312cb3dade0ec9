/*
 * Loads the hard-level lists while bindings are installed and binds that one object under its own
 * type and two port aliases. The lists are read at install time, but their sets are filled only
 * when the factory runs, since Construct needs the resolved CoreDataModel. Each popup variant is
 * built from one of the ports and so asks the same object.
 */
#include "features/challenges/hard_levels/HardLevelsInstaller.h"

#include <string>

#include "features/challenges/hard_levels/HardLevelsBaseSO.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::challenges {

namespace {

namespace gl = gameplay::loop;
namespace levels = systems::levels;

// The shipped lists; a missing or unreadable asset is logged and marks no level.
std::shared_ptr<HardLevelsBaseSO> LoadHardLevels(const platform::ContentStore* assets) {
    auto lists = std::make_shared<HardLevelsBaseSO>();
    if (!assets) return lists;
    const auto loaded = assets->loadJson(HardLevelsBaseSO::AssetKey);
    // The JSON is read only after a successful load, and the message below uses the same test to
    // tell a failed load from content of the wrong shape.
    if (!loaded.ok() || !platform::readJsonValue(loaded.json, *lists)) {
        platform::Log::error(
            std::string("HardLevelsInstaller | The hard-level lists did not load, no level is hard: ") +
            (loaded.ok() ? "not two lists of levels" : loaded.error));
        // A fresh object is returned because a failed read may already have filled part of the
        // first one.
        return std::make_shared<HardLevelsBaseSO>();
    }
    return lists;
}

// Port is the interface the variant's constructor takes; resolving it goes through the aliases
// bound in InstallBindings.
template <class Variant, class Port>
void BindVariant(platform::DiContainer& container) {
    container.bindFactory<Variant>(
        [](platform::DiContainer& owner) { return std::make_shared<Variant>(owner.resolve<Port>()); },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
}

}  // namespace

void HardLevelsInstaller::InstallBindings(platform::DiContainer& container) {
    const auto lists = LoadHardLevels(assets_.get());
    container.bindFactory<HardLevelsBaseSO>(
        [lists](platform::DiContainer& owner) {
            lists->Construct(owner.resolve<data::CoreDataModel>());
            return lists;
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
    container.bindAlias<gl::HardLevelsBaseSO, HardLevelsBaseSO>();
    container.bindAlias<levels::IHardLevels, HardLevelsBaseSO>();
    BindVariant<gl::HardLevelPlayVariant, gl::HardLevelsBaseSO>(container);
    BindVariant<gl::HardLevelPlayOnVariant, gl::HardLevelsBaseSO>(container);
    BindVariant<gl::HardLevelRetryVariant, gl::HardLevelsBaseSO>(container);
    BindVariant<gl::HardLevelPrePlayAdsVariant, gl::HardLevelsBaseSO>(container);
    BindVariant<gl::HardLevelPlayOnRewardedVariant, gl::HardLevelsBaseSO>(container);
    BindVariant<levels::HardLevelCrownTutorialVariant, levels::IHardLevels>(container);
}

}  // namespace ombrix::features::challenges
