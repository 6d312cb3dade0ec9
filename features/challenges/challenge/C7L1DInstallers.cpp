/*
 * Registers the challenge's objects in the dependency container at two levels and ties its events
 * to the rest of the application. The project installer binds the long-lived objects, and the game
 * installer adds scene objects that resolve the same rules controller. Controller events flow
 * outward through the handler to the signal bus and the analytics service, while a level quit
 * flows inward and can end the run. In the game scene, the first input and a quit switch one play
 * flag. Factories resolve their dependencies only when they run, so the order of bindings matters
 * only for the one explicit resolve.
 */
#include "features/challenges/challenge/C7L1DInstallers.h"

#include <utility>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DPlayOn.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "features/challenges/challenge/C7L1DTimers.h"
#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/loop/ports/C7L1DLevelFlow.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::features::challenges {

namespace {

namespace ev = systems::analytics::analyticsevent;

// The container that runs the factory is handed to `make` as `owner`. `make` is copied into the
// stored lambda, so it should capture by value: the installer's locals are gone by the time a
// later call runs it.
template <class T, class Make>
void BindChallengeEager(platform::DiContainer& container, Make make) {
    platform::BindOptions options;
    options.eager = true;
    container.bindFactory<T>([make](platform::DiContainer& owner) { return make(owner); }, options);
}

// The level steps' view of the challenge in one game scene.
class C7L1DGameLevelFlow final : public gameplay::loop::C7L1DLevelFlow {
public:
    C7L1DGameLevelFlow(std::shared_ptr<C7L1DSystemController> controller,
                       std::shared_ptr<C7L1DGamePlayStateController> gamePlayState)
        : controller_(std::move(controller)), gamePlayState_(std::move(gamePlayState)) {}

    bool IsAtPlayingState() const override { return controller_->IsAtPlayingState(); }
    bool IsAtLoseState() const override { return controller_->IsAtLoseState(); }
    bool IsAtFinishState() const override { return controller_->IsAtFinishState(); }
    // Asks the model's UI state, not the controller's IsAtPlayingState, so the two answers need
    // not agree.
    bool IsUIStatePlaying() const override { return controller_->model()->CurrentUIState() == C7L1DState::Playing; }
    // Writes to the same play-state controller that C7L1DGameplayEventHandler drives, so level
    // steps and input events share one flag.
    void SetCurrentGameplayStatePlay(bool state) override { gamePlayState_->SetCurrentGameplayStatePlay(state); }
    void MapButtonShowControl() override { gamePlayState_->MapButtonShowControl(); }
    void TryIncreaseCurrentStage() override { controller_->TryIncreaseCurrentStage(); }
    void LoseChallenge() override { controller_->LoseChallenge(); }
    std::string MainScreenName() const override { return controller_->dataProvider()->GetPopupNames().MainScreeName; }
    std::string WinScreenName() const override { return controller_->dataProvider()->GetPopupNames().WinScreenName; }

private:
    std::shared_ptr<C7L1DSystemController> controller_;
    std::shared_ptr<C7L1DGamePlayStateController> gamePlayState_;
};

}  // namespace

