#include "offers/playon/LevelEndServices.h"

#include <string>

#include "economy/flights/InOutAssets.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/qa/QAReadPorts.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/loop/GameWinInstallers.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "gameplay/loop/ticks/LevelEndTicks.h"
#include "gameplay/loop/ticks/LevelEventTicks.h"
#include "gameplay/loop/ticks/WinPresentationTicks.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "offers/banners/BannerViews.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "offers/campaign_popup/RemoveAdsCampaignPopup.h"
#include "offers/playon/PlayOnContinue.h"
#include "offers/playon/PlayOnInstallers.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/IAPStore.h"
#include "store/ads/PlayOnRewardedManager.h"
#include "store/ads/PrePlayBarUI.h"
#include "store/campaigns/RemoveAdsRows.h"

namespace ombrix::playon {

namespace {

namespace integration = ombrix::gameplay::integration;
namespace gl = ombrix::gameplay::loop;
namespace data = ombrix::data;

class NoHardLevels final : public gl::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t) const override { return false; }
    bool IsLevelSuperHard(int32_t) const override { return false; }
};

// The two-dimensional tournament where no controller runs (the game server off, or its session's
// start-up failed): never joined, never joining at a win, sending nothing.
class AbsentTournamentEndless2D final : public gl::TournamentEndless2DController {
public:
    bool JoinOnTick() const override { return false; }
    void SetJoinOnTick(bool) override {}
    bool IsJoinedTournament() const override { return false; }
    bool IsJoinedTournamentFinished() const override { return false; }
    platform::Task<> JoinTournamentAsync(platform::CancellationToken, std::function<void()>) override {
        return platform::completedTask();
    }
    platform::Task<> LevelUpStateAsync(int32_t) override { return platform::completedTask(); }
};

// The fifteen-level tournament where no controller runs (the game server off): like the other
// kinds' stand-ins a tournament that is never joined, so the level-up step sends nothing and has
// nothing to report.
class AbsentTournament15LevelUnlimited final : public gl::Tournament15LevelUnlimitedLevelUp {
public:
    bool HasController() const override { return true; }
    bool IsJoinedTournament() const override { return false; }
    bool IsJoinedTournamentFinished() const override { return false; }
    bool IsTournamentFinishedWithWinner() const override { return false; }
    platform::Task<> LevelUpStateAsync(int32_t) override { return platform::completedTask(); }
};

// The one-day tournament where no controller runs: never joined, never joining, scoring nothing.
class AbsentTournamentEndless1D final : public gl::TournamentEndless1DLevelFlow {
public:
    bool IsJoinedTournament() const override { return false; }
    bool IsJoinedTournamentFinished() const override { return false; }
    bool JoinOnTick() const override { return false; }
    void SetJoinOnTick(bool) override {}
    platform::Task<> JoinTournamentAsync(platform::CancellationToken, std::function<void()>) override {
        return platform::completedTask();
    }
    int32_t GetCurrentMultiplier() const override { return 1; }
    void AddCollectable(int32_t) override {}
    void SetCurrentProgressBarIndex() override {}
    void TryIncreaseStreak() override {}
    void ResetStreak() override {}
};

// The crown stage a loss would cost, as the board's crown holds it.
class PlayOnCrownOfBoard final : public ombrix::playon::IPlayOnCrownStage {
public:
    explicit PlayOnCrownOfBoard(std::shared_ptr<ombrix::gameplay::match3::ICrown> crown) : crown_(std::move(crown)) {}
    int32_t Stage() const override { return crown_ ? crown_->Stage() : 0; }

private:
    std::shared_ptr<ombrix::gameplay::match3::ICrown> crown_;
};

// The QA dump's decoration progress when the application binds no reader of it.
class NoMetaProgress final : public ombrix::qa::IConceptProgressReader {
public:
    int CurrentConcept() const override { return 0; }
    bool RewardClaimed() const override { return false; }
    std::vector<int> CurrentCompletedQuests() const override { return {}; }
};

// Under the retry popups' panel, in canvas units from the screen's centre.
constexpr platform::Vector2 LifeBannerUnderRetryPanel{0.0f, -240.0f};

}  // namespace

