#include "offers/system/OfferSystemInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/sequence/NewSequenceElement.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/OfferKindScreens.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/kinds/TraditionalScreens.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferHandler.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersMapButtonController.h"
#include "offers/system/OffersNotification.h"
#include "offers/system/OffersSequenceDataModel.h"
#include "offers/system/OffersSequenceSteps.h"
#include "offers/system/TierManager.h"
#include "offers/views/BuyOneGetTwoViews.h"
#include "offers/views/EnchantedPathPopup.h"
#include "offers/views/GrowingViews.h"
#include "offers/views/OfferClaimActions.h"
#include "offers/views/OfferViews.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/purchase/PurchaseCompletePopups.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

using Clock = utilities::common::IDateTimeNowProvider;

const platform::BindOptions kEagerSingle{{}, platform::BindLifetime::Single, true};

template <class Provider>
void BindOfferFile(platform::DiContainer& container) {
    const auto provider = std::make_shared<Provider>();
    container.bindInstance(provider);
    container.bindInstance(provider->Model);
}

OfferControllerServices ControllerServices(platform::DiContainer& owner) {
    return {owner.resolve<TierManager>(),
            owner.resolve<Clock>(),
            owner.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>(),
            owner.tryResolve<data::CoreDataModel>(),
            owner.resolve<OffersDataModel>(),
            owner.resolve<OffersNotificationDataModel>()};
}

void BindTraditionalKind(platform::DiContainer& container) {
    config::BindConfigRecord<TraditionalInitializer>(container, TraditionalRecordRow);
    container.bindFactory<TraditionalCurrentDataProvider>(
        [](platform::DiContainer&) {
            return std::make_shared<TraditionalCurrentDataProvider>(config::MakePathData(TraditionalRecordRow));
        },
        kEagerSingle);
    container.bindFactory<TraditionalDataConverter>(
        [](platform::DiContainer& owner) {
            return std::make_shared<TraditionalDataConverter>(owner.resolve<TraditionalCurrentDataProvider>(),
                                                              MakeTraditionalMapButton());
        },
        kEagerSingle);
    BindOfferFile<TraditionalDataProvider>(container);
    container.bindFactory<TraditionalController>(
        [](platform::DiContainer& owner) {
            return std::make_shared<TraditionalController>(ControllerServices(owner),
                                                           owner.resolve<TraditionalDataConverter>(),
                                                           owner.resolve<TraditionalDataModel>());
        },
        kEagerSingle);
}

// One list-selling kind: its record's loader, its own record copy, converter (with its map
// button), saved model and controller.
template <class Initializer, class CurrentProvider, class Converter, class FileProvider, class Model, class Controller>
void BindOrderListKind(platform::DiContainer& container, const config::ConfigRecordRow& row,
                       std::shared_ptr<const platform::GameObject> (*mapButton)()) {
    config::BindConfigRecord<Initializer>(container, row);
    container.bindFactory<CurrentProvider>(
        [row](platform::DiContainer&) { return std::make_shared<CurrentProvider>(config::MakePathData(row)); },
        kEagerSingle);
    container.bindFactory<Converter>(
        [mapButton](platform::DiContainer& owner) {
            return std::make_shared<Converter>(owner.resolve<CurrentProvider>(), mapButton());
        },
        kEagerSingle);
    BindOfferFile<FileProvider>(container);
    container.bindFactory<Controller>(
        [](platform::DiContainer& owner) {
            return std::make_shared<Controller>(ControllerServices(owner), owner.resolve<Converter>(),
                                                owner.resolve<Model>());
        },
        kEagerSingle);
}

// The enchanted path's converter reads the start tier from the kind's saved model.
void BindEnchantedPathKind(platform::DiContainer& container) {
    config::BindConfigRecord<EnchantedPathInitializer>(container, EnchantedPathRecordRow);
    container.bindFactory<EnchantedPathCurrentDataProvider>(
        [](platform::DiContainer&) {
            return std::make_shared<EnchantedPathCurrentDataProvider>(config::MakePathData(EnchantedPathRecordRow));
        },
        kEagerSingle);
    BindOfferFile<EnchantedPathDataProvider>(container);
    container.bindFactory<EnchantedPathDataConverter>(
        [](platform::DiContainer& owner) {
            return std::make_shared<EnchantedPathDataConverter>(owner.resolve<EnchantedPathCurrentDataProvider>(),
                                                                owner.resolve<EnchantedPathDataModel>(),
                                                                MakeEnchantedPathMapButton());
        },
        kEagerSingle);
    container.bindFactory<EnchantedPathController>(
        [](platform::DiContainer& owner) {
            return std::make_shared<EnchantedPathController>(ControllerServices(owner),
                                                             owner.resolve<EnchantedPathDataConverter>(),
                                                             owner.resolve<EnchantedPathDataModel>());
        },
        kEagerSingle);
}