void C7L1DProjectInstaller::InstallBindings(platform::DiContainer& container) {
    // The time provider is optional, so the helper may be built with null.
    BindChallengeEager<C7L1DDateTimeHelper>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DDateTimeHelper>(owner.tryResolve<utilities::common::IDateTimeNowProvider>());
    });
    // A local copy, because naming `_seed` inside the lambda would capture `this` and tie the
    // factory to the installer's lifetime.
    const auto seed = _seed;
    // The test is on the optional, so a given seed of 0 still counts and yields the constant
    // itself. A seed of 1 flips the lowest bit and yields 0xC71D0000C71C. A negative seed wraps to
    // its unsigned 64-bit value first.
    BindChallengeEager<C7L1DRandom>(container, [seed](platform::DiContainer&) {
        // Its own stream, apart from the boards': the challenge's draws do not move the levels'.
        return std::make_shared<C7L1DRandom>(seed ? static_cast<uint64_t>(*seed) ^ 0xC71D0000C71Dull
                                                  : C7L1DRandom::DeviceSeed());
    });
    // Resolves the model and the system data provider, which are bound further down. This works
    // only while the factory is stored here and run later.
    BindChallengeEager<C7L1DActivationController>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DActivationController>(
            owner.resolve<C7L1DDataModel>(), owner.resolve<C7L1DDateTimeHelper>(),
            owner.resolve<C7L1DSystemDataProvider>(), owner.resolve<C7L1DRandom>());
    });
    const auto keys = _localizationKeySo;
    const auto names = _popupNamesSo;
    BindChallengeEager<C7L1DSystemDataProvider>(container, [keys, names](platform::DiContainer& owner) {
        return std::make_shared<C7L1DSystemDataProvider>(owner.resolve<C7L1DInitializer>(), keys, names);
    });
    // The core data model is the one optional dependency here; the other four are resolved as
    // required.
    BindChallengeEager<C7L1DSystemController>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DSystemController>(
            owner.resolve<C7L1DActivationController>(), owner.resolve<C7L1DDataModel>(),
            owner.resolve<C7L1DSystemDataProvider>(), owner.tryResolve<data::CoreDataModel>(),
            owner.resolve<C7L1DDateTimeHelper>());
    });
    // Lets gameplay code ask for the rules by its own base type. The factory upcasts the
    // controller resolved above, so this key shares ownership of it and builds no second one.
    BindChallengeEager<gameplay::loop::C7L1DSystemController>(container, [](platform::DiContainer& owner) {
        return std::static_pointer_cast<gameplay::loop::C7L1DSystemController>(owner.resolve<C7L1DSystemController>());
    });
    // Has to be bound before the explicit resolve below, which reaches it through the handler, the
    // controller and the system data provider.
    config::BindConfigRecord<C7L1DInitializer>(container, C7L1DRow);
    BindChallengeEager<C7L1DDataProvider>(container,
                                          [](platform::DiContainer&) { return std::make_shared<C7L1DDataProvider>(); });
    // Hands out the pointer the provider holds instead of building a model, so writers and
    // listeners that resolve this type meet on the provider's object.
    BindChallengeEager<C7L1DDataModel>(
        container, [](platform::DiContainer& owner) { return owner.resolve<C7L1DDataProvider>()->Model; });
    BindChallengeEager<C7L1DEventHandler>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DEventHandler>(
            owner.tryResolve<platform::SignalBus>(), owner.resolve<C7L1DSystemController>(),
            owner.tryResolve<data::CoreDataModel>(), owner.tryResolve<ev::IAnalyticsEvent>());
    });
    // Stays below the bindings its chain needs: controller, activation, data provider, initializer
    // and model. The optional bus, core model and analytics service are also looked up now, so one
    // bound later would remain null in the handler.
    container.resolve<C7L1DEventHandler>();
    // The play-on offer of a lost level shows the run's stage while one is played.
    BindChallengeEager<playon::IPlayOnChallenge>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DPlayOnLoss>(owner.resolve<C7L1DDataModel>());
    });
}

// The controller must not be null, since its events are connected without a check; the other three
// may be. The lambdas capture `this`, so the connections must not outlive the handler, which is
// why the destructor disposes too.
C7L1DEventHandler::C7L1DEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<C7L1DSystemController> controller,
                                     std::shared_ptr<data::CoreDataModel> coreDataModel,
                                     std::shared_ptr<ev::IAnalyticsEvent> analyticsEvent)
    : _signalBus(std::move(signalBus)),
      _controller(std::move(controller)),
      _coreDataModel(std::move(coreDataModel)),
      _analyticsEvent(std::move(analyticsEvent)) {
    // Captures nothing and is copied into both popup lambdas, which outlive this constructor. A
    // source of "map" gives popup_source "map" and popup_name "Challenge7Level1D", with empty
    // number lists, not null ones.
    const auto popupLists = [](const std::string& source) {
        auto texts = std::make_shared<ev::EventListsData::TextList>(
            ev::EventListsData::TextList{{"popup_source", source}, {"popup_name", "Challenge7Level1D"}});
        return std::make_shared<ev::EventListsData>(std::move(texts), std::make_shared<ev::EventListsData::LongList>(),
                                                    std::make_shared<ev::EventListsData::DoubleList>());
    };
    connections_.push_back(_controller->OnC7L1DPopupOpenAction.connect([this, popupLists](const std::string& source) {
        if (!_signalBus) return;
        signals::IAnalyticPopupEvents::PopupOpen open;
        open.EventListsData = popupLists(source);
        _signalBus->Fire(open);
    }));
    connections_.push_back(_controller->OnC7L1DPopupClickAction.connect([this, popupLists](const std::string& source) {
        if (!_signalBus) return;
        signals::IAnalyticPopupEvents::PopupClick click;
        click.EventListsData = popupLists(source);
        _signalBus->Fire(click);
    }));
    connections_.push_back(
        _controller->OnC7L1DEarnVirtualCurrencyAction.connect([this](const data::ConsumableData& consumableData) {
            if (!_signalBus) return;
            signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
            earned.Source = EarnSource;
            // The argument is a reference lent for the duration of the call, so the signal carries
            // the result of Copy() instead.
            earned.ConsumableData = consumableData.Copy();
            earned.EventListsData = std::make_shared<ev::EventListsData>(
                std::make_shared<ev::EventListsData::TextList>(), std::make_shared<ev::EventListsData::LongList>(),
                std::make_shared<ev::EventListsData::DoubleList>());
            _signalBus->Fire(earned);
        }));
    // Finish and lose go straight to the analytics service and not over the bus, so they are still
    // sent when there is no bus.
    connections_.push_back(_controller->OnC7L1DFinishAction.connect([this] { SendLevelEvent(FinishEvent); }));
    connections_.push_back(_controller->OnC7L1DLoseAction.connect([this] { SendLevelEvent(LoseEvent); }));
    if (_signalBus)
        levelQuit_ = _signalBus->Subscribe<signals::SignalLevelQuit>([this](const signals::SignalLevelQuit& signal) {
            // Both tests must hold. A won level leaves the run alone, and outside the playing
            // state there is no run to lose, so a quit after the loss does not call LoseChallenge
            // again.
            if (!signal.isGameWin && _controller->IsAtPlayingState()) _controller->LoseChallenge();
        });
}