// The pre-level power-ups' tutorial level: the first entry of the remote tutorial schedule for
// that tutorial, -1 for none. The schedule must be bound here or above: without it the scene's
// build stops with the container's error.
int32_t PreLevelTutorialLevel(platform::DiContainer& container) {
    const auto schedule = container.resolve<ombrix::map::tutorials::TutorialsContainerRemoteInitializer>();
    return integration::LevelPlayTutorialLevel(schedule->GetTutorialLevel(LevelEndServices::PreLevelPowerUpTutorial));
}

// Kept whole: the level end's services in the order they are made and bound, each reading the
// ones before it.
LevelEndServices::LevelEndServices(const LevelSessionServices& session, platform::DiContainer& sceneContainer)
    : catalog_(session.catalog), popups_(session.popups) {
    auto& project = *session.project;
    const auto core = project.resolve<data::CoreDataModel>();
    // The retry popups offer the life banner under their panel.
    const auto inOutAssets = project.tryResolve<ombrix::economy::flights::InOutAssets>();
    ombrix::systems::levels::AddLevelScreens(
        *catalog_, core,
        ombrix::offers::MakeLifeBanner(
            {project.tryResolve<ombrix::offers::BannersSystemController>(),
             project.tryResolve<ombrix::offers::BannersDataConverter>(), popups_,
             project.tryResolve<ombrix::store::IAPStore>(), sounds_, inOutAssets ? inOutAssets->Visuals() : nullptr},
            LifeBannerUnderRetryPanel));
    ombrix::gameplay::loop::AddWinScreens(*catalog_);
    // The win list offers the remove-ads campaign's popup after a shown interstitial.
    if (auto campaign = ombrix::offers::MakeRemoveAdsCampaignPopup(project, popups_))
        catalog_->Add(std::move(campaign));
    // The lose road offers remove-ads before the retry popup when its prompt is due.
    // The game's own remove-ads banner stands above the retry popups and opens that popup.
    if (auto removeAds = ombrix::store::campaigns::RemoveAdsPopupTemplate(project, popups_)) {
        catalog_->Add(std::move(removeAds));
        ombrix::store::campaigns::AddRetryRemoveAdsBanners(*catalog_, project, popups_);
    }
    const auto player = project.resolve<data::PlayerData>();
    const auto shown = project.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    const auto playOnCounts = project.resolve<integration::PlayOnCommonDataModel>();

    tasks_ = std::make_unique<platform::FrameTasks>(*session.loop);
    // The run's remote configuration: a fetched record replaces the shipped prices and offers.
    const auto remote = ombrix::config::RemoteConfigOrUnfetched(project);
    ombrix::playon::PlayOnDataModelInstaller(*tasks_, remote).InstallBindings(sceneContainer);
    prices_ = sceneContainer.resolve<integration::PlayOnInitializer>();
    playOnConfig_ = sceneContainer.resolve<integration::PlayOnConfigInitializer>();
    consumablePrices_ = std::make_shared<integration::ConsumablePriceInitializer>(
        *tasks_, integration::ConsumablePriceInitializer::DefaultPath(), remote);
    started_.push_back(consumablePrices_->InitializeAsync());
    levelReach_ = std::make_shared<integration::LevelReachInitializer>(
        *tasks_, integration::LevelReachInitializer::DefaultPath(), remote);
    started_.push_back(levelReach_->InitializeAsync());

    // The play-on's services come from their installer; the controller restarts the scene's
    // sounds on the same channel the bar stops them on. Its analytics handler is made when the
    // container starts, once the store's open event is bound.
    sceneContainer.bindInstance<ombrix::audio::AudioController>(sounds_);
    ombrix::playon::Match3PlayOnInstaller{}.InstallBindings(sceneContainer);
    playOnMoves_ = sceneContainer.resolve<integration::Match3PlayOnExtraMoveController>();
    playOnController_ = sceneContainer.resolve<integration::Match3PlayOnController>();
    if (const auto hub = session.playOnSignals) {
        namespace m3 = ombrix::gameplay::match3;
        toBoards_.push_back(session.bus->Subscribe<m3::SignalPlayOnSuccess>(
            [hub](const m3::SignalPlayOnSuccess& signal) { hub->onPlayOnSuccess(signal); }));
        toBoards_.push_back(session.bus->Subscribe<m3::SignalPlayOnSuccessWithRewarded>(
            [hub](const m3::SignalPlayOnSuccessWithRewarded& signal) { hub->onPlayOnSuccessWithRewarded(signal); }));
        toBoards_.push_back(session.bus->Subscribe<m3::SignalPlayOnBannerPurchaseSuccess>(
            [hub](const m3::SignalPlayOnBannerPurchaseSuccess& signal) {
                hub->onPlayOnBannerPurchaseSuccess(signal);
            }));
    }
    buttons_ = std::make_unique<ombrix::systems::levels::LevelScreenButtons>(
        *popups_, session.bus,
        [moves = playOnMoves_] { return moves->GetMoveAmountToAdd(false, moves->GetFailCountForExtraMove()); },
        [&sceneContainer] { return sceneContainer.tryResolve<integration::ILevelDataProvider>(); });
    buttons_->SetRetryRoad(project.tryResolve<ombrix::systems::SceneLoader>(),
                           project.tryResolve<ombrix::systems::levels::LoadingScreenController>().get());

    preLevelPowerUps_ = std::make_shared<PreLevelProvider>(
        session.refund,
        project.resolve<integration::MenuPlayPowerUpsCarrier>(ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId),
        player, shown, project.resolve<integration::TutorialDataModel>(), core, session.bus,
        PreLevelTutorialLevel(sceneContainer), session.input,
        project.resolve<data::DataCarrier<bool>>(ombrix::signals::DataCarrierIds::IsMPPowerUpsSpawnedId));

    // The run's hard-level lists; a game built without them marks no level.
    std::shared_ptr<gl::HardLevelsBaseSO> hardLevels = project.tryResolve<gl::HardLevelsBaseSO>();
    if (!hardLevels) hardLevels = std::make_shared<NoHardLevels>();
    const auto noProgress = std::make_shared<NoMetaProgress>();
    std::shared_ptr<const ombrix::qa::IConceptProgressReader> conceptProgress =
        project.tryResolve<ombrix::qa::IConceptProgressReader>();
    if (!conceptProgress) conceptProgress = noProgress;
    sceneContainer.bindInstance(core);
    sceneContainer.bindInstance(playOnCounts);
    const auto playOnPrices = sceneContainer.resolve<integration::IPlayOnPriceProvider>();
    sceneContainer.bindInstance(consumablePrices_);
    sceneContainer.bindInstance<ombrix::gameplay::match3::MPPowerUpsToSpawnProviderBase>(preLevelPowerUps_);
    sceneContainer.bindInstance(std::make_shared<gl::HardLevelPlayOnVariant>(hardLevels));
    sceneContainer.bindInstance(std::make_shared<gl::HardLevelRetryVariant>(hardLevels));
    // The board's wiring binds the scene's crown; a scene built without a board gets none.
    sceneContainer.bindInstanceIfAbsent<ombrix::gameplay::match3::ICrown>(
        std::make_shared<ombrix::gameplay::match3::NoCrown>());
    const auto crown = sceneContainer.resolve<ombrix::gameplay::match3::ICrown>();
    // The banners' saved state counts the views of the play-on banner's offer.
    // The rewarded play-on road of this level: its two-step state starts over with each game scene.
    std::shared_ptr<ombrix::store::PlayOnRewardedManager> rewardedPlayOn =
        sceneContainer.tryResolve<ombrix::store::PlayOnRewardedManager>();
    if (const auto rewardedAds = project.tryResolve<ombrix::store::ads::RewardedAdsRemoteConfigManager>();
        !rewardedPlayOn && rewardedAds) {
        rewardedPlayOn = std::make_shared<ombrix::store::ads::PlayOnRewardedManager>(
            "PlayOn_Step1", "PlayOn_Step2", "Bar_PlayOn", rewardedAds, session.bus, playOnCounts, popups_,
            std::make_shared<gl::HardLevelPlayOnRewardedVariant>(hardLevels),
            sceneContainer.tryResolve<gl::AdsController>());
        sceneContainer.bindInstance<ombrix::store::PlayOnRewardedManager>(rewardedPlayOn);
    }
    ombrix::playon::PlayOnBarServices bar{
        session.bus,
        playOnMoves_,
        playOnCounts,
        playOnPrices,
        playOnController_,
        sounds_,
        player,
        shown,
        core,
        popups_,
        hardLevels,
        rewardedPlayOn,
        std::make_shared<gl::AdsRewardedButtonController>(
            sceneContainer.tryResolve<gl::AdsController>(),
            std::make_shared<ombrix::ui::texts::FlyTextProvider>(gl::RewardedNoticeTemplate(), project),
            platform::Ref<platform::Transform>()),
        project.tryResolve<ombrix::playon::IPlayOnBannerViews>(),
        std::make_shared<PlayOnCrownOfBoard>(crown),
        project.tryResolve<ombrix::playon::IPlayOnDailyEvent>(),
        [&sceneContainer] { return sceneContainer.tryResolve<integration::ILevelDataProvider>(); },
        project.tryResolve<ombrix::playon::IPlayOnBattlePass>(),
        project.tryResolve<ombrix::playon::IPlayOnTournamentMultiplier>(),
        project.tryResolve<ombrix::playon::IPlayOnWinStreak>(),
        nullptr,
        sceneContainer.tryResolve<gl::AdsController>(),
        project.tryResolve<ombrix::store::ads::RewardedAdPlayOnStep1>(),
        project.tryResolve<ombrix::playon::IPlayOnChallenge>()};
    bar.playOnBanner = ombrix::offers::MakePlayOnBarBanner(
        {project.tryResolve<ombrix::offers::BannersSystemController>(),
         project.tryResolve<ombrix::offers::BannersDataConverter>(), playOnMoves_, playOnCounts,
         project.tryResolve<ombrix::utilities::common::IDateTimeNowProvider>(), hardLevels, core, popups_,
         project.tryResolve<ombrix::store::IAPStore>(), sounds_, inOutAssets ? inOutAssets->Visuals() : nullptr,
         project.tryResolve<gl::BattlePassDataModel>(), project.tryResolve<gl::BattlePassController>(),
         sceneContainer.tryResolve<ombrix::offers::IBattlePassBannerPage>()});
    ombrix::playon::AddPlayOnBars(*catalog_, bar);
    const ombrix::offers::BannerClaimServices bannerClaim{
        player, shown, popups_, session.bus, project.tryResolve<ombrix::offers::banners::BannersDataModel>()};
    ombrix::offers::AddPlayOnBannerPurchaseCompletePopup(*catalog_, project, bannerClaim);
    ombrix::offers::AddLifeBannerPurchaseCompletePopup(*catalog_, project, bannerClaim);
    // The pre-level rewarded bar the level's first steps open above the placement's opening level.
    if (auto prePlay = project.tryResolve<ombrix::store::ads::RewardedAdPrePlay>())
        catalog_->Add(
            ombrix::store::ads::PrePlayAdsBar({popups_, std::move(prePlay), sounds_,
                                               sceneContainer.tryResolve<gl::AdsController>(), bar.rewardedButton}));
    sceneContainer.bindInstance(std::make_shared<gl::AppsFlyerAnalyticsEvent>(
        gl::AppsFlyerAnalyticsEvent{project.resolve<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(
            gl::AppsFlyerAnalyticsEvent::Id)}));
    // What a win pays: the plan for the remaining moves, its coin total and the one grant, which
    // lists what it paid in this scene's own rewards list (a new, empty list in every game scene,
    // under the id of the application's carrier of the last won level's bundle, which the carrier
    // does not replace).
    sceneContainer.bindInstance(player);
    gl::LevelWinRemainingMovesToPowerUpConvertControllerInstaller{}.InstallBindings(sceneContainer);
    gl::GameWinRewardsInstaller{}.InstallBindings(sceneContainer);
    giveWinCoins_ = sceneContainer.resolve<gl::OnGameWinGiveCoins>();
    // The rest of a win's pay: a star and a due level-reach chest join the same bundle, which the
    // win hands to the application's carrier.
    gameWinRewards_->bundle =
        sceneContainer.resolve<data::ConsumableData>(ombrix::signals::DataCarrierIds::GameWinRewardsId);
    sceneContainer.bindInstance(gameWinRewards_);
    sceneContainer.bindInstance(
        project.resolve<gl::GameWinRewardsCarrier>(ombrix::signals::DataCarrierIds::GameWinRewardsId));
    // The run's level reach, whose last chest the win screen shows; else one of this scene.
    std::shared_ptr<integration::LevelReachController> levelReach =
        project.tryResolve<integration::LevelReachController>();
    if (!levelReach) levelReach = std::make_shared<integration::LevelReachController>(core, levelReach_);
    sceneContainer.bindInstance(levelReach);
    // The win's presentation: the screens' sounds, the pools' root for the coins' pre-warm and the
    // win screens' services.
    sceneContainer.bindInstance(
        std::make_shared<gl::WinCoinPoolsRoot>(gl::WinCoinPoolsRoot{tasks_.get(), poolsRootLife_.token()}));
    if (!sceneContainer.tryResolve<gl::TournamentEndless2DController>())
        sceneContainer.bindInstance<gl::TournamentEndless2DController>(std::make_shared<AbsentTournamentEndless2D>());
    if (!sceneContainer.tryResolve<gl::Tournament15LevelUnlimitedLevelUp>())
        sceneContainer.bindInstance<gl::Tournament15LevelUnlimitedLevelUp>(
            std::make_shared<AbsentTournament15LevelUnlimited>());
    if (!sceneContainer.tryResolve<gl::TournamentEndless1DLevelFlow>())
        sceneContainer.bindInstance<gl::TournamentEndless1DLevelFlow>(std::make_shared<AbsentTournamentEndless1D>());
    ombrix::gameplay::loop::WinScreenWiring::Services win;
    win.bus = session.bus;
    win.popups = popups_;
    win.gameWinRewards =
        [carrier = project.resolve<gl::GameWinRewardsCarrier>(ombrix::signals::DataCarrierIds::GameWinRewardsId)]()
        -> std::shared_ptr<data::ConsumableData> { return carrier->Data; };
    // The segment's rewarded settings when the ads are bound, else this build's own offer.
    win.rewardedAds = project.tryResolve<integration::RewardedAdsRemoteConfigManager>();
    if (!win.rewardedAds) win.rewardedAds = std::make_shared<ombrix::gameplay::loop::LocalRewardedOffer>();
    // The run's rewarded win manager, which the ads bind; a composition without them gets one of
    // this scene.
    win.rewardedManager = project.tryResolve<integration::GameWinRewardedManager>();
    if (!win.rewardedManager) {
        win.rewardedManager = std::make_shared<integration::GameWinRewardedManager>(win.rewardedAds);
        sceneContainer.bindInstance(win.rewardedManager);
    }
    win.playerData = player;
    win.ads = sceneContainer.tryResolve<gl::AdsController>();
    win.flyTexts =
        std::make_shared<ombrix::ui::texts::FlyTextProvider>(ombrix::gameplay::loop::RewardedNoticeTemplate(), project);
    win.levelReach = levelReach;
    win.audio = sounds_;
    win.leave.sceneLoader = project.tryResolve<ombrix::systems::SceneLoader>();
    win.leave.loadingScreen = std::make_shared<ombrix::gameplay::loop::InstantLoadingCurtain>();
    win.leave.playerData = player;
    win.leave.uiPlayerData = shown;
    win.leave.synchronizer = std::make_shared<data::PlayerDataSynchronizer>();
    winScreens_ = std::make_unique<ombrix::gameplay::loop::WinScreenWiring>(std::move(win));
    sceneContainer.bindInstance(std::make_shared<ombrix::qa::CorvaneLogger>(
        nullptr, player, core, std::make_shared<data::SettingsDataModel>(), shown, conceptProgress, crown, crown));
}

LevelEndServices::~LevelEndServices() {
    winScreens_.reset();
    poolsRootLife_.cancel();
    toBoards_.clear();
    if (preLevelPowerUps_) preLevelPowerUps_->Dispose();
    if (playOnController_) playOnController_->Dispose();
    buttons_.reset();
    popups_.reset();
}

}  // namespace ombrix::playon
