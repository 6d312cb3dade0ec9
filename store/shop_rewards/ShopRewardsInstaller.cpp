/*
 * Binds the track's loader, saved model, manager and watch in the container, and holds the watch's
 * own logic. The manager and the watch are both given the model that the provider holds, so a
 * change of step made on it reaches the watch through OnChanged. The watch then adds the
 * walk-through's key to the shown tutorials.
 */
#include "store/shop_rewards/ShopRewardsInstaller.h"

#include <memory>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/di/DiContainer.h"
#include "store/shop_rewards/ShopRewards.h"

namespace ombrix::store::shoprewards {

ShopRewardsWalkThroughTaught::ShopRewardsWalkThroughTaught(std::shared_ptr<ShopRewardsDataModel> track,
                                                           std::shared_ptr<map::tutorials::TutorialDataModel> shown)
    : shown_(std::move(shown)) {
    if (!track || !shown_) return;
    changed_ =
        track->OnChanged().connect([this](ShopRewardsDataModel& now, const ShopRewardsDataModel&) { Check(now); });
    // The event tells only of later changes; a saved step already past 1 is caught by this direct
    // call.
    Check(*track);
}

void ShopRewardsWalkThroughTaught::Check(const ShopRewardsDataModel& track) {
    constexpr const char* name = map::tutorials::TutorialStepShowShopRewardsTutorial::ShownKey;
    if (track.CurrentStep() <= 1) return;
    // The model's setters raise OnChanged even for an unchanged value, so this can run many times
    // for one claim; the search keeps the key from being added twice.
    for (const auto& tutorial : shown_->ShownTutorials())
        if (tutorial == name) return;
    shown_->ShownTutorialsAdd(name);
}

void ShopRewardsInstaller::InstallBindings(platform::DiContainer& container) {
    const platform::BindOptions eager{{}, platform::BindLifetime::Single, true};
    config::BindConfigRecord<ShopRewardsInitializer>(container, config::ConfigRecordRows::ShopRewards);
    container.bindFactory<ShopRewardsDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<ShopRewardsDataProvider>(); }, eager);
    container.bindFactory<ShopRewardsDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<ShopRewardsDataProvider>()->Model; }, eager);
    container.bindFactory<ShopRewardsManager>(
        [](platform::DiContainer& owner) {
            return std::make_shared<ShopRewardsManager>(
                owner.resolve<ShopRewardsInitializer>(), owner.resolve<ShopRewardsDataModel>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(), config::RemoteConfigOrUnfetched(owner));
        },
        eager);
    // Two classes share this name in different namespaces: the alias lets code that asks for the
    // base class in store reach the track bound above.
    container.bindAlias<store::ShopRewardsManager, ShopRewardsManager>();
    container.bindFactory<ShopRewardsWalkThroughTaught>(
        [](platform::DiContainer& owner) {
            return std::make_shared<ShopRewardsWalkThroughTaught>(
                owner.resolve<ShopRewardsDataModel>(), owner.tryResolve<map::tutorials::TutorialDataModel>());
        },
        eager);
}

}  // namespace ombrix::store::shoprewards
