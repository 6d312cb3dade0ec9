#include "app/map/MapSceneInstallers.h"

#include "features/live_events/daily_event/DailyEventSequenceController.h"
#include "platform/di/DiContainer.h"
#include "ui/popups/PopupManager.h"

namespace velmora::app {

void MapSequenceElementInstaller::InstallBindings(platform::DiContainer& container) {
    namespace live = ombrix::features::liveevents;
    dailyEventSequenceController.Construct(container.tryResolve<ombrix::ui::popups::PopupManager>());
    // The component is the scene's: the container only points at it.
    container.bindInstance(
        std::shared_ptr<live::DailyEventSequenceController>(std::shared_ptr<void>{}, &dailyEventSequenceController));
}

void MetaSceneScriptableObjectsInstaller::InstallBindings(platform::DiContainer& container) {
    for (const auto& asset : toQueueForInjects)
        if (asset) asset->Inject(container);
}

}  // namespace velmora::app
