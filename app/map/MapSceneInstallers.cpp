/*
 * Puts the daily event's older step into the map scene as an object of its own and makes it
 * reachable through the scene's container. The row creates the components first, because the
 * installer takes the step by reference, then runs the installers against that one container.
 */
#include "app/map/MapSceneInstallers.h"

#include "features/live_events/daily_event/DailyEventSequenceController.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/popups/PopupManager.h"

namespace velmora::app {

// The bound pointer is built on an empty shared_ptr, so it keeps nothing alive and must not be
// used after the component is destroyed.
void MapSequenceElementInstaller::InstallBindings(platform::DiContainer& container) {
    namespace live = ombrix::features::liveevents;
    // The popup stack has to be bound before this runs; tryResolve can come back empty.
    dailyEventSequenceController.Construct(container.tryResolve<ombrix::ui::popups::PopupManager>());
    // The component is the scene's: the container only points at it.
    container.bindInstance(
        std::shared_ptr<live::DailyEventSequenceController>(std::shared_ptr<void>{}, &dailyEventSequenceController));
}

void MetaSceneScriptableObjectsInstaller::InstallBindings(platform::DiContainer& container) {
    // Null entries are skipped.
    for (const auto& asset : toQueueForInjects)
        if (asset) asset->Inject(container);
}

void MapSceneOwnRow::Build(ombrix::map::MapRows& rows) {
    auto& object = rows.scene.createGameObject("DailyEventSequenceController");
    object.addComponent<ombrix::map::sequence::SequenceElementBase>();
    auto& dailyEvent = object.addComponent<ombrix::features::liveevents::DailyEventSequenceController>();
    MapSequenceElementInstaller(dailyEvent).InstallBindings(rows.sceneContainer);
    // With an empty list the loop injects nothing.
    MetaSceneScriptableObjectsInstaller({}).InstallBindings(rows.sceneContainer);
    MetaSceneEventInterfacesInstaller().InstallBindings(rows.sceneContainer);
}

}  // namespace velmora::app
