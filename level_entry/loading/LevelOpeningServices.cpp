#include "level_entry/loading/LevelOpeningServices.h"

#include <memory>
#include <utility>

#include "gameplay/loop/ports/C7L1DLevelFlow.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/di/DiContainer.h"
#include "ui/screens/GameWinScreenUI.h"

namespace ombrix::systems::levels {

namespace {

// The application's transition as the level's opening step plays it.
class TransitionOpening final : public ombrix::ui::screens::LoadingScreenController {
public:
    explicit TransitionOpening(std::shared_ptr<ombrix::systems::levels::LoadingScreenController> transition)
        : transition_(std::move(transition)) {}
    platform::Task<> CloseAnimationAsync() override { return transition_->CloseAnimationAsync(); }
    platform::Task<> OpenAnimationAsync() override { return transition_->OpenAnimationAsync(); }

private:
    std::shared_ptr<ombrix::systems::levels::LoadingScreenController> transition_;
};

}  // namespace

void BindLevelOpeningServices(platform::DiContainer& sceneContainer, platform::DiContainer& project) {
    namespace gl = ombrix::gameplay::loop;
    namespace m3 = ombrix::gameplay::match3;
    // The crown of a game without the feature, unless the board's wiring bound one.
    sceneContainer.bindInstanceIfAbsent<m3::ICrown>(std::make_shared<m3::NoCrown>());
    // The challenge for a game without it; the project's, when bound, answers from the scene too.
    if (!project.tryResolve<gl::C7L1DSystemController>())
        sceneContainer.bindInstanceIfAbsent<gl::C7L1DSystemController>(
            std::make_shared<gl::ClosedC7L1DSystemController>());
    sceneContainer.bindInstanceIfAbsent<gl::C7L1DLevelFlow>(std::make_shared<gl::ClosedC7L1DLevelFlow>());
    // The project's pre-level placement when the ads are bound, else a game without the offer.
    if (!project.tryResolve<gl::RewardedAdPrePlay>())
        sceneContainer.bindInstanceIfAbsent<gl::RewardedAdPrePlay>(std::make_shared<gl::NoRewardedAdPrePlay>());
    if (sceneContainer.tryResolve<ombrix::ui::screens::LoadingScreenController>()) return;
    if (auto transition = project.tryResolve<ombrix::systems::levels::LoadingScreenController>())
        sceneContainer.bindInstance<ombrix::ui::screens::LoadingScreenController>(
            std::make_shared<TransitionOpening>(std::move(transition)));
    else
        sceneContainer.bindInstance<ombrix::ui::screens::LoadingScreenController>(
            std::make_shared<ombrix::gameplay::loop::InstantLoadingCurtain>());
}

}  // namespace ombrix::systems::levels