template <class Controller, class Converter>
void AddKind(ActiveOfferHolder::Kinds& kinds, platform::DiContainer& owner) {
    kinds[Controller::OfferType] = {owner.resolve<Controller>(), owner.resolve<Converter>()};
}

// The offer purchase-complete popup, whose claim runs the bought kind's claim actions (they fly the
// package in) in place of the store's own landing. Only where the store's popups are listed.
void AddOfferPurchaseCompletePopup(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                                   const std::shared_ptr<OfferSystemController>& system) {
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    if (!catalog || !catalog->LoadPopup(OffersPopupNames::OffersPurchaseCompletePopupName)) return;
    const auto assets = project.tryResolve<economy::flights::InOutAssets>();
    const store::PurchasePopupServices services{
        sceneContainer.tryResolve<ui::popups::PopupManager>(),
        project.tryResolve<store::InAppCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId),
        project.tryResolve<data::PlayerData>("UIPlayerData"), assets ? assets->Visuals() : nullptr};
    store::AddCompletePopupFlownBySeller(
        *catalog, OffersPopupNames::OffersPurchaseCompletePopupName, services, [&system](platform::GameObject& claim) {
            claim.addComponent<OffersPurchaseCompleteButtonListener>()._offerSystemController = system;
        });
}

}  // namespace

void OfferSystemProjectInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<OfferSystemController>()) return;
    BindOfferFile<OffersDataProvider>(container);
    BindOfferFile<OffersNotificationDataProvider>(container);
    BindOfferFile<OffersSequenceDataProvider>(container);
    BindOfferFile<TierDataProvider>(container);
    container.bindInstance(std::make_shared<TierManager>(container.resolve<TierDataModel>()));
    BindTraditionalKind(container);
    BindOrderListKind<BuyOneGetTwoInitializer, BuyOneGetTwoCurrentDataProvider, BuyOneGetTwoDataConverter,
                      BuyOneGetTwoDataProvider, BuyOneGetTwoDataModel, BuyOneGetTwoController>(
        container, BuyOneGetTwoRecordRow, &MakeBuyOneGetTwoMapButton);
    BindEnchantedPathKind(container);
    BindOrderListKind<ChooseOneInitializer, ChooseOneCurrentDataProvider, ChooseOneDataConverter, ChooseOneDataProvider,
                      ChooseOneDataModel, ChooseOneController>(container, ChooseOneRecordRow, &MakeChooseOneMapButton);
    BindOrderListKind<PickOneBuyAllInitializer, PickOneBuyAllCurrentDataProvider, PickOneBuyAllDataConverter,
                      PickOneBuyAllDataProvider, PickOneBuyAllDataModel, PickOneBuyAllController>(
        container, PickOneBuyAllRecordRow, &MakePickOneBuyAllMapButton);
    BindOrderListKind<GrowingInitializer, GrowingCurrentDataProvider, GrowingDataConverter, GrowingDataProvider,
                      GrowingDataModel, GrowingController>(container, GrowingRecordRow, &MakeGrowingMapButton);
    // Before the holder: a start from the offer notification is counted before the run's offer
    // is chosen.
    container.bindFactory<LocalNotificationOffersManager>(
        [](platform::DiContainer& owner) {
            return std::make_shared<LocalNotificationOffersManager>(
                owner.resolve<Clock>(), owner.resolve<OffersNotificationDataModel>(),
                owner.tryResolve<notifications::INotificationCenter>());
        },
        kEagerSingle);
    container.bindFactory<ActiveOfferHolder>(
        [](platform::DiContainer& owner) {
            ActiveOfferHolder::Kinds kinds;
            AddKind<BuyOneGetTwoController, BuyOneGetTwoDataConverter>(kinds, owner);
            AddKind<ChooseOneController, ChooseOneDataConverter>(kinds, owner);
            AddKind<EnchantedPathController, EnchantedPathDataConverter>(kinds, owner);
            AddKind<GrowingController, GrowingDataConverter>(kinds, owner);
            AddKind<PickOneBuyAllController, PickOneBuyAllDataConverter>(kinds, owner);
            AddKind<TraditionalController, TraditionalDataConverter>(kinds, owner);
            return std::make_shared<ActiveOfferHolder>(
                std::move(kinds),
                ActiveOfferHolder::Services{owner.resolve<OffersDataModel>(), owner.resolve<TierDataModel>(),
                                            owner.resolve<TierManager>(), owner.resolve<OffersSequenceDataModel>(),
                                            owner.resolve<Clock>(), owner.tryResolve<data::CoreDataModel>()});
        },
        kEagerSingle);
    container.bindFactory<OfferHandler>(
        [](platform::DiContainer& owner) { return std::make_shared<OfferHandler>(owner.resolve<ActiveOfferHolder>()); },
        kEagerSingle);
    container.bindFactory<OfferSystemController>(
        [](platform::DiContainer& owner) {
            return std::make_shared<OfferSystemController>(owner.tryResolve<store::IAPStore>(),
                                                           owner.resolve<TierManager>(), owner.resolve<OfferHandler>(),
                                                           owner.resolve<OffersDataModel>());
        },
        kEagerSingle);
}

