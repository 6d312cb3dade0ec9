#include "map/scene/MapSceneRows.h"

#include <memory>

#include "economy/flights/InOutAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/SceneNames.h"
#include "map/menu/MapPages.h"
#include "map/scene/MapLoadingScreen.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/MapSequenceInstaller.h"
#include "map/sequence/MapUIManagerInstaller.h"
#include "map/sequence/NewCorvUpdate.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceStarters.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/TutorialControllers.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "map/tutorials/containers/TutorialsContainers.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map {

namespace {

// The decoration tutorial of the map's session step is the meta container's "Decoration".
std::shared_ptr<map::tutorials::TutorialAbstract> DecorationTutorial(MapRows& rows) {
    namespace tut = map::tutorials;
    std::shared_ptr<tut::TutorialAbstract> tutorial;
    if (const auto meta =
            rows.project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::MetaId))
        meta->TryGetTutorial(sequence::ConceptSequenceStarter::DecorationTutorialName, tutorial);
    return tutorial;
}

}  // namespace

void MapLoadingScreenRow::Build(MapRows& rows) {
    rows.scene.createGameObject("MapLoadingScreen")
        .addComponent<MapLoadingScreen>()
        .Construct(*rows.project.resolve<platform::SignalBus>());
}

void MapPagesRow::Build(MapRows& rows) { menu::MapPages::Build(rows); }

// The map's tutorials come from the schedule through the meta controller, which the map's
// tutorial steps ask.
void MapTutorialControllerRow::Build(MapRows& rows) {
    namespace tut = map::tutorials;
    auto& controller =
        rows.scene.createGameObject("MetaTutorialController").addComponent<tut::MetaTutorialController>();
    tut::TutorialControllerInstaller(controller).InstallBindings(rows.sceneContainer);
    controller.Construct(
        rows.project.tryResolve<data::CoreDataModel>(), rows.project.tryResolve<tut::TutorialDataModel>(),
        rows.sceneContainer.resolve<tut::TutorialReferences>(),
        rows.project.tryResolve<tut::TutorialsContainerRemoteInitializer>(),
        rows.project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::MetaId));
}

// The map UI's three button switches, scene objects of the map that the container injects; the
// two that lock and free the map's buttons hold the buttons of the map's canvas.
void MapButtonLocksRow::Build(MapRows& rows) {
    auto& manager = rows.scene.createGameObject("MapUIManager");
    auto& deactivator = manager.createChild("MapButtonDeactivator").addComponent<sequence::MapButtonDeactivator>();
    auto& activator = manager.createChild("MapButtonsActivator").addComponent<sequence::MapButtonsActivator>();
    auto& levelButton = manager.createChild("LevelButtonActivator").addComponent<sequence::LevelButtonActivator>();
    if (auto* mapCanvas = MapCanvas(rows))
        for (auto* button : mapCanvas->getComponentsInChildren<ui::AbstractButtonListener>(true)) {
            deactivator.mapButtons.emplace_back(button);
            activator.mapButtons.emplace_back(button);
        }
    sequence::MapUIManagerInstaller(&deactivator, &activator, &levelButton).InstallBindings(rows.sceneContainer);
    rows.buttonsActivator = &activator;
    rows.buttonDeactivator = &deactivator;
}

// The update announcement: its popup in the map's catalogue and its step for the older lists.
void UpdateAnnouncementRow::Build(MapRows& rows) {
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    if (const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        catalog->Add(sequence::MakeNewCorvUpdatePopup(popups));
    auto& object = rows.scene.createGameObject(MapSceneNames::UpdateAnnouncementStepName);
    object.addComponent<sequence::NewCorvUpdateSequenceController>().Construct(
        rows.project.tryResolve<data::CoreDataModel>(), popups);
    object.addComponent<sequence::SequenceElementBase>();
}

void MapSequenceRow::Build(MapRows& rows) {
    sequence::SequenceManagerInstaller(rows.tasks).InstallBindings(rows.sceneContainer);
    sequence::MapSequenceInstaller(rows.tasks, MapFlightAssets(rows.project)->Default(), DecorationTutorial(rows))
        .InstallBindings(rows.sceneContainer);
    sequence::MapSequenceFreezeMiddleManInstaller(rows.tasks).InstallBindings(rows.sceneContainer);
    // The level button is locked while the run has something to show.
    const auto controller = rows.sceneContainer.resolve<sequence::MapSequenceController>();
    for (size_t i = 0; i < rows.scene.rootCount(); ++i)
        for (auto* button : rows.scene.root(i).getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == MapSceneNames::PlayButtonName)
                button->gameObject().addComponent<sequence::MapButtonEffectedBySequence>().Construct(*controller);
    // The boot's checker activates the map without the scene loader, which then reports no load:
    // the run starts here as after a load with no scene before it, the flyer group first.
    const auto loader = rows.project.tryResolve<systems::SceneLoader>();
    if (loader && loader->IsLoading()) return;
    const systems::SceneLoadEventArgs fromBoot("", systems::SceneNames::Map);
    rows.sceneContainer.resolve<sequence::FeaturesWithFlyerSequenceController>()->OnSceneLoaded(fromBoot);
    controller->OnSceneLoaded(fromBoot);
}

}  // namespace ombrix::map
