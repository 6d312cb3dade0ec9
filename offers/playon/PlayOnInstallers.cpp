/*
 * Tells the container how to build and link the play-on objects. Three installers divide the work:
 * one starts the loaders of the two records, one provides the common data model, and one builds
 * the move controller, price provider, play-on controller and analytics handler on top of them.
 * That last group resolves types bound by the other two, so its container must be able to reach
 * their bindings.
 */
#include "offers/playon/PlayOnInstallers.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/audio/AudioController.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "offers/playon/PlayOnContinue.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/IStoreOpenEventSender.h"

namespace ombrix::playon {

namespace {

namespace integration = gameplay::integration;

// Single matters for more than cost: the analytics handler connects to the events of one
// controller instance, and a press is reported only if the button calls that same instance. Eager
// has the objects built without waiting for someone to resolve them.
platform::BindOptions PlayOnSharedEager() {
    return platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};
}

// A record's loader, built with its path and started at once; its task runs on unawaited.
template <class Initializer>
void BindPlayOnRecord(platform::DiContainer& container, platform::FrameTasks* timers,
                      std::shared_ptr<config::IRemoteConfig> remoteConfig, config::PathData path) {
    // The timers pointer is captured raw and dereferenced when the factory runs, so it must be
    // non-null and alive by then. The path and the config pointer are captured by value and
    // outlast this call.
    container.bindFactory<Initializer>(
        [timers, remoteConfig, path](platform::DiContainer&) {
            auto made = std::make_shared<Initializer>(*timers, path, remoteConfig);
            // Nobody waits for the load, so whoever resolves the record may receive it before its
            // values have arrived. As the binding is Single, the load starts once rather than on
            // each resolve.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        PlayOnSharedEager());
}

}  // namespace

// The factories build on one another: the extra-move controller feeds both the price provider and
// the play-on controller, and the latter feeds the event handler. Being shared, the extra-move
// controller gives price and play-on the same state to work from.
void Match3PlayOnInstaller::InstallBindings(platform::DiContainer& container) const {
    container.bindFactory<integration::Match3PlayOnExtraMoveController>(
        [](platform::DiContainer& owner) {
            auto moves = std::make_shared<integration::Match3PlayOnExtraMoveController>();
            moves->Construct(owner.resolve<integration::PlayOnCommonDataModel>(),
                             owner.resolve<integration::PlayOnConfigInitializer>());
            return moves;
        },
        PlayOnSharedEager());
    container.bindFactory<integration::IPlayOnPriceProvider>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::Match3PlayOnPriceProvider>(
                owner.resolve<integration::PlayOnInitializer>(),
                owner.resolve<integration::Match3PlayOnExtraMoveController>());
        },
        PlayOnSharedEager());
    container.bindFactory<integration::Match3PlayOnController>(
        [](platform::DiContainer& owner) {
            // The power-up spawner is the one optional dependency here, asked for with tryResolve;
            // the others have to be bound.
            return std::make_shared<integration::Match3PlayOnController>(
                owner.resolve<integration::Match3GameplayDataController>(),
                owner.resolve<integration::Match3PlayOnExtraMoveController>(),
                owner.resolve<integration::GameStateManager>(), owner.resolve<platform::SignalBus>(),
                owner.tryResolve<gameplay::match3::PowerUpSpawner>(),
                owner.resolve<integration::PlayOnConfigInitializer>(), owner.resolve<audio::AudioController>(),
                owner.resolve<ui::popups::PopupManager>());
        },
        PlayOnSharedEager());
    // No other factory here asks for the handler, so the eager option is what gets it built and
    // connected to the controller.
    container.bindFactory<PlayOnEventHandler>(
        [](platform::DiContainer& owner) {
            auto handler = std::make_shared<PlayOnEventHandler>();
            // The store sender and the challenge controller are optional. The handler tests both
            // for null: without the first a store opening goes unreported, without the second the
            // spend event carries an empty parameter record.
            handler->Construct(owner.resolve<integration::Match3PlayOnController>(),
                               owner.tryResolve<ui::slider::IStoreOpenEventSender>(),
                               owner.resolve<platform::SignalBus>(),
                               owner.tryResolve<gameplay::loop::C7L1DSystemController>());
            return handler;
        },
        PlayOnSharedEager());
}

void PlayOnCommonInstaller::InstallBindings(platform::DiContainer& container) const {
    container.bindFactory<integration::PlayOnCommonDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<integration::PlayOnCommonDataProvider>(); },
        PlayOnSharedEager());
    // Hands out the model owned by the provider instead of creating one. The provider is Single,
    // so the continue button and the extra-move controller see the same fail count and free
    // play-on flag.
    container.bindFactory<integration::PlayOnCommonDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<integration::PlayOnCommonDataProvider>()->Model; });
}

// Both loaders get the same timers and remote config and differ only in type and default path. The
// price provider uses the first record; the extra-move and play-on controllers use the second.
void PlayOnDataModelInstaller::InstallBindings(platform::DiContainer& container) const {
    BindPlayOnRecord<integration::PlayOnInitializer>(container, timers_, remoteConfig_,
                                                     integration::PlayOnInitializer::DefaultPath());
    BindPlayOnRecord<integration::PlayOnConfigInitializer>(container, timers_, remoteConfig_,
                                                           integration::PlayOnConfigInitializer::DefaultPath());
}

}  // namespace ombrix::playon
