#include "decoration/scene/DecorationMapRows.h"

#include <memory>
#include <string>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/loader/MetaInstaller.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/progress/ConceptProgressPorts.h"
#include "decoration/scene/RoomStepsInstaller.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/downloads/AssetDownloadUtil.h"
#include "map/dialogue/DialogueDatabase.h"
#include "map/dialogue/DialogueInstaller.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/dialogue/DialogueSequenceElement.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

// The dialogues: the shipped database and its checker in the map's container, the room's key
// from the saved progress unless the decoration game binds its loaded room, "Screen_Dialogue" in
// the map's catalogue, and the dialogue step for the room's dialogue-and-reward list.
void DialogueMapRow::Build(map::MapRows& rows) {
    namespace dlg = map::dialogue;
    const auto shipped = platform::ContentStore::shipped();
    dlg::DialogueInstaller(shipped ? dlg::DialogueDatabase::Read(*shipped) : nullptr)
        .InstallBindings(rows.sceneContainer);
    if (!rows.sceneContainer.hasBinding<dlg::IDialogueRoom>())
        rows.sceneContainer.bindInstance<dlg::IDialogueRoom>(
            std::make_shared<ConceptProgressDialogueRoom>(rows.project.tryResolve<ConceptDataModel>()));
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    // The map's stack builds its windows through the application's container, which does not
    // reach the map's: the template carries the screen's services.
    const dlg::DialogueScreenServices services{rows.sceneContainer.resolve<dlg::DialogueDatabase>(),
                                               rows.sceneContainer.resolve<dlg::IDialogueRoom>(), popups,
                                               rows.project.tryResolve<data::CoreDataModel>()};
    if (const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        catalog->Add(dlg::MakeDialogueScreen(&services));
    auto& object = rows.scene.createGameObject(map::MapSceneNames::DialogueStepName);
    object.addComponent<dlg::DialogueSequenceElement>().Construct(
        rows.sceneContainer.resolve<dlg::DialogueChecker>(), popups, rows.sceneContainer.resolve<dlg::IDialogueRoom>());
    object.addComponent<map::sequence::SequenceElementBase>();
}

// The current room in the world behind the map's interface, with the decoration's scene rows;
// its first-placement particles fly to the star counter.
void ConceptMapRow::Build(map::MapRows& rows) {
    namespace deco = decoration;
    auto& holder = *rows.sceneContainer.resolve<economy::flights::InOutMapTargetReferenceHolder>();
    const auto exchanger = rows.sceneContainer.tryResolve<ui::UIAndWorldCameraPosExchanger>();
    auto* camera = exchanger ? exchanger->GetMainCamera() : nullptr;
    auto& loader = rows.scene.createGameObject(deco::ConceptLoader::ObjectName).addComponent<deco::ConceptLoader>();
    auto* starTarget = holder.metaCurrencyInOutTarget.get();
    auto target =
        std::make_shared<deco::ConceptQuestParticleTargetProvider>(starTarget ? &starTarget->transform() : nullptr);
    deco::MetaInstaller(rows.project, loader, target, camera, rows.tasks).InstallBindings(rows.sceneContainer);
    const auto assets = deco::MetaInstaller::AssetLoaderOf(rows.project, rows.tasks);
    const auto catalogue = rows.project.tryResolve<deco::ConceptReferenceHolder>();
    const auto model = rows.project.tryResolve<deco::ConceptDataModel>();
    const auto content = rows.project.tryResolve<platform::ContentSystem>();
    // A run without the decoration's models or content shows no room.
    if (!assets || !catalogue || !model || !content) return;
    deco::ConceptLoaderServices services;
    services.conceptReferenceHolder = catalogue;
    services.playerData = rows.project.tryResolve<data::PlayerData>();
    services.uiPlayerData = rows.uiCopy->playerData;
    services.conceptDataModel = model;
    services.coreDataModel = rows.project.tryResolve<data::CoreDataModel>();
    services.conceptAssetLoader = assets;
    auto* bus = rows.project.resolve<platform::SignalBus>().get();
    services.signalBus = bus;
    services.appsFlyerAnalytics = rows.project.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
        systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId);
    services.roomServices.audioController = rows.project.tryResolve<audio::AudioController>();
    services.roomServices.targetProvider = target;
    services.roomServices.cameraPosExchanger = exchanger;
    services.roomServices.tutorialDataModel = rows.project.tryResolve<map::tutorials::TutorialDataModel>();
    services.roomServices.roomOnScreen = &loader;
    services.locallyAvailable = [content](const std::string& key) {
        return utilities::assets::AssetDownloadUtil::GetAssetAvailability(*content, key) ==
               utilities::assets::AssetAvailability::LocallyAvailable;
    };
    loader.Construct(std::move(services));
    // While an item's variation is chosen the map's buttons and pages are locked.
    auto& blocker = loader.gameObject().addComponent<deco::ConceptInteractionBlocker>();
    blocker.Construct(rows.buttonsActivator, rows.buttonDeactivator, bus);
    // The meta UI's slides, whose members are the map's own elements (none yet).
    auto& slides = loader.gameObject().addComponent<deco::ConceptSlideListedItems>();
    slides.Construct(&loader);
    rows.sceneContainer.bindInstance(std::shared_ptr<deco::ConceptSlideListedItems>(std::shared_ptr<void>{}, &slides));
    // The map's steps and starters see the same room, record and slides through their ports.
    rows.sceneContainer.bindInstance<map::IConceptLoader>(
        std::shared_ptr<map::IConceptLoader>(std::shared_ptr<void>{}, &loader));
    rows.sceneContainer.bindInstance<map::IConceptDataModel>(model);
    rows.sceneContainer.bindInstance<map::IConceptSlideListedItems>(
        std::shared_ptr<map::IConceptSlideListedItems>(std::shared_ptr<void>{}, &slides));
    // The testers' room cheats reach the loaded room and its place in the catalogue.
    rows.sceneContainer.bindInstance<deco::ILoadedRoom>(
        std::shared_ptr<deco::ILoadedRoom>(std::shared_ptr<void>{}, &loader));
    // The map's page is the room: the page's flat colour stops painting over it (the page still
    // takes the touches that no button takes).
    if (auto* mapCanvas = map::MapCanvas(rows))
        for (auto* image : mapCanvas->getComponentsInChildren<platform::Image>(true))
            if (image->gameObject().name() == map::MapSceneNames::PageName)
                image->setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void RoomStepsMapRow::Build(map::MapRows& rows) { RoomStepsInstaller(rows).InstallBindings(rows.sceneContainer); }

void RoomCompletionMapRow::Build(map::MapRows& rows) {
    RoomCompletionInstaller(rows).InstallBindings(rows.sceneContainer);
}

}  // namespace ombrix::decoration
