/*
 * Registers the offer system's parts so that they find each other through the container, and later
 * builds the map's side from what the project container holds. Small templates bind what the kinds
 * have in common, so a new kind needs its own entry in each list: records, models, converters,
 * controllers, holder and event handlers, plus its popup on the map. Most factories resolve their
 * dependencies only when they run, but the event handlers are made before the installation ends,
 * so all they need must be bound by then. The map part looks up most services as optional and goes
 * on without those it does not find.
 */
#include "offers/system/OfferSystemInstaller.h"

#include <stdexcept>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/sequence/NewSequenceElement.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "offers/composition/EventHandlerResolver.h"
#include "offers/composition/OfferSystemMapSceneInstaller.h"
#include "offers/composition/OffersEventHandlers.h"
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
#include "platform/di/SignalBus.h"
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

// Shared by the factories below: one instance for the whole container, made without waiting for
// somebody to ask for it.
const platform::BindOptions kEagerSingle{{}, platform::BindLifetime::Single, true};

// The provider is made right here and not in a factory, so its model exists as soon as the binding
// returns. Provider and model are bound separately: users of the state resolve the model alone and
// need not know how it is stored.
template <class Provider>
void BindOfferFile(platform::DiContainer& container) {
    const auto provider = std::make_shared<Provider>();
    container.bindInstance(provider);
    container.bindInstance(provider->Model);
}

// Collects the services that every kind's controller takes. The values are matched to the fields
// by position, so their order must follow the struct's. The tutorials initializer and the core
// data may be absent and are then passed on as null; the other four have to be bound before the
// first controller is made.
OfferControllerServices ControllerServices(platform::DiContainer& owner) {
    return {owner.resolve<TierManager>(),
            owner.resolve<Clock>(),
            owner.tryResolve<map::tutorials::TutorialsContainerRemoteInitializer>(),
            owner.tryResolve<data::CoreDataModel>(),
            owner.resolve<OffersDataModel>(),
            owner.resolve<OffersNotificationDataModel>()};
}

// One kind's record: its loader (started now, awaited by nobody) and its own record copy, which
// writes the copy from the shipped record on a first start.
template <class Initializer, class CurrentProvider>
void BindKindRecord(platform::DiContainer& container, const config::ConfigRecordRow& row) {
    config::BindConfigRecord<Initializer>(container, row);
    // The row is captured by value because the factory can run after this function has returned,
    // when the reference might no longer be valid.
    container.bindFactory<CurrentProvider>(
        [row](platform::DiContainer&) { return std::make_shared<CurrentProvider>(config::MakePathData(row)); },
        kEagerSingle);
}

// The initializer, the record copy and the row on one line must belong to the same kind; the row
// is what ties the loader and the copy to the same record.
void BindRemoteData(platform::DiContainer& container) {
    BindKindRecord<BuyOneGetTwoInitializer, BuyOneGetTwoCurrentDataProvider>(container, BuyOneGetTwoRecordRow);
    BindKindRecord<ChooseOneInitializer, ChooseOneCurrentDataProvider>(container, ChooseOneRecordRow);
    BindKindRecord<EnchantedPathInitializer, EnchantedPathCurrentDataProvider>(container, EnchantedPathRecordRow);
    BindKindRecord<GrowingInitializer, GrowingCurrentDataProvider>(container, GrowingRecordRow);
    BindKindRecord<PickOneBuyAllInitializer, PickOneBuyAllCurrentDataProvider>(container, PickOneBuyAllRecordRow);
    BindKindRecord<TraditionalInitializer, TraditionalCurrentDataProvider>(container, TraditionalRecordRow);
}

// Each model is the very object its provider loaded and saves.
void BindModels(platform::DiContainer& container) {
    BindOfferFile<OffersDataProvider>(container);
    BindOfferFile<OffersNotificationDataProvider>(container);
    BindOfferFile<OffersSequenceDataProvider>(container);
    BindOfferFile<BuyOneGetTwoDataProvider>(container);
    BindOfferFile<ChooseOneDataProvider>(container);
    BindOfferFile<EnchantedPathDataProvider>(container);
    BindOfferFile<GrowingDataProvider>(container);
    BindOfferFile<PickOneBuyAllDataProvider>(container);
    BindOfferFile<TraditionalDataProvider>(container);
}

