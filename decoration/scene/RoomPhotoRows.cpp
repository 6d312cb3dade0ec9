#include "decoration/scene/RoomPhotoRows.h"

// The map's room photos and sharing: the photo component that answers the map's photo port (its
// test capture beside it), the share component over the device's share chooser (a recorded
// stand-in that gives the focus back a frame later, unless the run binds another) and the two
// share views in the map's popup catalogue. The rating
// offer after a finished room, heard after the room loader, so it sees the room the loader left
// current; the rating record in the application's container. The meta rewards' service and its
// two steps, on objects of their own for the map's lists.
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/CameraToTexture.h"
#include "decoration/photos/NativeShare.h"
#include "decoration/photos/SharePopups.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/rateus/ConceptFinishedOpenRateUsPopup.h"
#include "decoration/rateus/RateUs.h"
#include "decoration/rateus/RateUsInitializerInstaller.h"
#include "decoration/rewards/MetaRewardSteps.h"
#include "decoration/rewards/MetaRewardSystemInstaller.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "map/ports/ICameraToTexture.h"
#include "map/ports/IConceptLoader.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/di/SignalBus.h"
#include "platform/services/ShareChooser.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

namespace {

namespace deco = ombrix::decoration;

deco::MainCameraLookup RoomPhotoMainCamera(map::MapRows& rows) {
    const auto exchanger = rows.sceneContainer.tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    return [exchanger]() -> const platform::Camera* { return exchanger ? exchanger->GetMainCamera() : nullptr; };
}

void RoomPhotoCameraRow(map::MapRows& rows) {
    auto& object = rows.scene.createGameObject(RoomPhotoRowNames::CameraToTexture);
    auto& photo = object.addComponent<deco::CameraToTexture>();
    photo.Construct(RoomPhotoMainCamera(rows));
    object.addComponent<deco::CameraToTextureTester>();
    rows.sceneContainer.bindInstance<ombrix::map::ICameraToTexture>(
        std::shared_ptr<ombrix::map::ICameraToTexture>(std::shared_ptr<void>{}, &photo));
}

void RoomPhotoShareRow(map::MapRows& rows) {
    auto chooser = rows.project.tryResolve<platform::services::IShareChooser>();
    if (!chooser) {
        chooser = std::make_shared<platform::services::RecordedShareChooser>(rows.tasks);
        rows.project.bindInstance<platform::services::IShareChooser>(chooser);
    }
    auto& share = rows.scene.createGameObject(RoomPhotoRowNames::NativeShare).addComponent<deco::NativeShare>();
    // The share camera shows what the main camera shows.
    share._camera = RoomPhotoMainCamera(rows)();
    share.Construct(rows.project.resolve<platform::SignalBus>().get(), chooser);
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    if (!catalog) return;
    const deco::ShareButtonServices services{popups, rows.project.resolve<platform::SignalBus>().get(),
                                             rows.project.tryResolve<deco::ConceptDataModel>()};
    const auto holder = rows.project.tryResolve<deco::ConceptReferenceHolder>();
    catalog->Add(deco::MakeShareRoomPopup(services, holder));
    catalog->Add(deco::MakeShareMottoPopup(services, holder));
}

void RoomPhotoRateUsRow(map::MapRows& rows) {
    rows.project.bindInstanceIfAbsent(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &rows.tasks));
    deco::RateUsInitializerInstaller().InstallBindings(rows.project);
    (void)rows.project.resolve<deco::RateUsInitializer>();
    auto& trigger = rows.scene.createGameObject(RoomPhotoRowNames::RateUsTrigger)
                        .addComponent<deco::ConceptFinishedOpenRateUsPopup>();
    trigger._popupDelayTime = RoomPhotoRowNames::RateUsDelay;
    trigger.Construct(rows.project.tryResolve<ombrix::data::CoreDataModel>(),
                      rows.project.tryResolve<deco::ConceptDataModel>(),
                      rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>(),
                      *rows.project.resolve<platform::SignalBus>());
}

void RoomPhotoMetaRewardRow(map::MapRows& rows) {
    namespace flights = ombrix::economy::flights;
    deco::MetaRewardSystemInstaller().InstallBindings(rows.sceneContainer);
    const auto controller = rows.sceneContainer.resolve<ombrix::gameplay::integration::MetaRewardController>();
    const auto loader = rows.sceneContainer.tryResolve<ombrix::map::IConceptLoader>();
    auto& give = rows.scene.createGameObject(RoomPhotoRowNames::GiveMetaReward);
    give.addComponent<deco::GiveMetaReward>().Construct(controller, loader);
    give.addComponent<ombrix::map::sequence::SequenceElementBase>();
    auto& chest = rows.scene.createGameObject(RoomPhotoRowNames::MetaRewardChestClaim);
    auto& claim = chest.addComponent<deco::MetaRewardChestClaim>();
    auto assets = rows.project.tryResolve<flights::InOutAssets>();
    if (!assets) {
        assets = std::make_shared<flights::InOutAssets>();
        rows.project.bindInstance(assets);
    }
    claim.conceptChestInOutController = assets->Default();
    claim.Construct(controller, rows.sceneContainer.tryResolve<flights::InOutControllerReferences>(), loader);
    chest.addComponent<ombrix::map::sequence::SequenceElementBase>();
}

}  // namespace

void RoomPhotoRows(map::MapRows& rows) {
    RoomPhotoCameraRow(rows);
    RoomPhotoShareRow(rows);
    RoomPhotoRateUsRow(rows);
    RoomPhotoMetaRewardRow(rows);
}

}  // namespace ombrix::decoration