// Can run twice, once explicitly and once from the destructor, so each step must accept that
// nothing is left to release.
void C7L1DEventHandler::Dispose() {
    connections_.clear();
    levelQuit_.unsubscribe();
}

// Needs both the service and the core model, because the event describes the current level; if
// either is null, nothing is sent.
void C7L1DEventHandler::SendLevelEvent(const char* name) const {
    if (!_analyticsEvent || !_coreDataModel) return;
    using platform::services::AnalyticsSdk;
    const data::CoreDataModel& core = *_coreDataModel;
    auto texts = std::make_shared<ev::EventListsData::TextList>(ev::EventListsData::TextList{{"", ""}});
    // Read when the event is sent, so the figures belong to the level current at that moment:
    // level 12, revision 3 and two sublevels give 12, 3 and 2.
    auto integers = std::make_shared<ev::EventListsData::LongList>(ev::EventListsData::LongList{
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {AnalyticsSdk::ParameterLevelName, 0},
        {"RevisionNumber", core.currentLevelRevision()},
        {"SubLevel", core.currentLevelSubLevels()},
    });
    _analyticsEvent->SendEvent(ev::EventData(name, std::move(texts), std::move(integers), nullptr));
}

// Either source may be null, and then its half of the flag's switching is skipped. The play-state
// controller is dereferenced in both lambdas and must exist.
C7L1DGameplayEventHandler::C7L1DGameplayEventHandler(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<C7L1DGamePlayStateController> gamePlayStateController,
    std::shared_ptr<gameplay::integration::GameInputManager> gameInputManager)
    : _gamePlayStateController(std::move(gamePlayStateController)) {
    // Clears the flag at a won quit as well as a lost one, unlike C7L1DEventHandler, which looks
    // at isGameWin.
    if (signalBus)
        levelQuit_ = signalBus->Subscribe<signals::SignalLevelQuit>(
            [this](const signals::SignalLevelQuit&) { _gamePlayStateController->SetCurrentGameplayStatePlay(false); });
    if (gameInputManager)
        firstInput_ = gameInputManager->OnFirstInput.connect(
            [this] { _gamePlayStateController->SetCurrentGameplayStatePlay(true); });
}

void C7L1DGameplayEventHandler::Dispose() {
    levelQuit_.unsubscribe();
    firstInput_.disconnect();
}

void C7L1DGameInstaller::InstallBindings(platform::DiContainer& container) {
    // Without the project-level controller the scene gets no challenge bindings at all, so code
    // there has to treat C7L1DLevelFlow as optional.
    const auto controller = container.tryResolve<C7L1DSystemController>();
    if (!controller) return;
    BindChallengeEager<C7L1DGamePlayStateController>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DGamePlayStateController>(owner.resolve<C7L1DDataModel>(),
                                                              owner.resolve<C7L1DSystemController>());
    });
    // Pairs the application-wide rules with this scene's play-state controller, the one the event
    // handler below also receives.
    BindChallengeEager<gameplay::loop::C7L1DLevelFlow>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DGameLevelFlow>(owner.resolve<C7L1DSystemController>(),
                                                    owner.resolve<C7L1DGamePlayStateController>());
    });
    BindChallengeEager<C7L1DGameplayEventHandler>(container, [](platform::DiContainer& owner) {
        return std::make_shared<C7L1DGameplayEventHandler>(owner.tryResolve<platform::SignalBus>(),
                                                           owner.resolve<C7L1DGamePlayStateController>(),
                                                           owner.tryResolve<gameplay::integration::GameInputManager>());
    });
    // The timer is a component and not a binding, so it is created at once and given the
    // controller resolved above. A null owner skips it.
    if (_timerOwner) _timerOwner->addComponent<C7L1DWhileActiveDurationTimer>().Construct(controller);
}

}  // namespace ombrix::features::challenges