// Before the holder: a start from the offer notification is counted before the run's offer is
// chosen.
void BindLocalNotificationOffersManager(platform::DiContainer& container) {
    container.bindFactory<LocalNotificationOffersManager>(
        [](platform::DiContainer& owner) {
            return std::make_shared<LocalNotificationOffersManager>(
                owner.resolve<Clock>(), owner.resolve<OffersNotificationDataModel>(),
                owner.tryResolve<notifications::INotificationCenter>());
        },
        kEagerSingle);
}

// Takes a function that makes the map button, not the button itself, so the button is only built
// when the converter is. The record copy comes from the container, so it is the same instance that
// other users of that kind's record get.
template <class Converter, class CurrentProvider>
void BindConverter(platform::DiContainer& container, std::shared_ptr<const platform::GameObject> (*mapButton)()) {
    container.bindFactory<Converter>(
        [mapButton](platform::DiContainer& owner) {
            return std::make_shared<Converter>(owner.resolve<CurrentProvider>(), mapButton());
        },
        kEagerSingle);
}

void BindDataConverters(platform::DiContainer& container) {
    BindConverter<BuyOneGetTwoDataConverter, BuyOneGetTwoCurrentDataProvider>(container, &MakeBuyOneGetTwoMapButton);
    BindConverter<ChooseOneDataConverter, ChooseOneCurrentDataProvider>(container, &MakeChooseOneMapButton);
    // The enchanted path's converter reads the start tier from the kind's saved model.
    container.bindFactory<EnchantedPathDataConverter>(
        [](platform::DiContainer& owner) {
            return std::make_shared<EnchantedPathDataConverter>(owner.resolve<EnchantedPathCurrentDataProvider>(),
                                                                owner.resolve<EnchantedPathDataModel>(),
                                                                MakeEnchantedPathMapButton());
        },
        kEagerSingle);
    BindConverter<GrowingDataConverter, GrowingCurrentDataProvider>(container, &MakeGrowingMapButton);
    BindConverter<PickOneBuyAllDataConverter, PickOneBuyAllCurrentDataProvider>(container, &MakePickOneBuyAllMapButton);
    BindConverter<TraditionalDataConverter, TraditionalCurrentDataProvider>(container, &MakeTraditionalMapButton);
}

// The container hands out a single converter and a single model per kind, so the controller works
// on the same objects as the holder and the event handlers, and a change made through one is seen
// by the others.
template <class Controller, class Converter, class Model>
void BindController(platform::DiContainer& container) {
    container.bindFactory<Controller>(
        [](platform::DiContainer& owner) {
            return std::make_shared<Controller>(ControllerServices(owner), owner.resolve<Converter>(),
                                                owner.resolve<Model>());
        },
        kEagerSingle);
}

void BindControllers(platform::DiContainer& container) {
    BindController<BuyOneGetTwoController, BuyOneGetTwoDataConverter, BuyOneGetTwoDataModel>(container);
    BindController<ChooseOneController, ChooseOneDataConverter, ChooseOneDataModel>(container);
    BindController<EnchantedPathController, EnchantedPathDataConverter, EnchantedPathDataModel>(container);
    BindController<GrowingController, GrowingDataConverter, GrowingDataModel>(container);
    BindController<PickOneBuyAllController, PickOneBuyAllDataConverter, PickOneBuyAllDataModel>(container);
    BindController<TraditionalController, TraditionalDataConverter, TraditionalDataModel>(container);
}

// The kind is filed under its controller's OfferType, so each kind needs a type of its own; a
// repeated one would replace the earlier entry. Controller and converter must be of the same kind,
// as the holder receives them as a pair.
template <class Controller, class Converter>
void AddKind(ActiveOfferHolder::Kinds& kinds, platform::DiContainer& owner) {
    kinds[Controller::OfferType] = {owner.resolve<Controller>(), owner.resolve<Converter>()};
}