void OffersMapRow::Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                         platform::DiContainer& sceneContainer) {
    const auto system = project.tryResolve<OfferSystemController>();
    if (!system) return;
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>()) {
        const auto store = project.tryResolve<store::IAPStore>();
        const auto flights = project.tryResolve<economy::flights::InOutAssets>();
        catalog->Add(MakeTraditionalPopup(popups, project.tryResolve<TraditionalController>(), store, system,
                                          flights ? flights->Visuals() : nullptr));
        const auto visuals = flights ? flights->Visuals() : nullptr;
        if (const auto kind = project.tryResolve<ChooseOneController>())
            catalog->Add(MakeChooseOnePopup(popups, kind, store, system, visuals));
        if (const auto kind = project.tryResolve<PickOneBuyAllController>())
            catalog->Add(MakePickOneBuyAllPopup(popups, kind, store, system, visuals));
        if (const auto kind = project.tryResolve<GrowingController>())
            catalog->Add(MakeGrowingOfferPopup(popups, kind, store, system, flights ? flights->Visuals() : nullptr));
        if (const auto kind = project.tryResolve<BuyOneGetTwoController>()) {
            BuyOneGetTwoFreeButtonListener::Services claim;
            claim.defaultInOutController = flights ? flights->Default() : nullptr;
            claim.visuals = flights ? flights->Visuals() : nullptr;
            claim.references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>();
            claim.playerData = project.tryResolve<data::PlayerData>();
            catalog->Add(MakeBuyOneGetTwoOfferPopup(popups, kind, store, system, std::move(claim)));
        }
    }
    OfferMapButtonParts::Register(sceneContainer);
    AddOfferPurchaseCompletePopup(project, sceneContainer, system);
    OffersMapClaimActions::Build(project, sceneContainer);
    AddEnchantedPathMapViews(project, sceneContainer, mapCanvas);

    auto availability = std::make_shared<OffersAvailabilityControlSequenceNew>();
    availability->Construct(system);
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(availability,
                                                                   OffersAvailabilityControlSequenceNew::StepName);
    auto popupStep = std::make_shared<OffersSequenceControllerNew>();
    popupStep->Construct(project.resolve<OffersSequenceDataModel>(), system, popups,
                         project.tryResolve<data::CoreDataModel>(), project.resolve<Clock>());
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(popupStep, OffersSequenceControllerNew::StepName);

    auto& parent = ui::layout::FeatureColumnPart(mapCanvas, ui::layout::FeatureSide::Left, ParentName);
    parent.setActive(false);
    auto& holder = mapCanvas.createChild("OffersMapButtonController");
    // The one countdown of the active offer: its texts feed every offer label on the map.
    holder.addComponent<OfferPackageDurationTimer>().Construct(system);
    auto& controller = holder.addComponent<OffersMapButtonController>();
    controller.offersMapButtonParent = &parent;
    controller.Construct(system, sceneContainer.instantiator());
}

}  // namespace ombrix::offers
