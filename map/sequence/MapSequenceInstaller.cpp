/*
 * Binds the map scene's run into its container: one shared runner, the steps with the controller
 * that runs them, and the freeze. Each installer looks up what the ones before it bound, so
 * SequenceManagerInstaller has to come first, MapSequenceInstaller second and the freeze last. The
 * steps are built at once from what the container holds at that moment; a feature that has bound
 * no step gets an empty one. When the scene ends, a release action stops the run through weak
 * pointers.
 */
#include "map/sequence/MapSequenceInstaller.h"

#include <string>

#include "foundation/config/IRemoteConfig.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/sequence/MapSequenceController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::map::sequence {

namespace {

// The map scene's end: a run still going is cancelled and its step killed. A step waits for what
// the scene shows (a reward's flight lands, a popup closes); once the scene is gone nothing would
// finish it, and the run, the step and all they hold would wait for ever.
struct MapSequenceRelease final : platform::DisposeAction {
    using DisposeAction::DisposeAction;
};

}  // namespace

void SequenceManagerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance(std::make_shared<SequenceManager>(container.resolve<platform::SignalBus>(), tasks_));
}

void MapSequenceInstaller::InstallBindings(platform::DiContainer& container) {
    using ombrix::ui::popups::PopupManager;
    // The bus and the scene loader are required here. The lookups after them are optional: a null
    // is either replaced below or handed on as null.
    const auto bus = container.resolve<platform::SignalBus>();
    const auto sceneLoader = container.resolve<ombrix::systems::SceneLoader>();
    const auto popups = container.tryResolve<PopupManager>();
    const auto references = container.tryResolve<economy::flights::InOutControllerReferences>();
    const auto carrier = container.tryResolve<GameWinRewardsCarrier>(ombrix::signals::DataCarrierIds::GameWinRewardsId);
    const auto tutorialController = container.tryResolve<tutorials::TutorialControllerBase>();
    // NoRewardedCampaigns reports nothing available and NoCampaignTheme is not active, so the
    // steps built on them simply have no action.
    auto campaigns = container.tryResolve<IRewardedCampaignSystem>();
    if (!campaigns) campaigns = std::make_shared<NoRewardedCampaigns>();
    auto theme = container.tryResolve<ICampaignThemeDataModel>();
    if (!theme) theme = std::make_shared<NoCampaignTheme>();
    const auto empty = [](const char* name) { return std::make_shared<EmptySequenceElement>(name); };
    // A feature above the map binds its own step in the scene under the step's name.
    const auto named = [&container, &empty](const char* name) -> std::shared_ptr<NewSequenceElement> {
        // Looked up once, now: a step bound after this installer has run is not picked up. An
        // unbound name still gives a step, so the members of Steps filled through here are not
        // left null.
        if (auto bound = container.tryResolve<NewSequenceElement>(name)) return bound;
        return empty(name);
    };
    const auto flyerStep = [&popups](const char* name, const char* popup) {
        return std::make_shared<EmptyFlyerSequenceElement>(name, popup, popups);
    };
    // A feature with a flyer binds its map step in the scene under the step's name.
    const auto featureStep = [&](const char* name, const char* popup) -> FeaturesWithFlyerSequenceController::Step {
        // Asks for the flyer type, not NewSequenceElement, because the group takes its members as
        // FeaturesWithFlyerSequenceController::Step. A flyer feature has to bind under that type
        // as well as under the right name.
        if (auto bound = container.tryResolve<FeaturesWithFlyerSequenceElement>(name)) return bound;
        return flyerStep(name, popup);
    };

    MapSequenceController::Steps steps;
    // The three reward steps hold the same flight controller, references and carrier, so what one
    // step changes in them the next one sees.
    steps.gameWinRewarMetaCurrencyController = std::make_shared<GameWinRewardMetaCurrencySequenceController>(
        _gameWinDefaultInOutController, references, carrier);
    steps.gameWinRewardVirtualCurrencySequenceController =
        std::make_shared<GameWinRewardVirtualCurrencySequenceController>(_gameWinDefaultInOutController, references,
                                                                         carrier);
    steps.levelReachRewardSequenceController =
        std::make_shared<LevelReachRewardSequenceController>(_gameWinDefaultInOutController, references, carrier);
    // The daily event binds its step in the map's container when it runs.
    steps.dailyEventSequenceStarter = container.tryResolve<NewSequenceElement>("DailyEvent");
    if (!steps.dailyEventSequenceStarter) steps.dailyEventSequenceStarter = empty("DailyEvent");
    steps.rewardedCampaignMapSequenceControllerNew =
        std::make_shared<RewardedCampaignMapSequenceControllerNew>(popups, campaigns, bus);
    steps.rewardedCampaignSessionSequenceControllerNew =
        std::make_shared<RewardedCampaignSessionSequenceControllerNew>(popups, campaigns, bus);
    steps.endlessTreasureMapSequenceControllerNew = named("EndlessTreasureMapSequence");
    steps.mapLoadScreenController = std::make_shared<MapLoadScreenController>(bus, tasks_);
    steps.endlessTreasureSessionSequenceControllerNew = named("EndlessTreasureSessionSequence");
    // The seven steps are told apart by position alone: swapping two still compiles but puts a
    // feature in another's place. Both win streak steps name "Popup_WinStreak", since the map and
    // the session variant differ in step name, not in popup.
    auto flyer = std::make_shared<FeaturesWithFlyerSequenceController>(
        featureStep("BattlePass", "Screen_BattlePass"), featureStep("PiggyBank", "Popup_PiggyBank"),
        featureStep("TournamentEndless2D", "Screen_TournamentEndless2D_Leaderboard"),
        featureStep("Tournament15LevelUnlimited", "Screen_Tournament_15LevelUnlimited"),
        featureStep("WinStreakMapSequence", "Popup_WinStreak"),
        featureStep("WinStreakSessionSequence", "Popup_WinStreak"), featureStep("TournamentEndless1D", "Screen_TE1D"),
        *sceneLoader, tasks_);
    // Both tutorial steps ask the same controller; the decoration step also gets the tutorial that
    // the due one must match before it starts.
    steps.mapTutorialSequenceController = std::make_shared<MapTutorialSequenceController>(tutorialController);
    steps.decorationTutorialSequenceController =
        std::make_shared<DecorationTutorialSequenceController>(_decorationTutorial, tutorialController);
    steps.dailyRewardSequenceControllerNew = named("DailyReward");
    // Without a CoreDataModel the step takes the level as 0, which is never past its opening
    // level, so it shows nothing.
    steps.campaignThemeSequenceControllerNew = std::make_shared<CampaignThemeSequenceControllerNew>(
        popups, theme, container.tryResolve<data::CoreDataModel>());
    steps.flyerSequenceController = flyer;
    steps.updateControllerSequenceElement =
        std::make_shared<UpdateControllerSequenceElement>(popups, container.tryResolve<config::IRemoteConfig>());
    // The pending notices are static members of the class, so this new instance still finds what
    // was set before the scene was loaded.
    steps.loginLogoutSequenceController = std::make_shared<LoginLogoutSequenceControllerNew>(popups);
    steps.crossPromoSequenceControllerNew = named("CrossPromo");
    // The offer steps are the offer system's, bound in the scene by their names when it runs.
    steps.offersAvailabilityControlSequenceNew = named("OffersAvailabilityControl");
    steps.offersSequenceControllerNew = named("OffersMapSequence");
    steps.c7L1DMapSequence = named("C7L1DMapSequence");
    steps.welcomePackSequenceController = named("WelcomePack");
    // The same object that sits in the list as one step is also bound under its own type, so a
    // lookup reaches the group that really runs.
    container.bindInstance(flyer);

    auto controller =
        std::make_shared<MapSequenceController>(container.resolve<SequenceManager>(), bus, sceneLoader, steps,
                                                container.tryResolve<economy::store::ISliderMenuController>());
    container.bindInstance(controller);
    // Bound again under the base type: code that knows only SequenceControllerBase gets this very
    // controller, not a second one.
    container.bindInstance<SequenceControllerBase>(controller);
    const auto manager = container.resolve<SequenceManager>();
    // Weak, so that the release action does not itself keep the controller or the runner alive.
    const std::weak_ptr<MapSequenceController> run = controller;
    const std::weak_ptr<SequenceManager> runner = manager;
    // Nothing here asks for a MapSequenceRelease, so it is made eagerly; created only on demand,
    // it might never exist and its action would not run at the scene's end.
    container.bindFactory<MapSequenceRelease>(
        [run, runner](platform::DiContainer&) {
            return std::make_shared<MapSequenceRelease>([run, runner] {
                // Cancelled before the kill, so the run is already ended when its step is stopped
                // and has no reason to go on to the next one. Either object may be gone by now and
                // is then skipped.
                if (const auto running = run.lock()) running->CancelSequence();
                if (const auto killing = runner.lock()) killing->KillCurrentSequenceElement();
            });
        },
        {.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

void MapSequenceFreezeMiddleManInstaller::InstallBindings(platform::DiContainer& container) {
    // Everything is looked up as optional because this installer also serves scenes without a map
    // run. In the map scene it has to follow MapSequenceInstaller, or the controller is not found
    // and the freeze stays idle.
    container.bindInstance(std::make_shared<MapSequenceFreezeMiddleMan>(
        container.tryResolve<SequenceManager>(), container.tryResolve<platform::SignalBus>(),
        container.tryResolve<MapSequenceController>(),
        container.tryResolve<economy::flights::InOutControllerReferences>(),
        container.tryResolve<economy::store::ISliderMenuController>(),
        container.tryResolve<ombrix::ui::popups::PopupManager>(), tasks_));
}

}  // namespace ombrix::map::sequence