// The offer purchase-complete popup, whose claim runs the bought kind's claim actions (they fly the
// package in) in place of the store's own landing. Only where the store's popups are listed.
void AddOfferPurchaseCompletePopup(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                                   const std::shared_ptr<OfferSystemController>& system) {
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    // Without a popup catalogue in the scene, or without this popup in it, there is nothing to
    // attach the claim to, and the function leaves everything as it was.
    if (!catalog || !catalog->LoadPopup(OffersPopupNames::OffersPurchaseCompletePopupName)) return;
    const auto assets = project.tryResolve<economy::flights::InOutAssets>();
    // The carrier and the player data are looked up by ID, since the same type can be bound more
    // than once. Each service here is optional, and the visuals are null when the flight assets
    // are not bound.
    const store::PurchasePopupServices services{
        sceneContainer.tryResolve<ui::popups::PopupManager>(),
        project.tryResolve<store::InAppCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId),
        project.tryResolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId),
        assets ? assets->Visuals() : nullptr};
    store::AddCompletePopupFlownBySeller(
        *catalog, OffersPopupNames::OffersPurchaseCompletePopupName, services, [&system](platform::GameObject& claim) {
            // The claim button's listener is given the offer system here, as it has no container
            // of its own to resolve it from in this code.
            claim.addComponent<OffersPurchaseCompleteButtonListener>()._offerSystemController = system;
        });
}

// The three parts build on each other: the system resolves the handler, and the handler resolves
// the holder. Whichever is asked for first, the container makes the ones beneath it before it.
void BindManagers(platform::DiContainer& container) {
    container.bindFactory<ActiveOfferHolder>(
        [](platform::DiContainer& owner) {
            // Resolving each kind makes its controller and converter, so all six exist before the
            // holder that picks among them is constructed.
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
            // The store alone is looked up as optional; when it is null the controller subscribes
            // to nothing, while the countdown, the tier and the map button still have their
            // system.
            return std::make_shared<OfferSystemController>(owner.tryResolve<store::IAPStore>(),
                                                           owner.resolve<TierManager>(), owner.resolve<OfferHandler>(),
                                                           owner.resolve<OffersDataModel>());
        },
        kEagerSingle);
}

// Services lists what the handler takes after the signal bus and the tier manager, and each entry
// becomes one resolve in the same order. That order must therefore match the handler's
// constructor: a kind listed with controller, converter and model gets five arguments, one listed
// without a model gets four.
template <class Handler, class... Services>
void BindEventHandler(platform::DiContainer& container) {
    container.bindFactory<Handler>(
        [](platform::DiContainer& owner) {
            return std::make_shared<Handler>(owner.resolve<platform::SignalBus>(), owner.resolve<TierManager>(),
                                             owner.resolve<Services>()...);
        },
        kEagerSingle);
}

// The six handlers are made here, during the binding, so they hear their controllers from the
// application's start, before any map exists.
void BindEventHandlers(platform::DiContainer& container) {
    BindEventHandler<BuyOneGetTwoEventHandler, BuyOneGetTwoController, BuyOneGetTwoDataConverter,
                     BuyOneGetTwoDataModel>(container);
    BindEventHandler<ChooseOneEventHandler, ChooseOneController, ChooseOneDataConverter>(container);
    BindEventHandler<EnchantedPathEventHandler, EnchantedPathController, EnchantedPathDataConverter,
                     EnchantedPathDataModel>(container);
    BindEventHandler<GrowingEventHandler, GrowingController, GrowingDataConverter, GrowingDataModel>(container);
    BindEventHandler<PickOneBuyAllEventHandler, PickOneBuyAllController, PickOneBuyAllDataConverter>(container);
    BindEventHandler<TraditionalEventHandler, TraditionalController, TraditionalDataConverter>(container);
    // Has to stay after the six bindings. Making the handlers also makes the controllers and
    // converters they take, so the signal bus, the clock and the saved models must be resolvable
    // at this point, not just once the container has started.
    EventHandlerResolver(container);
}

// The event handlers come last because they are made during their own binding and resolve what the
// earlier steps bind.
void BindMainGroup(platform::DiContainer& container) {
    BindDataConverters(container);
    BindControllers(container);
    BindManagers(container);
    BindEventHandlers(container);
}

}  // namespace

void OfferSystemProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // A second installation in the same container does nothing, so the saved models are not loaded
    // again into a second set of objects.
    if (container.hasBinding<OfferSystemController>()) return;
    // The controllers and the analytics handlers take the player's tier.
    if (!container.hasBinding<TierManager>())
        throw std::logic_error("OfferSystemProjectInstaller | TierSystemProjectInstaller must run before it");
    // Records and models go first, since making the event handlers in the main group reaches down
    // through the controllers and converters to both of them.
    BindRemoteData(container);
    BindModels(container);
    BindLocalNotificationOffersManager(container);
    BindMainGroup(container);
}

void OffersMapRow::Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                         platform::DiContainer& sceneContainer) {
    const auto system = project.tryResolve<OfferSystemController>();
    if (!system) return;
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    // Without a catalogue the scene gets no offer popups, but the sequence steps, the countdown
    // and the map button below are still made.
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>()) {
        const auto store = project.tryResolve<store::IAPStore>();
        const auto flights = project.tryResolve<economy::flights::InOutAssets>();
        catalog->Add(MakeTraditionalPopup(popups, project.tryResolve<TraditionalController>(), store, system,
                                          flights ? flights->Visuals() : nullptr));
        const auto visuals = flights ? flights->Visuals() : nullptr;
        // A kind's popup is added only if its controller is bound in the project.
        if (const auto kind = project.tryResolve<ChooseOneController>())
            catalog->Add(MakeChooseOnePopup(popups, kind, store, system, visuals));
        if (const auto kind = project.tryResolve<PickOneBuyAllController>())
            catalog->Add(MakePickOneBuyAllPopup(popups, kind, store, system, visuals));
        if (const auto kind = project.tryResolve<GrowingController>())
            catalog->Add(MakeGrowingOfferPopup(popups, kind, store, system, flights ? flights->Visuals() : nullptr));
        if (const auto kind = project.tryResolve<BuyOneGetTwoController>()) {
            // This popup also takes a bundle for its free claim. The flight references come from
            // the scene, the rest from the project, and the player data is resolved without an ID,
            // unlike the one used for the purchase-complete popup. Any of the four may be null.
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
    {
        const auto flights = project.tryResolve<economy::flights::InOutAssets>();
        // Both flight controllers are null when the flight assets are not bound; the scene
        // installer is run all the same.
        OfferSystemMapSceneInstaller installer(flights ? flights->Default() : nullptr,
                                               flights ? flights->Float() : nullptr);
        sceneContainer.install(installer);
    }
    AddEnchantedPathMapViews(project, sceneContainer, mapCanvas);

    // Each step gets its dependencies through Construct before it is bound, so whoever resolves it
    // finds it ready for use. Both steps are bound under the same base type, and only the step
    // name tells them apart.
    auto availability = std::make_shared<OffersAvailabilityControlSequenceNew>();
    availability->Construct(system);
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(availability,
                                                                   OffersAvailabilityControlSequenceNew::StepName);
    auto popupStep = std::make_shared<OffersSequenceControllerNew>();
    // The sequence state and the clock are required here, unlike the core data, which may be null.
    popupStep->Construct(project.resolve<OffersSequenceDataModel>(), system, popups,
                         project.tryResolve<data::CoreDataModel>(), project.resolve<Clock>());
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(popupStep, OffersSequenceControllerNew::StepName);

    auto& parent = ui::layout::FeatureColumnPart(mapCanvas, ui::layout::FeatureSide::Left, ParentName);
    // The button's place starts inactive, so the map does not show an empty slot before there is
    // an offer to put in it.
    parent.setActive(false);
    // The countdown and the button controller sit on their own child of the canvas and not on the
    // button's parent, so switching that parent off leaves their object alone.
    auto& holder = mapCanvas.createChild("OffersMapButtonController");
    // The one countdown of the active offer: its texts feed every offer label on the map.
    holder.addComponent<OfferPackageDurationTimer>().Construct(system);
    auto& controller = holder.addComponent<OffersMapButtonController>();
    // Set before Construct, so the parent is already known while Construct runs. The pointer does
    // not own the parent, which belongs to the map's canvas.
    controller.offersMapButtonParent = &parent;
    controller.Construct(system, sceneContainer.instantiator());
}

}  // namespace ombrix::offers
