/*
 * Fills a level scene's container with the services its opening step asks for, leaving alone the
 * ones already bound. Three ports get plain defaults through one helper. The loading screen is
 * chosen last: the scene's own binding, else the project's transition wrapped in an adapter, else
 * an instant curtain.
 */
#include "app/LevelOpeningServices.h"

#include <memory>
#include <utility>

#include "app/WinScreens.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/di/DiContainer.h"
#include "ui/screens/GameWinScreenUI.h"

namespace velmora::app {

namespace {

class LowestCrownStage final : public ombrix::gameplay::match3::CrownDataModel {
public:
    int32_t Stage() const override { return 0; }
};

// The application's transition as the level's opening step plays it.
class TransitionOpening final : public ombrix::ui::screens::LoadingScreenController {
public:
    // Two interfaces share the name LoadingScreenController in different namespaces; this adapter
    // forwards one to the other. The transition must not be null, as both calls dereference it
    // unchecked.
    explicit TransitionOpening(std::shared_ptr<ombrix::systems::levels::LoadingScreenController> transition)
        : transition_(std::move(transition)) {}
    platform::Task<> CloseAnimationAsync() override { return transition_->CloseAnimationAsync(); }
    platform::Task<> OpenAnimationAsync() override { return transition_->OpenAnimationAsync(); }

private:
    std::shared_ptr<ombrix::systems::levels::LoadingScreenController> transition_;
};

// Port and Default are named by the caller, while Args are deduced. The default is constructed
// only when tryResolve finds nothing, so a binding made earlier wins and calling again adds no
// second one.
template <class Port, class Default, class... Args>
void BindOpeningServiceIfAbsent(platform::DiContainer& sceneContainer, Args&&... args) {
    if (!sceneContainer.tryResolve<Port>())
        sceneContainer.bindInstance<Port>(std::make_shared<Default>(std::forward<Args>(args)...));
}

}  // namespace

void BindLevelOpeningServices(platform::DiContainer& sceneContainer, platform::DiContainer& project) {
    namespace gl = ombrix::gameplay::loop;
    BindOpeningServiceIfAbsent<ombrix::gameplay::match3::CrownDataModel, LowestCrownStage>(sceneContainer);
    BindOpeningServiceIfAbsent<gl::C7L1DSystemController, gl::ClosedC7L1DSystemController>(sceneContainer);
    BindOpeningServiceIfAbsent<gl::RewardedAdPrePlay, gl::NoRewardedAdPrePlay>(sceneContainer);
    // This return leaves the whole function, so a new default belongs above it.
    if (sceneContainer.tryResolve<ombrix::ui::screens::LoadingScreenController>()) return;
    if (auto transition = project.tryResolve<ombrix::systems::levels::LoadingScreenController>())
        sceneContainer.bindInstance<ombrix::ui::screens::LoadingScreenController>(
            std::make_shared<TransitionOpening>(std::move(transition)));
    else
        sceneContainer.bindInstance<ombrix::ui::screens::LoadingScreenController>(
            std::make_shared<InstantLoadingCurtain>());
}

}  // namespace velmora::app
